// Numbers as the generators write them into information entries and fields: a C format in the C locale.
#pragma once

#include <string>

namespace qv {

// A number with a C format ("%f", "%.1f", "%.2f", "%i" of a double cast by the caller); texts of any length.
std::string FormatNumber(const char* format, double value);

}  // namespace qv
