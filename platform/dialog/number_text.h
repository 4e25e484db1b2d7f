// Numbers in dialog fields: the framework's formats ("%.15g", "%d") and its two readings of a field's text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/win_types.h"

namespace qv {

// Doubles with up to 15 significant digits ("%.15g"), integers in decimal ("%d"), in the C locale.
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
