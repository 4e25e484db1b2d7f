// The decorative-bar and drilling steps the grid commands call at fixed points: which bars become markers for
// decorative bars, the completion after the insertion, and the drilling recipe of the straight grid.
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

// The drilling recipe of the straight grid: writes it when the user accepts the drilling dialog. Returns true
// when a recipe was written in this run.
bool WriteStraightGridRecipe(const GridValues& values, double pitch);
// Starts the drilling manager on the recipe written.
void StartGridDrillManager();

}  // namespace qv
