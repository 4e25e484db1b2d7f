// Fuzz target of the shaft drawing file that the shaft-interface library writes: parts, information lines,
// passages not drawn and records. Every entry is finite, every part entry names a part, every name fits its room
// and is cut only where the file gave a longer one.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "mech/shaft_drawing.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const shaft::Drawing drawing =
      shaft::ReadShaftDrawing(std::string_view(reinterpret_cast<const char*>(data), size), "Welle");
  QV_FUZZ_EXPECT(drawing.parts.size() <= static_cast<std::size_t>(drawing.partStarts));
  int open = 0;
  for (const shaft::Entry& entry : drawing.entries) {
    for (double value : entry.v) QV_FUZZ_EXPECT(std::isfinite(value));
    if (entry.kind == shaft::Entry::kPartStart || entry.kind == shaft::Entry::kPartEnd) {
      QV_FUZZ_EXPECT(drawing.subGroups);
      QV_FUZZ_EXPECT(entry.part >= 0 && static_cast<std::size_t>(entry.part) < drawing.parts.size());
      open += entry.kind == shaft::Entry::kPartStart ? 1 : -1;
      QV_FUZZ_EXPECT(open >= 0);
    }
  }
  for (const shaft::Part& part : drawing.parts) {
    QV_FUZZ_EXPECT(part.name.size() <= shaft::kMaxPartNameChars + 4 || part.name.rfind("Welle", 0) == 0);
    // A name from a "REM " line is cut to its room only where the line gave more, which the part tells.
    if (part.nameChars > 0) QV_FUZZ_EXPECT(part.name.size() == std::min(part.nameChars, shaft::kMaxPartNameChars) + 4);
    QV_FUZZ_EXPECT(part.name.size() >= 4 && part.name.compare(part.name.size() - 4, 4, ".mac") == 0);
  }
  return 0;
}
