// The edit exchange file: its name, writing it, reading a section's values back.
#include "mech/features/edit_exchange_file.h"

#include <cstdio>
#include <cstring>

#include "platform/app.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/file_replace.h"

namespace {
// The profile keeps the name in a buffer of this many characters.
constexpr int kNameBytes = 256;

// A name without backslash, slash or colon names no folder or drive, e.g. "Quoredit.ini".
bool IsBareName(const std::string& name) {
  return name.find_first_of("\\/:") == std::string::npos;
}
}  // namespace

std::string EditExchangeFile() {
  char name[kNameBytes] = {};
  const CWinApp* app = AfxGetApp();
  const std::string profile = app != nullptr ? app->profileName : std::string();
  // The name is [Standards] Quoredit in the application's profile, or "Quoredit.ini" when the key
  // is absent.
  GetPrivateProfileStringA("Standards", "Quoredit", "Quoredit.ini", name, kNameBytes, profile.c_str());
  const std::string file = name;
  // A bare name goes into the Windows folder; a name with a path is used as it stands, and an
  // empty value stays empty.
  if (!file.empty() && IsBareName(file)) return qv::Paths().windowsFolder + "\\" + file;
  return file;
}

bool WriteEditExchangeFile(const std::vector<std::string>& lines) {
  qv::FileReplacement out(EditExchangeFile(), "w");
  // When no stream opens, false is returned before any line is written; otherwise the result of
  // Commit is.
  if (out.Stream() == nullptr) return false;
  for (const std::string& line : lines) std::fprintf(out.Stream(), "%s\n", line.c_str());
  return out.Commit();
}

std::vector<std::string> ReadEditExchangeValues(const char* section) {
  const std::string file = EditExchangeFile();
  std::vector<std::string> values;
  for (const std::string& key : qv::ProfileKeys(file, section)) {
    // The END key is skipped, compared without case; each other key yields "key=value".
    if (qv::AnsiEqualNoCase(key, "END")) continue;
    values.push_back(key + "=" + qv::ReadProfileString(file, section, key, ""));
  }
  return values;
}

std::vector<std::string> ParameterBlockLines(const ParameterBlock& block) {
  std::vector<std::string> lines;
  const char* entry = block.text;
  const char* end = block.text + sizeof block.text;
  // Entries are NUL-terminated strings packed back to back. The loop stops after lineCount entries
  // or at the buffer's end, and strnlen keeps an unterminated last entry inside the buffer;
  // "a\0bc\0" with lineCount 2 gives "a" and "bc".
  for (int i = 0; i < block.lineCount && entry < end; ++i) {
    const std::size_t length = strnlen(entry, static_cast<std::size_t>(end - entry));
    lines.emplace_back(entry, length);
    entry += length + 1;
  }
  return lines;
}
