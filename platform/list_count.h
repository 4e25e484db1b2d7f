// The count of a list section of a settings file (its "Anz"): a file whose count lies beyond the reader's bound is
// refused with a word to the user, so that no damaged file makes a command loop for long.
#pragma once

#include <string>

#include "platform/platform_api.h"

namespace qv {

// Whether the section's count key holds at most the bound (a missing key counts 0); otherwise a message names
// the file, the section, the key and the bound.
QV_PLATFORM_API bool ListCountFits(const std::string& file, const std::string& section, const std::string& key,
                                   int bound);

}  // namespace qv
