// The DXF reader: dxflib parses, and a creation interface of ours turns its entities into host elements.
#include "testhost/dxf_reader.h"

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <charconv>
#include <cstdlib>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <numbers>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "platform/codepage.h"
#include "testhost/dxf_line_types.h"
#include "testhost/element_types.h"

namespace qv {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
constexpr double kDefaultTextHeight = 2.5;

bool Finite(std::initializer_list<double> values) {
  for (double value : values) {
    if (!std::isfinite(value)) return false;
  }
  return true;
}

// The layer number a layer name stands for ("3"); 0 for a name that is no number of the host's layer range.
int16_t LayerOf(const std::string& name) {
  int value = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
  if (error != std::errc() || end != name.data() + name.size() || value < 0 || value > INT16_MAX) return 0;
  return static_cast<int16_t>(value);
}

class ElementSink : public DL_CreationAdapter {
 public:
  explicit ElementSink(Drawing& drawing) : drawing_(drawing) {}

  void addLine(const DL_LineData& d) override {
    Flush();
    if (!Finite({d.x1, d.y1, d.x2, d.y2})) return PassOver();
    Element e = Make(kTypeLine);
    e.As<LineData>() = LineData{d.x1, d.y1, d.x2, d.y2};
    Add(std::move(e));
  }

  void addCircle(const DL_CircleData& d) override {
    Flush();
    if (!Finite({d.cx, d.cy, d.radius})) return PassOver();
    Element e = Make(kTypeCircle);
    e.As<CircleData>() = CircleData{d.cx, d.cy, std::fabs(d.radius)};
    Add(std::move(e));
  }

  void addArc(const DL_ArcData& d) override {
    Flush();
    if (!Finite({d.cx, d.cy, d.radius, d.angle1, d.angle2})) return PassOver();
    Element e = Make(kTypeArc);
    e.As<ArcData>() =
        ArcData{d.cx, d.cy, std::fabs(d.radius), d.angle1 * kRadiansPerDegree, d.angle2 * kRadiansPerDegree};
    Add(std::move(e));
  }

  void addText(const DL_TextData& d) override {
    Flush();
    if (!Finite({d.ipx, d.ipy, d.height, d.angle})) return PassOver();
    Element e = Make(kTypeTextLine);
    auto& t = e.As<TextData>();
    t.x = d.ipx;
    t.y = d.ipy;
    t.height = d.height > 0 ? d.height : kDefaultTextHeight;
    t.angle1 = t.angle2 = d.angle * kRadiansPerDegree;
    // DXF texts stand in the file's code page (1252); the host keeps them in OEM.
    e.text = AnsiToOem(d.text.substr(0, kMaxDxfTextBytes));
    Add(std::move(e));
  }

  // An LWPOLYLINE arrives as its head and then its vertices; it is complete at the next entity or the end.
  void addPolyline(const DL_PolylineData& d) override {
    Flush();
    polyline_ = Make(kTypePolyline);
    polyline_->As<PolylineData>().closed = (d.flags & 1) != 0 ? 1 : 0;
    pendingBulge_ = 0.0;
    polylineFinite_ = true;
  }

  void addVertex(const DL_VertexData& d) override {
    if (!polyline_) return;
    if (!Finite({d.x, d.y, d.bulge})) {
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
    if (!Finite({d.dpx, d.dpy, a.epx1, a.epy1, a.epx2, a.epy2})) return PassOver();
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
    if (!Finite({dim.lineX1, dim.lineY1, dim.value})) return PassOver();  // finite points too far apart
    // "<>" and an empty text are the measured value.
    const std::string text = d.text == "<>" ? std::string() : d.text.substr(0, kMaxDxfTextBytes);
    e.text = AnsiToOem(text);
    dim.textGiven = text.empty() ? 0 : 1;
    Add(std::move(e));
  }

  void addPoint(const DL_PointData&) override { OtherEntity(); }
  void addEllipse(const DL_EllipseData&) override { OtherEntity(); }
  void addSpline(const DL_SplineData&) override { OtherEntity(); }
  void addInsert(const DL_InsertData&) override { OtherEntity(); }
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

  void PassOver() { ++result.passedOver; }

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

  void Add(Element e) {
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
    Add(std::move(e));
  }

  Drawing& drawing_;
  std::optional<Element> polyline_;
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
  std::istringstream input(text);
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
