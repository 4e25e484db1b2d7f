// Command 116 of Kelvrin: every part of the drawing listed into "Macros.txt", equal parts grouped, parts without a
// number numbered, the position dialog opened (again after its structure or grouped view), "Macros.txt" deleted.
#pragma once

#include <cstdint>

namespace kelvrin {

int16_t RunPositionCommand();

}  // namespace kelvrin
