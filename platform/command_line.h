// A Windows command line split into the program and its arguments, by the rules of the system's start-up code.
#pragma once

#include <string>
#include <vector>

#include "platform/platform_api.h"

namespace qv {

// The first element is the program: up to the closing double quote when the line begins with one, else up to
// the first blank or tab, backslashes as they are. Each argument then ends at a blank or tab outside double
// quotes; quotes group and are removed; 2n backslashes before a quote give n backslashes and the quote groups,
// 2n+1 give n backslashes and a literal quote; two quotes inside a quoted part give a literal quote; other
// backslashes stay. An empty line gives no elements.
QV_PLATFORM_API std::vector<std::string> SplitCommandLine(const std::string& line);

}  // namespace qv
