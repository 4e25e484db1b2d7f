// The language strings file of Kelvrin's commands.
#include "mech/kelvrin_strings.h"

#include "platform/app.h"
#include "platform/profile.h"

namespace {
constexpr int kTextBytes = 256;
}

std::string KelvrinStringsFile() {
  char file[kTextBytes] = {};
  const CWinApp* app = AfxGetApp();
  const std::string profile = app != nullptr ? app->profileName : std::string();
  GetPrivateProfileStringA("Standards", "Strings", "lxstringsd.txt", file, kTextBytes, profile.c_str());
  return file;
}

std::string KelvrinPromptText(const char* section) {
  char text[kTextBytes] = {};
  GetPrivateProfileStringA(section, "1", "", text, kTextBytes, KelvrinStringsFile().c_str());
  return text;
}
