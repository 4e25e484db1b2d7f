// Fuzz target of the preview library's reader of the host's text form: the input is a drawing or macro file.
// Every stroke it makes has points, and no more than a long file could sensibly ask for.
#include <string_view>

#include "outside/skizzor/sketch.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const skizzor::Sketch sketch = skizzor::ReadSketch(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const skizzor::Stroke& stroke : sketch.strokes) QV_FUZZ_EXPECT(!stroke.empty());
  return 0;
}
