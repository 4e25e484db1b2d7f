// Geometry of the three grids: bar positions, frame corners, mitre angles, segmental and swept arches.
#include "metal/grid_geometry.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "foundation/geometry.h"
#include "hostapi/math_errors.h"
#include "metal/mitre_angle.h"
#include "platform/number_text.h"

namespace qv {

namespace {

constexpr double kHalfPi = kPi / 2.0;

// The smallest rise the arched grid dialogs let stand.
constexpr double kMinimumRise = 0.1;

}  // namespace

double GridPitch(const GridFrame& f) { return (f.t + f.L - f.hL - f.hR) / (static_cast<double>(f.n) + 1.0); }

double BarAxisX(const GridFrame& f, int i) { return f.hL - f.t / 2.0 + (i + 1) * GridPitch(f); }

MemberCorners StraightMemberCorners(const GridFrame& f, GridSide side) {
  switch (side) {
    case GridSide::kBottom:
      return {{0, 0}, {f.L, 0}, {f.L - f.hR, f.hU}, {f.hL, f.hU}};
    case GridSide::kTop:
      return {{0, f.H}, {f.L, f.H}, {f.L - f.hR, f.H - f.hO}, {f.hL, f.H - f.hO}};
    case GridSide::kLeft:
      return {{0, 0}, {0, f.H}, {f.hL, f.H - f.hO}, {f.hL, f.hU}};
    case GridSide::kRight:
      break;
  }
  return {{f.L - f.hR, f.hU}, {f.L - f.hR, f.H - f.hO}, {f.L, f.H}, {f.L, 0}};
}

MitreAngles StraightMitreAngles(const GridFrame& f, GridSide side) {
  switch (side) {
    case GridSide::kBottom:
      return {AtanDegrees(f.hL, f.hU), AtanDegrees(f.hR, f.hU)};
    case GridSide::kTop:
      // Right end first, then the left end, where the left member's angle is atan(hO / hL).
      return {90.0 - AtanDegrees(f.hO, f.hR), AtanDegrees(f.hL, f.hO)};
    case GridSide::kLeft:
      return {AtanDegrees(f.hO, f.hL), AtanDegrees(f.hU, f.hL)};
    case GridSide::kRight:
      break;
  }
  return {AtanDegrees(f.hO, f.hR), AtanDegrees(f.hU, f.hR)};
}

SegmentalArch ComputeSegmentalArch(const GridFrame& f, double h) {
  SegmentalArch a;
  a.H = f.H;
  a.hO = f.hO;
  a.hL = f.hL;
  a.hR = f.hR;
  a.L = f.L;
  if (h == 0.0) {
    a.straight = true;
    a.chord = f.L;
    return a;
  }
  if (h > 0.0) {
    a.chord = f.L;
    a.xm = f.L / 2.0;
  } else {
    a.chord = f.L - f.hR - f.hL;
    a.xm = (f.L - f.hR + f.hL) / 2.0;
  }
  a.r = RadiusFromChordAndRise(a.chord, h);
  a.ym = f.H + h - a.r;
  a.thetaDeg = AngleFromRadiusAndRise(a.r, h);
  const double theta = a.thetaDeg * kPi / 180.0;
  a.ri = a.r - f.hO;
  if (h > 0.0) {
    a.outer = ArcData{a.xm, a.ym, a.r, kHalfPi - theta / 2.0, kHalfPi + theta / 2.0};
    a.inner = ArcData{a.xm, a.ym, a.ri, qv::Acos((f.L - f.hR - a.xm) / a.ri),
                      kPi - qv::Acos((f.L - f.hL - a.xm) / a.ri)};
  } else {
    a.outer = ArcData{a.xm, a.ym, a.r, theta / 2.0 - kHalfPi, -kHalfPi - theta / 2.0};
    const double v = qv::Asin((a.chord / 2.0) / a.ri);
    a.inner = ArcData{a.xm, a.ym, a.ri, -kHalfPi - v, v - kHalfPi};
  }
  return a;
}

double SegmentalArch::InnerY(double x) const {
  if (straight) return H - hO;
  const double root = qv::Sqrt(ri * ri - (x - xm) * (x - xm));
  return r > 0.0 ? ym + root : ym - root;
}

double SegmentalArch::LeftTop() const {
  if (straight) return H - hO;
  return r > 0.0 ? InnerY(hL) : H;
}

double SegmentalArch::RightTop() const {
  if (straight) return H - hO;
  return r > 0.0 ? InnerY(L - hR) : H;
}

double SegmentalArch::TopLength() const { return straight ? L : ArcLength(outer); }

SweptArch ComputeSweptArch(const GridFrame& f, double h, double Lg, double Lb) {
  SweptArch s;
  s.H = f.H;
  s.hO = f.hO;
  s.Lg = Lg;
  s.x1 = f.hL + Lg;
  s.x4 = f.L - f.hR - Lg;
  s.C = f.L - f.hL - f.hR - 2.0 * Lg;
  // The sweeps need a span and a rise of their own: straight parts that fill the opening, or a middle arch of
  // 100 percent or more, leave them none (a radius from a rise of 0 or less is no arc).
  if (!(s.C > 0.0) || !(Lb < 100.0)) return s;
  s.R1 = RadiusFromChordAndRise(s.C * Lb / 100.0, h * Lb / 100.0);
  s.xm = (f.L - f.hR + f.hL) / 2.0;
  s.ym = f.H + h - s.R1 - f.hO / 2.0;
  s.w = (s.C / 2.0) * Lb / 100.0;
  // asin is defined for |w / R1| <= 1 only: a wider middle arch has no circle through its ends.
  if (!(h > 0.0) || !(s.R1 > 0.0) || !(std::fabs(s.w) <= s.R1)) return s;
  s.valid = true;
  s.phi = qv::Asin(s.w / s.R1);
  const double half = f.hO / 2.0;
  s.middleOuter = ArcData{s.xm, s.ym, s.R1 + half, kHalfPi - s.phi, kHalfPi + s.phi};
  s.middleInner = ArcData{s.xm, s.ym, s.R1 - half, kHalfPi - s.phi, kHalfPi + s.phi};
  s.R2 = RadiusFromChordAndRise(s.C - 2.0 * s.w, h * (100.0 - Lb) / 100.0);
  const double cy = f.H + s.R2 - half;
  s.leftOuter = ArcData{s.x1, cy, s.R2 - half, -kHalfPi, s.phi - kHalfPi};
  s.leftInner = ArcData{s.x1, cy, s.R2 + half, -kHalfPi, s.phi - kHalfPi};
  s.rightOuter = ArcData{s.x4, cy, s.R2 - half, -kHalfPi - s.phi, -kHalfPi};
  s.rightInner = ArcData{s.x4, cy, s.R2 + half, -kHalfPi - s.phi, -kHalfPi};
  s.x2 = s.xm - (s.R1 - half) * qv::Sin(s.phi);
  s.x3 = s.xm + (s.R1 - half) * qv::Sin(s.phi);
  return s;
}

double SweptArch::InnerY(double x) const {
  if (!valid || x <= x1 || x >= x4) return H - hO;
  const double half = hO / 2.0;
  const double sweepCentreY = H + R2 - half;
  const double sweepRadius = R2 + half;
  if (x <= x2) return sweepCentreY - qv::Sqrt(sweepRadius * sweepRadius - (x - x1) * (x - x1));
  if (x <= x3) return ym + qv::Sqrt((R1 - half) * (R1 - half) - (x - xm) * (x - xm));
  return sweepCentreY - qv::Sqrt(sweepRadius * sweepRadius - (x - x4) * (x - x4));
}

double SweptArch::TopLength() const {
  if (!valid) return 0.0;
  return 2.0 * (Lg + ArcLength(leftOuter)) + ArcLength(middleOuter);
}

std::optional<double> LimitedRise(double h, double L) {
  double shown = h;
  if (2.0 * shown > L) {
    // The half length as the field shows it.
    shown = qv::Strtod(qv::Printf("%f", L / 2.0).c_str(), nullptr);
  }
  if (shown == 0.0) shown = kMinimumRise;
  if (shown == h) return std::nullopt;
  return shown;
}

}  // namespace qv
