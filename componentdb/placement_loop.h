// The placement loop: the user places copies of a component's macro file until he places nothing, and every copy
// gets the component's information block in its group. The browser's OK and the basket's insertion run it.
#pragma once

#include <functional>
#include <string>

#include "componentdb/component_info.h"
#include "hostapi/records.h"

// The preview callback of the insertion: draws nothing, so the host shows its own feedback while the user places.
int32_t NoPreviewCallback(void* data);

// The information buffer of the insertion and of the read of the copy placed.
constexpr int16_t kPlacementInfoBytes = 32000;
// The placement flags of the first copy (scale given, with the bits 64 and 128 every insertion of this library
// sets), and of every copy after one whose placement the host knows (rotation given as well).
constexpr int32_t kPlaceScaled = 194;
constexpr int32_t kPlaceScaledRotated = 202;

// Places copies of the macro file, the first with firstScale; each next copy starts with nextScale(), negated
// after a mirrored copy, and with the rotation of the copy before. The values go into the blocks as they are.
void RunPlacementLoop(const std::string& macroFile, const ComponentInfo& values, double firstScale,
                      const std::function<double()>& nextScale);
