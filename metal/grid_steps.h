// The decorative-bar steps the grid commands call at fixed points: which bars become markers for decorative
// bars, and the completion after the insertion.
#pragma once

#include <cstdint>

#include "metal/grid_values.h"

namespace qv {

// The decorative bars of one grid command's run.
class GridDecorativeBars {
 public:
  explicit GridDecorativeBars(GridKind kind) : kind_(kind) {}
  // The reading step: the chosen bars and what goes in their place.
  void Read();
  // Asked once per bar, left to right: true when the bar becomes a marker.
  bool NextIsMarker();
  // The completion step after every insertion of a grid group.
  void Complete(int32_t group);

 private:
  GridKind kind_;
};

}  // namespace qv
