// The help-line attribute set and the language texts of Lintaro, read afresh from the settings at every call.
#pragma once

#include <string>

#include "hostapi/records.h"

namespace lintaro {

// What a call reads first: the help-line attribute set and the language file named in the settings.
struct HelpLineSettings {
  AttributeSet attributes{};  // line style, pen (from 0), colour, width, layer, group; the last field 0
  std::string languageFile;
};

// Reads section [Lintaronie] and [Standards] "Strings" of the library's settings file (the module profile, or
// the file its "Ini-File" names).
HelpLineSettings ReadHelpLineSettings(const char* modulePath);

// The help-line set of the running call, for the element callbacks.
const AttributeSet& HelpLines();
void SetHelpLines(const AttributeSet& attributes);

// Whether the element's line style, pen, colour, width, layer and group are all the help-line set's.
bool IsHelpLine(const AttributeSet& attributes);
// Writes the help-line set's six fields into the attributes; the last field stays.
void TakeHelpLineAttributes(AttributeSet& attributes);

// A text of the language file (up to 255 characters), or the built-in text, both in the OEM code page as the
// host shows them (the file's text, ANSI, converted).
std::string LanguageText(const std::string& languageFile, const char* section, const char* key,
                         const char* oemDefault);

// Shows the prompt (key "1" of the section) and the mouse-button texts of a selection (keys "2" and "3",
// built-in "Element wählen" and "zurück").
void ShowSelectionTexts(const HelpLineSettings& settings, const char* section, const char* oemPrompt);

}  // namespace lintaro
