// Host codes of picks and selections the user makes in the drawing, the 3D point input, the help callback, and
// the calls the host only records (highlighting, zoom, the scratch block of a symbol placement).
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "hostapi/host_codes.h"
#include "platform/event_log.h"
#include "platform/user_script.h"
#include "testhost/element_records.h"
#include "testhost/host_codes.h"
#include "testhost/quoted_text.h"
#include "testhost/user_picks.h"

namespace qv {
namespace {

using nlohmann::json;

// Takes the next "pick" step from the user script. An empty result is what every caller treats as
// the user cancelling.
std::optional<json> TakePick() { return UserScript::Instance().Take("pick"); }

// The outermost group header around an element (the element itself when it is a top-level header), 0 when it
// lies in no group.
int32_t OutermostGroup(const Drawing& drawing, int32_t handle) {
  const Element* element = drawing.Find(handle);
  int32_t group = element != nullptr && element->type == kTypeGroupHeader ? handle : 0;
  // Walks parent links up to the top, so a nested element yields its outermost header. Example:
  // element 9 with parent 5, whose parent is 2 with parent 0, gives 2. If a parent cannot be
  // found, the walk stops and that parent's handle is returned. A top-level non-header element
  // gives 0.
  while (element != nullptr && element->parent != 0) {
    group = element->parent;
    element = drawing.Find(element->parent);
  }
  return group;
}

std::string HandlesText(const int32_t* handles, int32_t count) {
  std::string text;
  // Joins the handles with commas, so {4, 7} gives "4,7". A null array or a count of 0 or less
  // gives an empty text.
  for (int32_t i = 0; handles != nullptr && i < count; ++i) text += (i ? "," : "") + std::to_string(handles[i]);
  return text;
}

}  // namespace

// The unnamed reads consume arguments this code does not use. They keep every later read on its
// own argument, so removing one would shift the point, record, info and size reads.
int32_t HostCodes::PickElement(TestHost& host, ArgReader& args) {
  const int32_t mask = args.I32();
  args.I32();
  auto* point = args.Ptr<PointXY>();
  args.I32();
  args.I32();
  auto* record = args.Ptr<ElementRecord>();
  char* info = args.Ptr<char>();
  const int16_t infoSize = args.I16();
  Record(host, kCodePickElement, "mask=" + std::to_string(mask));
  ServeHelpRequests(host);
  const std::optional<json> step = TakePick();
  if (!step) {
    Events().Add("pick", "cancelled");
    return 0;
  }
  // Only elements whose type is in the caller's mask are candidates, and the first handle returned
  // is the one picked.
  const std::vector<int32_t> picked = PickedHandles(*step, host.drawing(), [&](const Element& e) {
    return TypeInMask(mask, e.type);
  });
  Element* element = picked.empty() ? nullptr : host.drawing().Find(picked.front());
  if (element == nullptr) {
    Events().Add("pick", "nothing");
    return 0;
  }
  // The point is written only when the step carries one and the caller passed a buffer. The record
  // is filled independently of it.
  if (const std::optional<PointXY> at = PickedPoint(*step); at && point != nullptr) *point = *at;
  if (record != nullptr) FillRecord(*element, record, info, infoSize);
  Events().Add("pick", "element " + std::to_string(element->handle));
  return 1;
}

int32_t HostCodes::PickMacro(TestHost& host, ArgReader& args) {
  auto* point = args.Ptr<PointXY>();
  auto* record = args.Ptr<ElementRecord>();
  char* info = args.Ptr<char>();
  const int16_t infoSize = args.I16();
  Record(host, kCodePickMacro, "");
  ServeHelpRequests(host);
  const std::optional<json> step = TakePick();
  if (!step) {
    Events().Add("pick", "cancelled");
    return 0;
  }
  // A point picks the nearest element that lies in a group; a handle of a group header names that group.
  const Drawing& drawing = host.drawing();
  const std::vector<int32_t> picked =
      PickedHandles(*step, drawing, [](const Element& e) { return e.parent != 0; });
  int32_t group = 0;
  if (!picked.empty()) {
    const Element* element = drawing.Find(picked.front());
    // A picked group header names itself, even when it is nested in another group. Any other
    // element resolves to its outermost group.
    group = element->type == kTypeGroupHeader ? element->handle : OutermostGroup(drawing, element->handle);
  }
  // Group 0, or a header that can no longer be found, ends the pick as "no group" and returns 0.
  Element* header = group != 0 ? host.drawing().Find(group) : nullptr;
  if (header == nullptr) {
    Events().Add("pick", "no group");
    return 0;
  }
  if (const std::optional<PointXY> at = PickedPoint(*step); at && point != nullptr) *point = *at;
  if (record != nullptr) FillRecord(*header, record, info, infoSize);
  Events().Add("pick", "group " + std::to_string(group) + " " + header->text);
  return 1;
}

int32_t HostCodes::SelectElementsEx(TestHost& host, ArgReader& args) {
  return Select(host, kCodeSelectElementsEx, args);
}

int32_t HostCodes::SelectElements(TestHost& host, ArgReader& args) { return Select(host, kCodeSelectElements, args); }

// Both selection codes share this body and differ only in the code they record. The side block
// pointer is read only to keep later arguments in place.
int32_t HostCodes::Select(TestHost& host, int32_t code, ArgReader& args) {
  auto callback = args.Ptr<int32_t(void*)>();
  auto* record = args.Ptr<ElementRecord>();
  char* info = args.Ptr<char>();
  args.Ptr<SideBlock>();
  const int16_t infoSize = args.I16();
  Record(host, code, "filter=" + std::to_string(host.selectionFilter_));
  ServeHelpRequests(host);
  const std::optional<json> step = TakePick();
  if (!step) {
    Events().Add("select", "ended");
    return 0;
  }
  // The filter is the one last stored by SetSelectionFilter, which defaults to whatever the host
  // started with.
  const int32_t filter = host.selectionFilter_;
  std::vector<int32_t> selected;
  for (int32_t handle : PickedHandles(*step, host.drawing(), [&](const Element& e) {
         return TypeInMask(filter, e.type);
       })) {
    const Element* element = host.drawing().Find(handle);
    // The type is checked again on each handle PickedHandles returns, so only elements matching
    // the filter are kept.
    if (element != nullptr && TypeInMask(filter, element->type)) selected.push_back(handle);
  }
  // The event counts the selection before any callback runs, so it still includes elements a
  // callback later deletes or never reaches.
  Events().Add("select", std::to_string(selected.size()) + " element(s)");
  for (int32_t handle : selected) {
    Element* element = host.drawing().Find(handle);  // an earlier callback may have deleted it
    if (element == nullptr || callback == nullptr || record == nullptr) continue;
    FillRecord(*element, record, info, infoSize);
    // One record buffer is refilled for each element and handed to the callback. A result whose
    // low 16 bits equal 2 stops the loop, but the code still returns 1.
    if (static_cast<int16_t>(callback(record)) == 2) break;
  }
  return 1;
}

int32_t HostCodes::SetSelectionFilter(TestHost& host, ArgReader& args) {
  const int32_t mask = args.I32();
  const int32_t second = args.I32();
  Record(host, kCodeSetSelectionFilter, "mask=" + std::to_string(mask) + " second=" + std::to_string(second));
  // Only the mask is kept for later selections; the second value is only recorded.
  host.selectionFilter_ = mask;
  return 0;
}

int32_t HostCodes::SetHelpCallback(TestHost& host, ArgReader& args) {
  auto callback = args.Ptr<int32_t(void*)>();
  Record(host, kCodeSetHelpCallback, callback != nullptr ? "callback" : "null");
  // A null pointer clears the stored callback.
  host.helpCallback_ = callback;
  return 0;
}

int32_t HostCodes::InvokeCallback(TestHost& host, ArgReader& args) {
  auto callback = args.Ptr<int32_t(void*)>();
  void* data = args.Ptr<void>();
  Record(host, kCodeInvokeCallback, callback != nullptr ? "callback" : "null");
  // Returns the callback's own result, or 0 when no callback was given.
  return callback != nullptr ? callback(data) : 0;
}

int32_t HostCodes::InputPoint3D(TestHost& host, ArgReader& args) {
  auto* point = args.Ptr<PointXYZ>();
  const int16_t flag = args.I16();
  Record(host, kCodeInputPoint3D, "flag=" + std::to_string(flag));
  ServeHelpRequests(host);
  const std::optional<json> step = UserScript::Instance().Take("point");
  // A missing "point" step, or one whose point is null, counts as cancelled and returns 0.
  if (!step || (*step)["point"].is_null()) {
    Events().Add("point", "cancelled");
    return 0;
  }
  const json& value = (*step)["point"];
  // A missing third entry reads as 0.0, so [3, 4] gives (3, 4, 0). A present entry that is not a
  // number throws.
  auto number = [&](std::size_t i) {
    if (i >= value.size()) return 0.0;
    if (!value[i].is_number()) throw std::runtime_error("script step " + step->dump() + ": a point is [x, y, z]");
    return value[i].get<double>();
  };
  // The shape is checked before any entry is read: anything that is not an array of at least two
  // entries throws.
  if (!value.is_array() || value.size() < 2) {
    throw std::runtime_error("script step " + step->dump() + ": a point is [x, y, z]");
  }
  const PointXYZ at{number(0), number(1), number(2)};
  if (point != nullptr) *point = at;
  Events().Add("point", FormatNumber(at.x) + ", " + FormatNumber(at.y) + ", " + FormatNumber(at.z));
  return 1;
}

int32_t HostCodes::ShowElements(TestHost& host, ArgReader& args) {
  const int32_t* handles = args.Ptr<const int32_t>();
  const int16_t count = args.I16();
  // Only records the handles and changes nothing. The count is 16 bits wide.
  Record(host, kCodeShowElements, "handles=" + HandlesText(handles, count));
  return 0;
}

int32_t HostCodes::ZoomToBox(TestHost& host, ArgReader& args) {
  const ExtentBox* box = args.Ptr<const ExtentBox>();
  // Only records the box corners; nothing in the drawing changes.
  Record(host, kCodeZoomToBox,
         box == nullptr ? std::string("box=null")
                        : "x1=" + FormatNumber(box->x1) + " y1=" + FormatNumber(box->y1) +
                              " x2=" + FormatNumber(box->x2) + " y2=" + FormatNumber(box->y2));
  return 0;
}

int32_t HostCodes::PrepareSymbolPlacement(TestHost& host, ArgReader& args) {
  const void* block = args.Ptr<const void>();
  // Only records whether a block was passed.
  Record(host, kCodePrepareSymbolPlacement, block != nullptr ? "block" : "null");
  return 0;
}

}  // namespace qv
