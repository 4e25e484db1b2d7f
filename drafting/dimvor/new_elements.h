// The elements a mark adds beside a selected dimension: lines and arcs with the dimension's own attributes, a
// text with its text attributes, all at top level and with the selected record's pass-through word.
#pragma once

#include "hostapi/records.h"

namespace dimvor {

// A point moved by `along` times u and `across` times n.
PointXY Moved(PointXY p, double along, PointXY u, double across, PointXY n);
PointXY Sum(PointXY p, PointXY q);

class NewElements {
 public:
  explicit NewElements(const ElementRecord& dimension);

  void Line(PointXY from, PointXY to);
  // Angles in radians, counter-clockwise from start to end.
  void Arc(PointXY centre, double radius, double start, double end);
  // A text line with the dimension's line style, layer and group and its text's colour, width and pen.
  void Text(TextData& text);

 private:
  AttributeSet own_;
  AttributeSet text_;
  // The word the selected record carries in the last bytes of its auxiliary block, handed on as it is.
  SideBlock* passThrough_;
};

}  // namespace dimvor
