// How a perforated sheet's holes fit: counts, actual margins and the pitch rules.
#include "patterns/rurirudova/sheet_layout.h"

#include <climits>
#include <cmath>

namespace qv {

HoleExtent HoleExtentOf(int shape, double d, double bl) {
  switch (shape) {
    case 1: return {d, d, 0};                    // circular hole
    case 2: return {bl, d, (bl - d) / 2};        // slot along x
    case 3: return {bl, d, bl / 2};              // rectangle
    case 4: return {d, d, d / 2};                // square
    case 5: {                                    // square turned 45°
      const double extent = 2 * d * std::sin(kPiCut / 4);
      return {extent, extent, d * std::sin(kPiFull / 4)};
    }
    case 6: return {d, bl, (bl - d) / 2};        // slot along y
    default: return {};
  }
}

int PitchCount(double room, double pitch) {
  if (!(pitch > 0)) return 0;
  const double count = std::floor(room / pitch);
  if (std::isnan(count)) return 0;
  if (count <= static_cast<double>(INT_MIN)) return INT_MIN;
  if (count >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(count);
}

void RecalculateMarginsX(SheetSettings& s) {
  const HoleExtent hole = HoleExtentOf(s.Lochbild, s.Durchmesser, s.BL);
  const double L = s.Blechbreite;
  const double tx = s.Teilungx;
  const double g = s.Anzahlx * tx;
  // Centred between the required margins: both actual margins differ by what the required ones differ.
  const double l = (L - g - s.Randx - s.RandRechts) / 2;
  s.RandxIst = s.Randx + l - hole.ex / 2;
  s.RandRechtsIst = s.RandRechts + l - hole.ex / 2;
  if (s.AnordnungKurz != 1) return;
  // Staggered rows reach half a pitch further right (or, lengthened, left as well); the later rule wins.
  const double u = s.Randx + (L - s.Randx - s.RandRechts) / 2;
  if (s.Verkuerzt == 0) {
    const double v = (hole.ex + g + tx / 2) / 2;
    s.RandxIst = u - v;
    s.RandRechtsIst = L - (u + v);
  }
  if (s.Verlaengert == 1) {
    const double m = (hole.ex + g + tx) / 2;
    s.RandxIst = u - m;
    s.RandRechtsIst = L - (u + m);
  }
}

void RecalculateMarginsY(SheetSettings& s) {
  const HoleExtent hole = HoleExtentOf(s.Lochbild, s.Durchmesser, s.BL);
  const double b = (s.Blechhoehe - s.Anzahly * s.Teilungy - s.Randy - s.RandOben) / 2;
  s.RandyIst = s.Randy + b - hole.ey / 2;
  s.RandObenIst = s.RandOben + b - hole.ey / 2;
}

void RecalculatePattern(SheetSettings& s) {
  const HoleExtent hole = HoleExtentOf(s.Lochbild, s.Durchmesser, s.BL);
  // The half pitch by which shifted rows that are not shortened reach beyond the straight ones.
  const double h = (s.Verkuerzt == 0 && s.AnordnungKurz == 1) ? s.Teilungx / 2 : 0;
  s.Anzahlx = PitchCount(s.Blechbreite - s.Randx - s.RandRechts - hole.ex - h, s.Teilungx);
  RecalculateMarginsX(s);
  s.Anzahly = PitchCount(s.Blechhoehe - s.Randy - s.RandOben - hole.ey, s.Teilungy);
  RecalculateMarginsY(s);
}

double PitchYForRule(int rule, double tx) {
  // 45°: a hole and its neighbour in the shifted row lie on a line at 45°; 60°: two neighbours of a row and the
  // hole between them in the next row form an equilateral triangle.
  const double angle = rule == 60 ? kPiFull / 3 : kPiFull / 4;
  return std::tan(angle) * tx / 2;
}

double DiagonalOfPitch(double tx) { return (tx / 2) / std::cos(kPiFull / 4); }

double PitchOfDiagonal(double diagonal) { return std::cos(kPiFull / 4) * diagonal * 2; }

}  // namespace qv
