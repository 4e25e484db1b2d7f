// Numbers in dialog fields: formatting with the framework's formats, and the plain and leading readings.
#include "platform/dialog/number_text.h"

#include <charconv>
#include <cmath>

namespace qv {

namespace {

bool IsNumberBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipBlanks(std::string_view text, std::size_t at) {
  while (at < text.size() && IsNumberBlank(text[at])) ++at;
  return at;
}

std::size_t SkipDigits(std::string_view text, std::size_t at) {
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at;
}

// The length of the decimal number at `at` (sign, digits, point, exponent), 0 when none starts there. An exponent
// counts only with its digits, so "2e" is the number 2 followed by "e".
std::size_t DecimalLength(std::string_view text, std::size_t at) {
  // Trace of "-1.5e3x" at 0: the sign moves end to 1, "1" and ".5" give two digits with end at 4,
  // "e3" moves end to 6, and the length is 6.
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
  // A sign or a point with no digit beside it is not a number, so "-", "." and "+." all give 0.
  if (digits == 0) return 0;
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    std::size_t exponent = end + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    const std::size_t exponentEnd = SkipDigits(text, exponent);
    // When the exponent has no digits, end stays before the 'e', so "2e+" has length 1.
    if (exponentEnd > exponent) end = exponentEnd;
  }
  return end - at;
}

std::size_t IntegerLength(std::string_view text, std::size_t at) {
  std::size_t end = at;
  if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
  const std::size_t digitsEnd = SkipDigits(text, end);
  // A sign with no digits after it, such as "+" or "-x", gives 0.
  return digitsEnd > end ? digitsEnd - at : 0;
}

std::optional<double> ToDouble(std::string_view number) {
  // from_chars takes no leading '+'.
  if (!number.empty() && number.front() == '+') number.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // Overflow such as "1e999" makes from_chars fail, and a span it stops short of is refused, so
  // neither yields a value.
  if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> ToInt(std::string_view number) {
  if (!number.empty() && number.front() == '+') number.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // An int out of range, such as "99999999999", gives no value rather than a clipped one.
  if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
  return value;
}

// The number's span after leading blanks; with `whole`, only blanks may follow it.
std::optional<std::string_view> NumberSpan(std::string_view text, bool whole, bool integer) {
  const std::size_t start = SkipBlanks(text, 0);
  const std::size_t length = integer ? IntegerLength(text, start) : DecimalLength(text, start);
  if (length == 0) return std::nullopt;
  // With whole, "12 " passes because blanks reach the end, but "12 x" fails.
  if (whole && SkipBlanks(text, start + length) != text.size()) return std::nullopt;
  return text.substr(start, length);
}

}  // namespace

std::string FormatDialogDouble(double value) {
  char buffer[64];
  // Precision 15 in general format gives "0.1" for 0.1 and "1e+20" for 1e20; the 64-byte buffer
  // holds either, and result.ptr marks the end because no terminator is written.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  return std::string(buffer, result.ptr);
}

std::string FormatDialogInt(int value) { return std::to_string(value); }

std::string FormatDialogFloat(float value) {
  char buffer[64];
  // Six significant digits, so 1234567.0f shows as "1.23457e+06".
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

// Text with no leading number and text that starts with "0" both give 0, so the result cannot tell
// them apart.
double LeadingDoubleOrZero(std::string_view text) { return ParseLeadingDouble(text).value_or(0.0); }

// "abc" gives 0, and so does an integer too large for int, since ParseLeadingInt gives no value
// for it.
int LeadingIntOrZero(std::string_view text) { return ParseLeadingInt(text).value_or(0); }

}  // namespace qv
