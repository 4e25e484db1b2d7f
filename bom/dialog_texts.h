// Texts of the bill-of-materials dialogs: the language strings file's texts, the dialogs' captions, and the message
// for a name a list already holds.
#pragma once

#include <string>

#include "platform/dialog/cwnd.h"

namespace qv::bom {

// A new sheet, view or mapped field named like one the list holds already (compared without case).
inline constexpr const char* kNameExists = "Name existiert schon, bitte wählen Sie einen anderen";

// A text of the language strings file (module profile [Standards] "Strings"), read with a 255-byte buffer.
std::string LanguageText(const char* section, const char* key, const char* def);
// The same for the host's prompt, mouse texts and message boxes: in OEM, the built-in text given in OEM.
std::string HostLanguageText(const char* section, const char* key, const char* oemDefault);
// The module profile's [VERSION] "Caption" (at most 127 characters), "- " and the language text.
std::string DialogCaption(const char* section, const char* key, const char* def);
// Sets a control's text from the language strings file.
void LanguageToDlgItem(CWnd& dialog, int id, const char* section, const char* key, const char* def);

}  // namespace qv::bom
