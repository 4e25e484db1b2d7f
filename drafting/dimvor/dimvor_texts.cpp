// The settings file and the language texts of Dimvor.
#include "drafting/dimvor/dimvor_texts.h"

#include "drafting/dimvor/dimvor_state.h"
#include "foundation/module_profile.h"
#include "platform/profile.h"

namespace dimvor {
namespace {

// Language texts and the language file's name are read up to this many characters.
constexpr int kTextChars = 255;

}  // namespace

void ReadSetup(const char* modulePath) {
  LibraryState& state = State();
  state.profilePath = SettingsFileOf(modulePath);
  char file[kTextChars + 1];
  const DWORD length =
      GetPrivateProfileStringA("Standards", "Strings", "lxstringsd.txt", file, sizeof file, state.profilePath.c_str());
  state.languageFile.assign(file, length);
}

std::string LanguageText(const char* section, const char* key, const char* oemDefault) {
  char text[kTextChars + 1];
  const DWORD length =
      GetPrivateProfileStringA(section, key, oemDefault, text, sizeof text, State().languageFile.c_str());
  return std::string(text, length);
}

}  // namespace dimvor
