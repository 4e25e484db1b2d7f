// Command 117 of Kelvrin: position balloons for picked parts. The part's first attribute line must name its
// position ("POS"); the balloon ("POSNUM.MAC": leader, number, circle) carries a copy of the part's lines.
#pragma once

#include <cstdint>
#include <string>

namespace kelvrin {

// The number text of a part's first attribute line: after its first ':' with leading blanks cut; the whole line
// when ':' is its first character; empty without ':'.
std::string BalloonNumberOf(const std::string& firstLine);

int16_t RunBalloonCommand();

}  // namespace kelvrin
