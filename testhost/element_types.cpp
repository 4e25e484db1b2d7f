// The table of element layouts: which bytes of each host record the stand-in host reads, names and keeps.
#include "testhost/element_types.h"

#include <array>
#include <cstring>

#include "hostapi/records.h"

namespace qv {
namespace {

// Each entry gives the type, its name for TypeName and TypeFromName, the exact record size that
// ElementBox, ElementDistance and TakeLibraryData depend on, its named fields (name, byte offset,
// kind, flag), and byte ranges TakeLibraryData zeroes after copying because the element holds that
// data elsewhere.
std::vector<ElementLayout> BuildLayouts() {
  using F = FieldKind;
  std::vector<ElementLayout> layouts;
  // The point's offsets and size come from constants rather than a struct, so they have to be kept
  // in step with the host's point record by hand.
  layouts.push_back({kTypePoint,
                     "point",
                     kPointRecordBytes,
                     {{"x", 0, F::F64, true},
                      {"y", 8, F::F64, true},
                      {"style", kPointStyleOffset, F::I16, false},
                      {"size", kPointSizeOffset, F::F64, false},
                      {"flag27", kPointLastByteOffset, F::U8, false}},
                     {}});
  // Offsets 0 to 24 are the ones ElementBox and ElementDistance read as the line's two ends.
  layouts.push_back(
      {kTypeLine,
       "line",
       sizeof(LineData),
       {{"x1", 0, F::F64, true}, {"y1", 8, F::F64, true}, {"x2", 16, F::F64, true}, {"y2", 24, F::F64, true}},
       {}});
  layouts.push_back({kTypeCircle,
                     "circle",
                     sizeof(CircleData),
                     {{"cx", 0, F::F64, true}, {"cy", 8, F::F64, true}, {"r", 16, F::F64, true}},
                     {}});
  // ElementBox and ElementDistance read the arc through ArcData rather than these offsets, so both
  // have to describe the same bytes.
  layouts.push_back({kTypeArc,
                     "arc",
                     sizeof(ArcData),
                     {{"cx", 0, F::F64, true},
                      {"cy", 8, F::F64, true},
                      {"r", 16, F::F64, true},
                      {"start", 24, F::F64, true},
                      {"end", 32, F::F64, true}},
                     {}});
  // One field list serves all seven dimension types; offsetof ties each offset to DimensionData,
  // so a change to the struct moves the names with it.
  const std::vector<RecordField> dimensionFields = {
      {"x1", offsetof(DimensionData, x1), F::F64, true},      {"y1", offsetof(DimensionData, y1), F::F64, true},
      {"x2", offsetof(DimensionData, x2), F::F64, true},      {"y2", offsetof(DimensionData, y2), F::F64, true},
      {"lx1", offsetof(DimensionData, lineX1), F::F64, true}, {"ly1", offsetof(DimensionData, lineY1), F::F64, true},
      {"lx2", offsetof(DimensionData, lineX2), F::F64, true}, {"ly2", offsetof(DimensionData, lineY2), F::F64, true},
      {"value", offsetof(DimensionData, value), F::F64, true},
      {"m16", offsetof(DimensionData, size16), F::F64, false},
      {"height", offsetof(DimensionData, textHeight), F::F64, false},
      {"m32", offsetof(DimensionData, size32), F::F64, false},
      {"hlcolour", offsetof(DimensionData, extensionLineColour), F::U8, false},
      {"hlwidth", offsetof(DimensionData, extensionLineWidth), F::U8, false},
      {"hlpen", offsetof(DimensionData, extensionLinePen), F::U8, false},
      {"tcolour", offsetof(DimensionData, textColour), F::U8, false},
      {"twidth", offsetof(DimensionData, textWidth), F::U8, false},
      {"tpen", offsetof(DimensionData, textPen), F::U8, false},
      {"tx", offsetof(DimensionData, textX), F::F64, false},
      {"ty", offsetof(DimensionData, textY), F::F64, false},
      {"runx", offsetof(DimensionData, runX), F::F64, false},
      {"runy", offsetof(DimensionData, runY), F::F64, false},
      {"risex", offsetof(DimensionData, riseX), F::F64, false},
      {"risey", offsetof(DimensionData, riseY), F::F64, false},
      {"given", offsetof(DimensionData, textGiven), F::U8, false},
      {"fixed", offsetof(DimensionData, fixedText), F::U8, false},
      {"prefix", offsetof(DimensionData, prefixLength), F::U8, false},
      {"suffix", offsetof(DimensionData, suffixLength), F::U8, false}};
  // Indexed by type minus kTypeDimHorizontal, which holds only while the seven dimension types are
  // numbered consecutively from horizontal to toleranced.
  const std::array<const char*, 7> dimensionNames = {"dim-horizontal", "dim-vertical", "dim-parallel",  "dim-angle",
                                                     "dim-diameter",   "dim-radius",   "dim-toleranced"};
  for (int16_t t = kTypeDimHorizontal; t <= kTypeDimToleranced; ++t) {
    // The text pointer is zeroed on taking because the strings live in the element's text;
    // FillRecord sets the pointer afresh to the element's own buffer.
    ElementLayout l{t,
                    dimensionNames[t - kTypeDimHorizontal],
                    sizeof(DimensionData),
                    dimensionFields,
                    {{offsetof(DimensionData, text), sizeof(char*)}}};
    l.hasText = true;
    layouts.push_back(l);
  }
  // Text lines and text blocks share these fields; the two charset fields use FieldKind::Charset
  // rather than a plain byte.
  const std::vector<RecordField> textFields = {{"angle1", offsetof(TextData, angle1), F::F64, false},
                                               {"angle2", offsetof(TextData, angle2), F::F64, false},
                                               {"m16", offsetof(TextData, measure16), F::F64, false},
                                               {"height", offsetof(TextData, height), F::F64, true},
                                               {"m32", offsetof(TextData, measure32), F::F64, false},
                                               {"oem80", offsetof(TextData, oemText), F::Charset, false},
                                               {"oem82", offsetof(TextData, oemText2), F::Charset, false},
                                               {"flag83", offsetof(TextData, flag83), F::U8, false},
                                               {"x", offsetof(TextData, x), F::F64, true},
                                               {"y", offsetof(TextData, y), F::F64, true},
                                               {"width", offsetof(TextData, width), F::F64, false}};
  // A text block also names the mark of a list form's fill field and its number of lines.
  std::vector<RecordField> textBlockFields = textFields;
  // These two exist only on text blocks; TakeLibraryData and FillRecord both trim lineCount to the
  // lines actually held.
  textBlockFields.push_back({"mark", offsetof(TextData, fillMark), F::U8, false});
  textBlockFields.push_back({"lines", offsetof(TextData, lineCount), F::I16, false});
  for (int16_t t : {kTypeTextLine, kTypeTextBlock}) {
    // Everything from the text pointer to the record's end is zeroed, inline buffer included: the
    // element keeps the text, and FillRecord writes pointer and buffer back from it.
    ElementLayout l{t,
                    t == kTypeTextLine ? "text" : "textblock",
                    sizeof(TextData),
                    t == kTypeTextLine ? textFields : textBlockFields,
                    // The laid-out height (+128) is the layout's answer, not kept with the text.
                    {{offsetof(TextData, layoutHeight), sizeof(double)},
                     {offsetof(TextData, text), sizeof(TextData) - offsetof(TextData, text)}}};
    l.hasText = true;
    layouts.push_back(l);
  }
  // Bytes 0 to 31 carry no named field; count and pointer are zeroed because the vertices are
  // copied into the element, and FillRecord recomputes both from its vertex vector, capping the
  // count at INT16_MAX.
  ElementLayout polyline{kTypePolyline,
                         "polyline",
                         sizeof(PolylineData),
                         {{"p32", 32, F::F64, false},
                          {"p40", 40, F::F64, false},
                          {"p48", 48, F::F64, false},
                          {"p56", 56, F::F64, false},
                          {"closed", 64, F::U8, true},
                          {"flag65", 65, F::U8, false},
                          {"b66", 66, F::U8, false},
                          {"b67", 67, F::U8, false}},
                         {{offsetof(PolylineData, vertexCount), 2}, {offsetof(PolylineData, vertices), sizeof(void*)}}};
  polyline.hasVertices = true;
  layouts.push_back(polyline);
  // The pattern name is zeroed in the record as well, since the element's text holds it; hasText
  // marks that string.
  ElementLayout hatch{kTypeHatch,
                      "hatch",
                      sizeof(HatchData),
                      {{"pattern1", 48, F::F64, false}, {"pattern2", 56, F::F64, false}},
                      {{offsetof(HatchData, patternName), sizeof(HatchData::patternName)},
                       {offsetof(HatchData, vertexCount), 2},
                       {offsetof(HatchData, vertices), sizeof(void*)}}};
  hatch.hasVertices = true;
  hatch.hasText = true;  // the pattern name
  layouts.push_back(hatch);
  // Ellipse, elliptic arc and centre line have no struct here; their sizes are counted in doubles:
  // 40, 56 and 64 bytes.
  layouts.push_back({kTypeEllipse,
                     "ellipse",
                     5 * sizeof(double),
                     {{"cx", 0, F::F64, true},
                      {"cy", 8, F::F64, true},
                      {"a", 16, F::F64, true},
                      {"b", 24, F::F64, true},
                      {"rotation", 32, F::F64, true}},
                     {}});
  layouts.push_back({kTypeEllipticArc,
                     "elliptic-arc",
                     7 * sizeof(double),
                     {{"cx", 0, F::F64, true},
                      {"cy", 8, F::F64, true},
                      {"a", 16, F::F64, true},
                      {"b", 24, F::F64, true},
                      {"rotation", 32, F::F64, true},
                      {"start", 40, F::F64, true},
                      {"end", 48, F::F64, true}},
                     {}});
  layouts.push_back({kTypeCentreLine,
                     "centreline",
                     8 * sizeof(double),
                     {{"x1", 0, F::F64, true},
                      {"y1", 8, F::F64, true},
                      {"x2", 16, F::F64, true},
                      {"y2", 24, F::F64, true},
                      {"v4", 32, F::F64, false},
                      {"v5", 40, F::F64, false},
                      {"v6", 48, F::F64, false},
                      {"v7", 56, F::F64, false}},
                     {}});
  return layouts;
}

const std::vector<ElementLayout>& Layouts() {
  // Built once on first use; the function-local static makes that initialisation thread-safe, and
  // as the vector never changes afterwards the pointers LayoutOf hands out stay valid.
  static const std::vector<ElementLayout> layouts = BuildLayouts();
  return layouts;
}

}  // namespace

// A linear search over the eighteen entries; group header, group end and any unlisted type give
// nullptr, which ElementBox and ElementDistance treat as having no geometry.
const ElementLayout* LayoutOf(int16_t type) {
  for (const ElementLayout& l : Layouts()) {
    if (l.type == type) return &l;
  }
  return nullptr;
}

std::string TypeName(int16_t type) {
  if (type == kTypeGroupHeader) return "group";
  if (type == kTypeGroupEnd) return "end";
  if (const ElementLayout* l = LayoutOf(type)) return l->name;
  // Types without a layout fall back to their number, as in "type42", a form TypeFromName reads
  // back.
  return "type" + std::to_string(type);
}

// Returns 0 for any name it does not know, so 0 is the not-found answer.
int16_t TypeFromName(std::string_view name) {
  if (name == "group") return kTypeGroupHeader;
  if (name == "end") return kTypeGroupEnd;
  for (const ElementLayout& l : Layouts()) {
    if (name == l.name) return l.type;
  }
  // Only "type" followed by decimal digits up to 32767 is read: "type007" gives 7, while "type",
  // "type-1" and "type40000" give 0.
  if (name.size() > 4 && name.substr(0, 4) == "type") {
    int value = 0;
    for (char c : name.substr(4)) {
      if (c < '0' || c > '9') return 0;
      value = value * 10 + (c - '0');
      // Checking after each digit keeps the running value within int16_t, so the cast below never
      // wraps.
      if (value > 32767) return 0;
    }
    return static_cast<int16_t>(value);
  }
  return 0;
}

// Relies on the dimension types being numbered consecutively, as the name table in BuildLayouts
// does.
bool IsDimension(int16_t type) { return type >= kTypeDimHorizontal && type <= kTypeDimToleranced; }

bool IsText(int16_t type) { return type == kTypeTextLine || type == kTypeTextBlock; }

}  // namespace qv
