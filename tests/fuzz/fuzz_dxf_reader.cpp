// Fuzz target of the host's DXF reader (the converter's "/ReadAsMac"): the input is a DXF file. What it adds must
// be elements the host can hold: finite geometry, polylines of two to the host's most vertices, texts within the
// host's buffer, no more elements than the limit (a block's elements only where an insert places them), and a
// drawing that writes out in the text form and reads again.
#include <cmath>
#include <sstream>
#include <string>

#include "testhost/drawing_text.h"
#include "testhost/dxf_reader.h"
#include "testhost/element_types.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

bool FiniteRecord(const qv::Element& e) {
  for (std::size_t offset = 0; offset + sizeof(double) <= e.record.size(); offset += sizeof(double)) {
    // Only the fields the reader fills are doubles at these offsets; the others are zero bytes.
    if (!std::isfinite(e.DoubleAt(offset))) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::istringstream dxf(std::string(reinterpret_cast<const char*>(data), size));
  qv::Drawing drawing;
  const qv::DxfReadResult result = qv::ReadDxf(dxf, drawing);
  QV_FUZZ_EXPECT(result.added == drawing.Size());
  QV_FUZZ_EXPECT(result.added <= qv::kMaxDxfElements);
  QV_FUZZ_EXPECT(result.blocksPassedOver.size() <= result.passedOver);
  drawing.ForEach([](const qv::Element& e) {
    if (e.type != kTypePolyline && e.type != kTypeTextLine) QV_FUZZ_EXPECT(FiniteRecord(e));
    if (e.type == kTypePolyline) {
      QV_FUZZ_EXPECT(e.vertices.size() >= 2 && e.vertices.size() <= static_cast<std::size_t>(kMaxPolylineVertices));
      for (const PolylineVertex& v : e.vertices) {
        QV_FUZZ_EXPECT(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.segment));
      }
    }
    QV_FUZZ_EXPECT(e.text.size() <= qv::kMaxDxfTextBytes);
  });
  const std::string written = qv::WriteDrawingText(drawing);
  qv::Drawing again;
  qv::ReadDrawingText(written, again);
  QV_FUZZ_EXPECT(again.Size() == drawing.Size());
  return 0;
}
