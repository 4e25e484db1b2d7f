// The lines of a pick list or line file, without their line ends.
#include "foundation/text_lines.h"

#include <cstdio>

#include "platform/text_file.h"

namespace qv {

std::optional<std::vector<std::string>> ReadTextLines(const char* windowsPath) {
  // Read as bytes, so that exactly a line end is removed whatever mode would make of a lone CR.
  FILE* file = windowsPath != nullptr ? OpenFile(windowsPath, "rb") : nullptr;
  if (file == nullptr) return std::nullopt;
  std::vector<std::string> lines;
  std::string line;
  bool lineOpen = false;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(std::move(line));
      line.clear();
      lineOpen = false;
    } else {
      line.push_back(static_cast<char>(c));
      lineOpen = true;
    }
  }
  if (lineOpen) lines.push_back(std::move(line));
  std::fclose(file);
  return lines;
}

}  // namespace qv
