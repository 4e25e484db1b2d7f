// The mitre angle of two member faces in degrees.
#include "metal/mitre_angle.h"

#include "foundation/geometry.h"
#include "hostapi/math_errors.h"

namespace qv {

double AtanDegrees(double num, double den) {
  if (num == 0.0 && den == 0.0) return 0.0;
  return qv::Atan(num / den) * 180.0 / kPi;
}

}  // namespace qv
