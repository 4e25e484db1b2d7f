// A stand-in view as DXF: its lines and circles as elements of a drawing, written by the host's DXF writer.
#include "outside/gradivo/view_dxf.h"

#include <cstring>

#include "hostapi/records.h"
#include "testhost/drawing.h"
#include "testhost/dxf_writer.h"

namespace gradivo_program {

namespace {

constexpr uint8_t kColour = 1;
constexpr uint8_t kWidth = 1;

template <class Record>
qv::Element ElementOf(int16_t type, const Record& record, uint8_t lineStyle) {
  qv::Element element;
  element.type = type;
  element.attributes = AttributeSet{lineStyle, 0, kColour, kWidth, 0, 0, 0};
  element.record.resize(sizeof record);
  std::memcpy(element.record.data(), &record, sizeof record);
  return element;
}

}  // namespace

bool WriteViewDxf(const StairView& view, const std::string& posixPath) {
  qv::Drawing drawing;
  for (const ViewLine& l : view.lines) drawing.Add(ElementOf(kTypeLine, LineData{l.x1, l.y1, l.x2, l.y2}, l.lineStyle));
  for (const ViewCircle& c : view.circles) drawing.Add(ElementOf(kTypeCircle, CircleData{c.cx, c.cy, c.r}, c.lineStyle));
  return qv::WriteDxfFile(drawing, posixPath).written;
}

}  // namespace gradivo_program
