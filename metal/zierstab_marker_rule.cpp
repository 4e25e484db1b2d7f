// The marker rule of the decorative bars.
#include "metal/zierstab_marker_rule.h"

bool DecorativeBarMarkers::NextBarIsMarker() {
  if (!active_) return false;
  ++number_;
  ++counter_;
  // Example with Z1 3 and Z2 7: bar 3 marks and resets the counter, so bars 7 and 11 follow.
  const bool marker = number_ == first_ || (number_ > first_ && counter_ == next_ - first_);
  if (marker) counter_ = 0;
  return marker;
}

// A fresh rule is made per call and asked once for each bar from 1.
std::vector<int32_t> MarkerBars(int32_t first, int32_t next, int32_t barCount) {
  DecorativeBarMarkers markers(first, next);
  std::vector<int32_t> bars;
  for (int32_t bar = 1; bar <= barCount; ++bar) {
    if (markers.NextBarIsMarker()) bars.push_back(bar);
  }
  return bars;
}
