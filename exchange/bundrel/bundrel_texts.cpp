// Texts of the archive wizard from the language strings file.
#include "exchange/bundrel/bundrel_texts.h"

#include "foundation/language_text.h"
#include "platform/app.h"
#include "platform/profile.h"

namespace bundrel {

namespace {
// 256 bytes hold a text of at most 255 characters and its terminating null.
constexpr int kTextBytes = 256;

std::string StringsFile() {
  char file[kTextBytes] = {};
  const CWinApp* app = AfxGetApp();
  const std::string profile = app != nullptr ? app->profileName : std::string();
  // The settings file is the running application's profile, or an empty name when there is none; a
  // missing entry yields "lxstringsd.txt".
  GetPrivateProfileStringA("Standards", "Strings", "lxstringsd.txt", file, kTextBytes, profile.c_str());
  return file;
}
}  // namespace

// The strings file's name is looked up again on every call, so a changed setting applies to the
// next text.
std::string LanguageText(const char* section, const char* key, const char* def) {
  return qv::ReadLanguageText(StringsFile(), section, key, def, kTextBytes);
}

int LanguageInt(const char* section, const char* key, int def) {
  return static_cast<int>(GetPrivateProfileIntA(section, key, def, StringsFile().c_str()));
}

}  // namespace bundrel
