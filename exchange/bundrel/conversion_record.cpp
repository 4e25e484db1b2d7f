// The record of the wizard's conversions.
#include "exchange/bundrel/conversion_record.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

#include "platform/codepage.h"
#include "platform/file_claim.h"
#include "platform/file_extension.h"
#include "platform/fnv_hash.h"
#include "platform/paths.h"
#include "platform/process_owner.h"
#include "platform/profile.h"
#include "platform/result_file.h"
#include "platform/run_leftover.h"

namespace bundrel {

namespace {

namespace fs = std::filesystem;

constexpr const char* kSection = "Konvertierungen";
constexpr const char* kBegun = "begun";
constexpr const char* kWritten = "written";
// Fields of an entry's value; no Windows file name holds the separator.
constexpr char kSeparator = '|';

// A written conversion's entry holds its size and hash; a begun one's holds, in the same fields, the run that began it
// (qv::OwnerText) and the record of the file it made for the converter to write into (qv::LeftFileRecord). An older
// version's begun entry holds neither.
struct Entry {
  std::string key;
  std::string state;
  std::string size;  // begun: the run's owner text
  std::string hash;  // begun: the record of the file begun
  std::string path;
  std::string source;
};

// The file-system path of a Windows path, made absolute; "" for a path on no drive.
std::string PosixPath(const std::string& windowsPath) {
  const std::string posix = qv::MapToFileSystem(windowsPath);
  if (posix.empty()) return {};
  std::error_code error;
  const fs::path absolute = fs::absolute(posix, error);
  return error ? posix : absolute.lexically_normal().string();
}

// The entry's key: one file has one key however its path is spelled.
std::string KeyOf(const std::string& windowsPath) {
  const std::string full = qv::AnsiUpper(qv::ToWindowsPath(PosixPath(windowsPath)));
  return qv::FnvHashText(qv::FnvHash(full));
}

bool IsRegularFile(const std::string& windowsPath) {
  const std::string posix = PosixPath(windowsPath);
  std::error_code error;
  return !posix.empty() && fs::is_regular_file(posix, error);
}

bool AnythingAt(const std::string& windowsPath) {
  const std::string posix = PosixPath(windowsPath);
  std::error_code error;
  return !posix.empty() && fs::exists(fs::symlink_status(posix, error));
}

// The size and hash of a regular file's bytes, as an entry holds them; none when it cannot be read.
std::optional<std::pair<std::string, std::string>> Fingerprint(const std::string& windowsPath) {
  if (!IsRegularFile(windowsPath)) return std::nullopt;
  std::ifstream file(PosixPath(windowsPath), std::ios::binary);
  if (!file) return std::nullopt;
  std::uint64_t hash = qv::kFnvHashStart;
  std::uint64_t size = 0;
  char buffer[65536];
  while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
    const auto count = static_cast<std::size_t>(file.gcount());
    hash = qv::FnvHash(std::string_view(buffer, count), hash);
    size += count;
    if (!file) break;
  }
  if (file.bad()) return std::nullopt;
  return std::make_pair(std::to_string(size), qv::FnvHashText(hash));
}

std::string EntryValue(const Entry& e) {
  const std::string sep(1, kSeparator);
  return e.state + sep + e.size + sep + e.hash + sep + e.path + sep + e.source;
}

std::optional<Entry> ParseEntry(const std::string& key, const std::string& value) {
  Entry e;
  e.key = key;
  std::string* fields[] = {&e.state, &e.size, &e.hash, &e.path, &e.source};
  std::size_t at = 0;
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    const std::size_t end = i + 1 < std::size(fields) ? value.find(kSeparator, at) : value.size();
    if (end == std::string::npos) return std::nullopt;
    *fields[i] = value.substr(at, end - at);
    at = end + 1;
  }
  if ((e.state != kBegun && e.state != kWritten) || e.path.empty()) return std::nullopt;
  return e;
}

std::vector<Entry> Entries(const std::string& settingsFile) {
  std::vector<Entry> entries;
  for (const auto& [key, value] : qv::ProfileSection(settingsFile, kSection)) {
    if (auto entry = ParseEntry(key, value)) entries.push_back(std::move(*entry));
  }
  return entries;
}

std::optional<Entry> EntryOf(const std::string& settingsFile, const std::string& path) {
  const std::string key = qv::AnsiUpper(KeyOf(path));
  for (Entry& entry : Entries(settingsFile)) {
    if (qv::AnsiUpper(entry.key) == key) return std::move(entry);
  }
  return std::nullopt;
}

// A begun conversion whose run has provably ended (a process of this system that no longer runs): one of another
// workstation or namespace, or an older version's entry, which names no run, may be running or tells nothing.
bool BegunByAnEndedRun(const Entry& entry) { return entry.state == kBegun && qv::OwnerTextEnded(entry.size); }

// Whether the file of a begun conversion is what its ended run left: the file it made for the converter, unchanged or
// emptied, or a file torn in the format's form (the converter was ended writing it). A file the user put there since
// is his.
bool LeftByTheEndedRun(const Entry& entry) {
  return BegunByAnEndedRun(entry) &&
         qv::LeftByTheRun(PosixPath(entry.path), entry.hash, qv::FormOfType(qv::ExtensionOf(entry.path)));
}

bool StillAsRecorded(const Entry& entry) {
  if (entry.state == kBegun) return LeftByTheEndedRun(entry);
  const auto now = Fingerprint(entry.path);
  return now && now->first == entry.size && now->second == entry.hash;
}

void RemoveConversionFile(const std::string& windowsPath) {
  std::error_code error;
  fs::remove(PosixPath(windowsPath), error);
}

}  // namespace

ConversionRecord::ConversionRecord(std::string settingsFile) : settingsFile_(std::move(settingsFile)) {}

bool ConversionRecord::IsOwn(const std::string& path) const {
  const auto entry = EntryOf(settingsFile_, path);
  return entry && StillAsRecorded(*entry);
}

bool ConversionRecord::Begin(const BegunConversion& conversion) {
  // The converter writes into a file the run makes here, under a name no file had, so that what a kill leaves there is
  // known by the record of it: a file the user puts there later is another.
  const std::string posix = PosixPath(conversion.path);
  if (!posix.empty()) {
    const int made = ::open(posix.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (made >= 0) ::close(made);
  }
  Entry entry{KeyOf(conversion.path), kBegun, qv::OwnerText(), qv::LeftFileRecord(posix), conversion.path,
              conversion.source};
  return WritePrivateProfileStringA(kSection, entry.key.c_str(), EntryValue(entry).c_str(), settingsFile_.c_str()) != 0;
}

void ConversionRecord::Settle(const std::vector<BegunConversion>& begun) {
  if (begun.empty()) return;
  const std::vector<Entry> earlier = Entries(settingsFile_);
  qv::ProfileWriteBatch batch(settingsFile_);
  std::vector<std::string> keys;
  std::vector<std::string> sources;  // of the drawings converted now
  for (const BegunConversion& conversion : begun) {
    Entry entry{KeyOf(conversion.path), kWritten, "", "", conversion.path, conversion.source};
    keys.push_back(qv::AnsiUpper(entry.key));
    if (conversion.converted) sources.push_back(conversion.source);
    const auto fingerprint = Fingerprint(conversion.path);
    if (!fingerprint) {
      WritePrivateProfileStringA(kSection, entry.key.c_str(), nullptr, settingsFile_.c_str());
      continue;
    }
    std::tie(entry.size, entry.hash) = *fingerprint;
    WritePrivateProfileStringA(kSection, entry.key.c_str(), EntryValue(entry).c_str(), settingsFile_.c_str());
  }
  for (const Entry& entry : earlier) {
    if (std::find(keys.begin(), keys.end(), qv::AnsiUpper(entry.key)) != keys.end()) continue;
    bool sameSource = false;
    for (const std::string& source : sources) sameSource = sameSource || qv::SameFile(source, entry.source);
    if (!sameSource || entry.state != kWritten) continue;
    const qv::FileClaim claim(entry.path);
    if (!claim.Held()) continue;
    if (StillAsRecorded(entry)) RemoveConversionFile(entry.path);
    WritePrivateProfileStringA(kSection, entry.key.c_str(), nullptr, settingsFile_.c_str());
  }
  batch.Commit();
}

void ConversionRecord::ClearTorn() {
  const std::vector<Entry> entries = Entries(settingsFile_);
  if (entries.empty()) return;
  qv::ProfileWriteBatch batch(settingsFile_);
  for (const Entry& entry : entries) {
    const qv::FileClaim claim(entry.path);
    if (claim.HeldElsewhere()) continue;  // a wizard running now converts to it
    if (!AnythingAt(entry.path)) {
      WritePrivateProfileStringA(kSection, entry.key.c_str(), nullptr, settingsFile_.c_str());
    } else if (BegunByAnEndedRun(entry) && claim.Held()) {
      // What the ended run left goes; a file made since is the user's, never again taken for a conversion.
      if (LeftByTheEndedRun(entry)) RemoveConversionFile(entry.path);
      WritePrivateProfileStringA(kSection, entry.key.c_str(), nullptr, settingsFile_.c_str());
    }
  }
  batch.Commit();
}

}  // namespace bundrel
