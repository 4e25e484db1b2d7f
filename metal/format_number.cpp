// Numbers as the generators write them.
#include "metal/format_number.h"

#include "platform/number_text.h"

namespace qv {

std::string FormatNumber(const char* format, double value) { return Printf(format, value); }

}  // namespace qv
