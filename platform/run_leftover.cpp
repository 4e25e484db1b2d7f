// What an ended run left under a name, told from a file made or changed since.
#include "platform/run_leftover.h"

#include <sys/stat.h>

#include <optional>

#include "platform/file_bytes.h"

namespace qv {
namespace {

// lstat does not follow a symbolic link, so a link, a folder or a missing path all count as no
// file.
std::optional<struct stat> RegularFileAt(const std::string& path) {
  struct stat info {};
  if (path.empty() || ::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return info;
}

// "device:inode:size:seconds.nanoseconds". Replacing the file, or any change of its size or
// modification time, makes the record differ.
std::string StatusRecord(const struct stat& info) {
  return std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino) + ":" + std::to_string(info.st_size) + ":" +
         std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec);
}

// The record's identity part, "<device>:<inode>:".
std::string RecordIdentity(const std::string& record) {
  // A record with fewer than two colons, such as the empty record of a missing file, has an empty
  // identity.
  const std::size_t first = record.find(':');
  const std::size_t second = first == std::string::npos ? first : record.find(':', first + 1);
  return second == std::string::npos ? std::string() : record.substr(0, second + 1);
}

std::string Trimmed(const std::string& line) {
  const std::size_t first = line.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

// Whether the bytes begin as a file of the form begins.
bool BeginsInForm(const std::string& bytes, const ResultForm& form) {
  switch (form.kind) {
    case ResultForm::kPng:
      return bytes.compare(0, 8, "\x89PNG\r\n\x1A\n") == 0;
    case ResultForm::kBmp:
      return bytes.compare(0, 2, "BM") == 0;
    case ResultForm::kDxf: {
      // A group code alone on the first line, and a value after it.
      const std::size_t end = bytes.find('\n');
      if (end == std::string::npos) return false;
      const std::string code = Trimmed(bytes.substr(0, end));
      // Digits only, up to four, with blanks and a CR trimmed away.
      if (code.empty() || code.size() > 4) return false;
      for (const char c : code) {
        if (c < '0' || c > '9') return false;
      }
      return true;
    }
    case ResultForm::kSectionList: {
      const std::size_t end = bytes.find('\n');
      // The trimmed first line must equal the bracketed section exactly and be ended by a line
      // feed.
      return end != std::string::npos && Trimmed(bytes.substr(0, end)) == "[" + form.section + "]";
    }
    case ResultForm::kAnyBytes:
      break;
  }
  return false;
}

}  // namespace

std::string LeftFileRecord(const std::string& path) {
  const std::optional<struct stat> info = RegularFileAt(path);
  return info ? StatusRecord(*info) : std::string();
}

bool TornInForm(const std::string& path, const ResultForm& form) {
  // A form known only by its bytes is never called torn.
  if (form.kind == ResultForm::kAnyBytes || !RegularFileAt(path)) return false;
  const std::optional<std::string> bytes = detail::FileBytes(path);
  // Begins like the form yet fails its whole check, so it was cut short.
  return bytes && !bytes->empty() && BeginsInForm(*bytes, form) &&
         CheckResultBytes(*bytes, form) != ResultFileState::kWhole;
}

// The same status as recorded, the same file emptied, or a torn file of the form counts as the
// run's leftover. Anything else was made or changed since.
bool LeftByTheRun(const std::string& path, const std::string& record, const ResultForm& form) {
  const std::optional<struct stat> info = RegularFileAt(path);
  if (!info) return false;
  const std::string now = StatusRecord(*info);
  if (!record.empty()) {
    if (now == record) return true;
    const std::string identity = RecordIdentity(record);
    // Same device and inode but now zero bytes, for example a record "5:812:4096:..." against now
    // "5:812:0:...", means the run truncated the file.
    if (!identity.empty() && RecordIdentity(now) == identity && info->st_size == 0) return true;
  }
  return TornInForm(path, form);
}

}  // namespace qv
