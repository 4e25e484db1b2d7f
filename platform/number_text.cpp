// Numbers as text: printf's formats and strtod's reading as in the "C" locale, the dialog framework's formats, and
// the plain and leading readings of a field's text.
#include "platform/number_text.h"

#include <locale.h>
#include <stdlib.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <sys/types.h>

#include "platform/codepage.h"

namespace qv {

namespace {

bool IsNumberBlank(char c) { return c == ' ' || c == '\t'; }

std::size_t SkipBlanks(std::string_view text, std::size_t at) {
  while (at < text.size() && IsNumberBlank(text[at])) ++at;
  return at;
}

std::size_t SkipDigits(std::string_view text, std::size_t at) {
  while (at < text.size() && IsAsciiDigit(text[at])) ++at;
  return at;
}

// The length of the decimal number at `at` (sign, digits, point, exponent), 0 when none starts there. An exponent
// counts only with its digits, so "2e" is the number 2 followed by "e".
std::size_t DecimalLength(std::string_view text, std::size_t at) {
  std::size_t end = at;
  if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
  const std::size_t intStart = end;
  end = SkipDigits(text, end);
  std::size_t digits = end - intStart;
  if (end < text.size() && text[end] == '.') {
    const std::size_t fractionEnd = SkipDigits(text, end + 1);
    digits += fractionEnd - (end + 1);
    end = fractionEnd;
  }
  if (digits == 0) return 0;
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    std::size_t exponent = end + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    const std::size_t exponentEnd = SkipDigits(text, exponent);
    if (exponentEnd > exponent) end = exponentEnd;
  }
  return end - at;
}

std::size_t IntegerLength(std::string_view text, std::size_t at) {
  std::size_t end = at;
  if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
  const std::size_t digitsEnd = SkipDigits(text, end);
  return digitsEnd > end ? digitsEnd - at : 0;
}

std::optional<double> ToDouble(std::string_view number) {
  // from_chars takes no leading '+'.
  if (!number.empty() && number.front() == '+') number.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> ToInt(std::string_view number) {
  if (!number.empty() && number.front() == '+') number.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
  return value;
}

// The number's span after leading blanks; with `whole`, only blanks may follow it.
std::optional<std::string_view> NumberSpan(std::string_view text, bool whole, bool integer) {
  const std::size_t start = SkipBlanks(text, 0);
  const std::size_t length = integer ? IntegerLength(text, start) : DecimalLength(text, start);
  if (length == 0) return std::nullopt;
  if (whole && SkipBlanks(text, start + length) != text.size()) return std::nullopt;
  return text.substr(start, length);
}

// One conversion of a printf format: "%" flags width .precision length conversion.
struct Conversion {
  bool left = false;       // '-'
  bool plus = false;       // '+'
  bool space = false;      // ' '
  bool alternate = false;  // '#'
  bool zero = false;       // '0'
  int width = 0;
  int precision = -1;  // none
  std::string length;  // "", "hh", "h", "l", "ll", "L", "j", "z", "t", "q"
  char kind = 0;
};

bool IsFloatingKind(char kind) { return kind != '\0' && std::strchr("fFeEgGaA", kind) != nullptr; }

// The conversion at format[at] (just past the '%'); `at` ends past it. Widths and precisions given as '*' are taken
// from the arguments; a negative width is a left-justified one, a negative precision none.
Conversion ReadConversion(const char* format, std::size_t& at, va_list& arguments) {
  Conversion c;
  for (;; ++at) {
    const char flag = format[at];
    if (flag == '-') {
      c.left = true;
    } else if (flag == '+') {
      c.plus = true;
    } else if (flag == ' ') {
      c.space = true;
    } else if (flag == '#') {
      c.alternate = true;
    } else if (flag == '0') {
      c.zero = true;
    } else if (flag != '\'' && flag != 'I') {  // grouping and the locale's digits: never, whatever the locale
      break;
    }
  }
  if (format[at] == '*') {
    ++at;
    const int width = va_arg(arguments, int);
    if (width < 0) {
      c.left = true;
      c.width = width == INT_MIN ? INT_MAX : -width;
    } else {
      c.width = width;
    }
  } else {
    while (IsAsciiDigit(format[at])) c.width = std::min(c.width * 10 + (format[at++] - '0'), INT_MAX / 10);
  }
  if (format[at] == '.') {
    ++at;
    if (format[at] == '*') {
      ++at;
      const int precision = va_arg(arguments, int);
      c.precision = precision < 0 ? -1 : precision;
    } else {
      c.precision = 0;
      while (IsAsciiDigit(format[at])) c.precision = std::min(c.precision * 10 + (format[at++] - '0'), INT_MAX / 10);
    }
  }
  static constexpr const char* kLengths[] = {"hh", "ll", "h", "l", "L", "j", "z", "t", "q"};
  for (const char* length : kLengths) {
    const std::size_t n = std::strlen(length);
    if (std::strncmp(format + at, length, n) == 0) {
      c.length = length;
      at += n;
      break;
    }
  }
  c.kind = format[at];
  if (c.kind != '\0') ++at;
  return c;
}

// The conversion written back as a format of its own, its '*' replaced by the numbers taken.
std::string FormatOfConversion(const Conversion& c) {
  std::string format = "%";
  if (c.left) format += '-';
  if (c.plus) format += '+';
  if (c.space) format += ' ';
  if (c.alternate) format += '#';
  if (c.zero) format += '0';
  if (c.width > 0) format += std::to_string(c.width);
  if (c.precision >= 0) format += "." + std::to_string(c.precision);
  return format + c.length + c.kind;
}

// A conversion that writes no floating number (integers, characters, texts, pointers) does not depend on the
// locale's numbers: the C library writes it.
template <class T>
void AppendByLibrary(std::string& out, const Conversion& c, T value) {
  const std::string format = FormatOfConversion(c);
  char buffer[128];
  const int length = std::snprintf(buffer, sizeof buffer, format.c_str(), value);
  if (length < 0) return;
  if (static_cast<std::size_t>(length) < sizeof buffer) {
    out.append(buffer, static_cast<std::size_t>(length));
    return;
  }
  const std::size_t start = out.size();
  out.resize(start + static_cast<std::size_t>(length) + 1);
  std::snprintf(out.data() + start, static_cast<std::size_t>(length) + 1, format.c_str(), value);
  out.resize(start + static_cast<std::size_t>(length));
}

// std::to_chars of a floating value into a text, however long it is ("%.20f" of 1e300 has 321 digits).
template <class F, class... Format>
std::string ToChars(F value, Format... format) {
  std::string text(64, '\0');
  for (;;) {
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value, format...);
    if (error == std::errc()) {
      text.resize(static_cast<std::size_t>(end - text.data()));
      return text;
    }
    text.resize(text.size() * 4);
  }
}

// The digits of a finite, non-negative value as printf writes them for the conversion, without sign and padding.
template <class F>
std::string FloatDigits(F value, const Conversion& c) {
  const char kind = static_cast<char>(c.kind | 0x20);  // lower case
  std::string text;
  if (kind == 'f') {
    const int precision = c.precision < 0 ? 6 : c.precision;
    text = ToChars(value, std::chars_format::fixed, precision);
    if (c.alternate && precision == 0) text += '.';
  } else if (kind == 'e') {
    const int precision = c.precision < 0 ? 6 : c.precision;
    text = ToChars(value, std::chars_format::scientific, precision);
    if (c.alternate && precision == 0) text.insert(text.find('e'), ".");
  } else if (kind == 'g') {
    // The C rule: with P significant digits and X the exponent the value has in style e, style f with precision
    // P - 1 - X where P > X >= -4, else style e with precision P - 1; trailing zeros go unless '#'.
    const int significant = c.precision < 0 ? 6 : (c.precision == 0 ? 1 : c.precision);
    text = ToChars(value, std::chars_format::scientific, significant - 1);
    const int exponent = std::atoi(text.c_str() + text.find('e') + 1);
    if (significant > exponent && exponent >= -4) {
      text = ToChars(value, std::chars_format::fixed, significant - 1 - exponent);
    }
    const std::size_t mantissaEnd = std::min(text.find('e'), text.size());
    std::size_t point = text.find('.');
    if (!c.alternate) {
      if (point != std::string::npos && point < mantissaEnd) {
        std::size_t keep = mantissaEnd;
        while (keep > point + 1 && text[keep - 1] == '0') --keep;
        if (keep == point + 1) keep = point;
        text.erase(keep, mantissaEnd - keep);
      }
    } else if (point == std::string::npos || point > mantissaEnd) {
      text.insert(mantissaEnd, ".");
    }
  } else {  // 'a'
    text = c.precision < 0 ? ToChars(value, std::chars_format::hex)
                           : ToChars(value, std::chars_format::hex, c.precision);
    if (c.alternate && text.find('.') == std::string::npos) text.insert(text.find('p'), ".");
    text.insert(0, "0x");
  }
  if (c.kind >= 'A' && c.kind <= 'Z') {
    for (char& ch : text) {
      if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 0x20);
    }
  }
  return text;
}

template <class F>
void AppendFloat(std::string& out, const Conversion& c, F value) {
  const bool upper = c.kind >= 'A' && c.kind <= 'Z';
  std::string sign = std::signbit(value) ? "-" : (c.plus ? "+" : (c.space ? " " : ""));
  std::string digits;
  const bool finite = std::isfinite(value);
  if (std::isnan(value)) {
    digits = upper ? "NAN" : "nan";
  } else if (std::isinf(value)) {
    digits = upper ? "INF" : "inf";
  } else {
    digits = FloatDigits(std::fabs(value), c);
  }
  const std::size_t length = sign.size() + digits.size();
  const std::size_t width = static_cast<std::size_t>(c.width);
  if (length >= width) {
    out += sign;
    out += digits;
  } else if (c.left) {
    out += sign;
    out += digits;
    out.append(width - length, ' ');
  } else if (c.zero && finite) {
    // Zeros go after the sign and a hexadecimal number's "0x".
    const std::size_t prefix = (c.kind | 0x20) == 'a' ? 2 : 0;
    out += sign;
    out.append(digits, 0, prefix);
    out.append(width - length, '0');
    out.append(digits, prefix);
  } else {
    out.append(width - length, ' ');
    out += sign;
    out += digits;
  }
}

void AppendConversion(std::string& out, const Conversion& c, va_list& arguments) {
  const std::string& l = c.length;
  switch (c.kind) {
    case 'd':
    case 'i':
      if (l == "l") return AppendByLibrary(out, c, va_arg(arguments, long));
      if (l == "ll" || l == "q") return AppendByLibrary(out, c, va_arg(arguments, long long));
      if (l == "j") return AppendByLibrary(out, c, va_arg(arguments, intmax_t));
      if (l == "z") return AppendByLibrary(out, c, va_arg(arguments, ssize_t));
      if (l == "t") return AppendByLibrary(out, c, va_arg(arguments, ptrdiff_t));
      return AppendByLibrary(out, c, va_arg(arguments, int));
    case 'o':
    case 'u':
    case 'x':
    case 'X':
      if (l == "l") return AppendByLibrary(out, c, va_arg(arguments, unsigned long));
      if (l == "ll" || l == "q") return AppendByLibrary(out, c, va_arg(arguments, unsigned long long));
      if (l == "j") return AppendByLibrary(out, c, va_arg(arguments, uintmax_t));
      if (l == "z") return AppendByLibrary(out, c, va_arg(arguments, size_t));
      if (l == "t") return AppendByLibrary(out, c, va_arg(arguments, ptrdiff_t));
      return AppendByLibrary(out, c, va_arg(arguments, unsigned));
    case 'c':
      if (l == "l") return AppendByLibrary(out, c, va_arg(arguments, wint_t));
      return AppendByLibrary(out, c, va_arg(arguments, int));
    case 's':
      if (l == "l") return AppendByLibrary(out, c, va_arg(arguments, const wchar_t*));
      return AppendByLibrary(out, c, va_arg(arguments, const char*));
    case 'p':
      return AppendByLibrary(out, c, va_arg(arguments, void*));
    case '%':
      out += '%';
      return;
    case 'n':
      *va_arg(arguments, int*) = static_cast<int>(out.size());
      return;
    default:
      if (!IsFloatingKind(c.kind)) return;  // no conversion: printf's is undefined, nothing is written
      if (l == "L") return AppendFloat(out, c, va_arg(arguments, long double));
      return AppendFloat(out, c, va_arg(arguments, double));
  }
}

locale_t CLocale() {
  // The "C" locale always exists; it is made once and never freed.
  static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
  return c;
}

// Whether the C library writes the whole format as the "C" locale would in any locale: no conversion of a floating
// number and no flag asking for the locale's grouping or digits ("'", "I"). A progress text formatted after every
// character read takes this way.
bool WrittenWholeByLibrary(const char* format) {
  for (const char* at = std::strchr(format, '%'); at != nullptr; at = std::strchr(at, '%')) {
    ++at;
    for (;; ++at) {
      switch (*at) {
        case '\'': case 'I':
          return false;
        case '-': case '+': case ' ': case '#': case '*': case '.': case 'h': case 'l': case 'L': case 'j': case 'z':
        case 't': case 'q': case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': case '8':
        case '9':
          continue;
        case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
          return false;
        default:
          break;
      }
      break;
    }
    if (*at != '\0') ++at;
  }
  return true;
}

}  // namespace

std::string VPrintf(const char* format, va_list arguments) {
  std::string out;
  va_list own;
  if (WrittenWholeByLibrary(format)) {
    char buffer[512];
    va_copy(own, arguments);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, own);
    va_end(own);
    if (length < 0) return out;
    if (static_cast<std::size_t>(length) < sizeof buffer) return std::string(buffer, static_cast<std::size_t>(length));
    out.resize(static_cast<std::size_t>(length) + 1);
    va_copy(own, arguments);
    std::vsnprintf(out.data(), out.size(), format, own);
    va_end(own);
    out.resize(static_cast<std::size_t>(length));
    return out;
  }
  va_copy(own, arguments);
  for (std::size_t at = 0; format[at] != '\0';) {
    if (format[at] != '%') {
      const char* next = std::strchr(format + at, '%');
      const std::size_t end = next == nullptr ? std::strlen(format) : static_cast<std::size_t>(next - format);
      out.append(format + at, end - at);
      at = end;
      continue;
    }
    ++at;
    const Conversion c = ReadConversion(format, at, own);
    AppendConversion(out, c, own);
  }
  va_end(own);
  return out;
}

std::string Printf(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string text = VPrintf(format, arguments);
  va_end(arguments);
  return text;
}

int VPrintfInto(char* buffer, std::size_t size, const char* format, va_list arguments) {
  if (WrittenWholeByLibrary(format)) {
    va_list own;
    va_copy(own, arguments);
    const int length = std::vsnprintf(buffer, size, format, own);
    va_end(own);
    return length;
  }
  const std::string text = VPrintf(format, arguments);
  if (size > 0) {
    const std::size_t kept = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), kept);
    buffer[kept] = '\0';
  }
  return static_cast<int>(std::min<std::size_t>(text.size(), INT_MAX));
}

int PrintfInto(char* buffer, std::size_t size, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const int length = VPrintfInto(buffer, size, format, arguments);
  va_end(arguments);
  return length;
}

double Strtod(const char* text, char** end) { return strtod_l(text, end, CLocale()); }

double Atof(const char* text) { return Strtod(text, nullptr); }

CLocaleOnThisThread::CLocaleOnThisThread() : before_(uselocale(CLocale())) {}

CLocaleOnThisThread::~CLocaleOnThisThread() { uselocale(before_); }

std::string FormatTime(const char* format, const std::tm& time, std::size_t limit) {
  std::string text(limit + 1, '\0');
  const std::size_t length = strftime_l(text.data(), text.size(), format, &time, CLocale());
  text.resize(length);
  return text;
}

std::string FormatDialogDouble(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  return std::string(buffer, result.ptr);
}

std::string FormatDialogInt(int value) { return std::to_string(value); }

std::string FormatDialogFloat(float value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
  return std::string(buffer, result.ptr);
}

std::optional<double> ParsePlainDouble(std::string_view text) {
  const auto span = NumberSpan(text, true, false);
  return span ? ToDouble(*span) : std::nullopt;
}

std::optional<int> ParsePlainInt(std::string_view text) {
  const auto span = NumberSpan(text, true, true);
  return span ? ToInt(*span) : std::nullopt;
}

std::optional<double> ParseLeadingDouble(std::string_view text) {
  const auto span = NumberSpan(text, false, false);
  return span ? ToDouble(*span) : std::nullopt;
}

std::optional<int> ParseLeadingInt(std::string_view text) {
  const auto span = NumberSpan(text, false, true);
  return span ? ToInt(*span) : std::nullopt;
}

double LeadingDoubleOrZero(std::string_view text) { return ParseLeadingDouble(text).value_or(0.0); }

int LeadingIntOrZero(std::string_view text) { return ParseLeadingInt(text).value_or(0); }

}  // namespace qv
