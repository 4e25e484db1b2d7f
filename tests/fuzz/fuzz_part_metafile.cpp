// Fuzz target of the part metafile that the catalogue program writes and its import plug-in reads: names and
// values within their room, no more elements than the part holds, every number finite. The same file as Kelvrin's
// catalogue coupling reads its first line (`MetafileHoldsPart`): no part only after the marker "000 No File".
#include <cmath>
#include <string>
#include <string_view>

#include "mech/vodadoz_catalogue.h"
#include "outside/vodadoz/part_metafile.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const vodadoz::PartMetafile part =
      vodadoz::ReadPartMetafile(std::string(reinterpret_cast<const char*>(data), size));
  QV_FUZZ_EXPECT(part.name.size() <= vodadoz::kMaxMetaText);
  QV_FUZZ_EXPECT(part.values.size() <= vodadoz::kMaxMetaValues);
  QV_FUZZ_EXPECT(part.elements.size() <= vodadoz::kMaxMetaElements);
  for (const std::string& value : part.values) QV_FUZZ_EXPECT(value.size() <= vodadoz::kMaxMetaText);
  for (const vodadoz::MetaElement& element : part.elements) {
    for (double value : element.v) QV_FUZZ_EXPECT(std::isfinite(value));
  }

  qv::fuzz::FreshHost();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // Read in text mode: the marker's line may end in CR LF.
  const bool noPart = bytes.starts_with("000 No File\n") || bytes.starts_with("000 No File\r\n");
  QV_FUZZ_EXPECT(MetafileHoldsPart(qv::fuzz::WriteWorkFile("part.met", bytes)) == !noPart);
  return 0;
}
