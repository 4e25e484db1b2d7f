// Texts of the bill-of-materials dialogs from the language strings file.
#include "bom/dialog_texts.h"

#include "bom/bom_settings.h"
#include "foundation/language_text.h"

namespace qv::bom {
namespace {

// Every language text and host language text here is read with this byte count as its buffer size.
constexpr int kLanguageTextBytes = 255;
// Only the caption prefix's first 127 characters are used; substr leaves a shorter prefix whole.
constexpr std::size_t kCaptionPrefixChars = 127;

}  // namespace

std::string LanguageText(const char* section, const char* key, const char* def) {
  return qv::ReadLanguageText(StringsFile(), section, key, def, kLanguageTextBytes);
}

std::string HostLanguageText(const char* section, const char* key, const char* oemDefault) {
  return qv::ReadHostLanguageText(StringsFile(), section, key, oemDefault, kLanguageTextBytes);
}

std::string DialogCaption(const char* section, const char* key, const char* def) {
  // No space is added before "- ": a prefix "Parts " and the text "Export" give "Parts - Export".
  return CaptionPrefix().substr(0, kCaptionPrefixChars) + "- " + LanguageText(section, key, def);
}

void LanguageToDlgItem(CWnd& dialog, int id, const char* section, const char* key, const char* def) {
  dialog.SetDlgItemText(id, LanguageText(section, key, def));
}

}  // namespace qv::bom
