// Bars, frame members and element references of the grid and gate generators.
#include "metal/part_model.h"

#include <array>
#include <cstddef>
#include <cstring>

IMPLEMENT_DYNAMIC(CStab, CObject)
IMPLEMENT_DYNAMIC(CRahmenprofile, CObject)
IMPLEMENT_DYNAMIC(CBaugruppenElemente, CObject)

namespace {

PolylineVertex Corner(double x, double y) { return PolylineVertex{0.0, x, y}; }

// The outline through four corners, the first again at the end, kept in `vertices`: a closed polyline and a solid
// hatch over the same vertices, everything else of both cleared.
void BuildClosedOutline(const std::array<PolylineVertex, 4>& corners, PolylineVertex* vertices,
                        PolylineData& outline, HatchData& hatch) {
  for (int i = 0; i < kOutlineVertices; ++i) vertices[i] = corners[static_cast<std::size_t>(i) % corners.size()];
  outline = PolylineData{};
  outline.closed = 1;
  outline.secondFlag = 0;
  outline.vertexCount = kOutlineVertices;
  outline.vertices = vertices;
  hatch = HatchData{};
  std::strcpy(hatch.patternName, "_SOLID_");
  hatch.pattern1 = 1.0;
  hatch.pattern2 = 0.0;
  hatch.vertexCount = kOutlineVertices;
  hatch.vertices = vertices;
}

}  // namespace

int CStab::BuildOutline() {
  const PolylineVertex s1 = Corner(firstEdge.x1, firstEdge.y1);
  const PolylineVertex s2 = Corner(firstEdge.x2, firstEdge.y2);
  const PolylineVertex s3 = Corner(secondEdge.x1, secondEdge.y1);
  const PolylineVertex s4 = Corner(secondEdge.x2, secondEdge.y2);
  upperEnd = LineData{s4.x, s4.y, s2.x, s2.y};
  lowerEnd = LineData{s3.x, s3.y, s1.x, s1.y};
  BuildClosedOutline({s3, s4, s2, s1}, outlineVertices, outline, hatch);
  return 0;
}

int CStab::LevelTopEdge() {
  firstEdge.y2 = secondEdge.y2;
  return 0;
}

int CRahmenprofile::BuildOutline() {
  const PolylineVertex p1 = Corner(outerEdge.x1, outerEdge.y1);
  const PolylineVertex p2 = Corner(outerEdge.x2, outerEdge.y2);
  const PolylineVertex p3 = Corner(innerEdge.x1, innerEdge.y1);
  const PolylineVertex p4 = Corner(innerEdge.x2, innerEdge.y2);
  BuildClosedOutline({p1, p2, p3, p4}, outlineVertices, outline, hatch);
  firstEndCut = LineData{p1.x, p1.y, p4.x, p4.y};
  secondEndCut = LineData{p2.x, p2.y, p3.x, p3.y};
  return 0;
}
