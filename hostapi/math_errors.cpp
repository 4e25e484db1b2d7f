// The library's math-error handling: guarded wrappers around the C library's math functions.
#include "hostapi/math_errors.h"

#include <cerrno>
#include <cmath>
#include <math.h>

namespace {

// One per loaded library, as each library decides for itself whether it wants the handler.
bool g_yieldZero = false;

template <class... Args>
double Guarded(double (*function)(Args...), Args... args) {
  // Called through a volatile pointer: the compiler takes some math functions (the sine) for pure ones that leave
  // errno alone, and would move them past the save of errno or drop its restore as redundant.
  double (*volatile call)(Args...) = function;
  if (!g_yieldZero) return call(args...);
  const int savedErrno = errno;
  const double result = call(args...);
  errno = savedErrno;
  // A NaN that no NaN argument carried in is a domain error, also for an infinite argument (the square root of
  // minus infinity, the cosine of infinity); an infinite result of finite arguments is a pole or an overflow.
  // An infinite result of an infinite argument (the square root of infinity) is no error and stays.
  const bool domainError = std::isnan(result) && !(std::isnan(args) || ...);
  const bool rangeError = std::isinf(result) && (std::isfinite(args) && ...);
  return domainError || rangeError ? 0.0 : result;
}

}  // namespace

void InstallMathErrorHandler() { g_yieldZero = true; }
bool MathErrorsYieldZero() { return g_yieldZero; }

namespace qv {

double Sqrt(double x) {
  return Guarded(&::sqrt, x);
}
double Acos(double x) {
  return Guarded(&::acos, x);
}
double Asin(double x) {
  return Guarded(&::asin, x);
}
double Atan(double x) {
  return Guarded(&::atan, x);
}
double Atan2(double y, double x) {
  return Guarded(&::atan2, y, x);
}
double Log(double x) {
  return Guarded(&::log, x);
}
double Log10(double x) {
  return Guarded(&::log10, x);
}
double Pow(double base, double exponent) {
  return Guarded(&::pow, base, exponent);
}
double Fmod(double x, double y) {
  return Guarded(&::fmod, x, y);
}
double Exp(double x) {
  return Guarded(&::exp, x);
}
double Tan(double x) {
  return Guarded(&::tan, x);
}
double Sin(double x) {
  return Guarded(&::sin, x);
}
double Cos(double x) {
  return Guarded(&::cos, x);
}

bool AllFinite(std::initializer_list<double> values) {
  for (double value : values) {
    if (!std::isfinite(value)) return false;
  }
  return true;
}

}  // namespace qv
