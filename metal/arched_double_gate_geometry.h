// Geometry of the arched double gates (segmental arch, command 201; swept arch, command 202): the arch over both
// leaves or the sag between the outer stiles, the arcs A to D bounding the two top rails, the six members, the
// top rails' outlines and the bars ending under the inner arch. Values in, parts out; no host.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "hostapi/records.h"
#include "metal/double_gate_geometry.h"
#include "metal/double_gate_values.h"
#include "metal/part_model.h"

namespace qv {

// The outer arch of rise h over the span between the margins, and the inner arch lowered by the top rail's face,
// about one centre. For a negative rise the arch is a sag between the outer stiles: the radii are negative and
// the curves are the lower parts of the circles. A rise of 0 has no arch: the callers refuse it.
struct GateArch {
  bool sag = false;
  double centreX = 0.0;
  double centreY = 0.0;
  double radius = 0.0;       // r (negative for a sag)
  double innerRadius = 0.0;  // r - hO
  double theta = 0.0;        // included angle of the outer arch, radians
  double chord = 0.0;        // s, or for a sag c
  double xL = 0.0;           // sag: where the top rails end against the inner stiles
  double xR = 0.0;
  ArcData a{}, b{}, c{}, d{};  // outer and inner edge of the left (A, B) and right (C, D) top rail

  // Heights of the outer and inner curve above x. A point beyond a circle's reach has no height there; it then
  // lies at the centre's height.
  double OuterY(double x) const;
  double InnerY(double x) const;
  // The point of an arc at an angle: the centre plus |radius| in the angle's direction.
  PointXY PointAt(const ArcData& arc, double angle) const;
};
GateArch ComputeGateArch(const DoubleGateValues& v);

// The height of an arc over its chord, signed like its radius: rho (1 - cos((end - start) / 2)).
double ArcHeight(const ArcData& arc);

// The six members of the arched gates in their order: left bottom rail, left outer stile, left inner stile, right
// inner stile, right bottom rail, right outer stile. The swept-arch gate turns the right outer stile's corners:
// P3 = (X0 + B2, H), P4 = (X0 + B2, 0).
std::array<MemberCorners, 6> ArchedGateMemberCorners(const DoubleGateValues& v, const GateArch& arch, bool swept);

// Top mitre angles in degrees of the four stiles (left outer, left inner, right inner, right outer): the cut from
// the stile's outer top corner to its inner top corner, atan(dy / face width).
std::array<double, 4> StileTopMitres(const DoubleGateValues& v, const std::array<MemberCorners, 6>& corners);

// A top rail: its two arcs, and its closed outline of five vertices with a solid hatch over them. The outline and
// hatch point at the rail's own vertices: a rail must stay where it is.
struct TopRail {
  TopRail() = default;
  TopRail(const TopRail&) = delete;
  TopRail& operator=(const TopRail&) = delete;
  ArcData outer{};
  ArcData inner{};
  PolylineVertex vertices[kOutlineVertices]{};
  PolylineData outline{};
  HatchData hatch{};
};
void BuildTopRail(const GateArch& arch, const ArcData& outer, const ArcData& inner, TopRail* rail);

// A bar of the segmental-arch gate: its top following the inner arch raised by Uo, squared when Uo is not 0;
// its length from the bottom to the higher top corner before squaring; the slope of its top end in degrees.
struct ArchedBar {
  std::unique_ptr<CStab> bar;
  double length = 0.0;
  double topSlope = 0.0;  // atan((left top y - right top y) / t)
};
std::vector<ArchedBar> BuildSegmentalArchBars(const DoubleGateValues& v, const GateArch& arch);

// The bars of the swept-arch gate: axis and edges from the bottom rail (hU) up to the inner arch; no ends.
std::vector<std::unique_ptr<CStab>> BuildSweptArchBars(const DoubleGateValues& v, const GateArch& arch);

}  // namespace qv
