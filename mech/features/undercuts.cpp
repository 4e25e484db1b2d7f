// The undercut tables and contours.
#include "mech/features/undercuts.h"

#include <cmath>
#include <initializer_list>

#include "foundation/geometry.h"

namespace {

struct ReliefRow {
  double upTo;  // the row holds d <= upTo; the last row of a load any d
  ReliefGroove groove;
};

// Marks the last row of each load, so any d beyond every real bound still matches it.
constexpr double kAnyDiameter = 1e300;

constexpr ReliefRow kNormalLoad[] = {
    {1.6, {0.1, 0.1, 0.5, 0.1}}, {3, {0.2, 0.1, 1, 0.1}},   {10, {0.4, 0.2, 2, 0.1}},
    {18, {0.6, 0.2, 2, 0.1}},    {80, {0.6, 0.3, 2.5, 0.2}}, {kAnyDiameter, {1, 0.4, 4, 0.3}},
};
constexpr ReliefRow kIncreasedLoad[] = {
    {50, {1, 0.2, 2.5, 0.1}}, {80, {1.6, 0.3, 4, 0.2}}, {125, {2.5, 0.4, 5, 0.3}}, {kAnyDiameter, {4, 0.5, 7, 0.3}},
};

struct UndercutRow {
  std::initializer_list<double> nominals;
  ThreadUndercut undercut;
};

const UndercutRow kThreadUndercuts[] = {
    {{2}, {0.2, 0.35, 1.4, 1}},          {{3}, {0.2, 0.4, 1.75, 1.25}},   {{4}, {0.4, 0.55, 2.45, 1.75}},
    {{5}, {0.4, 0.65, 2.8, 2}},          {{6, 7}, {0.6, 0.8, 3.5, 2.5}},  {{8}, {0.6, 1, 4.4, 3.2}},
    {{10}, {0.8, 1.15, 5.2, 3.8}},       {{12}, {1, 1.3, 6.1, 4.3}},      {{14, 16}, {1, 1.5, 7, 5}},
    {{18, 20, 22}, {1.2, 1.8, 8.7, 6.3}}, {{24, 27}, {1.6, 2.2, 10.5, 7.5}}, {{30, 33}, {1.6, 2.5, 12, 9}},
    {{36, 39}, {2, 2.85, 14, 10}},
};

UndercutElement Line(double x1, double y1, double x2, double y2, bool thin = false) {
  UndercutElement e;
  e.thin = thin;
  e.line = {x1, y1, x2, y2};
  return e;
}

UndercutElement Arc(double cx, double cy, double r, double startDegrees, double endDegrees) {
  UndercutElement e;
  e.isArc = true;
  e.arc = {cx, cy, r, DegToRad(startDegrees), DegToRad(endDegrees)};
  return e;
}

}  // namespace

// Takes the first row whose bound holds d. With d = 12 under normal load, the row up to 18 gives r
// 0.6, t1 0.2, f 2 and g 0.1; under increased load, d = 12 takes the row up to 50. The fallback to
// the last row is reached only when no comparison holds, as for a NaN d.
ReliefGroove ReliefGrooveFor(double d, bool increasedLoad) {
  const auto pick = [d](const auto& rows) {
    for (const ReliefRow& row : rows) {
      if (d <= row.upTo) return row.groove;
    }
    return std::end(rows)[-1].groove;
  };
  return increasedLoad ? pick(kIncreasedLoad) : pick(kNormalLoad);
}

std::optional<ThreadUndercut> ThreadUndercutFor(double nominal) {
  const UndercutRow* found = nullptr;
  double largest = 0.0;
  // found ends at the last nominal not above M, so M = 9 takes the row of 8. largest ends as the
  // table's last nominal, 39, which bounds the top; an M below 2 leaves found null.
  for (const UndercutRow& row : kThreadUndercuts) {
    for (double m : row.nominals) {
      if (m <= nominal) found = &row;
      largest = m;
    }
  }
  if (found == nullptr || nominal > largest) return std::nullopt;
  return found->undercut;
}

std::vector<UndercutElement> ReliefGrooveContour(ReliefForm form, double d, const ReliefGroove& groove) {
  const double r = groove.r;
  const double t1 = groove.t1;
  const double f = groove.f;
  // p is the horizontal run of the 15 degree flank over the depth t1, and q offsets the arc on
  // that flank. With r 0.6, t1 0.2 and f 2, p is about 0.746, q about 0.078, and the flank arc's
  // centre xc about 1.176.
  const double p = t1 / std::tan(DegToRad(15.0));
  const double q = r * std::sin(DegToRad(7.5));
  const double xc = f - p - q;
  // Both arcs have their centres at height r - t1, so with radius r they touch the groove floor at
  // y = -t1.
  const double cy = r - t1;
  const UndercutElement flank =
      Line(f, 0.0, xc + r * std::cos(DegToRad(-75.0)), cy + r * std::sin(DegToRad(-75.0)));
  // The thin line runs from the groove's end at the surface down to the shaft axis at -d/2.
  const UndercutElement thin = Line(f, 0.0, f, -d / 2.0, true);
  if (form == ReliefForm::kE) {
    return {Line(r, -t1, xc, -t1), flank, thin, Arc(r, cy, r, 180.0, -90.0), Arc(xc, cy, r, -90.0, -75.0)};
  }
  const double g = groove.g;
  // Form F's shoulder point lies on the first arc at 8 degrees, and y0 is where the 82 degree
  // shoulder line through that point meets x = 0.
  const double shoulderX = r - g - r * std::cos(DegToRad(8.0));
  const double shoulderY = cy + r * std::sin(DegToRad(8.0));
  const double y0 = shoulderY - std::tan(DegToRad(82.0)) * shoulderX;
  return {Line(r - g, -t1, xc, -t1), flank, thin, Line(0.0, y0, shoulderX, shoulderY),
          Arc(r - g, cy, r, 172.0, -90.0), Arc(xc, cy, r, -90.0, -75.0)};
}

std::vector<UndercutElement> ThreadUndercutContour(double nominal, double r, double t, double length) {
  const double l = length;
  // The same construction as the relief groove, but with a 30 degree flank: p = t / tan 30° and xc
  // = l - p - q place the flank-side arc. The thin line at thinX starts 0.1 M below the depth t
  // and ends on the axis.
  const double p = t / std::tan(DegToRad(30.0));
  const double q = r * std::tan(DegToRad(15.0));
  const double xc = l - p - q;
  const double thinX = l - p + q * std::sin(DegToRad(30.0));
  return {Line(r, -t, xc, -t),
          Line(l, 0.0, l - p + q * std::cos(DegToRad(30.0)), q * std::sin(DegToRad(30.0)) - t),
          Line(0.0, 0.0, 0.0, r - t),
          Line(l, 0.0, l, -nominal / 2.0),
          Line(thinX, -(t + 0.1 * nominal), thinX, -nominal / 2.0, true),
          Arc(r, r - t, r, 180.0, -90.0),
          Arc(xc, r - t, r, -90.0, -60.0)};
}
