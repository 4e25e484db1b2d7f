// The decorative-bar steps of the grid commands.
#include "metal/grid_steps.h"

namespace qv {

void GridDecorativeBars::Read() {}

bool GridDecorativeBars::NextIsMarker() { return false; }

void GridDecorativeBars::Complete(int32_t group) { (void)group; }

}  // namespace qv
