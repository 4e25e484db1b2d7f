// The Windows private-profile functions on INI files, read and written through the path mapping.
#include "platform/profile.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/ini_document.h"
#include "platform/line_text.h"
#include "platform/paths.h"
#include "platform/settings_cache.h"

namespace {

// Windows' profile functions without a file name use its own settings file in the Windows folder.
constexpr const char* kDefaultProfile = "win.ini";

// The files of the batches open now, each under the name its writer gave and the path that name was mapped to
// when the batch opened: a batch writes and reads one file key after key under one name, which is then mapped
// once, not at every key.
struct OpenBatch {
  std::string name;
  std::string path;
};

std::vector<OpenBatch>& OpenBatches() {
  static std::vector<OpenBatch> batches;
  return batches;
}

std::string FileOf(const char* file) {
  const std::string_view name = file ? file : kDefaultProfile;
  for (const OpenBatch& batch : OpenBatches()) {
    if (batch.name == name) return batch.path;
  }
  return qv::MapSettingsFile(std::string(name));
}

qv::ProfileReadRecorder& Recorder() {
  static qv::ProfileReadRecorder recorder;
  return recorder;
}

// The document of the file at the file-system path, the read of the section's key (or of the whole section)
// recorded.
std::shared_ptr<const qv::IniDocument> LoadMapped(const std::string& path, const char* section, const char* key) {
  if (Recorder() && section != nullptr && !path.empty()) Recorder()(path, section, key != nullptr ? key : "");
  if (path.empty()) return std::make_shared<qv::IniDocument>();
  return qv::SettingsCache::Instance().Document(path);
}

std::shared_ptr<const qv::IniDocument> LoadProfile(const char* file, const char* section = nullptr,
                                                   const char* key = nullptr) {
  return LoadMapped(FileOf(file), section, key);
}

// A file-system path is taken as it is, not copied: a pass over a work file reads dozens of keys a part by the
// path it mapped once.
std::shared_ptr<const qv::IniDocument> LoadProfile(const std::string& file, const char* section = nullptr,
                                                   const char* key = nullptr) {
  if (qv::IsFileSystemPath(file)) return LoadMapped(file, section, key);
  return LoadProfile(file.c_str(), section, key);
}

// A list of names, each ended by NUL, the list by a second NUL; cut to the buffer as Windows cuts it.
DWORD CopyList(const std::vector<std::string>& names, char* buffer, DWORD size) {
  std::string list;
  for (const std::string& name : names) {
    list += name;
    list += '\0';
  }
  if (size < 2) {
    buffer[0] = '\0';
    return 0;
  }
  if (list.size() + 1 > size) {
    std::memcpy(buffer, list.data(), size - 2);
    buffer[size - 2] = '\0';
    buffer[size - 1] = '\0';
    return size - 2;
  }
  std::memcpy(buffer, list.data(), list.size());
  buffer[list.size()] = '\0';
  if (list.empty()) buffer[1] = '\0';
  return static_cast<DWORD>(list.size());
}

DWORD CopyProfileText(const std::string& text, char* buffer, DWORD size) {
  const std::size_t count = text.size() < size - 1 ? text.size() : size - 1;
  std::memcpy(buffer, text.data(), count);
  buffer[count] = '\0';
  return static_cast<DWORD>(count);
}

// The number at the start of a value: blanks, a sign, then decimal digits or 0x and hex digits. Wraps as the
// 32-bit result does.
UINT LeadingNumber(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  uint32_t base = 10;
  if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  uint32_t value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    uint32_t digit = 0;
    if (c >= '0' && c <= '9') {
      digit = static_cast<uint32_t>(c - '0');
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = static_cast<uint32_t>(c - 'a' + 10);
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = static_cast<uint32_t>(c - 'A' + 10);
    } else {
      break;
    }
    value = value * base + digit;
  }
  return negative ? 0u - value : value;
}

}  // namespace

DWORD GetPrivateProfileStringA(const char* section, const char* key, const char* def, char* buffer, DWORD size,
                               const char* file) {
  if (buffer == nullptr || size == 0) return 0;
  const std::shared_ptr<const qv::IniDocument> doc = LoadProfile(file, section, key);
  if (section == nullptr) return CopyList(doc->Sections(), buffer, size);
  if (key == nullptr) return CopyList(doc->Keys(section), buffer, size);
  const std::optional<std::string> value = doc->Value(section, key);
  return CopyProfileText(value ? *value : std::string(def ? def : ""), buffer, size);
}

UINT GetPrivateProfileIntA(const char* section, const char* key, int def, const char* file) {
  if (section == nullptr || key == nullptr) return static_cast<UINT>(def);
  const std::optional<std::string> value = LoadProfile(file, section, key)->Value(section, key);
  if (!value) return static_cast<UINT>(def);
  return static_cast<UINT>(qv::ProfileIntOf(*value, def));
}

BOOL WritePrivateProfileStringA(const char* section, const char* key, const char* value, const char* file) {
  if (section == nullptr) return FALSE;
  const std::string path = FileOf(file);
  if (path.empty()) return FALSE;
  qv::SettingsCache& cache = qv::SettingsCache::Instance();
  const std::shared_ptr<qv::IniDocument> doc = cache.Document(path);
  if (key == nullptr || value == nullptr) {
    // Deleting from a file that does not exist, or deleting nothing, leaves the disk as it is.
    const bool removed = key == nullptr ? doc->DeleteSection(section) : doc->DeleteKey(section, key);
    if (!removed) return TRUE;
  } else {
    // A settings file has no escape for a line break: it would end the key, and the lines after it would be read
    // as keys and sections of their own. Each is written as a blank, so the value stays one key.
    doc->Set(section, key, qv::LineBreaksAsBlanks(value));
  }
  return cache.Store(path, doc) ? TRUE : FALSE;
}

namespace qv {

void SetProfileReadRecorder(ProfileReadRecorder recorder) { Recorder() = std::move(recorder); }

std::string ProfileValueAsRead(std::string_view written) { return ValueAsRead(LineBreaksAsBlanks(written)); }

std::string ReadProfileString(const std::string& file, const std::string& section, const std::string& key,
                              const std::string& def) {
  return LoadProfile(file, section.c_str(), key.c_str())->Value(section, key).value_or(def);
}

int ProfileIntOf(const std::string& value, int def) {
  return value.empty() ? def : static_cast<int>(LeadingNumber(value));
}

std::vector<std::string> ProfileSections(const std::string& file) { return LoadProfile(file)->Sections(); }

std::size_t ProfileSectionCount(const std::string& file) { return LoadProfile(file)->SectionCount(); }

std::vector<std::string> ProfileKeys(const std::string& file, const std::string& section) {
  return LoadProfile(file, section.c_str())->Keys(section);
}

ProfileWriteBatch::ProfileWriteBatch(const std::string& file) : name_(file), path_(FileOf(file.c_str())) {
  if (path_.empty()) return;
  SettingsCache::Instance().BeginBatch(path_);
  OpenBatches().push_back({file, path_});
}

ProfileWriteBatch::~ProfileWriteBatch() { Commit(); }

bool ProfileWriteBatch::Commit() {
  if (committed_) return written_;
  committed_ = true;
  if (path_.empty()) return written_ = false;
  std::vector<OpenBatch>& open = OpenBatches();
  for (auto at = open.rbegin(); at != open.rend(); ++at) {
    if (at->name == name_ && at->path == path_) {
      open.erase(std::next(at).base());
      break;
    }
  }
  written_ = SettingsCache::Instance().EndBatch(path_, &lost_);
  return written_;
}

std::vector<std::pair<std::string, std::string>> ProfileSection(const std::string& file, const std::string& section) {
  return LoadProfile(file, section.c_str())->Entries(section);
}

}  // namespace qv
