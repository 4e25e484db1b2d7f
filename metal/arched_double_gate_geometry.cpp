// Geometry of the arched double gates: arch or sag, arcs A to D, members, top rails and bars.
#include "metal/arched_double_gate_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundation/geometry.h"
#include "hostapi/math_errors.h"
#include "metal/mitre_angle.h"

namespace qv {

namespace {

constexpr double kHalfPi = kPi / 2.0;

// Every arc is centred on the arch's circle, so SetArchCircle must have run first.
ArcData Arc(const GateArch& arch, double radius, double start, double end) {
  return ArcData{arch.centreX, arch.centreY, radius, start, end};
}

// The circle of the arch over a chord with the gate's rise, centred above centreX: its outer edge has its apex at
// the gate's height plus the rise, its inner edge lies the top rail's height further in.
void SetArchCircle(GateArch& arch, const DoubleGateValues& v, double chord, double centreX) {
  const double r = RadiusFromChordAndRise(chord, v.rise);
  arch.chord = chord;
  arch.radius = r;
  // The inner edge lies inside the outer one by the top rail's height.
  arch.innerRadius = r - v.topHeight;
  arch.centreX = centreX;
  // The apex lies at centreY plus the radius, which is height plus rise. For example, height 2000,
  // rise 500 and radius 1250 give centreY 1250 and an apex at 2500.
  arch.centreY = v.height + v.rise - r;
  // Theta is kept in radians; half of it marks the outer ends of arcs a and c on either side of
  // the top.
  arch.theta = DegToRad(AngleFromRadiusAndRise(r, v.rise));
}

}  // namespace

double GateArch::OuterY(double x) const {
  // This gives the point on the circle above x, or below it for a sag. For example, with radius
  // 1250 and centre (1000, 1250), x 1000 gives 2500.
  const double rise = qv::Sqrt(radius * radius - (x - centreX) * (x - centreX));
  return sag ? centreY - rise : centreY + rise;
}

double GateArch::InnerY(double x) const {
  const double rise = qv::Sqrt(innerRadius * innerRadius - (x - centreX) * (x - centreX));
  return sag ? centreY - rise : centreY + rise;
}

PointXY GateArch::PointAt(const ArcData& arc, double angle) const {
  // Taking the absolute value keeps the point on the circle even when the radius is stored
  // negative.
  const double rho = std::fabs(arc.r);
  return PointXY{arc.cx + rho * qv::Cos(angle), arc.cy + rho * qv::Sin(angle)};
}

GateArch ComputeGateArch(const DoubleGateValues& v) {
  const double width = v.width;
  const double ab = v.sideDistance;
  const double h = v.rise;
  const double hA = v.outerHeight;
  const double hI = v.innerHeight;
  const double x0 = RightLeafStart(v);
  const double half = width / 2.0;
  GateArch arch;
  // A negative rise turns the arch into a sag.
  arch.sag = h < 0.0;

  if (!arch.sag) {
    // The arch spans the width between the two side distances and is centred at half the width.
    SetArchCircle(arch, v, width - 2.0 * ab, half);
    const double r = arch.radius;
    const double ri = arch.innerRadius;
    // The angle at which the circle of radius rho passes above x.
    auto phi = [half](double x, double rho) { return kHalfPi + qv::Asin((half - x) / rho); };
    // This is the angle at which the inner circle meets the outer stiles' inner faces: pi minus it
    // lies at ab + hA on the left, and the angle itself lies at width - ab - hA on the right.
    const double innerOuterStile = qv::Acos((half - ab - hA) / ri);
    arch.a = Arc(arch, r, phi(ab + v.leftWidth, r), kHalfPi + arch.theta / 2.0);
    arch.b = Arc(arch, ri, phi(ab + v.leftWidth - hI, ri), kPi - innerOuterStile);
    arch.c = Arc(arch, r, kHalfPi - arch.theta / 2.0, phi(x0, r));
    arch.d = Arc(arch, ri, innerOuterStile, phi(x0 + hI, ri));
    return arch;
  }

  // For a sag the circle spans the width left after the side distances, one outer and one inner
  // stile height, centred at xs.
  const double c = width - 2.0 * ab - hA - hI;
  const double xs = ab + hA + c / 2.0;
  SetArchCircle(arch, v, c, xs);
  const double r = arch.radius;
  const double ri = arch.innerRadius;
  const double dL = half - ab - v.leftWidth + hI;
  const double dR = half - x0 - hI;
  // These are the x positions where the sag meets the leaves' inner stiles, measured from the
  // sag's centre; the member corners read the band's top there.
  arch.xL = xs - dL;
  arch.xR = xs - dR;
  // Sag arcs lie near -pi/2, on the lower half of the circle.
  arch.a = Arc(arch, r, qv::Asin(dL / r) - kHalfPi, -kHalfPi - arch.theta / 2.0);
  arch.b = Arc(arch, ri, qv::Asin(dL / ri) - kHalfPi, qv::Asin((c / 2.0) / ri) - kHalfPi);
  arch.c = Arc(arch, r, arch.theta / 2.0 - kHalfPi, qv::Asin(dR / r) - kHalfPi);
  arch.d = Arc(arch, ri, -kHalfPi - qv::Asin((c / 2.0) / ri), qv::Asin(dR / ri) - kHalfPi);
  return arch;
}

// The height of an arc over its chord. For example, radius 1000 and a sweep of 120 degrees give
// 1000 * (1 - cos 60 degrees) = 500.
double ArcHeight(const ArcData& arc) { return arc.r * (1.0 - qv::Cos((arc.end - arc.start) / 2.0)); }

std::array<MemberCorners, 6> ArchedGateMemberCorners(const DoubleGateValues& v, const GateArch& arch, bool swept) {
  const double ab = v.sideDistance;
  const double b1 = v.leftWidth;
  const double b2 = v.rightWidth;
  const double h = v.height;
  const double hA = v.outerHeight;
  const double hI = v.innerHeight;
  const double hU = v.bottomHeight;
  // x0 is where the right leaf starts; every corner of the right leaf is measured from it.
  const double x0 = RightLeafStart(v);
  // Top corners: the outer stiles' inner ones on the inner curve (at H for a sag), the inner stiles' on the curves
  // (for a sag flat at the top of the band).
  const double leftOuterInner = arch.sag ? h : arch.InnerY(ab + hA);
  const double rightOuterInner = arch.sag ? h : arch.InnerY(x0 + b2 - hA);
  const double leftInnerFace = arch.sag ? arch.OuterY(arch.xL) : arch.InnerY(ab + b1 - hI);
  const double leftGap = arch.sag ? arch.OuterY(arch.xL) : arch.OuterY(ab + b1);
  const double rightInnerFace = arch.sag ? arch.OuterY(arch.xR) : arch.InnerY(x0 + hI);
  const double rightGap = arch.sag ? arch.OuterY(arch.xR) : arch.OuterY(x0);
  // With swept set, p3 and p4 of the right outer stile trade places, so top and foot swap order.
  MemberCorners rightOuter{{x0 + b2 - hA, rightOuterInner}, {x0 + b2 - hA, hU}, {x0 + b2, 0}, {x0 + b2, h}};
  if (swept) {
    rightOuter.p3 = {x0 + b2, h};
    rightOuter.p4 = {x0 + b2, 0};
  }
  // StileTopMitres reads entries 1, 2, 3 and 5 of this order, so the order must stay as it is.
  return {{
      {{ab, 0}, {ab + hA, hU}, {ab + b1 - hI, hU}, {ab + b1, 0}},
      {{ab, 0}, {ab, h}, {ab + hA, leftOuterInner}, {ab + hA, hU}},
      {{ab + b1 - hI, hU}, {ab + b1 - hI, leftInnerFace}, {ab + b1, leftGap}, {ab + b1, 0}},
      {{x0 + hI, hU}, {x0 + hI, rightInnerFace}, {x0, rightGap}, {x0, 0}},
      {{x0, 0}, {x0 + hI, hU}, {x0 + b2 - hA, hU}, {x0 + b2, 0}},
      rightOuter,
  }};
}

// Each stile's top mitre comes from the height difference of its two top corners, taken against
// the stile's width (hA or hI).
std::array<double, 4> StileTopMitres(const DoubleGateValues& v, const std::array<MemberCorners, 6>& m) {
  const double hA = v.outerHeight;
  const double hI = v.innerHeight;
  return {
      AtanDegrees(m[1].p2.y - m[1].p3.y, hA),
      AtanDegrees(m[2].p3.y - m[2].p2.y, hI),
      AtanDegrees(m[3].p3.y - m[3].p2.y, hI),
      AtanDegrees(m[5].p4.y - m[5].p1.y, hA),
  };
}

void BuildTopRail(const GateArch& arch, const ArcData& outer, const ArcData& inner, TopRail* rail) {
  rail->outer = outer;
  rail->inner = inner;
  const PointXY outerStart = arch.PointAt(outer, outer.start);
  const PointXY outerEnd = arch.PointAt(outer, outer.end);
  const PointXY innerStart = arch.PointAt(inner, inner.start);
  const PointXY innerEnd = arch.PointAt(inner, inner.end);
  // The outline runs outer start, outer end, inner end, inner start and back to outer start. The
  // two arc edges carry arc heights of opposite sign because they are travelled in opposite
  // directions.
  rail->vertices[0] = PolylineVertex{0.0, outerStart.x, outerStart.y};
  rail->vertices[1] = PolylineVertex{-ArcHeight(outer), outerEnd.x, outerEnd.y};
  rail->vertices[2] = PolylineVertex{0.0, innerEnd.x, innerEnd.y};
  rail->vertices[3] = PolylineVertex{ArcHeight(inner), innerStart.x, innerStart.y};
  rail->vertices[4] = PolylineVertex{0.0, outerStart.x, outerStart.y};
  // Outline and hatch both point at the rail's own vertices, so they describe this rail only where
  // it lies.
  rail->outline = PolylineData{};
  rail->outline.closed = 1;
  rail->outline.vertexCount = kOutlineVertices;
  rail->outline.vertices = rail->vertices;
  rail->hatch = HatchData{};
  // A solid hatch fills the rail outline.
  std::strcpy(rail->hatch.patternName, "_SOLID_");
  rail->hatch.pattern1 = 1.0;
  rail->hatch.pattern2 = 0.0;
  rail->hatch.vertexCount = kOutlineVertices;
  rail->hatch.vertices = rail->vertices;
}

std::vector<ArchedBar> BuildSegmentalArchBars(const DoubleGateValues& v, const GateArch& arch) {
  const double half = v.barThickness / 2.0;
  const double uo = v.overhangTop;
  // The bar's foot is lowered by the bottom overhang, and its top is raised by the top overhang.
  const double bottom = v.bottomHeight - v.overhangBottom;
  std::vector<ArchedBar> bars;
  for (double xc : BarAxes(v)) {
    const double leftTop = arch.InnerY(xc - half) + uo;
    const double rightTop = arch.InnerY(xc + half) + uo;
    ArchedBar built;
    built.bar = std::make_unique<CStab>();
    CStab& bar = *built.bar;
    bar.axis = LineData{xc, bottom, xc, arch.InnerY(xc) + uo};
    bar.firstEdge = LineData{xc + half, bottom, xc + half, rightTop};   // right edge
    bar.secondEdge = LineData{xc - half, bottom, xc - half, leftTop};   // left edge
    // Length runs from the foot to the higher top corner. The top slope comes from the difference
    // of the two corners over the bar's thickness.
    built.length = std::max(leftTop, rightTop) - bottom;
    built.topSlope = AtanDegrees(leftTop - rightTop, v.barThickness);
    bar.length = built.length;
    // With a top overhang the top edge is levelled before the outline is built.
    if (uo != 0.0) bar.LevelTopEdge();
    bar.BuildOutline();
    bars.push_back(std::move(built));
  }
  return bars;
}

// Swept bars end exactly on the inner curve, without overhangs, length or outline.
std::vector<std::unique_ptr<CStab>> BuildSweptArchBars(const DoubleGateValues& v, const GateArch& arch) {
  const double half = v.barThickness / 2.0;
  const double bottom = v.bottomHeight;
  std::vector<std::unique_ptr<CStab>> bars;
  for (double xc : BarAxes(v)) {
    auto bar = std::make_unique<CStab>();
    bar->axis = LineData{xc, bottom, xc, arch.InnerY(xc)};
    bar->firstEdge = LineData{xc + half, bottom, xc + half, arch.InnerY(xc + half)};
    bar->secondEdge = LineData{xc - half, bottom, xc - half, arch.InnerY(xc - half)};
    bars.push_back(std::move(bar));
  }
  return bars;
}

}  // namespace qv
