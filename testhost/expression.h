// The host's expression evaluator for typed numbers.
#pragma once

#include <optional>
#include <string>

namespace qv {

// The value of a number or an arithmetic expression (+ - * /, parentheses, the usual functions); no value for
// an empty, blank or invalid text. The text is Windows ANSI.
std::optional<double> EvaluateExpression(const std::string& text);

}  // namespace qv
