// The preview of a balloon while the user places its centre: the leader from the reference point to the circle,
// and the circle where the balloon has one. Shared by both libraries that place balloons.
#pragma once

#include "hostapi/records.h"

// The preview's record: the reference record {Px, Py, R} first, then the centre the host writes the cursor into
// and whether the circle is drawn.
struct BalloonPreview {
  CircleData reference;
  const CircleData* centre;
  int circleChoice;
};

// The centre input's preview callback: `data` is a BalloonPreview.
int32_t DrawPositionssymbolPreview(void* data);
