// Bars, frame members and element references of the grid and gate generators.
#include "metal/part_model.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CStab, CObject)
IMPLEMENT_DYNAMIC(CRahmenprofile, CObject)
IMPLEMENT_DYNAMIC(CBaugruppenElemente, CObject)

namespace {

PolylineVertex Corner(double x, double y) { return PolylineVertex{0.0, x, y}; }

// A closed polyline over the five outline vertices and a solid hatch bounded by the same vertices.
void BuildClosedOutline(PolylineVertex* vertices, PolylineData& outline, HatchData& hatch) {
  outline.closed = 1;
  outline.secondFlag = 0;
  outline.vertexCount = kOutlineVertices;
  outline.vertices = vertices;
  std::strcpy(hatch.patternName, "_SOLID_");
  hatch.pattern1 = 1.0;
  hatch.pattern2 = 0.0;
  hatch.vertexCount = kOutlineVertices;
  hatch.vertices = vertices;
}

}  // namespace

int CStab::BuildOutline() {
  hatch = HatchData{};
  for (auto& v : outlineVertices) v = PolylineVertex{};
  outline = PolylineData{};
  const PolylineVertex s1 = Corner(firstEdge.x1, firstEdge.y1);
  const PolylineVertex s2 = Corner(firstEdge.x2, firstEdge.y2);
  const PolylineVertex s3 = Corner(secondEdge.x1, secondEdge.y1);
  const PolylineVertex s4 = Corner(secondEdge.x2, secondEdge.y2);
  outlineVertices[0] = s3;
  outlineVertices[1] = s4;
  outlineVertices[2] = s2;
  outlineVertices[3] = s1;
  outlineVertices[4] = s3;
  upperEnd = LineData{s4.x, s4.y, s2.x, s2.y};
  lowerEnd = LineData{s3.x, s3.y, s1.x, s1.y};
  BuildClosedOutline(outlineVertices, outline, hatch);
  return 0;
}

int CStab::LevelTopEdge() {
  firstEdge.y2 = secondEdge.y2;
  return 0;
}

int CRahmenprofile::BuildOutline() {
  hatch = HatchData{};
  for (auto& v : outlineVertices) v = PolylineVertex{};
  outline = PolylineData{};
  const PolylineVertex p1 = Corner(outerEdge.x1, outerEdge.y1);
  const PolylineVertex p2 = Corner(outerEdge.x2, outerEdge.y2);
  const PolylineVertex p3 = Corner(innerEdge.x1, innerEdge.y1);
  const PolylineVertex p4 = Corner(innerEdge.x2, innerEdge.y2);
  outlineVertices[0] = p1;
  outlineVertices[1] = p2;
  outlineVertices[2] = p3;
  outlineVertices[3] = p4;
  outlineVertices[4] = p1;
  BuildClosedOutline(outlineVertices, outline, hatch);
  firstEndCut = LineData{p1.x, p1.y, p4.x, p4.y};
  secondEndCut = LineData{p2.x, p2.y, p3.x, p3.y};
  return 0;
}
