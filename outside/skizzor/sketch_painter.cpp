// Paints a sketch into a rectangle of a device context.
#include "outside/skizzor/sketch_painter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/dialog/device_context.h"

namespace skizzor {
namespace {

// Bounding box of the finite points only. It starts inverted (x1 = +inf, x2 = -inf), so the first
// point sets both ends, and Empty stays true until some finite point has been added.
struct Extent {
  double x1 = std::numeric_limits<double>::infinity();
  double y1 = std::numeric_limits<double>::infinity();
  double x2 = -std::numeric_limits<double>::infinity();
  double y2 = -std::numeric_limits<double>::infinity();
  void Add(SketchPoint p) {
    // Non-finite points, such as the all-bits-set value of a hidden polyline segment or a NaN,
    // would stretch the box to infinity, so they are left out.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    x1 = std::min(x1, p.x);
    y1 = std::min(y1, p.y);
    x2 = std::max(x2, p.x);
    y2 = std::max(y2, p.y);
  }
  bool Empty() const { return x1 > x2; }
};

// Drawing coordinates to logical units of the rectangle.
struct Mapping {
  double scale = 1;
  double originX = 0;  // logical x of drawing x 0
  double originY = 0;  // logical y of drawing y 0
  POINT Map(SketchPoint p) const {
    // The drawing's y is subtracted because logical y grows downwards while the drawing's y points
    // up.
    return {static_cast<LONG>(std::lround(originX + p.x * scale)), static_cast<LONG>(std::lround(originY - p.y * scale))};
  }
};

// The scale is the smaller of the two axis ratios, so the whole drawing fits with its proportions
// kept. For example, a 200 by 100 area has a margin of 5; a 10 by 10 drawing gives sx = 19 and sy
// = 9, so the scale is 9.
Mapping Fit(const Extent& extent, const RECT& area) {
  double width = std::fabs(static_cast<double>(area.right) - area.left);
  double height = std::fabs(static_cast<double>(area.bottom) - area.top);
  double margin = kMarginShare * std::min(width, height);
  double drawingWidth = extent.x2 - extent.x1, drawingHeight = extent.y2 - extent.y1;
  Mapping m;
  // A drawing with no width or no height gives infinity on that axis, so the other axis decides. A
  // single point leaves both at infinity, and the fallback below sets the scale to 1.
  double sx = drawingWidth > 0 ? (width - 2 * margin) / drawingWidth : std::numeric_limits<double>::infinity();
  double sy = drawingHeight > 0 ? (height - 2 * margin) / drawingHeight : std::numeric_limits<double>::infinity();
  m.scale = std::min(sx, sy);
  if (!std::isfinite(m.scale) || m.scale <= 0) m.scale = 1;
  double centreX = (static_cast<double>(area.left) + area.right) / 2;
  double centreY = (static_cast<double>(area.top) + area.bottom) / 2;
  // The origins put the centre of the extent at the centre of the area, with y flipped as in Map.
  m.originX = centreX - (extent.x1 + extent.x2) / 2 * m.scale;
  m.originY = centreY + (extent.y1 + extent.y2) / 2 * m.scale;
  return m;
}

}  // namespace

int PaintSketch(const Sketch& sketch, HDC dc, const RECT& area) {
  Extent extent;
  for (const Stroke& stroke : sketch.strokes) {
    for (SketchPoint p : stroke) extent.Add(p);
  }
  for (const SketchText& text : sketch.texts) extent.Add(text.at);
  // No finite point means nothing is drawn, and 0 is returned.
  if (extent.Empty()) return 0;

  Mapping mapping = Fit(extent, area);
  int drawn = 0;
  std::vector<POINT> points;
  for (const Stroke& stroke : sketch.strokes) {
    points.clear();
    for (SketchPoint p : stroke) {
      if (std::isfinite(p.x) && std::isfinite(p.y)) points.push_back(mapping.Map(p));
    }
    // Non-finite points were dropped, so their neighbours are joined directly. A stroke left with
    // fewer than two points is neither drawn nor counted.
    if (points.size() < 2) continue;
    Polyline(dc, points.data(), static_cast<int>(points.size()));
    ++drawn;
  }
  for (const SketchText& text : sketch.texts) {
    POINT at = mapping.Map(text.at);
    // Each text is drawn at its mapped point with its byte length, and it is counted even when it
    // is empty.
    TextOutA(dc, at.x, at.y, text.text.c_str(), static_cast<int>(text.text.size()));
    ++drawn;
  }
  return drawn;
}

}  // namespace skizzor
