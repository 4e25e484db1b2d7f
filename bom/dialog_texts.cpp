// Texts of the bill-of-materials dialogs from the language strings file.
#include "bom/dialog_texts.h"

#include "bom/bom_settings.h"
#include "platform/profile.h"

namespace qv::bom {
namespace {

constexpr int kLanguageTextBytes = 255;
constexpr std::size_t kCaptionPrefixChars = 127;

}  // namespace

std::string LanguageText(const char* section, const char* key, const char* def) {
  char buffer[kLanguageTextBytes] = {};
  GetPrivateProfileStringA(section, key, def, buffer, sizeof buffer, StringsFile().c_str());
  return buffer;
}

std::string DialogCaption(const char* section, const char* key, const char* def) {
  return CaptionPrefix().substr(0, kCaptionPrefixChars) + "- " + LanguageText(section, key, def);
}

void LanguageToDlgItem(CWnd& dialog, int id, const char* section, const char* key, const char* def) {
  dialog.SetDlgItemText(id, LanguageText(section, key, def));
}

}  // namespace qv::bom
