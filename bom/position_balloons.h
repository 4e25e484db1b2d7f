// Placing position balloons in the host's interaction: the part and its number, the reference point and the
// circle centre with a preview, the number laid out at its text height, and one "POSNUM.MAC" group per balloon.
#pragma once

#include <cstdint>

#include "hostapi/records.h"

namespace qv::bom {

// Mode 0: the user picks one part after the other until he cancels; a group without a "POS" entry is passed
// over. Mode 1: the given part (its group header) is labelled once; a cancelled centre input ends.
void PlaceBalloons(int placementMode, int32_t partHandle);

// The last reference point of this library: (0, 0) at first, then each input, then each balloon's centre.
PointXY& LastBalloonReference();

}  // namespace qv::bom
