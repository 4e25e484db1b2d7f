// Texts and messages of Kelvrin's position commands.
#include "mech/positions/position_texts.h"

#include <cstdio>

#include "foundation/language_text.h"
#include "hostapi/host_functions.h"
#include "platform/app.h"
#include "platform/profile.h"

namespace kelvrin {
namespace {
// Every language text and the strings file's name are read with a buffer of this size.
constexpr int kTextBytes = 255;
}  // namespace

// Empty when there is no application object, so profile reads then go to an empty path.
std::string ModuleProfile() {
  const CWinApp* app = AfxGetApp();
  return app != nullptr ? app->profileName : std::string();
}

namespace {
// Read again for each text, so a change to [Standards] "Strings" counts from the next lookup on.
std::string PositionStringsFile() {
  char file[kTextBytes] = {};
  // A name longer than 254 bytes is cut there, as the buffer keeps one byte for the terminator.
  GetPrivateProfileStringA("Standards", "Strings", "lxstringsd.txt", file, kTextBytes, ModuleProfile().c_str());
  return file;
}
}  // namespace

std::string PositionText(const char* section, const char* key, const char* def) {
  return qv::ReadLanguageText(PositionStringsFile(), section, key, def, kTextBytes);
}

std::string PositionHostText(const char* section, const char* key, const char* oemDefault) {
  return qv::ReadHostLanguageText(PositionStringsFile(), section, key, oemDefault, kTextBytes);
}

int ProfileInt(const char* section, const char* key, int def) {
  return static_cast<int>(GetPrivateProfileIntA(section, key, def, ModuleProfile().c_str()));
}

void ShowHostError(const std::string& caption, const std::string& text) {
  HostMessageBox(caption.c_str(), text.c_str(), nullptr, nullptr, "OK", 3);
}

void ShowCountPrompt(const std::string& text, int number) {
  // The 16 extra bytes hold the blank and any int, at most 11 characters ("-2147483648"); snprintf
  // cuts a longer text and always ends it with a terminator.
  char prompt[kTextBytes + 16];
  std::snprintf(prompt, sizeof prompt, "%s %i", text.c_str(), number);
  HostShowPrompt(prompt);
}

}  // namespace kelvrin
