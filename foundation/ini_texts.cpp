// Texts from settings or language files placed into dialogs, the host's prompt line and message boxes.
#include "foundation/ini_texts.h"

#include <algorithm>
#include <string>

#include "foundation/language_text.h"
#include "hostapi/host_functions.h"
#include "platform/dialog/window_functions.h"
#include "platform/message_box.h"
#include "platform/profile.h"

namespace {

// The host takes texts from settings and language files in ANSI; its own default is OEM.
constexpr uint8_t kCharsetAnsi = 0;
// Every switch to ANSI is followed by a return to this value, so the built-in OEM texts the
// library shows later are read as OEM.
constexpr uint8_t kCharsetOem = 255;
// Mouse-button texts set outside a point input carry no mode.
constexpr int16_t kPlainMouseTexts = 0;

// A null file is passed as an empty path; the buffer of kIniTextChars + 1 bytes caps the text at
// 254 characters.
std::string ReadText(const char* defaultText, const char* section, const char* key, const char* file) {
  return qv::ReadLanguageText(file != nullptr ? file : "", section, key, defaultText, kIniTextChars + 1);
}

// Reads into a caller's buffer that also holds the default.
void ReadIntoButtonBuffer(char* buffer, const char* section, const char* key, const char* file) {
  // The buffer's current contents serve as the default and are read before the buffer is
  // overwritten, since the result is a separate string; the copy then takes at most
  // kButtonTextBytes - 1 characters.
  const std::string text = ReadText(buffer, section, key, file);
  text.copy(buffer, kButtonTextBytes - 1);
  // The NUL goes after the copied text, or at 254 when the text was longer.
  buffer[std::min<std::size_t>(text.size(), kButtonTextBytes - 1)] = '\0';
}

void ShowAnsiMouseTexts(const char* left, const char* right) {
  HostSetTextCharset(kCharsetAnsi);
  HostSetMouseTexts(left, right, kPlainMouseTexts);
  HostSetTextCharset(kCharsetOem);
}

}  // namespace

int IniToDlgItemText(HWND window, int itemId, const char* defaultText, const char* section, const char* key,
                     const char* file) {
  // The temporary string lives until the call returns, so its c_str stays valid for the call.
  SetDlgItemTextA(window, itemId, ReadText(defaultText, section, key, file).c_str());
  return 0;
}

int IniToWindowText(HWND window, const char* defaultText, const char* section, const char* key,
                    const char* file) {
  SetWindowTextA(window, ReadText(defaultText, section, key, file).c_str());
  return 0;
}

int IniToHostPrompt(const char* defaultText, const char* section, const char* key, const char* file) {
  std::string text = ReadText(defaultText, section, key, file);
  // The text was read in ANSI, so the host must read it as such.
  HostSetTextCharset(kCharsetAnsi);
  HostShowPrompt(text.c_str());
  HostSetTextCharset(kCharsetOem);
  return 0;
}

int16_t IniToHostButtonTexts(char* leftText, char* rightText, const char* section, const char* leftKey,
                             const char* rightKey, const char* file) {
  ReadIntoButtonBuffer(leftText, section, leftKey, file);
  ReadIntoButtonBuffer(rightText, section, rightKey, file);
  ShowAnsiMouseTexts(leftText, rightText);
  return 0;
}

int16_t IniToHostButtonTexts(const char* leftDefault, const char* rightDefault, const char* section,
                             const char* leftKey, const char* rightKey, const char* file) {
  const std::string left = ReadText(leftDefault, section, leftKey, file);
  const std::string right = ReadText(rightDefault, section, rightKey, file);
  // The strings read live through the call; the defaults passed in are never written.
  ShowAnsiMouseTexts(left.c_str(), right.c_str());
  return 0;
}

int ShowIniMessage(const char* defaultText, const char* section, const char* key, const char* file) {
  return AfxMessageBox(ReadText(defaultText, section, key, file), MB_OK);
}

void ClearHostPrompts(int8_t clearMouseTexts, int8_t clearPrompt) {
  // Only the value 1 clears; any other value, including other non-zero ones, leaves the texts as
  // they are.
  if (clearMouseTexts == 1) HostSetMouseTexts(" ", " ", kPlainMouseTexts);
  if (clearPrompt == 1) HostShowPrompt(" ");
}
