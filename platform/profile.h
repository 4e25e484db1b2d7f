// Settings files: the Windows private-profile functions on INI files, and std::string conveniences.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/win_types.h"

// The file argument is a Windows path (platform/paths.h); a bare file name (no backslash, no drive) lies in the
// Windows folder, as on Windows. Section and key names compare without case over code page 1252 (umlauts
// included). Lines starting with ';' are comments. A file is parsed once and kept (platform/settings_cache.h)
// while its stamp shows no change; writes go straight to the file (outside a ProfileWriteBatch), so another
// library and another program see a write at once, and a change another program makes is seen at the next call.

// Copies the value of key in section into buffer (at most size-1 characters, always NUL-terminated) and returns
// the number of characters copied. A value read from the file loses surrounding blanks and one pair of
// surrounding quotes (" or '). A missing file, section or key gives def as given (null: ""), blanks included.
// section null: the names of all sections; key null: the names of all keys of section; each name ends with a
// NUL and the list with a second one; when the list does not fit it is cut, ends in two NULs and size-2 is
// returned. When a single value does not fit, size-1 is returned.
QV_PLATFORM_API DWORD GetPrivateProfileStringA(const char* section, const char* key, const char* def, char* buffer,
                                               DWORD size, const char* file);

// The value as a number (leading blanks, an optional sign, decimal digits or 0x and hex digits; the number ends
// at the first other character; a value without digits gives 0). A missing or empty value gives def.
QV_PLATFORM_API UINT GetPrivateProfileIntA(const char* section, const char* key, int def, const char* file);

// Writes key=value into section, creating the file and the section as needed; an existing key keeps its place,
// a new key follows the section's last entry. Bytes are written as given, but each line break of the value (CR LF,
// a lone CR or LF) is written as one blank, so the value stays one key; lines end in CR LF. value null deletes
// the key; key null deletes the section with its keys; section null fails. Returns FALSE when the file cannot
// be written.
QV_PLATFORM_API BOOL WritePrivateProfileStringA(const char* section, const char* key, const char* value,
                                                const char* file);

namespace qv {

// What a value written with WritePrivateProfileStringA reads back as: its line breaks blanks, then without the
// blanks around it and one pair of surrounding quotes. A name kept as a value is compared in this form.
QV_PLATFORM_API std::string ProfileValueAsRead(std::string_view written);

// The value as GetPrivateProfileStringA gives it, without a length limit.
QV_PLATFORM_API std::string ReadProfileString(const std::string& file, const std::string& section,
                                              const std::string& key, const std::string& def);
// A value as ReadProfileString or ProfileSection gives it, read as GetPrivateProfileIntA reads a key's value:
// `def` when it is empty, else its leading number.
QV_PLATFORM_API int ProfileIntOf(const std::string& value, int def);
// Section names in file order (each once, as first written).
QV_PLATFORM_API std::vector<std::string> ProfileSections(const std::string& file);
// How many names ProfileSections gives, without listing them.
QV_PLATFORM_API std::size_t ProfileSectionCount(const std::string& file);
// Key names of the section in file order.
QV_PLATFORM_API std::vector<std::string> ProfileKeys(const std::string& file, const std::string& section);
// Every key of the section with its value as ReadProfileString gives it, in file order, from one reading of the
// file; a key written twice is listed twice (a lookup takes its first).
QV_PLATFORM_API std::vector<std::pair<std::string, std::string>> ProfileSection(const std::string& file,
                                                                                const std::string& section);

// Called with the file-system path, the section and the key of every read of a value through the functions
// above ("" as the key for a read of a whole section or of its key list), until replaced; an empty function
// records nothing. The settings sweep finds by it which command reads which key.
using ProfileReadRecorder = std::function<void(const std::string& path, const std::string& section,
                                               const std::string& key)>;
QV_PLATFORM_API void SetProfileReadRecorder(ProfileReadRecorder recorder);

// Holds the writes of the profile functions to one settings file in memory while it lives, and writes the file
// once: at Commit, or at the end of its scope. Reads see the writes at once. For many writes in a row (a whole
// table written back), which would otherwise write the whole file each time. While it is open, the file's name as
// given here is mapped to the file system no more: the profile functions take the path it was mapped to at first.
class QV_PLATFORM_API ProfileWriteBatch {
 public:
  explicit ProfileWriteBatch(const std::string& file);
  ~ProfileWriteBatch();
  ProfileWriteBatch(const ProfileWriteBatch&) = delete;
  ProfileWriteBatch& operator=(const ProfileWriteBatch&) = delete;
  // Writes the file; false when it cannot be written. Later calls give the same answer.
  bool Commit();
  // After Commit: the write lost its replacement to another process (qv::FileReplacement::Lost), so that the file
  // holds another writer's values and not these.
  bool Lost() const { return lost_; }

 private:
  std::string name_;  // as the writer gave it; while the batch is open, the profile functions map it no more
  std::string path_;
  bool committed_ = false;
  bool written_ = false;
  bool lost_ = false;
};

}  // namespace qv
