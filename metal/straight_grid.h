// Command 100 of Strevo.dll, the straight grid: a frame of four mitred members filled with equal vertical bars,
// inserted as the group "Gitterfeld".
#pragma once

#include <cstdint>

// Returns 0 after a run or Cancel, 1 when the element list could not be allocated.
int16_t GenerateStraightGrid();
