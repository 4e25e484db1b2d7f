// The structure view's balloon: one position balloon for the part whose item is selected, placed as command 117
// places one, ending after that balloon.
#pragma once

#include <cstdint>

namespace kelvrin {

// Runs the position-symbol dialog (Cancel: nothing), then places one balloon for the group when its first
// attribute line holds "POS"; a cancelled centre places nothing. A group of 0 places nothing.
void PlaceStructureBalloon(int32_t group);

}  // namespace kelvrin
