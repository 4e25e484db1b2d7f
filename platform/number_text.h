// Numbers as text, the same whatever the process's C and C++ locales hold: the C library's formats ("%f", "%.*f",
// "%.15g", "%e", "%i", ...) written with a point, the C library's reading (strtod, atof) of a point, and the dialog
// framework's formats and readings of a field's text. Every number the suite writes or reads as text goes through
// here. The process's locale is the host's: nothing here reads or sets it.
#pragma once

#include <locale.h>

#include <cstdarg>
#include <cstddef>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "platform/win_types.h"

namespace qv {

// printf's formatting as in the "C" locale: every conversion and flag of the C library, the floating ones ("%f",
// "%e", "%g", "%a" and their capitals) built from std::to_chars, which rounds as printf does, so the bytes are those
// printf writes in the "C" locale (a point, no grouping). The text, or as snprintf does: at most size - 1 bytes and a
// NUL into the buffer (none when size is 0), and the length the whole text has.
QV_PLATFORM_API std::string Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
QV_PLATFORM_API std::string VPrintf(const char* format, va_list arguments) __attribute__((format(printf, 1, 0)));
QV_PLATFORM_API int PrintfInto(char* buffer, std::size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
QV_PLATFORM_API int VPrintfInto(char* buffer, std::size_t size, const char* format, va_list arguments)
    __attribute__((format(printf, 3, 0)));

// strtod and atof as in the "C" locale: blanks (isspace's six), a sign, a decimal number with a point, a
// hexadecimal one, "inf" or "nan"; out of range as strtod answers it (HUGE_VAL, or the nearest to 0); a text that
// is no number gives 0 with `end` at its start.
QV_PLATFORM_API double Strtod(const char* text, char** end);
QV_PLATFORM_API double Atof(const char* text);

// strftime as in the "C" locale (digits; English names of days and months, "%c" as "Thu Dec 10 23:47:00 2026"),
// whatever LC_TIME holds; an empty text when the result does not fit `limit` characters.
QV_PLATFORM_API std::string FormatTime(const char* format, const std::tm& time, std::size_t limit);

// For a library of others that writes numbers with the C library and cannot be told otherwise (libxlsxwriter's
// cells and attributes, "%.16G"): while it lives, this thread's C locale is "C". The process's locale and every other
// thread's stay as they are.
class QV_PLATFORM_API CLocaleOnThisThread {
 public:
  CLocaleOnThisThread();
  ~CLocaleOnThisThread();
  CLocaleOnThisThread(const CLocaleOnThisThread&) = delete;
  CLocaleOnThisThread& operator=(const CLocaleOnThisThread&) = delete;

 private:
  locale_t before_;
};

// The dialog framework's formats: doubles with up to 15 significant digits ("%.15g"), integers in decimal ("%d").
QV_PLATFORM_API std::string FormatDialogDouble(double value);
QV_PLATFORM_API std::string FormatDialogInt(int value);
// Floats with their six significant digits ("%.6g": 1e22 shows as "1e+22").
QV_PLATFORM_API std::string FormatDialogFloat(float value);

// A plain number: blanks, an optional sign, decimal digits with an optional point and exponent, blanks, and
// nothing else ("12,5", "10+5" and "" are not numbers). No value when the text is none, or out of range. This is
// how every number the user types is read (typed_number.h).
QV_PLATFORM_API std::optional<double> ParsePlainDouble(std::string_view text);
QV_PLATFORM_API std::optional<int> ParsePlainInt(std::string_view text);

// The number at the start of the text, after blanks; whatever follows is ignored ("2*500" gives 2, "12,5" 12).
// No value when the text does not start with a number.
QV_PLATFORM_API std::optional<double> ParseLeadingDouble(std::string_view text);
QV_PLATFORM_API std::optional<int> ParseLeadingInt(std::string_view text);

// The leading number, or 0 when the text has none: what a dialog's handler takes from a field it computes with.
QV_PLATFORM_API double LeadingDoubleOrZero(std::string_view text);
QV_PLATFORM_API int LeadingIntOrZero(std::string_view text);

}  // namespace qv
