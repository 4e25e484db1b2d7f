// CBohrungsdraufsicht: the top view of one hole with every element it can be drawn with. Each part has the
// layout of the host's element data of its type, so an element entry points straight at it.
#pragma once

#include "hostapi/records.h"
#include "platform/object.h"

// The thread arc runs counter-clockwise from 157.5° to 112.5°: open between 112.5° and 157.5°.
constexpr double kThreadArcStart = 2.748893571891069;
constexpr double kThreadArcEnd = 1.9634954084936207;

// The centre mark of a matrix hole (element type 24): centre, then the sizes r/2, r/10, 0.6 r, r of the mark's
// radius r, then two zeros.
struct CentreMarkData {
  double x, y;
  double halfSize, tenthSize, crossSize, size;
  double unused6, unused7;
};

class CBohrungsdraufsicht : public CObject {
  DECLARE_DYNAMIC_INLINE(CBohrungsdraufsicht, CObject)

 public:
  CircleData drill{};        // type 4
  CircleData countersink{};  // type 4
  CircleData chamfer{};      // type 4
  ArcData thread{};          // type 5
  LineData radialLine{};     // type 3, the bolt circle's centre line through the hole
  CentreMarkData centreMark{};  // type 24, the matrices' centre mark
};

// The diameters a pattern draws its holes with.
struct HoleSizes {
  double drill = 0.0;
  double chamfer = 0.0;
  double countersink = 0.0;
  double thread = 0.0;
};

// A hole at (x, y) with its drill, countersink and chamfer circles and its thread arc, all filled whether or not
// they will be drawn. The caller owns it.
CBohrungsdraufsicht* MakeHole(double x, double y, const HoleSizes& sizes);
