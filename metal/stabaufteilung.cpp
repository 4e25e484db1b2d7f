// Bar division: how many bars fit a field with a clear gap below the minimum, and the gap for a given count.
#include "metal/stabaufteilung.h"

#include <cstdlib>

#include "platform/app.h"
#include "platform/number_text.h"
#include "platform/profile.h"

namespace {

// The search starts one below this count; beyond it a field is not divided further.
constexpr int32_t kMaxBarCount = 10000;

// The limit is read as text of at most this many characters.
constexpr DWORD kSettingChars = 256;

}  // namespace

CStabaufteilung::CStabaufteilung() {
  char value[kSettingChars] = {};
  const CWinApp* app = AfxGetApp();
  const char* file = app != nullptr ? app->profileName.c_str() : "";
  GetPrivateProfileStringA("Stabaufteilung", "MinAbstand", "120", value, kSettingChars, file);
  MinAbstand = qv::Atof(value);
}

double CStabaufteilung::ComputeGap() {
  const double s = ((L - a) - b) + t;
  // n + 1 in double: a count typed as the largest int must not overflow.
  gap = s / (static_cast<double>(n) + 1.0);
  gap = gap - t;
  return gap;
}

int32_t CStabaufteilung::ComputeBarCount() {
  n = kMaxBarCount;
  if (!(MinAbstand >= 1.0)) return n;
  while (n > 1) {
    --n;
    // A gap equal to the limit counts as too wide.
    if (ComputeGap() >= MinAbstand) {
      ++n;
      ComputeGap();
      break;
    }
  }
  return n;
}
