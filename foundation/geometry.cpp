// Plane geometry of the generators: angles, distances, arches from chord and rise, arcs through points, fillets.
#include "foundation/geometry.h"

#include <cmath>

#include "hostapi/host_functions.h"
#include "hostapi/math_errors.h"

namespace {

constexpr double kHalfPi = 1.5707963267948966;
constexpr double kThreeHalvesPi = 4.71238898038469;

// Below this distance from a straight reversal the fillet has no arc.
constexpr double kReversalTolerance = 1e-6;

// Draw mode of the rubber line: a temporary element that the next preview erases.
constexpr int16_t kPreviewDrawMode = 3072;

}  // namespace

double DegToRad(double degrees) { return degrees * kPi / 180.0; }

double PointDistance(const PointXY* p, const PointXY* q) {
  const double dx = p->x - q->x;
  const double dy = p->y - q->y;
  return qv::Sqrt(dx * dx + dy * dy);
}

double LineLength(const LineData* line) {
  const double dx = line->x1 - line->x2;
  const double dy = line->y1 - line->y2;
  return qv::Sqrt(dx * dx + dy * dy);
}

double LineAngle(const LineData* line) { return qv::Atan2(line->y2 - line->y1, line->x2 - line->x1); }

double AngleBetweenLines(const LineData* a, const LineData* b) {
  const double ux = a->x2 - a->x1;
  const double uy = a->y2 - a->y1;
  const double vx = b->x2 - b->x1;
  const double vy = b->y2 - b->y1;
  const double lengths = qv::Sqrt(ux * ux + uy * uy) * qv::Sqrt(vx * vx + vy * vy);
  return qv::Acos((ux * vx + uy * vy) / lengths);
}

int ProjectLine(const LineData* a, const LineData* b, double* dx, double* dy, double* dz) {
  const double ux = a->x1 - a->x2;
  const double uy = a->y1 - a->y2;
  const double vx = b->x1 - b->x2;
  const double vy = b->y1 - b->y2;
  const double t = (ux * vx + uy * vy) / (ux * ux + uy * uy);
  *dx = t * ux;
  *dy = t * uy;
  *dz = 0.0;
  return 0;
}

// The angles are subtracted as they stand: an arc from 350 to 10 degrees measures 340 degrees.
double ArcLength(ArcData arc) { return std::fabs((arc.start - arc.end) * arc.r); }

double RiseFromRadiusAndAngle(double radius, double angleDegrees) {
  return radius * (1.0 - qv::Cos(DegToRad(angleDegrees) / 2.0));
}

double AngleFromRadiusAndRise(double radius, double rise) {
  return 2.0 * qv::Acos(1.0 - rise / radius) * 180.0 / kPi;
}

double RadiusFromChordAndRise(double chord, double rise) {
  if (rise == 0.0) return 0.0;  // a flat arch is a straight line, not an arc
  return rise / 2.0 + chord * chord / (8.0 * rise);
}

int ArcThroughPoints(const PointXY* p1, const PointXY* p2, double rise, ArcData* out) {
  const double chord = PointDistance(p1, p2);
  const double radius = RadiusFromChordAndRise(chord, rise);
  const double mx = (p1->x + p2->x) / 2.0;
  const double my = (p1->y + p2->y) / 2.0;
  const double dx = p1->x - p2->x;
  const double dy = p1->y - p2->y;
  // (dx, dy, 0) x (0, 0, 10): the normal to the left of p1 -> p2.
  double nx = dy * 10.0;
  double ny = -dx * 10.0;
  const double nLength = qv::Sqrt(nx * nx + ny * ny);
  nx /= nLength;
  ny /= nLength;
  const double cx = mx + nx * (radius - rise);
  const double cy = my + ny * (radius - rise);
  const LineData toStart{cx, cy, p1->x, p1->y};
  const LineData toEnd{cx, cy, p2->x, p2->y};
  *out = ArcData{cx, cy, radius, LineAngle(&toStart), LineAngle(&toEnd)};
  return 0;
}

int16_t FilletLines(LineData* first, LineData* second, ArcData* out, double radius) {
  out->r = radius;

  const double ux = first->x2 - first->x1;
  const double uy = first->y2 - first->y1;
  const double vx = second->x2 - second->x1;
  const double vy = second->y2 - second->y1;
  const double uLength = qv::Sqrt(ux * ux + uy * uy);
  const double vLength = qv::Sqrt(vx * vx + vy * vy);
  const double nz = ux * vy - uy * vx;
  // Collinear lines (a reversal, or going straight on) and lines without length have no corner to round:
  // the bisector has no direction, so the corner vertex stays as it is.
  if (uLength == 0.0 || vLength == 0.0 || nz == 0.0) return 0;
  const double sx = ux / uLength + vx / vLength;
  const double sy = uy / uLength + vy / vLength;
  // s x n with n = (0, 0, nz): the bisector, pointing from the fillet centre towards the corner.
  double bx = sy * nz;
  double by = -sx * nz;
  const double bLength = qv::Sqrt(bx * bx + by * by);

  const double alpha = AngleBetweenLines(first, second);
  if (!(bLength > 0.0) || !std::isfinite(bLength) || std::fabs(alpha - kPi) <= kReversalTolerance) return 0;
  bx /= bLength;
  by /= bLength;

  const double t = radius * qv::Tan(alpha / 2.0);
  const double h = qv::Sqrt(radius * radius + t * t);
  const double cornerX = first->x2;
  const double cornerY = first->y2;
  const double cx = cornerX - h * bx;
  const double cy = cornerY - h * by;

  if (nz <= 0.0) {
    out->start = LineAngle(second) + kHalfPi;
    out->end = LineAngle(first) + kHalfPi;
  } else {
    out->start = LineAngle(first) + kThreeHalvesPi;
    out->end = LineAngle(second) - kHalfPi;
  }
  out->cx = cx;
  out->cy = cy;

  const LineData cornerToCentre{cornerX, cornerY, cx, cy};
  double px = 0.0;
  double py = 0.0;
  double pz = 0.0;
  ProjectLine(first, &cornerToCentre, &px, &py, &pz);
  first->x2 -= px;
  first->y2 -= py;
  ProjectLine(second, &cornerToCentre, &px, &py, &pz);
  second->x1 -= px;
  second->y1 -= py;
  return 1;
}

int32_t DrawRubberLineCallback(void* data) {
  auto* line = static_cast<LineData*>(data);
  HostDrawPreview(kTypeLine, line, kPreviewDrawMode, kTypeLine);
  return 0;
}
