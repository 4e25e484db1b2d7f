// Bar division: how many bars fit a field with a clear gap below the minimum, and the gap for a given count.
#pragma once

#include <cstdint>

// n bars of thickness t with n + 1 equal clear gaps between the boundaries a and b of a field of length L:
// a + b + n*t + (n + 1)*gap = L. The owner sets a, b, L, t (and n for ComputeGap) before each call.
class CStabaufteilung {
 public:
  // Reads the limit "MinAbstand" of section "Stabaufteilung" from the application's settings file
  // (default "120"). The other fields start at 0 for the owner to set.
  CStabaufteilung();
  ~CStabaufteilung() = default;

  // The clear gap for the current n; stored in gap.
  double ComputeGap();
  // The smallest count in 1 ... 10000 whose gap lies strictly below MinAbstand, left in n with its gap in gap.
  // A limit below 1 (or not a number) gives 10000 at once and leaves gap as it was.
  int32_t ComputeBarCount();

  double a = 0.0;           // space taken at the start of the field
  double b = 0.0;           // space taken at the end of the field
  double L = 0.0;           // overall length, boundaries included
  double gap = 0.0;         // clear gap as last computed
  double MinAbstand = 0.0;  // limit for the clear gap
  double t = 0.0;           // bar thickness
  int32_t n = 0;            // bar count
};
