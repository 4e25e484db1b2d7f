// CBaugruppe: the assembly builder that collects one object's elements and inserts them as one named group.
#include "foundation/baugruppe.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "foundation/geometry.h"
#include "hostapi/host_functions.h"
#include "platform/message_box.h"
#include "platform/profile.h"

namespace {

// Settings values are read as text of at most this many characters.
constexpr DWORD kSettingChars = 128;

// The host's hatch pattern names hold at most this many characters.
constexpr std::size_t kPatternNameChars = 9;

// Layout mode of a dimension whose points and text are set: the host completes the rest.
constexpr int16_t kDimensionComplete = 7;
// Layout mode of a dimension whose text sizes changed: the host recomputes it.
constexpr int16_t kDimensionTextResized = 2;

// atoi reads a value that is not a number as 0.
int ReadSettingInt(const char* section, const char* key, const char* def, const char* file) {
  char value[kSettingChars] = {};
  GetPrivateProfileStringA(section, key, def, value, kSettingChars, file);
  return std::atoi(value);
}

// For the lists whose elements were made with new: each pointer is deleted, then the list is
// emptied.
template <class List>
void DeleteAll(List& list) {
  for (INT_PTR i = 0; i < list.GetSize(); ++i) delete list.GetAt(i);
  list.RemoveAll();
}

}  // namespace

CBaugruppe::CBaugruppe() = default;

// The entries handed to the host point into these elements, so the builder must outlive Insert.
CBaugruppe::~CBaugruppe() {
  DeleteAll(pointList);
  DeleteAll(ellipseList);
  DeleteAll(ellipticArcList);
  DeleteAll(groupHeaderList);
  DeleteAll(textLineList);
  DeleteAll(polylineList);
  DeleteAll(hatchList);
  DeleteAll(attributeList);
  DeleteAll(centreLineList);
}

// An index outside the sets gives null, and the entry then carries no attribute set.
AttributeSet* CBaugruppe::AttributeAt(int32_t index) {
  if (index < 0 || index >= attributeList.GetSize()) return nullptr;
  return &attributeList[index]->attributes;
}

// The entry points at the element's data inside its list, not at a copy; entries reach the host in
// the order they were appended.
void CBaugruppe::AppendEntry(AttributeSet* attributes, void* data, int16_t type) {
  ElementEntry entry{};
  entry.attributes = attributes;
  entry.data = data;
  entry.zero = 0;
  entry.type = type;
  entryList.push_back(entry);
}

// finishedPolylines counts ended polylines and hatch boundaries, so the element at that index is
// the one still open; null when none was begun since the last end.
CQVPolyLine* CBaugruppe::CurrentPolyline() {
  return finishedPolylines < polylineList.GetSize() ? polylineList[finishedPolylines] : nullptr;
}

CQVSchraffur* CBaugruppe::CurrentHatch() {
  return finishedHatches < hatchList.GetSize() ? hatchList[finishedHatches] : nullptr;
}

// Defaults: colour 15, line style 1, width 5 and pen 5, which the host sees as 4; a pen of 0 in
// the file wraps to 255 through the uint8_t cast. Returns the new set's index (the count before
// the increment), the number that currentAttribute and EndHatch take.
int CBaugruppe::AddAttributeFromIni(const char* section, const char* file) {
  auto* attribute = new CQVAttribute;
  AttributeSet& set = attribute->attributes;
  set.colour = static_cast<uint8_t>(ReadSettingInt(section, "Color", "15", file));
  set.lineStyle = static_cast<uint8_t>(ReadSettingInt(section, "Lstyle", "1", file));
  set.width = static_cast<uint8_t>(ReadSettingInt(section, "Width", "5", file));
  // A settings file counts pens from 1, the host from 0.
  set.pen = static_cast<uint8_t>(ReadSettingInt(section, "Pen", "5", file) - 1);
  set.layer = static_cast<int16_t>(ReadSettingInt(section, "Layer", "0", file));
  set.group = static_cast<int16_t>(ReadSettingInt(section, "Gruppe", "0", file));
  set.handleOrMask = 0;
  attributeList.Add(attribute);
  return attributeCount++;
}

// The dimension values land in the one dimensionAttributes that later AddDimension calls copy;
// each call replaces those of the one before.
int CBaugruppe::AddAttributeFromIniEx(const char* section, const char* file) {
  const int index = AddAttributeFromIni(section, file);
  DimensionAttributes& d = dimensionAttributes;
  // Pens again counted from 1 in the file; an absent pen (0) wraps like the attribute set's.
  d.textPen = static_cast<uint8_t>(ReadSettingInt(section, "tpen", "0", file) - 1);
  d.textColour = static_cast<uint8_t>(ReadSettingInt(section, "tcol", "0", file));
  d.textWidth = static_cast<uint8_t>(ReadSettingInt(section, "twid", "0", file));
  d.extensionLinePen = static_cast<uint8_t>(ReadSettingInt(section, "hlpen", "0", file) - 1);
  d.extensionLineColour = static_cast<uint8_t>(ReadSettingInt(section, "hlcol", "0", file));
  d.extensionLineWidth = static_cast<uint8_t>(ReadSettingInt(section, "hlwid", "0", file));
  return index;
}

// Only the sets added so far get the handle, cut to 16 bits; sets added later keep 0.
int CBaugruppe::AttachParameterBlock(ParameterBlock* block) {
  const auto handle = static_cast<uint16_t>(HostRegisterParameterBlock(block));
  for (INT_PTR i = 0; i < attributeList.GetSize(); ++i) attributeList[i]->attributes.handleOrMask = handle;
  return 0;
}

// Returns the running count of lines, 1 for the first.
int CBaugruppe::AddLine(double x1, double y1, double x2, double y2) {
  CQVLine* line = lineList.Add();
  line->line = LineData{x1, y1, x2, y2};
  AppendEntry(AttributeAt(currentAttribute), &line->line, kTypeLine);
  return ++lineCount;
}

int CBaugruppe::AddCircle(double cx, double cy, double r) {
  CQVCircle* circle = circleList.Add();
  circle->circle = CircleData{cx, cy, r};
  AppendEntry(AttributeAt(currentAttribute), &circle->circle, kTypeCircle);
  return ++circleCount;
}

// degrees 1 takes the angles in degrees, e.g. 90 becomes kPi / 2; any other value takes them as
// radians.
int CBaugruppe::AddArc(double cx, double cy, double r, double start, double end, int8_t degrees) {
  if (degrees == 1) {
    start = start * kPi / 180.0;
    end = end * kPi / 180.0;
  }
  CQVArc* arc = arcList.Add();
  arc->arc = ArcData{cx, cy, r, start, end};
  AppendEntry(AttributeAt(currentAttribute), &arc->arc, kTypeArc);
  return ++arcCount;
}

// Horizontal: the line lies offset above both points and the value is |x2 - x1|, so points at x 10
// and 40 give 30. Vertical works the same with y. Any other type leaves the line points and the
// value at zero.
int CBaugruppe::AddDimension(int16_t type, double x1, double y1, double x2, double y2, double offset) {
  CQVBemassung* wrapper = dimensionList.Add();
  DimensionData& d = wrapper->dimension;
  d = DimensionData{};
  std::memset(wrapper->text, 0, sizeof wrapper->text);
  d.x1 = x1;
  d.y1 = y1;
  d.x2 = x2;
  d.y2 = y2;
  if (type == kTypeDimHorizontal) {
    d.lineX1 = x1;
    d.lineY1 = y1 + offset;
    d.lineX2 = x2;
    d.lineY2 = y2 + offset;
    d.value = std::fabs(x2 - x1);
  } else if (type == kTypeDimVertical) {
    d.lineX1 = x1 + offset;
    d.lineY1 = y1;
    d.lineX2 = x2 + offset;
    d.lineY2 = y2;
    d.value = std::fabs(y2 - y1);
  }
  // The text points into the wrapper's own buffer, so it lives as long as the element.
  d.text = wrapper->text;
  HostFormatDimensionValue(d.value, wrapper->text, "", "");
  HostLayoutDimension(type, kDimensionComplete, &d);
  // Example: the host lays out a height of 2.5 and 5 is wanted, so the ratio is 2, size16 and
  // size32 double, and layout mode 2 recomputes the dimension with the new sizes.
  if (dimensionTextHeight != 0.0) {
    // The other sizes follow the height in proportion; a host that gave no height leaves nothing to scale by.
    if (d.textHeight != 0.0) {
      const double ratio = dimensionTextHeight / d.textHeight;
      d.size16 *= ratio;
      d.size32 *= ratio;
    }
    d.textHeight = dimensionTextHeight;
    HostLayoutDimension(type, kDimensionTextResized, &d);
  }
  // The pens, colours and widths come from the last AddAttributeFromIniEx and are set after both
  // layouts.
  d.textPen = dimensionAttributes.textPen;
  d.textColour = dimensionAttributes.textColour;
  d.textWidth = dimensionAttributes.textWidth;
  d.extensionLinePen = dimensionAttributes.extensionLinePen;
  d.extensionLineColour = dimensionAttributes.extensionLineColour;
  d.extensionLineWidth = dimensionAttributes.extensionLineWidth;
  AppendEntry(AttributeAt(currentAttribute), &wrapper->dimension, type);
  return ++dimensionCount;
}

// The header starts zeroed, and its vertex pointer points into the polyline's own array, so
// vertices added later stay with it.
CQVPolyLine* CBaugruppe::NewPolyline() {
  auto* polyline = new CQVPolyLine;
  polyline->header = PolylineData{};
  polyline->header.vertexCount = 0;
  polyline->header.vertices = polyline->vertices;
  polylineList.Add(polyline);
  return polyline;
}

int CBaugruppe::BeginPolyline() {
  NewPolyline();
  return 0;
}

// The first vertex, and any vertex with straight non-zero, goes in without a segment value. A full
// polyline or none open gives kBaugruppeRefused; otherwise the host's result, cut to 16 bits.
int CBaugruppe::AddPolylineVertex(double x, double y, double segment, int8_t straight) {
  CQVPolyLine* polyline = CurrentPolyline();
  if (polyline == nullptr || polyline->header.vertexCount >= kMaxPolylineVertices) return kBaugruppeRefused;
  const bool noSegment = straight != 0 || polyline->header.vertexCount == 0;
  const int32_t result = HostAddPolylineVertex(&polyline->header, noSegment ? nullptr : &segment, x, y);
  return static_cast<uint16_t>(result);
}

// option 1 leaves secondFlag at 0; any other value sets it. Counting the polyline as finished
// means the next vertices need a new BeginPolyline.
int CBaugruppe::EndPolyline(int8_t flag, int32_t option) {
  CQVPolyLine* polyline = CurrentPolyline();
  if (polyline == nullptr) return kBaugruppeRefused;
  polyline->header.closed = static_cast<uint8_t>(flag);
  if (option != 1) polyline->header.secondFlag = 1;
  AppendEntry(AttributeAt(currentAttribute), &polyline->header, kTypePolyline);
  ++finishedPolylines;
  return 0;
}

// A hatch opens together with its boundary polyline: AddPolylineVertex then fills the boundary,
// and EndHatch closes both.
int CBaugruppe::BeginHatch() {
  auto* hatch = new CQVSchraffur;
  hatch->hatch = HatchData{};
  hatchList.Add(hatch);
  NewPolyline();
  return 0;
}

// The name is zeroed first and then cut to kPatternNameChars characters.
int CBaugruppe::SetHatchPattern(double p1, double p2, const char* name) {
  CQVSchraffur* hatch = CurrentHatch();
  if (hatch == nullptr) return kBaugruppeRefused;
  hatch->hatch.pattern1 = p1;
  hatch->hatch.pattern2 = p2;
  std::memset(hatch->hatch.patternName, 0, sizeof hatch->hatch.patternName);
  std::strncpy(hatch->hatch.patternName, name, kPatternNameChars);
  return 0;
}

// The boundary becomes an entry only when withBoundary is 1, and then before the hatch. The hatch
// uses the boundary's vertex array, not a copy. Both counters advance, so the next hatch or
// polyline starts fresh.
int CBaugruppe::EndHatch(int8_t withBoundary, int8_t boundaryFlag, int32_t hatchAttribute,
                         int32_t boundaryAttribute) {
  CQVPolyLine* boundary = CurrentPolyline();
  CQVSchraffur* hatch = CurrentHatch();
  if (boundary == nullptr || hatch == nullptr) return kBaugruppeRefused;
  if (withBoundary == 1) {
    boundary->header.closed = static_cast<uint8_t>(boundaryFlag);
    AppendEntry(AttributeAt(boundaryAttribute), &boundary->header, kTypePolyline);
  }
  hatch->hatch.vertexCount = boundary->header.vertexCount;
  hatch->hatch.vertices = boundary->vertices;
  AppendEntry(AttributeAt(hatchAttribute), &hatch->hatch, kTypeHatch);
  ++finishedPolylines;
  ++finishedHatches;
  return 0;
}

// The name is cut to leave a terminating zero in groupName.
int CBaugruppe::SetGroupInfo(const char* name, const char* info, int count) {
  std::memset(groupName, 0, sizeof groupName);
  std::strncpy(groupName, name, sizeof groupName - 1);
  infoText = info;
  infoCount = count;
  return 0;
}

// The info count and text go to the host only when infoCount is above 0; otherwise they stay zero.
// The scale comes from placementScale.
int32_t CBaugruppe::Insert(double x, double y, double z, int32_t flags) {
  MacroHeaderData nameBlock{};
  nameBlock.name = groupName;
  nameBlock.reserved = 0;
  if (infoCount > 0) {
    nameBlock.infoCount = static_cast<int16_t>(infoCount);
    nameBlock.infoText = infoText;
  }
  PlacementBlock placement{};
  placement.scale = placementScale;
  placement.x = x;
  placement.y = y;
  placement.z = z;
  placement.flags = flags;
  // The entries go to the host as they lie, however many the caller added; an empty list is handed as null.
  return HostInsertElementGroup(&nameBlock, entryList.empty() ? nullptr : entryList.data(),
                                static_cast<int32_t>(entryList.size()), &placement, 0, 0);
}

// The host gets 10, 10, 0 as the point from which the user places the group.
int32_t CBaugruppe::PlaceInteractive() { return Insert(10.0, 10.0, 0.0, kPlaceInteractiveAssembly); }

int32_t CBaugruppe::PlaceAt(double x, double y, double z) {
  const int32_t handle = Insert(x, y, z, kPlaceAtPoint);
  // Placed at a point, the group has no user who could have cancelled it: a 0 is an insertion the host could not
  // make (its memory ran out), said here once for every builder. A placement by the user answers 0 for a cancel
  // too, and says nothing.
  if (handle == 0) AfxMessageBox(NotInsertedText(groupName), MB_OK | MB_ICONEXCLAMATION);
  return handle;
}

std::string CBaugruppe::NotInsertedText(const char* name) {
  return std::string("Die Baugruppe \"") + name + "\" konnte nicht eingefügt werden.";
}
