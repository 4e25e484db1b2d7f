// The balloon's preview while its centre is placed.
#include "bom/balloon_preview.h"

#include "bom/balloon_geometry.h"
#include "hostapi/host_functions.h"

// One radius, the reference record's r, sets both the leader end and the circle. The centre is
// read through the pointer on each call, so the preview follows what the host last wrote there.
int32_t DrawPositionssymbolPreview(void* data) {
  const auto* preview = static_cast<const BalloonPreview*>(data);
  const PointXY reference{preview->reference.cx, preview->reference.cy};
  const PointXY centre{preview->centre->cx, preview->centre->cy};
  const PointXY end = qv::bom::LeaderEnd(reference, centre, preview->reference.r);
  LineData line{reference.x, reference.y, end.x, end.y};
  HostDrawPreview(kTypeLine, &line, 0, kTypeLine);
  // Any choice other than 1 draws the leader alone.
  if (preview->circleChoice == 1) {
    CircleData circle{centre.x, centre.y, preview->reference.r};
    HostDrawPreview(kTypeCircle, &circle, 0, kTypeCircle);
  }
  return 0;
}
