// The drill patterns' layout: where the holes of a bolt circle, a matrix and a staggered matrix lie.
#include "patterns/dadodaridi/bohrbild_patterns.h"

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
// The radial centre line of a bolt-circle hole reaches this many thread diameters to either side of the hole.
constexpr double kRadialLineReach = 1.1;

void DeleteHoles(CBohrungsArray& holes) {
  for (INT_PTR i = 0; i < holes.GetSize(); ++i) delete holes[i];
  holes.RemoveAll();
}

CBohrungsdraufsicht* MatrixHole(double x, double y, const HoleSizes& sizes) {
  CBohrungsdraufsicht* hole = MakeHole(x, y, sizes);
  const double rs = sizes.countersink / 2;
  hole->centreMark = {x, y, rs / 2, rs / 10, 0.6 * rs, rs, 0.0, 0.0};
  return hole;
}

// Rows from the bottom; a shifted row (staggered matrix only) starts half a pitch in with one hole less.
void LayOutRows(CBohrungsArray& holes, int16_t across, double pitchAcross, int16_t rows, double pitchRows,
                const HoleSizes& sizes, bool staggered) {
  double y = 0.0;
  for (int i = 0; i < rows; ++i) {
    const bool shifted = staggered && i % 2 == 1;
    double x = shifted ? pitchAcross / 2 : 0.0;
    const int count = shifted ? across - 1 : across;
    for (int j = 0; j < count; ++j) {
      holes.Add(MatrixHole(x, y, sizes));
      x += pitchAcross;
    }
    y += pitchRows;
  }
}

}  // namespace

CBohrungsdraufsicht* MakeHole(double x, double y, const HoleSizes& sizes) {
  auto* hole = new CBohrungsdraufsicht;
  hole->drill = {x, y, sizes.drill / 2};
  hole->countersink = {x, y, sizes.countersink / 2};
  hole->chamfer = {x, y, sizes.chamfer / 2};
  hole->thread = {x, y, sizes.thread / 2, kThreadArcStart, kThreadArcEnd};
  return hole;
}

CBohrungsTeilkreis::CBohrungsTeilkreis() = default;

CBohrungsTeilkreis::~CBohrungsTeilkreis() { DeleteHoles(holes); }

int CBohrungsTeilkreis::Compute() {
  double a = startAngle;
  const double radius = diameter / 2;
  const double reach = kRadialLineReach * sizes.thread;
  for (int k = 0; k < count; ++k) {
    const double r = a * kPi / 180;
    const double c = std::cos(r), s = std::sin(r);
    CBohrungsdraufsicht* hole = MakeHole(c * radius, s * radius, sizes);
    hole->radialLine = {c * (radius - reach), s * (radius - reach), c * (radius + reach), s * (radius + reach)};
    holes.Add(hole);
    a += 360.0 / count;
  }
  return 0;
}

CBohrungsMatrix::~CBohrungsMatrix() { DeleteHoles(holes); }

int CBohrungsMatrix::Compute() {
  LayOutRows(holes, across, pitchAcross, rows, pitchRows, sizes, false);
  return 0;
}

CBohrungsMatrix2::~CBohrungsMatrix2() { DeleteHoles(holes); }

int CBohrungsMatrix2::Compute() {
  LayOutRows(holes, across, pitchAcross, rows, pitchRows, sizes, true);
  return 0;
}
