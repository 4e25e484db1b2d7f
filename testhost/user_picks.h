// What the scripted user picks in the drawing ("pick" steps) and the help requests ("help" steps) the host
// serves before an input.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "testhost/test_host.h"

namespace qv {

// The elements a pick step names: {"handle": n}, {"handles": [...]}, or a point [x, y] that picks the element
// nearest to it among those `eligible` accepts. Handles the drawing does not hold are left out. A step of
// another shape is a fault of the script (std::runtime_error).
std::vector<int32_t> PickedHandles(const nlohmann::json& step, const Drawing& drawing,
                                   const std::function<bool(const Element&)>& eligible);

// The point of a pick step given as [x, y], if it is one.
std::optional<PointXY> PickedPoint(const nlohmann::json& step);

// Before an input: each "help" step at the front of the script is taken and the registered help callback (code
// 64) is called with no data, as when the user asks for help while the host waits for input.
void ServeHelpRequests(TestHost& host);

// True when the element's type is in the type mask (-1: every type).
bool TypeInMask(int32_t mask, int16_t type);

}  // namespace qv
