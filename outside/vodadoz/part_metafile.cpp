// Reader of the stand-in catalogue's part metafile.
#include "outside/vodadoz/part_metafile.h"

#include <cmath>
#include <cstdlib>

#include "platform/number_text.h"

namespace vodadoz {
namespace {

// Matches the prefix only at position 0.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Up to n comma-separated numbers; false when one is missing, not a number or not finite.
bool ReadNumbers(const std::string& text, double* out, int n) {
  const char* at = text.c_str();
  for (int i = 0; i < n; ++i) {
    char* end = nullptr;
    const double value = qv::Strtod(at, &end);
    // A field with no number, or an infinite or NaN value, rejects the whole line.
    if (end == at || !std::isfinite(value)) return false;
    out[i] = value;
    at = end;
    while (*at == ' ') ++at;
    if (i + 1 < n) {
      // A comma is needed only between numbers. For example, "1, 2,3" reads as 1, 2, 3, and text
      // after the last number is not checked.
      if (*at != ',') return false;
      ++at;
    }
  }
  return true;
}

}  // namespace

PartMetafile ReadPartMetafile(const std::string& bytes) {
  PartMetafile part;
  std::size_t start = 0;
  bool first = true;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The marker counts only on the first line; the lines after it are still read.
    if (first && line == "000 No File") part.noPart = true;
    first = false;
    if (StartsWith(line, "name=")) {
      // A later "name=" line replaces an earlier one.
      part.name = line.substr(5, kMaxMetaText);
    } else if (StartsWith(line, "value=")) {
      // Values beyond the cap are dropped, but the lines after them are still read.
      if (part.values.size() < kMaxMetaValues) part.values.push_back(line.substr(6, kMaxMetaText));
    } else if (line == "cancel=1") {
      part.cancel = true;
    } else if (part.elements.size() < kMaxMetaElements) {
      MetaElement element;
      bool read = false;
      if (StartsWith(line, "LINE ")) {
        element.kind = MetaElement::kLine;
        read = ReadNumbers(line.substr(5), element.v, 4);
      } else if (StartsWith(line, "CIRCLE ")) {
        element.kind = MetaElement::kCircle;
        read = ReadNumbers(line.substr(7), element.v, 3);
      } else if (StartsWith(line, "ARC ")) {
        element.kind = MetaElement::kArc;
        // The ARC angles are kept in degrees as written.
        read = ReadNumbers(line.substr(4), element.v, 5);
      }
      if (read) part.elements.push_back(element);
    }
  }
  return part;
}

}  // namespace vodadoz
