// A DXF block reference (INSERT) as the DXF reader expands it: the block's elements moved from the block's base
// point to the insertion point, turned and scaled alike in x and y. Anything else is no simple insert.
#pragma once

#include <initializer_list>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "testhost/drawing.h"

namespace qv {

// Degrees, as DXF gives its angles, to the radians of the drawing.
inline constexpr double kDxfRadiansPerDegree = std::numbers::pi / 180.0;

// Whether every value read is a finite number; an entity with one that is not is passed over.
bool DxfValuesFinite(std::initializer_list<double> values);

// One element of a block definition, in the block's coordinates, with the DXF attributes it takes from the
// insert that places it (layer "0", colour and line type BYBLOCK).
struct DxfBlockElement {
  Element element;
  bool layerOfInsert = false;
  bool colourOfInsert = false;
  bool lineStyleOfInsert = false;
};

// A block definition as read: its base point and elements; `simple` is false once it held an entity the reader
// cannot place (another insert, a dimension, an entity it passes over).
struct DxfBlock {
  double baseX = 0.0;
  double baseY = 0.0;
  std::vector<DxfBlockElement> elements;
  bool simple = true;
};

// Where an insert puts its block: the insertion point, one scale for x and y, and the angle in radians.
struct DxfInsertPlacement {
  double x = 0.0;
  double y = 0.0;
  double scale = 1.0;
  double angle = 0.0;
};

// The insert's scales and array as one placement; none when the insert is not simple to expand (x and y scaled
// differently or mirrored, rows or columns, a number that is not finite).
std::optional<DxfInsertPlacement> SimpleInsertPlacement(double x, double y, double scaleX, double scaleY,
                                                        double angleDegrees, int columns, int rows);

// The block's elements placed by the insert, with the insert's attributes where they take them; none when an
// element cannot be placed (a kind the placement does not move, or a number that is no longer finite).
std::optional<std::vector<Element>> PlaceBlock(const DxfBlock& block, const DxfInsertPlacement& placement,
                                               const AttributeSet& insertAttributes);

}  // namespace qv
