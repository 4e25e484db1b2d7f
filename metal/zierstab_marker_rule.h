// Which bars of a grid become decorative-bar markers ("??Hilfsstab"): the rule the three grid generators share.
//
// A grid generator with "Zierstab" 1 takes the rule from ReadDecorativeBars (metal/zierstab_placement.h) and asks
// NextBarIsMarker() once for each bar it emits, left to right.
#pragma once

#include <cstdint>
#include <vector>

// Bars count from 1. Bar Z1 ("Zierstab1") is a marker, and after it every (Z2 - Z1)-th bar ("Zierstab2"): a
// counter, 0 before the first bar, grows by one with each bar; a bar is a marker when its number is Z1, or when it
// lies beyond Z1 and the counter has reached Z2 - Z1; after a marker the counter starts again at 0. So Z2 not
// above Z1 marks bar Z1 alone, Z1 beyond the last bar marks none, and Z1 below 1 marks bars Z2 - Z1,
// 2 (Z2 - Z1), ...
class DecorativeBarMarkers {
 public:
  DecorativeBarMarkers() = default;  // marks nothing: a grid without decorative bars
  DecorativeBarMarkers(int32_t first, int32_t next) : first_(first), next_(next), active_(true) {}

  // The next bar, left to right: true when it is a marker.
  bool NextBarIsMarker();

 private:
  int32_t first_ = 0;
  int32_t next_ = 0;
  bool active_ = false;
  int32_t number_ = 0;
  int32_t counter_ = 0;
};

// The markers among bars 1..barCount.
std::vector<int32_t> MarkerBars(int32_t first, int32_t next, int32_t barCount);
