// Position balloon geometry: leader, number and circle of one balloon.
#include "bom/balloon_geometry.h"

#include <cmath>
#include <cstring>

namespace qv::bom {

// The angle points from P towards C, and stepping back R along it from C lands on the circle point
// facing P. For P = (0, 0), C = (10, 0) and R = 5, the angle is 0 and the end is (5, 0).
PointXY LeaderEnd(PointXY reference, PointXY centre, double circleRadius) {
  const double angle = std::atan2(centre.y - reference.y, centre.x - reference.x);
  return {centre.x - circleRadius * std::cos(angle), centre.y - circleRadius * std::sin(angle)};
}

void BuildBalloon(const BalloonValues& values, const TextData& laidOutNumber, BalloonElements* out) {
  const PointXY end = LeaderEnd(values.reference, values.centre, values.circleRadius);

  out->leader = PolylineData{};
  // The leader carries the reference radius only when "FussKreis" is nonzero; otherwise it gets 0.
  out->leader.property56 = values.footCircle != 0 ? values.referenceRadius : 0.0;
  out->leader.property66 = kLeaderByte66;
  out->leader.property67 = kLeaderByte67;
  out->vertices[0] = {0.0, values.reference.x, values.reference.y};
  out->vertices[1] = {0.0, end.x, end.y};
  out->leader.vertexCount = 2;
  out->leader.vertices = out->vertices;

  // The byte copy also copies the text pointer, which still refers to laidOutNumber's buffer, so
  // the next line points it at the copy's own buffer.
  std::memcpy(static_cast<void*>(&out->number), &laidOutNumber, sizeof(TextData));
  out->number.text = out->number.buffer;
  // Example: Cx = 100, +120 = 2 and width = 10 give x = 100 + (2 - 10) * 0.5 = 96.
  out->number.x = values.centre.x + (laidOutNumber.layout120 - laidOutNumber.width) * 0.5;
  // With H = 5 the number sits 4 below the centre.
  out->number.y = values.centre.y - 0.8 * values.textHeight;

  out->circle = {values.centre.x, values.centre.y, values.circleRadius};
  out->lineAttributes = values.lineAttributes;
  out->textAttributes = values.textAttributes;
  // Only the copies are cleared; the caller's values keep their handleOrMask.
  out->lineAttributes.handleOrMask = 0;
  out->textAttributes.handleOrMask = 0;

  // The circle is the last entry, so a count of 2 drops only the circle and keeps the leader and
  // the number.
  out->entries[0] = {&out->lineAttributes, &out->leader, 0, kTypePolyline};
  out->entries[1] = {&out->textAttributes, &out->number, 0, kTypeTextLine};
  out->entries[2] = {&out->lineAttributes, &out->circle, 0, kTypeCircle};
  // Example: choice 1 gives 3 entries, 0 gives 2, and 2 or -1 give 0.
  out->count = values.circleChoice == 1 ? 3 : values.circleChoice == 0 ? 2 : 0;

  // The block is reset first, so nothing from an earlier use of `out` remains in it.
  out->placement = PlacementBlock{};
  out->placement.scale = 1.0;
  out->placement.flags = kBalloonPlacementFlags;
}

}  // namespace qv::bom
