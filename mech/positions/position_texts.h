// Texts and messages of Kelvrin's position commands: the language strings file's texts, the module profile's
// values, and the host's error box with its one "OK" button.
#pragma once

#include <string>

namespace kelvrin {

// The module profile's path (the running library's settings file).
std::string ModuleProfile();
// A text of the language strings file (module profile [Standards] "Strings", default "lxstringsd.txt"), read with
// a 255-byte buffer.
std::string PositionText(const char* section, const char* key, const char* def);
// The same for the host's prompt, mouse texts and message boxes: in OEM, the built-in text given in OEM.
std::string PositionHostText(const char* section, const char* key, const char* oemDefault);
// An integer of the module profile.
int ProfileInt(const char* section, const char* key, int def);
// The host's message box with only its third button, "OK"; both texts in OEM.
void ShowHostError(const std::string& caption, const std::string& text);
// The prompt "<text> <number>" of a walk.
void ShowCountPrompt(const std::string& text, int number);

}  // namespace kelvrin
