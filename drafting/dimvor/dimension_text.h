// The text of a dimension as Dimvor rebuilds it: its own text with the fit texts behind it, and the characters
// in front of and behind the number that the prefix and suffix counts keep.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "hostapi/records.h"

namespace dimvor {

// The host's buffer of a dimension's strings: the text, the upper and the lower fit text, each ended by its NUL.
constexpr std::size_t kDimensionTextBytes = 255;

// A buffer of the library's own that a changed dimension points at until it is written back.
struct DimensionTextBuffer {
  char bytes[kDimensionTextBytes + 1];
};

// The dimension's text (its first string; "" when it has none).
std::string DimensionTextOf(const DimensionData& dimension);

// The characters a count keeps of the text, the count clamped to the text's length: the first character when the
// prefix count is not 0 (one character, whatever the count), the last n characters for a suffix count n.
std::string KeptPrefix(const std::string& text, uint8_t prefixCount);
std::string KeptSuffix(const std::string& text, uint8_t suffixCount);

// Puts the text in place of the dimension's own, with the fit texts the dimension has now behind it, into the
// buffer, and points the dimension at the buffer. Strings that together do not fit the host's buffer change
// nothing and give false.
bool ReplaceDimensionText(DimensionData& dimension, const std::string& text, DimensionTextBuffer& buffer);

}  // namespace dimvor
