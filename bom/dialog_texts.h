// Texts of the bill-of-materials dialogs: the language strings file's texts and the dialogs' captions.
#pragma once

#include <string>

#include "platform/dialog/cwnd.h"

namespace qv::bom {

// A text of the language strings file (module profile [Standards] "Strings"), read with a 255-byte buffer.
std::string LanguageText(const char* section, const char* key, const char* def);
// The module profile's [VERSION] "Caption" (at most 127 characters), "- " and the language text.
std::string DialogCaption(const char* section, const char* key, const char* def);
// Sets a control's text from the language strings file.
void LanguageToDlgItem(CWnd& dialog, int id, const char* section, const char* key, const char* def);

}  // namespace qv::bom
