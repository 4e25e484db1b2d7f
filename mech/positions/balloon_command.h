// Command 117 of Kelvrin: position balloons for picked parts. The part's first attribute line must name its
// position ("POS"); the balloon ("POSNUM.MAC": leader, number, circle) carries a copy of the part's lines.
#pragma once

#include <cstdint>
#include <string>

#include "bom/balloon_geometry.h"
#include "hostapi/records.h"

namespace kelvrin {

// The number text of a part's first attribute line: after its first ':' with leading blanks cut; the whole line
// when ':' is its first character; empty without ':'.
std::string BalloonNumberOf(const std::string& firstLine);

// One balloon for the picked part (its group header and lines in `picked`): the reference point, the centre with
// the preview, the balloon's elements and the group "POSNUM.MAC" with a copy of the part's lines. The values hold
// the radii, the circle choice and the foot-circle choice; their attribute sets, points and text height are set
// here. Nothing is placed for a part whose first line lacks "POS", or when the centre input is cancelled.
enum class BalloonOutcome { Placed, NotAPart, Cancelled };
BalloonOutcome PlaceBalloonForPart(const ElementRecord& picked, qv::bom::BalloonValues& values);

int16_t RunBalloonCommand();

}  // namespace kelvrin
