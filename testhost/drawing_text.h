// The drawing's text form: the host's drawing file, its macro file and the dump of golden-file tests.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

#include "testhost/drawing.h"

namespace qv {

struct TextFormatOptions {
  bool handles = true;  // write "#handle" after each element's type; a dump for tests may leave them out
};

// The whole text or none: memory that runs out while it is built throws std::bad_alloc (or std::length_error).
std::string WriteDrawingText(const Drawing& drawing, TextFormatOptions options = {});

// Groups nest at most this deep in a text that reads: a deeper file is refused rather than read by a recursion
// that would run out of stack.
constexpr std::size_t kMaxGroupNesting = 1000;

// Replaces the drawing's content by the text's (scale, unit and current attributes included). Elements keep the
// handles the text gives them; elements without one get new handles. Throws TextFormatError.
void ReadDrawingText(const std::string& text, Drawing& drawing);

class TextFormatError : public std::runtime_error {
 public:
  TextFormatError(int line, const std::string& message)
      : std::runtime_error("line " + std::to_string(line) + ": " + message) {}
};

}  // namespace qv
