// One number in a section of a settings file, through the private-profile functions and the host's evaluator.
#include "patterns/common/ini_values.h"

#include <cstdio>

#include "hostapi/host_functions.h"
#include "platform/number_text.h"
#include "platform/profile.h"

int WriteIniDouble(double value, const char* section, const char* key, const char* file) {
  WritePrivateProfileStringA(section, key, qv::Printf("%f", value).c_str(), file);
  return 0;
}

int WriteIniInt(int value, const char* section, const char* key, const char* file) {
  char text[16];
  std::snprintf(text, sizeof text, "%i", value);
  WritePrivateProfileStringA(section, key, text, file);
  return 0;
}

double ReadIniDouble(double def, const char* section, const char* key, const char* file) {
  char text[kIniNumberChars + 1];
  GetPrivateProfileStringA(section, key, qv::Printf("%f", def).c_str(), text, sizeof text, file);
  // The host leaves the value untouched for a text it cannot evaluate: that keeps the default.
  double value = def;
  HostEvaluateNumber(text, &value);
  return value;
}

int ReadIniInt(int def, const char* section, const char* key, const char* file) {
  return static_cast<int>(GetPrivateProfileIntA(section, key, def, file));
}
