// Texts of the language and settings files as a person reads them: the one reading of such a text, with its line
// breaks, and the one crossing of it into the host's code page.
//
// The suite's language and settings files are Windows ANSI (1252) and write a line break as the two characters
// backslash and n. The host reads the texts of its prompt line, mouse buttons, message boxes, input dialog, text
// input and file choice in its OEM code page (850), and the libraries keep their built-in texts for these in OEM
// already: a text read from a file is converted once, as it goes to the host; a built-in OEM text is not.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// The text with each backslash followed by the letter n turned into a line break.
std::string LanguageLineBreaks(std::string_view stored);

// The key's text, read with a buffer of bufferBytes (so at most bufferBytes - 1 characters), or the default when
// the key is missing; its line breaks as LanguageLineBreaks gives them.
std::string ReadLanguageText(const std::string& file, const char* section, const char* key, const char* defaultText,
                             int bufferBytes);

// The same for a text that goes to the host: the text read, converted to OEM; or, when the key is missing, the
// built-in text, which is OEM already, as it stands.
std::string ReadHostLanguageText(const std::string& file, const char* section, const char* key,
                                 const char* oemDefault, int bufferBytes);

}  // namespace qv
