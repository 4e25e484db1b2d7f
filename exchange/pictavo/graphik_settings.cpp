// Section [Graphik] of the image export's settings file.
#include "exchange/pictavo/graphik_settings.h"

#include <cstdio>
#include <vector>

#include "platform/app.h"
#include "platform/number_text.h"
#include "platform/profile.h"

namespace pictavo {

std::string GraphikSettingsFile() {
  CWinApp* app = AfxGetApp();
  // Without an application object, the name is empty and each profile call gets an empty file
  // name.
  return app != nullptr ? app->profileName : std::string();
}

std::string ReadGraphik(const char* key, const char* def, int maxChars) {
  // Has one byte beyond maxChars for the terminator; GetPrivateProfileStringA cuts a longer value
  // to fit. The result is the text up to that terminator.
  std::vector<char> buffer(static_cast<std::size_t>(maxChars) + 1);
  GetPrivateProfileStringA(kGraphik, key, def, buffer.data(), static_cast<DWORD>(buffer.size()),
                           GraphikSettingsFile().c_str());
  return buffer.data();
}

int ReadGraphikInt(const char* key, int def) {
  return static_cast<int>(GetPrivateProfileIntA(kGraphik, key, def, GraphikSettingsFile().c_str()));
}

void WriteGraphik(const char* key, const std::string& value) {
  WritePrivateProfileStringA(kGraphik, key, value.c_str(), GraphikSettingsFile().c_str());
}

void WriteGraphikInt(const char* key, int value) {
  char text[16];
  // Sixteen bytes hold any int in decimal with its sign.
  std::snprintf(text, sizeof text, "%i", value);
  WriteGraphik(key, text);
}

// Two decimals, so a margin of 5 is stored as "5.00".
void WriteGraphikMillimetres(const char* key, double value) { WriteGraphik(key, qv::Printf("%.2f", value)); }

}  // namespace pictavo
