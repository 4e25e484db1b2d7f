// The language strings file of Kelvrin's commands.
#include "mech/kelvrin_strings.h"

#include "foundation/language_text.h"
#include "platform/app.h"
#include "platform/profile.h"

namespace {
// The buffer holds at most 255 characters plus the terminator, which is the limit every text read
// through this file keeps.
constexpr int kTextBytes = 256;
}

std::string KelvrinStringsFile() {
  char file[kTextBytes] = {};
  const CWinApp* app = AfxGetApp();
  // Without an application object the profile name is an empty string rather than a null pointer.
  const std::string profile = app != nullptr ? app->profileName : std::string();
  GetPrivateProfileStringA("Standards", "Strings", "lxstringsd.txt", file, kTextBytes, profile.c_str());
  return file;
}

std::string KelvrinPromptText(const char* section) { return KelvrinText(section, "1", ""); }

std::string KelvrinText(const char* section, const char* key, const char* defaultText) {
  // Each call reads the strings file's name from the profile again, so a changed profile setting
  // takes effect at the next text read.
  return qv::ReadLanguageText(KelvrinStringsFile(), section, key, defaultText, kTextBytes);
}

std::string KelvrinHostText(const char* section, const char* key, const char* oemDefault) {
  return qv::ReadHostLanguageText(KelvrinStringsFile(), section, key, oemDefault, kTextBytes);
}
