// The coupling's language file and plug-in profile.
#include "stairs/gradivo_texts.h"

#include "foundation/language_text.h"
#include "platform/app.h"
#include "platform/profile.h"

namespace gradivo {

// The profile name of the running application object, or an empty name while there is none.
std::string ProfileFile() {
  const CWinApp* app = AfxGetApp();
  return app != nullptr ? app->profileName : std::string();
}

std::string ProfileText(const char* section, const char* key, const char* def) {
  // One byte beyond kTextChars holds the terminator, so a longer value comes back cut to 255
  // characters.
  char text[kTextChars + 1] = {};
  GetPrivateProfileStringA(section, key, def, text, sizeof text, ProfileFile().c_str());
  return text;
}

int ProfileInt(const char* section, const char* key, int def) {
  return static_cast<int>(GetPrivateProfileIntA(section, key, def, ProfileFile().c_str()));
}

void WriteProfileText(const char* section, const char* key, const std::string& value) {
  WritePrivateProfileStringA(section, key, value.c_str(), ProfileFile().c_str());
}

// The language file is looked up in the profile on every call. Without a default the key itself
// comes back, so a missing key "6" shows as "6".
std::string LanguageText(const char* section, const char* key, const char* def) {
  const std::string file = ProfileText("Standards", "Sprachfile", ".\\Gradivokop\\Gradivo_d.txt");
  return qv::ReadLanguageText(file, section, key, def != nullptr ? def : key, kTextChars + 1);
}

}  // namespace gradivo
