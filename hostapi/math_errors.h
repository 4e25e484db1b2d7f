// Math functions of the suite that yield 0.0 on a domain or range error once the library asked for it.
#pragma once

#include <initializer_list>

// From now on, a math function below with a domain error (a NaN result from arguments that are no NaN: a square
// root of a negative number, an arc cosine outside -1 to 1, a sine of infinity) or a range error (an infinite
// result from finite arguments: an overflow, a logarithm of 0) returns 0.0, and none of them sets errno.
// Libraries that never call this get the C library's results and errno unchanged.
void InstallMathErrorHandler();
bool MathErrorsYieldZero();

namespace qv {

double Sqrt(double x);
double Acos(double x);
double Asin(double x);
double Atan(double x);
double Atan2(double y, double x);
double Log(double x);
double Log10(double x);
double Pow(double base, double exponent);
double Fmod(double x, double y);
double Exp(double x);
double Tan(double x);
double Sin(double x);
double Cos(double x);

// Whether every value is a finite number. The host keeps whatever number it is given, so a result that overflowed
// to infinity or became NaN is refused before anything is drawn or deleted.
bool AllFinite(std::initializer_list<double> values);

}  // namespace qv
