// The DXF reader: dxflib parses, and a creation interface of ours turns its entities into host elements.
#include "testhost/dxf_reader.h"

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <numbers>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "platform/codepage.h"
#include "testhost/dxf_block_insert.h"
#include "testhost/dxf_line_types.h"
#include "testhost/element_types.h"

namespace qv {

namespace {

constexpr double kDxfDefaultTextHeight = 2.5;
// Block elements looked at by the inserts of one read, placed or not: a file of many inserts of a large block
// that cannot be placed is read in bounded time.
constexpr std::size_t kMaxDxfPlacementWork = 10 * kMaxDxfElements;
// Names of the blocks whose inserts were passed over that one read reports.
constexpr std::size_t kMaxReportedBlocks = 20;

// The layer number a layer name stands for ("3"); 0 for a name that is no number of the host's layer range.
int16_t LayerOf(const std::string& name) {
  int value = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
  if (error != std::errc() || end != name.data() + name.size() || value < 0 || value > INT16_MAX) return 0;
  return static_cast<int16_t>(value);
}

// An entity's attributes that a block's insert gives it: layer "0", colour and line type BYBLOCK.
struct Inherited {
  bool layer = false;
  bool colour = false;
  bool lineStyle = false;
};

class ElementSink : public DL_CreationAdapter {
 public:
  explicit ElementSink(Drawing& drawing) : drawing_(drawing) {}

  void addLine(const DL_LineData& d) override {
    Flush();
    if (!DxfValuesFinite({d.x1, d.y1, d.x2, d.y2})) return PassOver();
    Element e = Make(kTypeLine);
    e.As<LineData>() = LineData{d.x1, d.y1, d.x2, d.y2};
    Add(std::move(e), FromInsert());
  }

  void addCircle(const DL_CircleData& d) override {
    Flush();
    if (!DxfValuesFinite({d.cx, d.cy, d.radius})) return PassOver();
    Element e = Make(kTypeCircle);
    e.As<CircleData>() = CircleData{d.cx, d.cy, std::fabs(d.radius)};
    Add(std::move(e), FromInsert());
  }

  void addArc(const DL_ArcData& d) override {
    Flush();
    if (!DxfValuesFinite({d.cx, d.cy, d.radius, d.angle1, d.angle2})) return PassOver();
    Element e = Make(kTypeArc);
    e.As<ArcData>() =
        ArcData{d.cx, d.cy, std::fabs(d.radius), d.angle1 * kDxfRadiansPerDegree, d.angle2 * kDxfRadiansPerDegree};
    Add(std::move(e), FromInsert());
  }

  void addText(const DL_TextData& d) override {
    Flush();
    if (!DxfValuesFinite({d.ipx, d.ipy, d.height, d.angle})) return PassOver();
    Element e = Make(kTypeTextLine);
    auto& t = e.As<TextData>();
    t.x = d.ipx;
    t.y = d.ipy;
    t.height = d.height > 0 ? d.height : kDxfDefaultTextHeight;
    t.angle1 = t.angle2 = d.angle;  // dxflib reads a text's angle in degrees and hands it in radians
    // DXF texts stand in the file's code page (1252); the host keeps them in OEM.
    e.text = AnsiToOem(d.text.substr(0, kMaxDxfTextBytes));
    Add(std::move(e), FromInsert());
  }

  // An LWPOLYLINE arrives as its head and then its vertices; it is complete at the next entity or the end.
  void addPolyline(const DL_PolylineData& d) override {
    Flush();
    polyline_ = Make(kTypePolyline);
    polylineFrom_ = FromInsert();
    polyline_->As<PolylineData>().closed = (d.flags & 1) != 0 ? 1 : 0;
    pendingBulge_ = 0.0;
    polylineFinite_ = true;
  }

  void addVertex(const DL_VertexData& d) override {
    if (!polyline_) return;
    if (!DxfValuesFinite({d.x, d.y, d.bulge})) {
      polylineFinite_ = false;
      return;
    }
    std::vector<PolylineVertex>& vertices = polyline_->vertices;
    if (vertices.size() >= static_cast<std::size_t>(kMaxPolylineVertices)) {
      polylineFinite_ = false;  // more than a polyline of the host holds
      return;
    }
    // The DXF bulge on the vertex a segment starts at is the host's rise on the vertex it ends at: the rise is
    // bulge times half the chord, positive to the left of the direction of travel (a clockwise arc).
    double segment = 0.0;
    if (!vertices.empty()) {
      const PolylineVertex& from = vertices.back();
      segment = -pendingBulge_ * std::hypot(d.x - from.x, d.y - from.y) / 2.0;
      if (!std::isfinite(segment)) {
        polylineFinite_ = false;  // finite points too far apart for their rise
        return;
      }
    }
    vertices.push_back(PolylineVertex{segment, d.x, d.y});
    pendingBulge_ = d.bulge;
  }

  void endSequence() override { Flush(); }

  void addDimAlign(const DL_DimensionData& d, const DL_DimAlignedData& a) override {
    Flush();
    if (!DxfValuesFinite({d.dpx, d.dpy, a.epx1, a.epy1, a.epx2, a.epy2})) return PassOver();
    Element e = Make(kTypeDimParallel);
    auto& dim = e.As<DimensionData>();
    dim.x1 = a.epx1;
    dim.y1 = a.epy1;
    dim.x2 = a.epx2;
    dim.y2 = a.epy2;
    // The definition point ends the dimension line, which runs parallel to the measured points.
    dim.lineX2 = d.dpx;
    dim.lineY2 = d.dpy;
    dim.lineX1 = d.dpx - (a.epx2 - a.epx1);
    dim.lineY1 = d.dpy - (a.epy2 - a.epy1);
    dim.value = std::hypot(a.epx2 - a.epx1, a.epy2 - a.epy1);
    if (!DxfValuesFinite({dim.lineX1, dim.lineY1, dim.value})) return PassOver();  // finite points too far apart
    // "<>" and an empty text are the measured value.
    const std::string text = d.text == "<>" ? std::string() : d.text.substr(0, kMaxDxfTextBytes);
    e.text = AnsiToOem(text);
    dim.textGiven = text.empty() ? 0 : 1;
    if (block_ != nullptr) return PassOver();  // a dimension is not moved with a block
    Add(std::move(e), FromInsert());
  }

  // A block definition: its entities are kept for the inserts that place it and never become elements of their
  // own. A later definition of the same name (without case) replaces an earlier one.
  void addBlock(const DL_BlockData& d) override {
    Flush();
    DxfBlock& block = blocks_[AnsiUpper(d.name)];
    block = DxfBlock{d.bpx, d.bpy, {}, DxfValuesFinite({d.bpx, d.bpy})};
    block_ = &block;
  }

  void endBlock() override {
    Flush();
    block_ = nullptr;
  }

  // An insert expands its block where that is simple; otherwise it is passed over, and its block named.
  void addInsert(const DL_InsertData& d) override {
    Flush();
    if (block_ != nullptr) {
      block_->simple = false;  // blocks within blocks are not expanded
      return;
    }
    const auto block = blocks_.find(AnsiUpper(d.name));
    const std::optional<DxfInsertPlacement> placement =
        SimpleInsertPlacement(d.ipx, d.ipy, d.sx, d.sy, d.angle, d.cols, d.rows);
    std::optional<std::vector<Element>> placed;
    if (block != blocks_.end() && placement && block->second.simple &&
        result.added + block->second.elements.size() <= kMaxDxfElements &&
        placementWork_ + block->second.elements.size() <= kMaxDxfPlacementWork) {
      placementWork_ += block->second.elements.size();
      placed = PlaceBlock(block->second, *placement, Make(kTypeLine).attributes);
    }
    if (!placed) {
      PassOver();
      if (result.blocksPassedOver.size() < kMaxReportedBlocks &&
          std::find(result.blocksPassedOver.begin(), result.blocksPassedOver.end(), d.name) ==
              result.blocksPassedOver.end()) {
        result.blocksPassedOver.push_back(d.name);
      }
      return;
    }
    for (Element& e : *placed) {
      drawing_.Add(std::move(e));
      ++result.added;
    }
    ++result.insertsExpanded;
  }

  void addPoint(const DL_PointData&) override { OtherEntity(); }
  void addEllipse(const DL_EllipseData&) override { OtherEntity(); }
  void addSpline(const DL_SplineData&) override { OtherEntity(); }
  void addMText(const DL_MTextData&) override { OtherEntity(); }
  void addHatch(const DL_HatchData&) override { OtherEntity(); }
  void addSolid(const DL_SolidData&) override { OtherEntity(); }
  void addDimLinear(const DL_DimensionData&, const DL_DimLinearData&) override { OtherEntity(); }
  void addDimRadial(const DL_DimensionData&, const DL_DimRadialData&) override { OtherEntity(); }
  void addDimDiametric(const DL_DimensionData&, const DL_DimDiametricData&) override { OtherEntity(); }
  void addDimAngular(const DL_DimensionData&, const DL_DimAngular2LData&) override { OtherEntity(); }
  void addDimAngular3P(const DL_DimensionData&, const DL_DimAngular3PData&) override { OtherEntity(); }
  void addDimOrdinate(const DL_DimensionData&, const DL_DimOrdinateData&) override { OtherEntity(); }
  void addLeader(const DL_LeaderData&) override { OtherEntity(); }

  // The polyline still open at the end of the file.
  void Finish() { Flush(); }

  DxfReadResult result;

 private:
  void OtherEntity() {
    Flush();
    PassOver();
  }

  // An entity not taken: counted in the drawing; in a block definition, it keeps the block from being expanded.
  void PassOver() {
    if (block_ != nullptr) {
      block_->simple = false;
      return;
    }
    ++result.passedOver;
  }

  // Which of the entity's attributes come from the insert that places it, when it belongs to a block.
  Inherited FromInsert() {
    const DL_Attributes& a = getAttributes();
    return {a.getLayer() == "0", a.getColor() == 0, AnsiEqualNoCase(a.getLinetype(), "BYBLOCK")};
  }

  Element Make(int16_t type) {
    Element e;
    e.type = type;
    e.attributes = drawing_.current;
    e.attributes.handleOrMask = 0;
    const DL_Attributes& a = getAttributes();
    e.attributes.lineStyle = LineStyleOfDxf(a.getLinetype());
    e.attributes.colour = ColourOfDxf(a.getColor());
    e.attributes.layer = LayerOf(a.getLayer());
    e.record.assign(LayoutOf(type)->recordBytes, 0);
    return e;
  }

  void Add(Element e, Inherited from) {
    if (block_ != nullptr) {
      if (blockElements_ >= kMaxDxfElements) return PassOver();
      block_->elements.push_back({std::move(e), from.layer, from.colour, from.lineStyle});
      ++blockElements_;
      return;
    }
    if (result.added >= kMaxDxfElements) return PassOver();
    drawing_.Add(std::move(e));
    ++result.added;
  }

  void Flush() {
    if (!polyline_) return;
    Element e = std::move(*polyline_);
    polyline_.reset();
    if (!polylineFinite_ || e.vertices.size() < 2) return PassOver();
    e.As<PolylineData>().vertexCount = static_cast<int16_t>(e.vertices.size());
    Add(std::move(e), polylineFrom_);
  }

  Drawing& drawing_;
  std::map<std::string, DxfBlock> blocks_;  // by name in upper case
  DxfBlock* block_ = nullptr;               // the definition being read
  std::size_t blockElements_ = 0;           // elements kept in all definitions
  std::size_t placementWork_ = 0;           // block elements the inserts looked at
  std::optional<Element> polyline_;
  Inherited polylineFrom_;
  double pendingBulge_ = 0.0;
  bool polylineFinite_ = true;
};

// A line as dxflib reads it: without the blanks, tabs and line ends around it.
std::string Stripped(const std::string& line) {
  const std::size_t first = line.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return line.substr(first, line.find_last_not_of(" \t\r\n") - first + 1);
}

// A number as dxflib reads it: the leading decimal digits with a sign, as a long cut to an int.
int DxflibInt(const std::string& text) { return static_cast<int>(std::strtol(text.c_str(), nullptr, 10)); }

// The group codes whose value dxflib takes as the size of an array it makes, by entity.
bool IsPointCount(const std::string& entity, int code) {
  if (entity == "LWPOLYLINE") return code == 90;
  if (entity == "SPLINE") return code == 72 || code == 73 || code == 74;
  if (entity == "LEADER") return code == 76;
  return false;
}

// Whether dxflib reads the group code's value as a real: points, distances, angles and scales.
bool IsRealCode(int code) {
  return (code >= 10 && code <= 59) || (code >= 110 && code <= 149) || (code >= 210 && code <= 239) ||
         (code >= 460 && code <= 469) || (code >= 1010 && code <= 1059);
}

// A real without its decimal mark: "-277.0588235" as "-2770588235e-7", the same number. dxflib reads a real through
// a string stream of the process's C++ locale, after making a comma a point: under a locale of a decimal comma it
// would take the point for one between thousands ("-2770588235"). Digits with an exponent read as the one number
// in every locale. A value that is not a plain number with a point or a comma stays as it is.
std::string WithoutDecimalMark(const std::string& value) {
  std::size_t at = 0;
  std::string sign;
  if (at < value.size() && (value[at] == '+' || value[at] == '-')) sign = value[at++];
  const std::size_t intStart = at;
  while (at < value.size() && IsAsciiDigit(value[at])) ++at;
  const std::string integer = value.substr(intStart, at - intStart);
  if (at >= value.size() || (value[at] != '.' && value[at] != ',')) return value;
  const std::size_t fractionStart = ++at;
  while (at < value.size() && IsAsciiDigit(value[at])) ++at;
  const std::string fraction = value.substr(fractionStart, at - fractionStart);
  if (integer.empty() && fraction.empty()) return value;
  long exponent = 0;
  if (at < value.size() && (value[at] == 'e' || value[at] == 'E')) {
    std::size_t digits = at + 1;
    if (digits < value.size() && (value[digits] == '+' || value[digits] == '-')) ++digits;
    const std::size_t end = value.find_first_not_of("0123456789", digits);
    if (end != std::string::npos || digits == value.size() || value.size() - digits > 9) return value;
    exponent = std::strtol(value.c_str() + at + 1, nullptr, 10);
    at = value.size();
  }
  if (at != value.size()) return value;
  exponent -= static_cast<long>(fraction.size());
  return sign + integer + fraction + (exponent != 0 ? "e" + std::to_string(exponent) : "");
}

// The DXF text with the reals of its groups without their decimal marks, every other line as it stands.
std::string RealsWithoutDecimalMarks(const std::string& dxf) {
  std::string out;
  out.reserve(dxf.size() + dxf.size() / 8);
  bool valueLine = false;
  int code = 0;
  for (std::size_t at = 0; at < dxf.size();) {
    std::size_t end = dxf.find('\n', at);
    end = end == std::string::npos ? dxf.size() : end + 1;
    const std::string line = dxf.substr(at, end - at);
    if (!valueLine) {
      code = DxflibInt(Stripped(line));
      out += line;
    } else if (IsRealCode(code)) {
      const std::string value = Stripped(line);
      const std::size_t first = line.find(value);
      out += value.empty() ? line
                           : line.substr(0, first) + WithoutDecimalMark(value) + line.substr(first + value.size());
    } else {
      out += line;
    }
    valueLine = !valueLine;
    at = end;
  }
  return out;
}

}  // namespace

bool DxfCountsTooLarge(const std::string& dxf) {
  std::istringstream lines(dxf);
  std::string codeLine, value, entity;
  while (std::getline(lines, codeLine) && std::getline(lines, value)) {
    const int code = DxflibInt(Stripped(codeLine));
    value = Stripped(value);
    if (code == 0) entity = value;
    if (IsPointCount(entity, code) && DxflibInt(value) > kMaxDxfPointCount) return true;
  }
  return false;
}

DxfReadResult ReadDxf(std::istream& dxf, Drawing& drawing) {
  ElementSink sink(drawing);
  const std::string text{std::istreambuf_iterator<char>(dxf), std::istreambuf_iterator<char>()};
  if (DxfCountsTooLarge(text)) return sink.result;
  std::istringstream input(RealsWithoutDecimalMarks(text));
  DL_Dxf reader;
  try {
    sink.result.read = reader.in(input, &sink);
  } catch (const std::exception&) {
    // dxflib throws on some damaged groups (a comment "dxflib" without its version): the file is not read.
    sink.result.read = false;
  }
  sink.Finish();
  return sink.result;
}

DxfReadResult ReadDxfFile(const std::string& posixPath, Drawing& drawing) {
  std::ifstream file(posixPath, std::ios::binary);
  if (!file) return {};
  return ReadDxf(file, drawing);
}

}  // namespace qv
