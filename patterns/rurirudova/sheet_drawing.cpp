// A perforated sheet's elements in drawing order, handed to a sink.
#include "patterns/rurirudova/sheet_drawing.h"

#include "hostapi/records.h"
#include "patterns/rurirudova/sheet_layout.h"

namespace qv {
namespace {

bool DrawsHoles(const SheetSettings& s) {
  return s.Lochbild >= 1 && s.Lochbild <= 6 && s.Anzahlx >= 0 && s.Anzahly >= 0;
}

bool ShiftedRow(const SheetSettings& s, int64_t j) {
  // Row 1 (first shifted) or row 2 (second shifted), and every second row from there.
  return s.KurzBeginnen == 0 ? j % 2 == 1 : j % 2 == 0;
}

// The first and last column of a row.
struct Columns {
  int64_t first;
  int64_t last;
};

Columns ColumnsOf(const SheetSettings& s, int64_t j) {
  const int64_t nx = s.Anzahlx;
  if (s.AnordnungKurz == 1 && ShiftedRow(s, j)) return {s.Verlaengert == 1 ? 0 : 1, nx + 1 - s.Verkuerzt};
  return {1, nx + 1};
}

// Whether hole (i, j) belongs to the repeat unit: the last two holes of the first two straight rows, or the
// diamond of four holes at the right end of the first three staggered rows.
bool InRepeatUnit(const SheetSettings& s, int64_t i, int64_t j) {
  if (s.Wiederholmuster != 1) return false;
  const int64_t nx = s.Anzahlx;
  if (s.AnordnungKurz != 1) return j <= 2 && i >= nx;
  if (j > 3) return false;
  if (s.KurzBeginnen == 0) return j == 2 ? i >= nx : i == nx;
  const int64_t v = s.Verkuerzt;
  return j == 2 ? i >= nx - v : i == nx + 1 - v;
}

void DrawHole(const SheetSettings& s, const HoleExtent& hole, double x, double y, SheetSink& sink) {
  const double r = s.Durchmesser / 2;
  const double a = hole.a;
  switch (s.Lochbild) {
    case 1:
      sink.Circle(x, y, r);
      break;
    case 2:
      sink.Arc(x + a, y, r, 270, 90);
      sink.Arc(x - a, y, r, 90, 270);
      sink.Line(x + a, y + r, x - a, y + r);
      sink.Line(x + a, y - r, x - a, y - r);
      break;
    case 3:
    case 4:
      sink.Line(x + a, y + r, x - a, y + r);
      sink.Line(x + a, y - r, x - a, y - r);
      sink.Line(x + a, y + r, x + a, y - r);
      sink.Line(x - a, y + r, x - a, y - r);
      break;
    case 5:
      sink.Line(x + a, y, x, y + a);
      sink.Line(x + a, y, x, y - a);
      sink.Line(x - a, y, x, y + a);
      sink.Line(x - a, y, x, y - a);
      break;
    case 6:
      sink.Arc(x, y + a, r, 0, 180);
      sink.Arc(x, y - a, r, 180, 0);
      if (s.AnordnungKurz == 1) {
        sink.Line(x - r, y - a, x - r, y + a);
        sink.Line(x + r, y - a, x + r, y + a);
      } else {
        sink.Line(x + r, y + a, x + r, y - a);
        sink.Line(x - r, y + a, x - r, y - a);
      }
      break;
    default:
      break;
  }
}

void DrawDimensions(const SheetSettings& s, SheetSink& sink) {
  const double L = s.Blechbreite;
  const double H = s.Blechhoehe;
  sink.SetDimensionTextHeight(H / 30);
  sink.Dimension(kTypeDimHorizontal, 0, 0, L, 0, -H / 10);
  sink.Dimension(kTypeDimVertical, 0, 0, 0, H, -H / 10);
  sink.Dimension(kTypeDimHorizontal, 0, 0, s.RandxIst, 0, -H / 20);
  sink.Dimension(kTypeDimHorizontal, L, 0, L - s.RandRechtsIst, 0, -H / 20);
  sink.Dimension(kTypeDimVertical, 0, 0, 0, s.RandyIst, -H / 20);
  sink.Dimension(kTypeDimVertical, 0, H, 0, H - s.RandObenIst, -H / 20);
}

}  // namespace

int64_t SheetHoleCount(const SheetSettings& s) {
  if (!DrawsHoles(s)) return 0;
  // Rows alternate between the columns of row 1 and those of row 2.
  auto holesIn = [&](int64_t j) {
    const Columns c = ColumnsOf(s, j);
    return c.last >= c.first ? c.last - c.first + 1 : 0;
  };
  const int64_t rows = static_cast<int64_t>(s.Anzahly) + 1;
  return (rows + 1) / 2 * holesIn(1) + rows / 2 * holesIn(2);
}

int64_t SheetElementCount(const SheetSettings& s) {
  constexpr int64_t kContourLines = 4;
  constexpr int64_t kAreaLines = 4;
  constexpr int64_t kDimensions = 6;
  int64_t count = 0;
  if (s.AussenkonturZeichnen == 0) count += kContourLines;
  if (s.LochbereichZeichnen == 1) count += kAreaLines;
  if (s.SetzeBemassung == 1) count += kDimensions;
  // A round hole is one circle; slots, squares, rectangles, diamonds and long holes are four lines or arcs each.
  const int64_t perHole = s.Lochbild == 1 ? 1 : 4;
  return count + perHole * SheetHoleCount(s);
}

void DrawPerforatedSheet(const SheetSettings& s, SheetSink& sink) {
  const double L = s.Blechbreite;
  const double H = s.Blechhoehe;
  const int contour = sink.ReadAttributes(SheetAttributes::Contour);
  sink.SetCurrent(contour);
  const int holeSet = sink.ReadAttributes(SheetAttributes::Hole);
  // The check box reads "Aussenkontur nicht erzeugen": 1 leaves the contour out.
  if (s.AussenkonturZeichnen == 0) {
    sink.Line(0, 0, L, 0);
    sink.Line(L, 0, L, H);
    sink.Line(L, H, 0, H);
    sink.Line(0, 0, 0, H);
  }
  sink.SetCurrent(sink.ReadAttributes(SheetAttributes::Area));
  if (s.LochbereichZeichnen == 1) {
    const double xl = s.RandxIst;
    const double xr = L - s.RandRechtsIst;
    const double yb = s.RandyIst;
    const double yt = H - s.RandObenIst;
    sink.Line(xr, yt, xr, yb);
    sink.Line(xl, yt, xl, yb);
    sink.Line(xl, yt, xr, yt);
    sink.Line(xl, yb, xr, yb);
  }
  sink.SetCurrent(contour);
  if (s.SetzeBemassung == 1) {
    sink.SetCurrent(sink.ReadAttributes(SheetAttributes::Dimension));
    DrawDimensions(s, sink);
  }
  const int repeatSet = sink.ReadAttributes(SheetAttributes::Repeat);
  sink.SetCurrent(holeSet);
  // A negative count (no room for a hole) or an unknown shape draws no holes.
  if (!DrawsHoles(s)) return;

  const HoleExtent hole = HoleExtentOf(s.Lochbild, s.Durchmesser, s.BL);
  const double tx = s.Teilungx;
  const bool staggered = s.AnordnungKurz == 1;
  const double s2 = staggered && s.Verlaengert == 1 ? tx / 2 : 0;
  const int64_t rows = static_cast<int64_t>(s.Anzahly) + 1;
  for (int64_t j = 1; j <= rows; ++j) {
    const double y = static_cast<double>(j - 1) * s.Teilungy + s.RandyIst + hole.ey / 2;
    const double shift = staggered && ShiftedRow(s, j) ? tx / 2 : 0;
    const Columns c = ColumnsOf(s, j);
    for (int64_t i = c.first; i <= c.last; ++i) {
      const double x = static_cast<double>(i - 1) * tx + s.RandxIst + hole.ex / 2 + shift + s2;
      sink.SetCurrent(InRepeatUnit(s, i, j) ? repeatSet : holeSet);
      DrawHole(s, hole, x, y, sink);
    }
  }
}

}  // namespace qv
