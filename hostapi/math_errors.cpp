// The library's math-error handling: guarded wrappers around the C library's math functions.
#include "hostapi/math_errors.h"

#include <cerrno>
#include <cmath>

namespace {

// One per loaded library, as each library decides for itself whether it wants the handler.
bool g_yieldZero = false;

template <class F, class... Args>
double Guarded(F function, Args... args) {
  if (!g_yieldZero) return function(args...);
  const int savedErrno = errno;
  const double result = function(args...);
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
  return Guarded([](double a) { return std::sqrt(a); }, x);
}
double Acos(double x) {
  return Guarded([](double a) { return std::acos(a); }, x);
}
double Asin(double x) {
  return Guarded([](double a) { return std::asin(a); }, x);
}
double Atan(double x) {
  return Guarded([](double a) { return std::atan(a); }, x);
}
double Atan2(double y, double x) {
  return Guarded([](double a, double b) { return std::atan2(a, b); }, y, x);
}
double Log(double x) {
  return Guarded([](double a) { return std::log(a); }, x);
}
double Log10(double x) {
  return Guarded([](double a) { return std::log10(a); }, x);
}
double Pow(double base, double exponent) {
  return Guarded([](double a, double b) { return std::pow(a, b); }, base, exponent);
}
double Fmod(double x, double y) {
  return Guarded([](double a, double b) { return std::fmod(a, b); }, x, y);
}
double Exp(double x) {
  return Guarded([](double a) { return std::exp(a); }, x);
}
double Tan(double x) {
  return Guarded([](double a) { return std::tan(a); }, x);
}
double Sin(double x) {
  return Guarded([](double a) { return std::sin(a); }, x);
}
double Cos(double x) {
  return Guarded([](double a) { return std::cos(a); }, x);
}

}  // namespace qv
