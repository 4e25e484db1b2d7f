// Host codes of the drawing itself: creating, changing, reading, walking and deleting elements, inserting
// groups and macro files, parameter blocks and the current attributes.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <new>
#include <nlohmann/json.hpp>
#include <optional>

#include "hostapi/host_codes.h"
#include "platform/codepage.h"
#include "platform/event_log.h"
#include "platform/user_script.h"
#include "testhost/element_records.h"
#include "testhost/element_types.h"
#include "testhost/host_codes.h"
#include "testhost/placement.h"
#include "testhost/quoted_text.h"

namespace qv {
namespace {

// The flags that let the user place the group: 2 and neither 16 nor 32, as the libraries use them (2, 10, 130,
// 138, 194, 202); the others (32, 34, 90, 152, 218, ...) take the block's point.
bool IsUserPlaced(int32_t flags) {
  switch (flags) {
    case 2:
    case 10:
    case 130:
    case 138:
    case 194:
    case 202:
      return true;
    default:
      return false;
  }
}

// A macro file placed with its scale given (194, 202) is placed again and again by its caller until the user places
// nothing: without a `point` step the user places nothing, so that no such loop runs on for want of input.
bool PlacesNothingWithoutStep(int32_t flags, bool macroFile) { return macroFile && (flags == 194 || flags == 202); }

// The user's own scale [sx, sy] and rotation of a `point` step, on top of the block's.
void TakeUsersScaleAndRotation(const nlohmann::json& step, Placement& placement) {
  if (step.contains("scale")) {
    const nlohmann::json& scale = step["scale"];
    if (!scale.is_array() || scale.size() != 2 || !scale[0].is_number() || !scale[1].is_number()) {
      throw std::runtime_error("script step " + step.dump() + ": a scale is [sx, sy]");
    }
    const double y = placement.scale * scale[1].get<double>();
    placement.scale *= scale[0].get<double>();
    if (y != placement.scale) placement.yScale = y;
  }
  if (step.contains("rotation")) {
    if (!step["rotation"].is_number()) {
      throw std::runtime_error("script step " + step.dump() + ": a rotation is a number");
    }
    placement.rotation += step["rotation"].get<double>();
  }
}

// Where an insertion lands: the block's point, or where the user points for the flags that let the user place
// the group, with the user's own scale and rotation on top of the block's (no answer: the origin, or nothing for a
// macro file with its scale given; a step {"point": null}: the user cancelled, no placement). A zero scale is
// taken as 1, so that nothing collapses to a point.
std::optional<Placement> PlacementOf(const PlacementBlock* block, bool macroFile) {
  Placement placement;
  if (block == nullptr) return placement;
  placement.scale = block->scale == 0.0 ? 1.0 : block->scale;
  placement.rotation = block->rotation;
  if (!IsUserPlaced(block->flags)) {
    placement.x = block->x;
    placement.y = block->y;
    return placement;
  }
  const std::optional<nlohmann::json> step = UserScript::Instance().Take("point");
  if (!step) {
    if (PlacesNothingWithoutStep(block->flags, macroFile)) {
      Events().Add("place", "no step: nothing placed");
      return std::nullopt;
    }
    Events().Add("place", "at the origin");
    return placement;
  }
  const nlohmann::json& point = (*step)["point"];
  if (point.is_null()) {
    Events().Add("place", "cancelled");
    return std::nullopt;
  }
  if (!point.is_array() || point.size() < 2 || !point[0].is_number() || !point[1].is_number()) {
    throw std::runtime_error("script step " + step->dump() + ": a point is [x, y]");
  }
  placement.x = point[0].get<double>();
  placement.y = point[1].get<double>();
  TakeUsersScaleAndRotation(*step, placement);
  Events().Add("place", FormatNumber(placement.x) + ", " + FormatNumber(placement.y));
  return placement;
}

// The side block of an element: for a placed group the 4 x 4 matrix of its placement, row by row, that maps the
// group's own coordinates (x, y, z, 1) to the drawing's: sx cos r, -sy sin r, 0, x / sx sin r, sy cos r, 0, y /
// 0, 0, 1, 0 / 0, 0, 0, 1. Every other element has the identity.
SideBlock PlacementMatrix(const Element& element) {
  SideBlock side = IdentitySideBlock();
  if (element.type != kTypeGroupHeader || !element.placement) return side;
  const Placement& p = *element.placement;
  const double c = std::cos(p.rotation), s = std::sin(p.rotation);
  side.matrix[0] = p.scale * c;
  side.matrix[1] = -p.ScaleY() * s;
  side.matrix[3] = p.x;
  side.matrix[4] = p.scale * s;
  side.matrix[5] = p.ScaleY() * c;
  side.matrix[7] = p.y;
  return side;
}

std::string PlacementText(const PlacementBlock* block) {
  if (block == nullptr) return " placement=none";
  return " flags=" + std::to_string(block->flags) + " scale=" + FormatNumber(block->scale) +
         " rotation=" + FormatNumber(block->rotation) + " x=" + FormatNumber(block->x) + " y=" + FormatNumber(block->y);
}

// The side block a library hands beside a new element: its 16 doubles, shown by the byte offsets and values of
// those that are not 0 ("side=0:1,40:1,80:1,120:1").
std::string SideBlockText(const SideBlock* side) {
  if (side == nullptr) return {};
  std::string text;
  for (std::size_t i = 0; i < std::size(side->matrix); ++i) {
    const std::size_t offset = i * sizeof(double);
    const double value = side->matrix[i];
    if (value == 0.0) continue;
    text += (text.empty() ? "" : ",") + std::to_string(offset) + ":" + FormatNumber(value);
  }
  return " side=" + (text.empty() ? std::string("0") : text);
}

bool Delivered(int32_t mask, int16_t type) {
  // Group headers and ends reach every walk: callers count the nesting by them and find groups by name.
  if (type == kTypeGroupHeader || type == kTypeGroupEnd) return true;
  if (mask == -1) return true;
  return type >= 0 && type < 32 && ((static_cast<uint32_t>(mask) >> type) & 1u) != 0;
}

// The newest elements of a type, at most `count`, newest first: by handle, as handles are given in the order of
// creation, except that the header of the macro file inserted last ranks as the newest element of its insertion.
// Taken from the newest handle down until enough are found, so that asking for the form just inserted does not go
// through the drawing.
std::vector<int32_t> NewestOfType(TestHost& host, int16_t type, int32_t count) {
  const Drawing& drawing = host.drawing();
  const int32_t macroHeader = host.LastMacroHeader();
  const Element* macro = drawing.Find(macroHeader);
  bool macroTaken = macro == nullptr || macro->type != type;
  std::vector<int32_t> found;
  const auto wanted = static_cast<std::size_t>(count);
  const std::set<int32_t>& handles = drawing.HandlesAscending();
  for (auto it = handles.rbegin(); it != handles.rend() && found.size() < wanted; ++it) {
    if (!macroTaken && host.LastMacroNewest() >= *it) {
      found.push_back(macroHeader);
      macroTaken = true;
      if (found.size() == wanted) break;
    }
    if (*it == macroHeader) continue;
    if (drawing.Find(*it)->type == type) found.push_back(*it);
  }
  if (!macroTaken && found.size() < wanted) found.push_back(macroHeader);
  return found;
}

// The entries of code 47 into the new group. Nested 16 ... 33 entries open and close sub-groups; an end without
// an open sub-group is passed over and sub-groups left open end with the list.
void InsertEntries(Drawing& drawing, int32_t group, const ElementEntry* entries, int32_t count,
                   const Placement& placement) {
  std::vector<int32_t> open = {group};
  for (int32_t i = 0; entries != nullptr && i < count; ++i) {
    const ElementEntry& entry = entries[i];
    const AttributeSet attributes = entry.attributes != nullptr ? *entry.attributes : drawing.current;
    if (entry.type == kTypeGroupEnd) {
      if (open.size() > 1) {
        if (Element* header = drawing.Find(open.back())) {
          if (Element* subEnd = drawing.Find(header->groupEnd)) subEnd->attributes = attributes;
        }
        open.pop_back();
      }
      continue;
    }
    Element element;
    element.type = entry.type;
    element.attributes = attributes;
    TakeLibraryData(element, entry.data);
    if (entry.type == kTypeGroupHeader) {
      Element subEnd;
      subEnd.attributes = attributes;
      open.push_back(drawing.AddGroup(std::move(element), std::move(subEnd), open.back()));
      continue;
    }
    PlaceElement(element, placement);
    drawing.Add(std::move(element), open.back());
  }
}

}  // namespace

void HostCodes::Walk(TestHost& host, int32_t mask, int32_t start, PluginCallback callback, ElementRecord* record,
                     char* info, int infoSize) {
  if (callback == nullptr || record == nullptr) return;
  // Over the order as it stood: the callback may insert, change and delete; what it deleted is passed over.
  const Drawing::Order order = host.drawing().OrderFrom(start);
  for (std::size_t i = order.first; i < order.handles->size(); ++i) {
    const int32_t handle = (*order.handles)[i];
    Element* element = host.drawing().Find(handle);
    if (element == nullptr || !Delivered(mask, element->type)) continue;
    FillRecord(*element, record, info, infoSize);
    if (static_cast<int16_t>(callback(record)) == 2) break;
  }
}

int32_t HostCodes::CreateElement(TestHost& host, ArgReader& args) {
  const int16_t type = args.I16();
  const AttributeSet* attributes = args.Ptr<const AttributeSet>();
  const void* data = args.Ptr<const void>();
  args.Ptr<void>();
  const SideBlock* side = args.Ptr<const SideBlock>();
  const int32_t group = args.I32();
  Record(host, kCodeCreateElement,
         "type=" + std::to_string(type) + " group=" + std::to_string(group) + SideBlockText(side));
  if (type == kTypeGroupHeader || type == kTypeGroupEnd || type <= 0) return 0;
  const int32_t last = host.drawing().LastHandle();
  int32_t handle = 0;
  try {
    Element element;
    element.type = type;
    element.attributes = attributes != nullptr ? *attributes : host.drawing().current;
    TakeLibraryData(element, data);
    handle = host.drawing().Add(std::move(element), group);
    CreatedHandles(host).push_back(handle);
  } catch (const std::bad_alloc&) {
    if (handle != 0) host.drawing().Erase(handle);
    host.drawing().ReleaseHandlesAbove(last);
    host.CannotInsert(TypeName(type));
    return 0;
  }
  return handle;
}

int32_t HostCodes::AddPolylineVertex(TestHost& host, ArgReader& args) {
  auto* polyline = args.Ptr<PolylineData>();
  const double* segment = args.Ptr<double>();
  const double x = args.F64();
  const double y = args.F64();
  Record(host, kCodeAddPolylineVertex,
         "x=" + FormatNumber(x) + " y=" + FormatNumber(y) +
             (segment ? " segment=" + FormatNumber(*segment) : std::string()));
  if (polyline == nullptr || polyline->vertices == nullptr) return 0;
  // The vertex storage behind a polyline of the suite holds kMaxPolylineVertices: never write past it.
  if (polyline->vertexCount < 0 || polyline->vertexCount >= kMaxPolylineVertices) return 0;
  polyline->vertices[polyline->vertexCount] = {segment != nullptr ? *segment : 0.0, x, y};
  ++polyline->vertexCount;
  return polyline->vertexCount;
}

int32_t HostCodes::UpdateElement(TestHost& host, ArgReader& args) {
  const ElementRecord* record = args.Ptr<const ElementRecord>();
  args.Ptr<SideBlock>();
  if (record == nullptr) {
    Record(host, kCodeUpdateElement, "record=null");
    return 0;
  }
  const int32_t handle = record->head.handle;
  Record(host, kCodeUpdateElement, "handle=" + std::to_string(handle) + " type=" + std::to_string(record->head.type));
  Element* element = host.drawing().Find(handle);
  if (element == nullptr) return 0;
  if (record->head.type == -1) {
    host.drawing().Erase(handle);
    return handle;
  }
  Element updated = *element;
  updated.attributes = record->head.attributes;
  if (element->type == kTypeGroupHeader) {
    const auto& header = record->As<MacroHeaderData>();
    if (header.name != nullptr) updated.text = std::string(header.name, strnlen(header.name, kMaxTextChars));
    updated.info = ReadInfoEntries(header.infoText, header.infoCount);
  } else if (element->type != kTypeGroupEnd) {
    // A record read from the host points at the host's own vertices: it can hold no more than they are.
    ElementRecord copy;
    std::memcpy(&copy, record, sizeof copy);
    if (element->type == kTypePolyline && copy.As<PolylineData>().vertices == element->vertices.data()) {
      auto& polyline = copy.As<PolylineData>();
      polyline.vertexCount = static_cast<int16_t>(
          std::min<std::size_t>(std::max<int16_t>(polyline.vertexCount, 0), element->vertices.size()));
    }
    if (element->type == kTypeHatch && copy.As<HatchData>().vertices == element->vertices.data()) {
      auto& hatch = copy.As<HatchData>();
      hatch.vertexCount = static_cast<int16_t>(
          std::min<std::size_t>(std::max<int16_t>(hatch.vertexCount, 0), element->vertices.size()));
    }
    TakeLibraryData(updated, copy.data);
  }
  *element = std::move(updated);
  return handle;
}

int32_t HostCodes::ForEachElement(TestHost& host, ArgReader& args) {
  const int32_t mask = args.I32();
  args.I32();
  auto callback = args.Ptr<int32_t(void*)>();
  auto* record = args.Ptr<ElementRecord>();
  char* info = args.Ptr<char>();
  args.Ptr<SideBlock>();
  const int16_t infoSize = args.I16();
  Record(host, kCodeForEachElement, "mask=" + std::to_string(mask));
  Walk(host, mask, 0, callback, record, info, infoSize);
  return 0;
}

int32_t HostCodes::ForEachElementFrom(TestHost& host, ArgReader& args) {
  const int32_t mask = args.I32();
  args.I32();
  const int32_t start = args.I32();
  auto callback = args.Ptr<int32_t(void*)>();
  auto* record = args.Ptr<ElementRecord>();
  char* info = args.Ptr<char>();
  args.I32();
  const int16_t infoSize = args.I16();
  Record(host, kCodeForEachElementFrom, "mask=" + std::to_string(mask) + " start=" + std::to_string(start));
  Walk(host, mask, start, callback, record, info, infoSize);
  return 0;
}

int32_t HostCodes::InsertMacroFile(TestHost& host, ArgReader& args) {
  const char* path = args.Ptr<const char>();
  auto callback = args.Ptr<int32_t(void*)>();
  auto* record = args.Ptr<ElementRecord>();
  char* info = args.Ptr<char>();
  args.Ptr<SideBlock>();
  const int16_t infoSize = args.I16();
  const PlacementBlock* block = args.Ptr<const PlacementBlock>();
  const int32_t group = args.I32();
  Record(host, kCodeInsertMacroFile,
         std::string("file=") + (path ? path : "") + PlacementText(block) + " group=" + std::to_string(group));
  if (path == nullptr) return 0;
  const std::optional<Placement> placed = PlacementOf(block, true);
  if (!placed) return 0;
  const Placement& placement = *placed;
  const int32_t header = host.Insert(path, placement, group);
  if (header == 0) return 0;
  if (callback != nullptr && record != nullptr) {
    const Element* inserted = host.drawing().Find(header);
    const int32_t end = inserted != nullptr ? inserted->groupEnd : 0;
    const Drawing::Order order = host.drawing().OrderFrom(header);
    for (std::size_t i = order.first; i < order.handles->size(); ++i) {
      const int32_t handle = (*order.handles)[i];
      Element* element = host.drawing().Find(handle);
      if (element == nullptr) continue;
      FillRecord(*element, record, info, infoSize);
      if (static_cast<int16_t>(callback(record)) == 2 || handle == end) break;
    }
  }
  return 1;
}

int32_t HostCodes::DeleteElement(TestHost& host, ArgReader& args) {
  const int32_t handle = args.I32();
  Record(host, kCodeDeleteElement, "handle=" + std::to_string(handle));
  host.drawing().Erase(handle);
  return 0;
}

int32_t HostCodes::DeleteGroup(TestHost& host, ArgReader& args) {
  const int32_t handle = args.I32();
  Record(host, kCodeDeleteGroup, "handle=" + std::to_string(handle));
  host.drawing().Erase(handle);
  return 0;
}

int32_t HostCodes::ReadElement(TestHost& host, ArgReader& args) {
  const int32_t handle = args.I32();
  auto* record = args.Ptr<ElementRecord>();
  char* info = args.Ptr<char>();
  const int16_t infoSize = args.I16();
  SideBlock* side = args.Ptr<SideBlock>();
  Record(host, kCodeReadElement, "handle=" + std::to_string(handle));
  Element* element = host.drawing().Find(handle);
  if (side != nullptr) *side = element != nullptr ? PlacementMatrix(*element) : IdentitySideBlock();
  if (record == nullptr) return 0;
  if (element == nullptr) {
    std::memset(record, 0, sizeof(ElementRecordHead));
    return 0;
  }
  FillRecord(*element, record, info, infoSize);
  return 1;
}

int32_t HostCodes::GetMacroPlacement(TestHost& host, ArgReader& args) {
  const int32_t handle = args.I32();
  args.Ptr<SideBlock>();
  auto* point = args.Ptr<PointXYZ>();
  auto* scaleAndRotation = args.Ptr<double>();
  Record(host, kCodeGetMacroPlacement, "handle=" + std::to_string(handle));
  const Element* element = host.drawing().Find(handle);
  if (element == nullptr || element->type != kTypeGroupHeader || !element->placement) return 0;
  const Placement& placement = *element->placement;
  if (point != nullptr) *point = {placement.x, placement.y, 0.0};
  if (scaleAndRotation != nullptr) {
    scaleAndRotation[0] = placement.scale;
    scaleAndRotation[1] = placement.ScaleY();
    scaleAndRotation[2] = placement.rotation;
  }
  return 1;
}

int32_t HostCodes::ReadParameterBlock(TestHost& host, ArgReader& args) {
  const int16_t handle = args.I16();
  auto* block = args.Ptr<ParameterBlock>();
  Record(host, kCodeReadParameterBlock, "handle=" + std::to_string(handle));
  const StoredParameterBlock* stored = host.drawing().FindParameterBlock(handle);
  if (stored == nullptr || block == nullptr) return 0;
  FillParameterBlock(*stored, block);
  return 1;
}

int32_t HostCodes::RegisterParameterBlock(TestHost& host, ArgReader& args) {
  const ParameterBlock* block = args.Ptr<const ParameterBlock>();
  if (block == nullptr) {
    Record(host, kCodeRegisterParameterBlock, "block=null");
    return 0;
  }
  StoredParameterBlock stored = TakeParameterBlock(*block);
  Record(host, kCodeRegisterParameterBlock,
         "lines=" + std::to_string(stored.lines.size()) + (stored.lines.empty() ? "" : " name=" + stored.lines[0]));
  return host.drawing().AddParameterBlock(std::move(stored));
}

int32_t HostCodes::GetCurrentAttributes(TestHost& host, ArgReader& args) {
  args.I16();
  auto* out = args.Ptr<AttributeSet>();
  Record(host, kCodeGetCurrentAttributes, "");
  if (out != nullptr) {
    const uint16_t mask = out->handleOrMask;
    *out = host.drawing().current;
    out->handleOrMask = mask;
    // Fields a test marked unset: 255 in a byte field, -1 in layer and group.
    const uint16_t unset = host.unsetAttributes_;
    if (unset & kFieldGroup) out->group = -1;
    if (unset & kFieldLayer) out->layer = -1;
    if (unset & kFieldPen) out->pen = 255;
    if (unset & kFieldLineStyle) out->lineStyle = 255;
    if (unset & kFieldColour) out->colour = 255;
    if (unset & kFieldWidth) out->width = 255;
  }
  return 0;
}

int32_t HostCodes::SetCurrentAttributes(TestHost& host, ArgReader& args) {
  args.I16();
  const AttributeSet* in = args.Ptr<const AttributeSet>();
  if (in == nullptr) return 0;
  Record(host, kCodeSetCurrentAttributes, "mask=" + std::to_string(in->handleOrMask));
  AttributeSet& current = host.drawing().current;
  const uint16_t mask = in->handleOrMask;
  if (mask & kFieldGroup) current.group = in->group;
  if (mask & kFieldLayer) current.layer = in->layer;
  if (mask & kFieldPen) current.pen = in->pen;
  if (mask & kFieldLineStyle) current.lineStyle = in->lineStyle;
  if (mask & kFieldColour) current.colour = in->colour;
  if (mask & kFieldWidth) current.width = in->width;
  return 0;
}

int32_t HostCodes::InsertElementGroup(TestHost& host, ArgReader& args) {
  const MacroHeaderData* nameBlock = args.Ptr<const MacroHeaderData>();
  const ElementEntry* entries = args.Ptr<const ElementEntry>();
  const int32_t count = std::max(args.I32(), 0);
  const PlacementBlock* block = args.Ptr<const PlacementBlock>();
  Element header;
  header.type = kTypeGroupHeader;
  TakeLibraryData(header, nameBlock);
  Record(host, kCodeInsertElementGroup,
         "name=" + header.text + " count=" + std::to_string(count) + PlacementText(block));
  const std::optional<Placement> placed = PlacementOf(block, false);
  if (!placed) return 0;
  const Placement& placement = *placed;

  Drawing& drawing = host.drawing();
  header.attributes = drawing.current;
  header.attributes.handleOrMask = 0;
  Element end;
  end.attributes = header.attributes;
  header.placement = placement;
  const std::string name = header.text;
  const int32_t last = drawing.LastHandle();
  int32_t group = 0;
  try {
    group = drawing.AddGroup(std::move(header), std::move(end));
    InsertEntries(drawing, group, entries, count, placement);
  } catch (const std::bad_alloc&) {
    // An insertion the memory cannot hold is refused whole: the drawing stays as it was, the library gets 0.
    if (group != 0) drawing.Erase(group);
    drawing.ReleaseHandlesAbove(last);
    host.CannotInsert(OemToAnsi(name));  // the host keeps group names in OEM
    return 0;
  }
  return group;
}

int32_t HostCodes::GetLastCreatedElements(TestHost& host, ArgReader& args) {
  auto* handles = args.Ptr<int32_t>();
  const int32_t count = args.I32();
  const int32_t type = args.I32();
  Record(host, kCodeGetLastCreatedElements, "count=" + std::to_string(count) + " type=" + std::to_string(type));
  // Newest first by creation. The header of the macro file inserted last counts as the newest element of its
  // insertion, as the host makes a macro's group last, around what the file holds.
  const std::vector<int32_t> found = NewestOfType(host, static_cast<int16_t>(type), std::max(count, 0));
  int32_t written = 0;
  for (; handles != nullptr && written < static_cast<int32_t>(found.size()); ++written) {
    handles[written] = found[static_cast<std::size_t>(written)];
  }
  return written;
}

int32_t HostCodes::GroupElements(TestHost& host, ArgReader& args) {
  const int32_t* handles = args.Ptr<const int32_t>();
  const int32_t count = args.I32();
  const char* name = args.Ptr<const char>();
  const std::string groupName = BoundedText(name);
  Record(host, kCodeGroupElements, "name=" + groupName + " count=" + std::to_string(count));
  std::vector<int32_t> members;
  for (int32_t i = 0; handles != nullptr && i < count; ++i) members.push_back(handles[i]);
  AttributeSet attributes = host.drawing().current;
  attributes.handleOrMask = 0;
  return host.drawing().Regroup(members, groupName, attributes);
}

}  // namespace qv
