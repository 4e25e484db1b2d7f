// Element picks and help requests of the scripted user.
#include "testhost/user_picks.h"

#include <cmath>
#include <stdexcept>

#include "platform/event_log.h"
#include "platform/user_script.h"
#include "testhost/element_extent.h"

namespace qv {

using nlohmann::json;

std::optional<PointXY> PickedPoint(const json& step) {
  const json& pick = step["pick"];
  if (!pick.is_array() || pick.size() < 2 || !pick[0].is_number() || !pick[1].is_number()) return std::nullopt;
  return PointXY{pick[0].get<double>(), pick[1].get<double>()};
}

// Handles that are integers but not in the drawing are dropped without error, so the result may be
// empty even for a well-formed step; a non-integer handle throws and ends the whole step.
std::vector<int32_t> PickedHandles(const json& step, const Drawing& drawing,
                                   const std::function<bool(const Element&)>& eligible) {
  const json& pick = step["pick"];
  std::vector<int32_t> chosen;
  auto take = [&](const json& value) {
    if (!value.is_number_integer()) {
      throw std::runtime_error("script step " + step.dump() + ": a handle is an integer");
    }
    const int32_t handle = value.get<int32_t>();
    if (drawing.Find(handle) != nullptr) chosen.push_back(handle);
  };
  // "handle" is checked before "handles", so an object with both picks only the single handle; a
  // "handles" that is no array falls through to PickedPoint, which rejects any object, and so
  // throws.
  if (pick.is_object() && pick.contains("handle")) {
    take(pick["handle"]);
  } else if (pick.is_object() && pick.contains("handles") && pick["handles"].is_array()) {
    for (const json& h : pick["handles"]) take(h);
  } else if (const std::optional<PointXY> at = PickedPoint(step)) {
    double best = HUGE_VAL;
    int32_t nearest = 0;
    drawing.ForEach([&](const Element& e) {
      if (e.type == kTypeGroupHeader || e.type == kTypeGroupEnd || !eligible(e)) return;
      const double d = ElementDistance(e, Point2{at->x, at->y});
      // With `<=`, ties go to the element ForEach visits last; group header and end elements are
      // never candidates.
      if (d <= best) {
        best = d;
        nearest = e.handle;
      }
    });
    // A nearest of 0 means no element was eligible, so the result is empty; an element whose
    // handle is 0 could never be picked this way.
    if (nearest != 0) chosen.push_back(nearest);
  } else {
    throw std::runtime_error("script step " + step.dump() +
                             ": a pick is [x, y], {\"handle\": n} or {\"handles\": [...]}");
  }
  return chosen;
}

void ServeHelpRequests(TestHost& host) {
  // Each Take consumes one help step, so every help step at the front is served in turn; the
  // callback is looked up again for each one.
  while (UserScript::Instance().Take("help")) {
    const PluginCallback callback = host.HelpCallback();
    Events().Add("help", callback != nullptr ? "asked for help" : "asked for help, none registered");
    if (callback != nullptr) callback(nullptr);
  }
}

bool TypeInMask(int32_t mask, int16_t type) {
  if (mask == -1) return true;
  // Type n tests bit n: mask 10 (binary 1010) holds types 1 and 3, so type 2 gives (10 >> 2) & 1 =
  // 0. A type outside 0..31 never matches unless the mask is -1.
  return type >= 0 && type < 32 && ((static_cast<uint32_t>(mask) >> type) & 1u) != 0;
}

}  // namespace qv
