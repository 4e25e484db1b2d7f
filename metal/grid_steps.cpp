// The decorative-bar and drilling steps of the grid commands.
#include "metal/grid_steps.h"

namespace qv {

void GridDecorativeBars::Read() {}

bool GridDecorativeBars::NextIsMarker() { return false; }

void GridDecorativeBars::Complete(int32_t group) { (void)group; }

bool WriteStraightGridRecipe(const GridValues& values, double pitch) {
  (void)values;
  (void)pitch;
  return false;
}

void StartGridDrillManager() {}

}  // namespace qv
