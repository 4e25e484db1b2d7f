// Geometry of the three grids, free of dialogs and host: bar positions, frame corners and mitre angles of the
// straight grid, the segmental arch and the swept arch with the height of their inner edge, and the rise limit
// of the arched grid dialogs.
#pragma once

#include <optional>
#include <string>

#include "hostapi/records.h"
#include "metal/member_corners.h"

namespace qv {

// The sizes every grid is built from, in millimetres: outer length and height, bar thickness, the visible face
// of each frame member, how far the bars reach into the top and bottom member, and the bar count.
struct GridFrame {
  double L = 0.0;
  double H = 0.0;
  double t = 0.0;
  double hL = 0.0;
  double hR = 0.0;
  double hU = 0.0;
  double hO = 0.0;
  double Uo = 0.0;
  double Uu = 0.0;
  int n = 0;
};

// Axis to axis: the n bars leave n + 1 equal clear gaps between the side members.
double GridPitch(const GridFrame& f);
// Axis of bar i (0 = leftmost).
double BarAxisX(const GridFrame& f, int i);

enum class GridSide { kBottom, kTop, kLeft, kRight };

// Corners P1 to P4 of a straight grid's member.
MemberCorners StraightMemberCorners(const GridFrame& f, GridSide side);

// Mitre angles in degrees at the two ends of a straight grid's member. At each corner the two members' angles
// add up to 90 degrees, so their cuts meet: each is the arc tangent of the neighbour's face over its own.
struct MitreAngles {
  double first = 0.0;
  double second = 0.0;
};
MitreAngles StraightMitreAngles(const GridFrame& f, GridSide side);

// The segmental arch of the arched grid: rise h above H (a sag below H when negative, a straight top for 0).
// The outer arc spans the whole length for a rise, the inner faces of the side members for a sag; the inner
// arc lies hO inside it about the same centre. A negative radius is the lower part of its circle, run
// clockwise from start to end.
struct SegmentalArch {
  bool straight = false;  // rise 0: a straight top member, no arcs
  double chord = 0.0;
  double r = 0.0;
  double ri = 0.0;
  double xm = 0.0;
  double ym = 0.0;
  double thetaDeg = 0.0;  // included angle of the outer arc
  ArcData outer{};
  ArcData inner{};
  double H = 0.0;
  double hO = 0.0;
  double hL = 0.0;
  double hR = 0.0;
  double L = 0.0;
  // Height of the top member's inner edge at x.
  double InnerY(double x) const;
  // Where the side members' inner edges end.
  double LeftTop() const;
  double RightTop() const;
  // Length of the top member's outer edge.
  double TopLength() const;
};
SegmentalArch ComputeSegmentalArch(const GridFrame& f, double rise);

// The swept arch: straight for Lg at each end, a concave sweep, and a convex middle arch taking Lb percent of
// the curved span and of the rise. Radii R1 and R2 belong to the top member's mid-line.
struct SweptArch {
  // false when no swept arch results: no rise, straight parts that leave no curved span, a middle arch that
  // takes the whole span (no rise left for the sweeps) or one wider than its circle
  bool valid = false;
  double C = 0.0;  // curved span between the straight parts

  double R1 = 0.0;
  double R2 = 0.0;
  double xm = 0.0;
  double ym = 0.0;
  double w = 0.0;
  double phi = 0.0;  // radians
  ArcData middleOuter{}, middleInner{};
  ArcData leftOuter{}, leftInner{};
  ArcData rightOuter{}, rightInner{};
  double H = 0.0;
  double hO = 0.0;
  double x1 = 0.0, x2 = 0.0, x3 = 0.0, x4 = 0.0;  // straight end, middle arch, middle arch, straight start
  double Lg = 0.0;
  // Height of the top member's inner edge at x.
  double InnerY(double x) const;
  // Length of the top member: both straight parts and sweeps and the middle outer arc.
  double TopLength() const;
};
SweptArch ComputeSweptArch(const GridFrame& f, double rise, double Lg, double LbPercent);

// The rise an arched grid dialog shows for a rise h typed with the length L: at most half the length (as the
// field shows it with "%f"), and never 0, which becomes 0.1. Where the two rules undo each other (a length of
// 0, or a half length shown as 0.000000) the rise ends at 0.1. Empty when the rise stays as it is.
std::optional<double> LimitedRise(double h, double L);

}  // namespace qv
