// Help launcher: the help file named in the settings, shown at a topic.
#include "foundation/config_dateien.h"

#include <string>

#include "platform/app.h"
#include "platform/help.h"
#include "platform/profile.h"

// Shows one page of the HTML help file whose path comes from the settings on first use; the
// constructor zeroes helpPath, so ShowHelp sees it empty and reads it then.
CConfigDateien::CConfigDateien() : helpPath{} {}

CConfigDateien::~CConfigDateien() = default;

int16_t CConfigDateien::ReadHelpPath() {
  const CWinApp* app = AfxGetApp();
  const std::string file = app ? app->profileName : std::string();
  GetPrivateProfileStringA("Standards", "Hilfe", "", helpPath, kHelpPathBytes, file.c_str());
  return 0;
}

int16_t CConfigDateien::ShowHelp(const char* topic) {
  // An empty "Hilfe" setting leaves helpPath empty, so every call reads the settings again and the
  // topic alone goes to HtmlHelpA.
  if (helpPath[0] == '\0') ReadHelpPath();
  const std::string page = std::string(helpPath) + topic;
  HtmlHelpA(nullptr, page.c_str(), HH_DISPLAY_TOPIC, 0);
  return 0;
}
