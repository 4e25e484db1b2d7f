// Command 117 of Kelvrin: position balloons for picked parts. The part's first attribute line must name its
// position ("POS"); the balloon ("POSNUM.MAC": leader, number, circle) carries a copy of the part's lines.
#pragma once

#include <cstdint>
#include <string>

namespace kelvrin {

// The number text of a part's first attribute line: after its first ':' with leading blanks cut; the whole line
// when ':' is its first character; empty without ':'.
std::string BalloonNumberOf(const std::string& firstLine);

// The balloon keys of [Einstellungen] a placement reads: R, r, "PosiKreis", "FussKreis".
struct BalloonSettings {
  double circleRadius = 5;
  double referenceRadius = 5;
  int circleChoice = 1;
  int footCircle = 1;
};
BalloonSettings ReadBalloonSettings();

// One balloon for a part whose number text and information lines are known: the reference point, the centre with
// the preview (left mouse text [117] "4", default `centreDefault`), the group "POSNUM.MAC" carrying the lines.
// False when the centre input was cancelled: nothing is placed. The structure view places its balloons so.
bool PlacePartBalloon(const BalloonSettings& settings, const std::string& number, int16_t infoCount,
                      const char* infoText, const char* centreDefault = "Kreismitte");

int16_t RunBalloonCommand();

}  // namespace kelvrin
