// The settings file of a library, derived from the library's own path.
#include "foundation/module_profile.h"

#include "platform/profile.h"

namespace {

// "Ini-File" is read up to this many characters, the rest of a 256-byte path buffer.
constexpr int kIniFileChars = 255;
// "Strings" is read up to this many characters.
constexpr int kLanguageFileChars = 255;

}  // namespace

std::string ModuleProfileOf(const std::string& modulePath) {
  std::string profile = modulePath;
  profile.replace(profile.size() >= 3 ? profile.size() - 3 : 0, std::string::npos, "ini");
  return profile;
}

std::string SettingsFileOf(const std::string& modulePath, std::string* iniFileValue) {
  const std::string moduleProfile = ModuleProfileOf(modulePath);
  char value[kIniFileChars + 1];
  const DWORD length =
      GetPrivateProfileStringA("Standards", "Ini-File", "", value, sizeof value, moduleProfile.c_str());
  const std::string redirect(value, length);
  if (iniFileValue != nullptr) *iniFileValue = redirect;
  return redirect.empty() ? moduleProfile : redirect;
}

std::string LanguageFileOf(const std::string& settingsFile) {
  char file[kLanguageFileChars + 1];
  const DWORD length =
      GetPrivateProfileStringA("Standards", "Strings", "lxstringsd.txt", file, sizeof file, settingsFile.c_str());
  return std::string(file, length);
}
