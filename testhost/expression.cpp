// Expressions through muparser: a text that does not evaluate to a finite number gives no value.
#include "testhost/expression.h"

#include <muParser.h>

#include <charconv>
#include <cmath>

namespace qv {

namespace {

// A text that is one plain decimal number ("12.5", "-3", "1e3", " 40 "), read as muparser reads it; nothing
// for anything else. Tables of thousands of records pass through here eight numbers a record.
std::optional<double> PlainNumber(const std::string& text) {
  std::size_t first = text.find_first_not_of(" \t\r\n");
  std::size_t last = text.find_last_not_of(" \t\r\n");
  if (first == std::string::npos) return std::nullopt;
  const char* begin = text.data() + first;
  const char* end = text.data() + last + 1;
  // Digits, points, exponents and signs only: no "inf", "nan", hex or names. A sign in front or after the
  // exponent is all from_chars reads; any other leaves text over and goes to the parser.
  for (const char* c = begin; c != end; ++c) {
    const bool digit = *c >= '0' && *c <= '9';
    if (!digit && *c != '.' && *c != 'e' && *c != 'E' && *c != '-' && *c != '+') return std::nullopt;
  }
  double value = 0.0;
  const auto [stop, error] = std::from_chars(begin, end, value, std::chars_format::general);
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<double> EvaluateExpression(const std::string& text) {
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
  if (const std::optional<double> plain = PlainNumber(text)) return plain;
  for (char c : text) {
    // muparser would take bytes above 127 as parts of names; none belong in a number.
    if (static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
  }
  try {
    // Setting a parser up costs more than evaluating a short expression: one serves every call.
    static mu::Parser parser;
    parser.SetExpr(text);
    // A comma outside a function's arguments would make several results ("12,5" gives 12 and 5): such a text
    // is no number.
    int results = 0;
    const double* values = parser.Eval(results);
    if (results != 1) return std::nullopt;
    const double value = values[0];
    if (!std::isfinite(value)) return std::nullopt;
    return value;
  } catch (const mu::Parser::exception_type&) {
    return std::nullopt;
  }
}

}  // namespace qv
