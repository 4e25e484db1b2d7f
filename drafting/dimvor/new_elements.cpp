// The elements a mark adds beside a selected dimension.
#include "drafting/dimvor/new_elements.h"

#include <cstring>

#include "hostapi/host_functions.h"

namespace dimvor {
namespace {

// New elements stand at top level.
constexpr int32_t kTopLevel = 0;

}  // namespace

// Example: p (0,0), along 2 with u (1,0), and across 3 with n (0,1) gives (2,3).
PointXY Moved(PointXY p, double along, PointXY u, double across, PointXY n) {
  return {p.x + along * u.x + across * n.x, p.y + along * u.y + across * n.y};
}

PointXY Sum(PointXY p, PointXY q) { return {p.x + q.x, p.y + q.y}; }

// Both attribute sets start as the dimension's own attributes; text_ then takes the colour, width
// and pen of the dimension's text.
NewElements::NewElements(const ElementRecord& dimension)
    : own_(dimension.head.attributes), text_(dimension.head.attributes), passThrough_(nullptr) {
  const auto& d = dimension.As<DimensionData>();
  text_.colour = d.textColour;
  text_.width = d.textWidth;
  text_.pen = d.textPen;
  const uint8_t* auxiliary = dimension.head.auxiliary;
  // The bytes are copied because the tail of the auxiliary block need not be aligned for a
  // pointer.
  std::memcpy(&passThrough_, auxiliary + sizeof dimension.head.auxiliary - sizeof passThrough_, sizeof passThrough_);
}

void NewElements::Line(PointXY from, PointXY to) {
  LineData line{from.x, from.y, to.x, to.y};
  // Lines and arcs use the dimension's own attributes, while Text uses text_.
  HostCreateElement(kTypeLine, &own_, &line, nullptr, passThrough_, kTopLevel);
}

void NewElements::Arc(PointXY centre, double radius, double start, double end) {
  ArcData arc{centre.x, centre.y, radius, start, end};
  HostCreateElement(kTypeArc, &own_, &arc, nullptr, passThrough_, kTopLevel);
}

void NewElements::Text(TextData& text) {
  HostCreateElement(kTypeTextLine, &text_, &text, nullptr, passThrough_, kTopLevel);
}

}  // namespace dimvor
