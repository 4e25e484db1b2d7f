// How a perforated sheet's holes fit: the hole's extent by shape, the counts of pitches that fit between the
// required margins, the actual margins of the centred pattern, and the pitch rules of staggered rows. No host.
#pragma once

#include "patterns/rurirudova/sheet_settings.h"

namespace qv {

// π cut after eight decimals: the turned square's extent and the counts use it.
constexpr double kPiCut = 3.14159265;
// π in full double precision: the turned square's drawn half-diagonal and the pitch rules use it.
constexpr double kPiFull = 3.14159265358979323846;

// A hole's extent in x and y, and the half-length a with which its shape is drawn.
struct HoleExtent {
  double ex = 0;
  double ey = 0;
  double a = 0;
};

// The extent of hole shape 1-6 of size d and length bl; another shape has none.
HoleExtent HoleExtentOf(int shape, double d, double bl);

// The count of pitches whose room is `room`: floor(room / pitch) as an int, bounded to the int range. A pitch
// of 0 or less counts nothing (0); the dialog refuses such a pitch, a settings file may still hold one.
int PitchCount(double room, double pitch);

// The dialog's recalculation: both counts from the sizes and required margins, then the four actual margins.
void RecalculatePattern(SheetSettings& s);
// The actual left and right margins for the count Anzahlx as it stands (typed by the user).
void RecalculateMarginsX(SheetSettings& s);
// The actual bottom and top margins for the count Anzahly as it stands.
void RecalculateMarginsY(SheetSettings& s);

// The pitch in y of the 45° and 60° rules for a pitch tx in x; the rule's own tx/2 for another rule number is
// never asked for.
double PitchYForRule(int rule, double tx);
// The diagonal pitch the "L Diagonale" input offers for a pitch tx in x, and the pitch in x a diagonal gives.
double DiagonalOfPitch(double tx);
double PitchOfDiagonal(double diagonal);

}  // namespace qv
