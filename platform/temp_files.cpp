// Temporary files of the path world.
#include "platform/temp_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/paths.h"

namespace {

// The numbers of GetTempFileNameA have four hex digits; 0 is not a number.
constexpr UINT kNumbers = 0xFFFF;

// Adds a backslash unless the folder is empty or already ends with one, takes at most three
// characters of the prefix and writes the low 16 bits of the number in upper-case hex without
// leading zeros: "C:\T", "abcd" and 0x1A2 give "C:\T\abc1A2.TMP".
std::string FileName(const char* folder, const char* prefix, UINT number) {
  std::string name = folder != nullptr ? folder : "";
  if (!name.empty() && name.back() != '\\') name += '\\';
  name.append(prefix != nullptr ? prefix : "", 0, 3);
  char digits[8] = {};
  std::snprintf(digits, sizeof digits, "%X", number & kNumbers);
  return name + digits + ".TMP";
}

bool CopyNameOut(const std::string& name, char* out) {
  // The name must fit in kMaxPath bytes with its NUL, so it can be at most 259 characters long.
  if (out == nullptr || name.size() >= kMaxPath) return false;
  std::memcpy(out, name.c_str(), name.size() + 1);
  return true;
}

}  // namespace

DWORD GetTempPathA(DWORD size, char* buffer) {
  const std::string path = qv::Paths().windowsFolder + "\\TEMP\\";
  std::error_code error;
  const std::string folder = qv::MapToFileSystem(path);
  if (folder.empty()) return 0;
  std::filesystem::create_directories(folder, error);
  if (!std::filesystem::is_directory(folder, error)) return 0;
  // The buffer must be longer than the path to hold its NUL as well; otherwise only the size
  // needed is returned and nothing is copied.
  if (buffer == nullptr || size <= path.size()) return static_cast<DWORD>(path.size() + 1);
  std::memcpy(buffer, path.c_str(), path.size() + 1);
  return static_cast<DWORD>(path.size());
}

UINT GetTempFileNameA(const char* folder, const char* prefix, UINT unique, char* name) {
  // Only forms the name; it returns unique as passed, while the name holds only its low 16 bits.
  if (unique != 0) return CopyNameOut(FileName(folder, prefix, unique), name) ? unique : 0;
  // Start from a number of this process's own, so that processes sharing the folder rarely meet.
  static UINT next = static_cast<UINT>(getpid());
  // Each number from 1 to 0xFFFF is tried at most once per call; next is shared by all calls, so
  // next = 0xFFFF gives 1 and the count goes on from there.
  for (UINT tried = 0; tried < kNumbers; ++tried) {
    const UINT number = (next++ % kNumbers) + 1;
    const std::string candidate = FileName(folder, prefix, number);
    const std::string file = qv::MapToFileSystem(candidate);
    if (file.empty()) return 0;
    // O_EXCL makes creating and claiming the name a single step; a name that exists moves on to
    // the next number, and any other error gives up.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return 0;
    }
    ::close(fd);
    // The file has already been made, so when its name does not fit the caller's buffer it is
    // removed again rather than left empty.
    if (!CopyNameOut(candidate, name)) {
      ::unlink(file.c_str());
      return 0;
    }
    return number;
  }
  return 0;
}
