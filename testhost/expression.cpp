// Expressions through muparser: a text that does not evaluate to a finite number gives no value.
#include "testhost/expression.h"

#include <muParser.h>

#include <cmath>

namespace qv {

std::optional<double> EvaluateExpression(const std::string& text) {
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
  for (char c : text) {
    // muparser would take bytes above 127 as parts of names; none belong in a number.
    if (static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
  }
  try {
    mu::Parser parser;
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
