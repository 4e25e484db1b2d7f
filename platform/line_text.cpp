// Texts that must stay on one line.
#include "platform/line_text.h"

namespace qv {

bool HoldsLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

std::string_view FirstLine(std::string_view text) { return text.substr(0, text.find_first_of("\r\n")); }

std::string LineBreaksAsBlanks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // A CR LF pair is one break: the LF is skipped, so "a\r\nb" gives "a b" with one blank, while
    // "a\n\nb" gives two blanks.
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    out.push_back(c == '\r' || c == '\n' ? ' ' : c);
  }
  return out;
}

}  // namespace qv
