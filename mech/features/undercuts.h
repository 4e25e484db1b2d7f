// Undercuts at a shaft shoulder: the relief grooves of DIN 509 (forms E and F) and the thread undercuts of DIN 76
// (forms A and B), their tables and their contours as the half-section above the shaft axis (origin at the
// shoulder on the surface, x along the shaft away from the shoulder, y outward; all lengths as given).
#pragma once

#include <optional>
#include <vector>

#include "hostapi/records.h"

// DIN 509: radius r, depth t1, width f and the extra shoulder depth g of form F.
struct ReliefGroove {
  double r = 0.0;
  double t1 = 0.0;
  double f = 0.0;
  double g = 0.0;
};
// The row of the shaft diameter d (mm) under normal or increased load.
ReliefGroove ReliefGrooveFor(double d, bool increasedLoad);

// DIN 76: radius r, depth t and the lengths of forms A and B.
struct ThreadUndercut {
  double r = 0.0;
  double t = 0.0;
  double lengthA = 0.0;
  double lengthB = 0.0;
};
// The row whose nominal diameter equals M; between two rows the smaller one, as M7 takes the row of M6. No row
// below the smallest nominal diameter (2) or beyond the largest (39).
std::optional<ThreadUndercut> ThreadUndercutFor(double nominal);

// One element of a contour: a line or an arc (radians), thin or of the contour's own attributes.
struct UndercutElement {
  bool isArc = false;
  bool thin = false;
  LineData line{};
  ArcData arc{};
};

enum class ReliefForm { kE, kF };
// The contour of DIN 509 for the shaft diameter d in the order drawn.
std::vector<UndercutElement> ReliefGrooveContour(ReliefForm form, double d, const ReliefGroove& groove);
// The contour of DIN 76 for the nominal diameter M, radius r, depth t and length l in the order drawn.
std::vector<UndercutElement> ThreadUndercutContour(double nominal, double r, double t, double length);
