// The settings file and the language texts of Dimvor.
#include "drafting/dimvor/dimvor_texts.h"

#include "drafting/dimvor/dimvor_state.h"
#include "foundation/language_text.h"
#include "foundation/module_profile.h"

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
  return qv::ReadHostLanguageText(State().languageFile, section, key, oemDefault, kTextChars + 1);
}

std::string DialogText(const char* section, const char* key, const char* defaultText) {
  return qv::ReadLanguageText(State().languageFile, section, key, defaultText, kTextChars + 1);
}

}  // namespace dimvor
