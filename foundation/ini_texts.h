// Texts from settings or language files placed into dialog items, window titles, host prompts, mouse-button
// texts and message boxes.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// Each text is read with the given default (qv::ReadLanguageText: the two characters backslash and n are a line
// break); a longer value is cut to this many characters.
constexpr int kIniTextChars = 254;
// The mouse-button buffers of IniToHostButtonTexts hold at least this many bytes.
constexpr int kButtonTextBytes = kIniTextChars + 1;

// Sets the dialog item's text. Returns 0.
int IniToDlgItemText(HWND window, int itemId, const char* defaultText, const char* section, const char* key,
                     const char* file);

// Sets the window's title. Returns 0.
int IniToWindowText(HWND window, const char* defaultText, const char* section, const char* key, const char* file);

// Shows the text as the host's prompt, the host's character set switched to ANSI for the call. Returns 0.
int IniToHostPrompt(const char* defaultText, const char* section, const char* key, const char* file);

// Each buffer holds its default text on entry and receives the text read (kButtonTextBytes at least); both are
// then shown as the host's mouse-button texts, the host's character set switched to ANSI for the call.
// Returns 0.
int16_t IniToHostButtonTexts(char* leftText, char* rightText, const char* section, const char* leftKey,
                             const char* rightKey, const char* file);
// The same with built-in texts that stay as they are: the texts are read into buffers of the function's own.
int16_t IniToHostButtonTexts(const char* leftDefault, const char* rightDefault, const char* section,
                             const char* leftKey, const char* rightKey, const char* file);

// Shows the text in a message box with an OK button. Returns the box's result.
int ShowIniMessage(const char* defaultText, const char* section, const char* key, const char* file);

// Blanks the host's mouse-button texts when clearMouseTexts is 1 and its prompt when clearPrompt is 1.
void ClearHostPrompts(int8_t clearMouseTexts, int8_t clearPrompt);
