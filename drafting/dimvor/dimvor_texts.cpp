// The settings file and the language texts of Dimvor.
#include "drafting/dimvor/dimvor_texts.h"

#include "drafting/dimvor/dimvor_state.h"
#include "foundation/module_profile.h"
#include "platform/profile.h"

namespace dimvor {
namespace {

// Language texts are read up to this many characters.
constexpr int kTextChars = 255;

}  // namespace

void ReadSetup(const char* modulePath) {
  LibraryState& state = State();
  state.profilePath = SettingsFileOf(modulePath);
  state.languageFile = LanguageFileOf(state.profilePath);
}

std::string LanguageText(const char* section, const char* key, const char* oemDefault) {
  char text[kTextChars + 1];
  const DWORD length =
      GetPrivateProfileStringA(section, key, oemDefault, text, sizeof text, State().languageFile.c_str());
  return std::string(text, length);
}

}  // namespace dimvor
