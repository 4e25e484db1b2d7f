// Settings setup: application name and settings file of the running library.
#include "foundation/settings_setup.h"

#include <cstring>
#include <string>

#include "foundation/module_app.h"
#include "foundation/module_profile.h"
#include "platform/profile.h"

namespace {

// Copies a value read from the settings into the caller's 256-byte path buffer.
void IntoPathBuffer(char* pathBuffer, const std::string& value) {
  const std::size_t n = value.size() < kSettingsPathBytes ? value.size() : kSettingsPathBytes - 1;
  std::memcpy(pathBuffer, value.data(), n);
  pathBuffer[n] = '\0';
}

}  // namespace

int16_t InitDllSettings(char* pathBuffer, const char* applicationName) {
  CWinApp* app = ModuleApp();
  AfxModuleScope scope(app);
  app->appName = applicationName;
  std::string iniFile;
  app->profileName = SettingsFileOf(pathBuffer, &iniFile);
  IntoPathBuffer(pathBuffer, iniFile);
  return 0;
}

int16_t InitDllSettingsWithHelp(char* pathBuffer, const char* applicationName) {
  InitDllSettings(pathBuffer, applicationName);
  CWinApp* app = ModuleApp();
  GetPrivateProfileStringA("Standards", "Hilfe", "", pathBuffer, kSettingsPathBytes, app->profileName.c_str());
  if (pathBuffer[0] != '\0') app->helpFilePath = pathBuffer;
  return 0;
}
