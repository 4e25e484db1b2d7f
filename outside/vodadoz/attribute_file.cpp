// The catalogue start program's reader of the attribute file.
#include "outside/vodadoz/attribute_file.h"

namespace vodadoz {

std::string OutfileLine(const std::string& text) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("outfile=", 0) == 0) return line.substr(8);
    start = end + 1;
  }
  return {};
}

}  // namespace vodadoz
