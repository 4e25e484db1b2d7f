// A perforated sheet's elements in drawing order: outer contour, hole area, dimensions and the holes row by row
// in one of six shapes, straight or staggered. No host: the elements go to a sink, which the command backs with
// the assembly builder and the tests with a recorder.
#pragma once

#include <cstdint>

#include "patterns/rurirudova/sheet_settings.h"

namespace qv {

// The attribute sets a sheet draws with, in the order the drawing reads them.
enum class SheetAttributes { Contour, Hole, Area, Dimension, Repeat };

class SheetSink {
 public:
  virtual ~SheetSink() = default;
  // Reads a set (the dimensions' with their text and extension-line attributes) and returns its index.
  virtual int ReadAttributes(SheetAttributes which) = 0;
  // The set every following element takes.
  virtual void SetCurrent(int index) = 0;
  virtual void SetDimensionTextHeight(double height) = 0;
  virtual void Line(double x1, double y1, double x2, double y2) = 0;
  virtual void Circle(double cx, double cy, double r) = 0;
  // Angles in degrees, counter-clockwise from start to end.
  virtual void Arc(double cx, double cy, double r, double startDegrees, double endDegrees) = 0;
  // Type 6 horizontal (dimension line at y + offset) or 7 vertical (at x + offset).
  virtual void Dimension(int16_t type, double x1, double y1, double x2, double y2, double offset) = 0;
};

// The number of holes the settings draw (counts as they stand; 0 when a count is negative or the shape draws
// nothing).
int64_t SheetHoleCount(const SheetSettings& s);

// The number of elements DrawPerforatedSheet hands to the sink: the contour, the hole area and the dimensions where
// they are drawn, one element per round hole and four per hole of every other shape.
int64_t SheetElementCount(const SheetSettings& s);

// Hands the sheet's elements to the sink in drawing order.
void DrawPerforatedSheet(const SheetSettings& s, SheetSink& sink);

}  // namespace qv
