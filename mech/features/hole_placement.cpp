// The placement loops of the hole features and the side-view contours they share.
#include "mech/features/hole_placement.h"

#include <cmath>

#include "foundation/attribute_settings.h"
#include "foundation/geometry.h"
#include "foundation/ini_texts.h"
#include "hostapi/host_functions.h"
#include "mech/features/feature_dialog.h"

namespace {

// Section of the profile that the thin attribute set is read from.
constexpr const char* kThinSection = "VODADOZ-VOLLLINIE";
// The centre line of a top view is drawn solid-dotted whatever the settings say.
constexpr uint8_t kTopViewCentreLineStyle = 1;
// The centre line of a side view reaches this far (mm) beyond the hole at both ends.
constexpr double kCentreLineOverhang = 3.0;

// An element entry pointing at the attribute set and the element's record; the third field stays
// 0.
ElementEntry Entry(AttributeSet& attributes, void* data, int16_t type) { return {&attributes, data, 0, type}; }

// Only the low 16 bits of the host's result count, so 0x10000 is taken as no point given.
bool Given(int32_t result) { return static_cast<int16_t>(result) != 0; }

// Sets the host's mouse-button texts from the language section of the strings file, with the
// built-in texts for missing keys.
void ShowPointTexts(const char* section, const PointInputTexts& texts) {
  IniToHostButtonTexts(texts.leftBuiltIn, texts.rightBuiltIn, section, texts.leftKey, texts.rightKey,
                       CFeatureDialog::StringsFile().c_str());
}

}  // namespace

// For size 5 the values after the centre are 2.5, 0.5, 3, 5, 0, 0.
void SetCentreLineValues(CentreLineData& centreLine, PointXY centre, double size) {
  centreLine = {{centre.x, centre.y, 0.5 * size, 0.1 * size, 0.6 * size, size, 0.0, 0.0}};
}

// The centre mark must be copied from the centre set before its line style is overwritten; its
// other fields stay those of the centre lines.
FeatureAttributes ReadFeatureAttributes() {
  FeatureAttributes sets;
  const std::string profile = CFeatureDialog::Profile();
  ReadAttributeSet(&sets.thick, kSectionBodyEdges, profile.c_str());
  ReadAttributeSet(&sets.thin, kThinSection, profile.c_str());
  ReadAttributeSet(&sets.centre, kSectionCentreLines, profile.c_str());
  sets.centreMark = sets.centre;
  sets.centreMark.lineStyle = kTopViewCentreLineStyle;
  return sets;
}

// The entry points into the wrapper held by the store, not at the parameter, so the record must
// stay at that address until Insert; the other Add methods follow the same pattern.
void FeatureElements::AddLine(AttributeSet& attributes, LineData line) {
  CQVLine* wrapper = lines_.Add();
  wrapper->line = line;
  entries_.push_back(Entry(attributes, &wrapper->line, kTypeLine));
}

void FeatureElements::AddCircle(AttributeSet& attributes, CircleData circle) {
  CQVCircle* wrapper = circles_.Add();
  wrapper->circle = circle;
  entries_.push_back(Entry(attributes, &wrapper->circle, kTypeCircle));
}

void FeatureElements::AddArc(AttributeSet& attributes, ArcData arc) {
  CQVArc* wrapper = arcs_.Add();
  wrapper->arc = arc;
  entries_.push_back(Entry(attributes, &wrapper->arc, kTypeArc));
}

void FeatureElements::AddCentreLine(AttributeSet& attributes, const CentreLineData& values) {
  CQVMittelline* wrapper = centreLines_.Add();
  wrapper->centreLine = values;
  entries_.push_back(Entry(attributes, &wrapper->centreLine, kTypeCentreLine));
}

void FeatureElements::AddHidingArea(AttributeSet& attributes, const std::vector<PointXY>& outline,
                                    uint8_t outlineNotRedrawn) {
  CQVPolyLine* wrapper = outlines_.Add();
  // Outlines longer than kMaxPolylineVertices are cut, and every vertex gets 0 as its first value.
  const std::size_t count = std::min<std::size_t>(outline.size(), kMaxPolylineVertices);
  for (std::size_t i = 0; i < count; ++i) wrapper->vertices[i] = {0.0, outline[i].x, outline[i].y};
  wrapper->header.closed = 1;
  wrapper->header.secondFlag = outlineNotRedrawn;
  wrapper->header.vertexCount = static_cast<int16_t>(count);
  // The header points at the wrapper's own vertex array, so the polyline lives wholly in the
  // store.
  wrapper->header.vertices = wrapper->vertices;
  entries_.push_back(Entry(attributes, &wrapper->header, kTypePolyline));
}

void FeatureElements::AddPolyline(AttributeSet& attributes, const std::vector<PolylineVertex>& vertices) {
  CQVPolyLine* wrapper = outlines_.Add();
  const std::size_t count = std::min<std::size_t>(vertices.size(), kMaxPolylineVertices);
  for (std::size_t i = 0; i < count; ++i) wrapper->vertices[i] = vertices[i];
  wrapper->header.vertexCount = static_cast<int16_t>(count);
  wrapper->header.vertices = wrapper->vertices;
  entries_.push_back(Entry(attributes, &wrapper->header, kTypePolyline));
}

void FeatureElements::AddHatch(AttributeSet& attributes, const HatchData& hatch) {
  // A deque keeps earlier hatches at their addresses when one is appended, so entries made before
  // stay valid.
  entries_.push_back(Entry(attributes, &hatches_.emplace_back(hatch), kTypeHatch));
}

// Name and placement are copied to locals because the host takes non-const records; every entry
// collected so far goes in as one group, then the changes are finished.
void FeatureElements::Insert(const char* name, const PlacementBlock& placement) {
  MacroHeaderData header{name, 0, 0, nullptr};
  PlacementBlock block = placement;
  HostInsertElementGroup(&header, entries_.data(), static_cast<int32_t>(entries_.size()), &block, 0, 0);
  HostFinishChanges();
}

// Fresh elements per point, so a group never carries the records of the previous one; the
// placement has scale 1 and the loop's flags, every other field zero.
void RunTopViewLoop(const TopViewLoop& loop, const std::function<void(FeatureElements&)>& build) {
  for (;;) {
    // The texts are set again on each pass, before each input.
    ShowPointTexts(loop.languageSection, loop.texts);
    if (!Given(HostInputPointWithPreview(loop.centre, 0, loop.preview, loop.data))) return;
    FeatureElements elements;
    build(elements);
    PlacementBlock placement{};
    placement.scale = 1.0;
    placement.flags = loop.flags;
    elements.Insert(loop.groupName, placement);
  }
}

int32_t DrawAxisRubberLine(void* axis) { return DrawRubberLineCallback(axis); }

void RunSideViewLoop(const SideViewLoop& loop, FeatureAttributes& attributes,
                     const std::function<std::optional<SideViewHole>(double depth)>& build) {
  for (;;) {
    ShowPointTexts(loop.languageSection, loop.first);
    PointXYZ first{};
    // The first point is taken in 3D; its z later places the group.
    if (!Given(HostInputPoint3D(&first, 1))) return;
    ShowPointTexts(loop.languageSection, loop.second);
    // The axis starts degenerate at the first point; the second input writes straight into x2, y2
    // through the cast, and the rubber-line callback gets the same axis, so it follows the cursor.
    LineData axis{first.x, first.y, first.x, first.y};
    auto* end = reinterpret_cast<PointXY*>(&axis.x2);
    if (!Given(HostInputPointWithPreview(end, 1, DrawAxisRubberLine, &axis))) return;
    // The depth is the axis length; a builder returning nothing sends the user back to the first
    // point without inserting.
    const std::optional<SideViewHole> hole = build(LineLength(&axis));
    if (!hole) continue;

    FeatureElements elements;
    if (loop.hidingArea) elements.AddHidingArea(attributes.thick, hole->hidingArea, loop.outlineNotRedrawn);
    if (loop.centreLine) {
      // With unitScale 1 the centre line runs from -3 to farEnd + 3 along x at y 0.
      const double overhang = kCentreLineOverhang * loop.unitScale;
      elements.AddLine(attributes.centre, {-overhang, 0.0, hole->farEnd + overhang, 0.0});
    }
    for (const auto& [set, line] : hole->lines) elements.AddLine(*set, line);
    PlacementBlock placement{};
    // The group is built at the origin along +x, so turning it by the axis angle and moving it to
    // the first point lays it on the axis.
    placement.rotation = LineAngle(&axis);
    placement.x = first.x;
    placement.y = first.y;
    placement.z = first.z;
    placement.flags = kPlaceHoleAtAxis;
    elements.Insert(loop.groupName, placement);
  }
}

// Bevels run from the opening at radius r + c to the wall at x = c: r 5, c 1 gives (0, 6)-(1, 5)
// and (0, -6)-(1, -5).
void AddEntryChamfer(SideViewHole& hole, AttributeSet& thick, double r, double c, bool withChamferLine) {
  hole.lines.push_back({&thick, {0.0, r + c, c, r}});
  hole.lines.push_back({&thick, {0.0, -(r + c), c, -r}});
  if (withChamferLine) hole.lines.push_back({&thick, {c, -r, c, r}});
}

// The exit mirrors the entry: with r 5, c 1, L 20 the walls run from x 1 to 19 and the exit bevels
// from (19, ±5) to (20, ±6). The hiding area repeats its first vertex to close; with c above L/2
// the walls run backwards.
void AddThroughHole(SideViewHole& hole, AttributeSet& thick, double r, double c, double depth,
                    bool withChamferLines) {
  const double L = depth;
  AddEntryChamfer(hole, thick, r, c, withChamferLines);
  hole.lines.push_back({&thick, {c, r, L - c, r}});
  hole.lines.push_back({&thick, {c, -r, L - c, -r}});
  hole.lines.push_back({&thick, {L - c, r, L, r + c}});
  hole.lines.push_back({&thick, {L - c, -r, L, -(r + c)}});
  if (withChamferLines) hole.lines.push_back({&thick, {L - c, -r, L - c, r}});
  hole.hidingArea = {{0.0, r + c}, {c, r},      {L - c, r},       {L, r + c},     {L, -(r + c)},
                     {L - c, -r},  {c, -r},     {0.0, -(r + c)},  {0.0, r + c}};
  hole.farEnd = L;
}

// The entry chamfer is not included; callers add it with AddEntryChamfer. The point runs from
// (bottom, ±r) to (tip, 0), and farEnd is the tip, so the centre line reaches past the point.
void AddBlindHoleBody(SideViewHole& hole, AttributeSet& thick, double r, double c, double bottom, double tip) {
  hole.lines.push_back({&thick, {c, r, bottom, r}});
  hole.lines.push_back({&thick, {c, -r, bottom, -r}});
  hole.lines.push_back({&thick, {bottom, r, bottom, -r}});
  hole.lines.push_back({&thick, {bottom, r, tip, 0.0}});
  hole.lines.push_back({&thick, {bottom, -r, tip, 0.0}});
  hole.hidingArea = {{0.0, r + c}, {c, r},   {bottom, r},     {tip, 0.0},
                     {bottom, -r}, {c, -r},  {0.0, -(r + c)}, {0.0, r + c}};
  hole.farEnd = tip;
}

// Half the diameter over the tangent of half the angle: d 10 at 118 degrees gives 5 / tan 59° ≈
// 3.00, at 90 degrees 5.
double DrillPointLength(double diameter, double angleDegrees) {
  return diameter / 2.0 / std::tan(DegToRad(angleDegrees) / 2.0);
}
