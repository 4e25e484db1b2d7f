// Position balloon geometry: the leader from the reference point to the circle, the number centred in the
// circle and the circle, as the element list of one "POSNUM.MAC" group. No host: the number's text record
// comes in laid out, and the caller inserts the list.
#pragma once

#include "hostapi/records.h"

namespace qv::bom {

// The balloon group's name, as the parts lists recognise balloons.
inline constexpr const char* kBalloonGroupName = "POSNUM.MAC";
// Placement flags of the balloon group: the geometry is taken as absolute.
constexpr int32_t kBalloonPlacementFlags = 218;
// Leader header bytes +66 and +67.
constexpr uint8_t kLeaderByte66 = 5;
constexpr uint8_t kLeaderByte67 = 1;

struct BalloonValues {
  PointXY reference{};         // P, where the leader starts
  PointXY centre{};            // C, the circle's centre
  double circleRadius = 5;     // R ("PosiKreisRadius")
  double referenceRadius = 5;  // r ("BezugsKreisRadius")
  int circleChoice = 1;        // "PosiKreis": 1 circle, 0 leader and number only, other: nothing inserted
  int footCircle = 1;          // "FussKreis": 0 the leader carries no reference circle, other: it does
  double textHeight = 5;       // H: the number sits 0.8 H below the centre
  AttributeSet lineAttributes{};
  AttributeSet textAttributes{};
};

// The end of the leader: the point of the circle of radius R about C nearest to P; for P = C, (Cx - R, Cy).
PointXY LeaderEnd(PointXY reference, PointXY centre, double circleRadius);

// The elements of one balloon. The entries point into this object, so it is neither copied nor moved.
struct BalloonElements {
  BalloonElements() = default;
  BalloonElements(const BalloonElements&) = delete;
  BalloonElements& operator=(const BalloonElements&) = delete;

  // The host's records are packed; each starts on an 8-byte boundary here, so its doubles are aligned.
  alignas(8) PolylineData leader{};
  alignas(8) PolylineVertex vertices[2]{};
  alignas(8) TextData number{};
  alignas(8) CircleData circle{};
  alignas(8) AttributeSet lineAttributes{};
  alignas(8) AttributeSet textAttributes{};
  alignas(8) ElementEntry entries[3]{};
  // How many entries are inserted: 3 with the circle, 2 without, 0 when "PosiKreis" is neither 0 nor 1.
  int count = 0;
  alignas(8) PlacementBlock placement{};
};

// Fills `out` from the values and the number's text record as the host laid it out (width at +104, the left
// edge's offset at +120): the record is copied, its text pointed at the copy's buffer, and placed at
// x = Cx + (+120 - width) / 2, y = Cy - 0.8 H.
void BuildBalloon(const BalloonValues& values, const TextData& laidOutNumber, BalloonElements* out);

}  // namespace qv::bom
