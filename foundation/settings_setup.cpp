// Settings setup: application name and settings file of the running library.
#include "foundation/settings_setup.h"

#include <string>

#include "foundation/module_app.h"
#include "platform/profile.h"

int16_t InitDllSettings(char* pathBuffer, const char* applicationName) {
  CWinApp* app = ModuleApp();
  AfxModuleScope scope(app);
  app->appName = applicationName;

  // Only the last three characters are replaced, whatever they are ("dll" or "DLL" alike).
  std::string defaultFile = pathBuffer;
  defaultFile.replace(defaultFile.size() >= 3 ? defaultFile.size() - 3 : 0, std::string::npos, "ini");

  GetPrivateProfileStringA("Standards", "Ini-File", "", pathBuffer, kSettingsPathBytes, defaultFile.c_str());
  app->profileName = pathBuffer[0] != '\0' ? std::string(pathBuffer) : defaultFile;
  return 0;
}
