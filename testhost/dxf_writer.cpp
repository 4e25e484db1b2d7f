// The drawing as DXF through dxflib, so that no DXF syntax but a line's is written by hand here.
#include "testhost/dxf_writer.h"

#include <dxflib/dl_dxf.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <locale>
#include <memory>
#include <numbers>
#include <set>

#include "platform/codepage.h"
#include "platform/number_text.h"
#include "testhost/dxf_line_types.h"
#include "testhost/element_extent.h"
#include "testhost/element_types.h"
#include "testhost/host_geometry.h"

namespace qv {

namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
constexpr const char* kTextStyle = "Standard";
// dxflib's writer prints every number with "%.16lf" into a buffer of 256 bytes: a sign, 237 digits before the point,
// the point and 16 decimals are all it holds. Numbers at or above this magnitude are refused, not written.
constexpr double kMaxDxfMagnitude = 1e236;

// dxflib's writer, its lines written as dxflib writes them but with numbers that read alike whatever the process's
// locales hold: dxflib's own stream takes the C++ locale the process had when it was made (which groups "1001" as
// "1.001") and its reals the C library's (a decimal comma, which it mends). Every line goes through the writes
// below to a stream of ours; dxflib's is made on the null device and never written. A number the format cannot
// hold is written as 0 and remembered, and the file is not kept.
class CheckedDxfWriter : public DL_WriterA {
 public:
  CheckedDxfWriter(const char* path, DL_Codes::version version)
      : DL_WriterA("/dev/null", version), file_(path, std::ios::binary) {
    file_.imbue(std::locale::classic());
  }

  bool openFailed() const { return file_.fail(); }
  void close() const { file_.close(); }

  // As dxflib writes a real: "%.16f" ("%.6f" for minimal R12), without the zeros at its end but the first
  // decimal ("1.0", "0.25").
  void dxfReal(int gc, double value) const override {
    if (!std::isfinite(value) || std::fabs(value) >= kMaxDxfMagnitude) {
      if (!refused_) refusedValue_ = value;
      refused_ = true;
      value = 0.0;
    }
    std::string text = Printf(version == DL_Codes::AC1009_MIN ? "%.6f" : "%.16f", value);
    const std::size_t point = text.find('.');
    if (point != std::string::npos) {
      std::size_t end = point + 2;
      for (std::size_t i = point + 1; i < text.size(); ++i) {
        if (text[i] != '0') end = i + 1;
      }
      if (end < text.size()) text.resize(end);
    }
    dxfString(gc, text);
  }
  void dxfInt(int gc, int value) const override { dxfString(gc, std::to_string(value)); }
  void dxfHex(int gc, int value) const override { dxfString(gc, Printf("%0X", static_cast<unsigned>(value))); }
  void dxfString(int gc, const char* value) const override {
    if (value == nullptr) return;
    file_ << (gc < 10 ? "  " : (gc < 100 ? " " : "")) << std::to_string(gc) << "\n" << value << "\n";
  }
  void dxfString(int gc, const std::string& value) const override { dxfString(gc, value.c_str()); }

  bool Refused() const { return refused_; }
  double RefusedValue() const { return refusedValue_; }

 private:
  mutable std::ofstream file_;
  mutable bool refused_ = false;
  mutable double refusedValue_ = 0.0;
};

std::string LayerName(int16_t layer) { return std::to_string(layer); }

// A text of the drawing (OEM) as DXF holds it: in the file's code page, 1252 ($DWGCODEPAGE).
std::string DxfText(const std::string& oemText) { return OemToAnsi(oemText); }

DL_Attributes AttributesOf(const Element& e) {
  // Line widths are left to the layer: the host's width numbers are no DXF line weights.
  return DL_Attributes(LayerName(e.attributes.layer), DxfColourOf(e.attributes.colour), -1,
                       DxfLineTypeOf(e.attributes.lineStyle).name, 1.0);
}

void WriteTables(DL_Dxf& dxf, DL_WriterA& dw, const std::set<int16_t>& layers) {
  dw.sectionTables();
  dxf.writeVPort(dw);
  dw.tableLinetypes(static_cast<int>(DxfLineTypes().size()) + 1);
  dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
  for (const DxfLineType& type : DxfLineTypes()) {
    std::vector<double> pattern = type.pattern;
    double length = 0;
    for (double dash : pattern) length += std::fabs(dash);
    dxf.writeLinetype(dw, DL_LinetypeData(type.name, type.description, 0, static_cast<int>(pattern.size()), length,
                                          pattern.empty() ? nullptr : pattern.data()));
  }
  dw.tableEnd();
  dw.tableLayers(static_cast<int>(layers.size()));
  for (int16_t layer : layers) {
    dxf.writeLayer(dw, DL_LayerData(LayerName(layer), 0), DL_Attributes("", 7, 0, "CONTINUOUS", 1.0));
  }
  dw.tableEnd();
  dw.tableStyle(1);
  dxf.writeStyle(dw, DL_StyleData(kTextStyle, 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
  dw.tableEnd();
  dxf.writeView(dw);
  dxf.writeUcs(dw);
  dw.tableAppid(1);
  dxf.writeAppid(dw, "ACAD");
  dw.tableEnd();
  dxf.writeDimStyle(dw, 2.5, 1.25, 0.625, 0.625, 2.5);
  dxf.writeBlockRecord(dw);
  dw.tableEnd();
  dw.sectionEnd();
}

void WriteBlocks(DL_Dxf& dxf, DL_WriterA& dw) {
  dw.sectionBlocks();
  for (const char* block : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
    dxf.writeBlock(dw, DL_BlockData(block, 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, block);
  }
  dw.sectionEnd();
}

// The DXF bulge of the segment that ends at a vertex: the host keeps the signed rise of the arc (positive to the
// left of the direction of travel), DXF the tangent of a quarter of the counter-clockwise angle, on the vertex the
// segment starts at.
double Bulge(const PolylineVertex& from, const PolylineVertex& to) {
  const double chord = std::hypot(to.x - from.x, to.y - from.y);
  if (!std::isfinite(to.segment) || chord <= 0) return 0.0;
  return -2.0 * to.segment / chord;
}

void WriteText(DL_Dxf& dxf, DL_WriterA& dw, const Element& e, double x, double y, const std::string& oemText) {
  const auto& t = e.As<TextData>();
  const double height = t.height > 0 ? t.height : 2.5;
  // dxflib takes a text's angle in radians and writes it in degrees.
  dxf.writeText(dw, DL_TextData(x, y, 0, x, y, 0, height, 1.0, 0, 0, 0, DxfText(oemText), kTextStyle, t.angle1),
                AttributesOf(e));
}

void WriteEntity(DL_Dxf& dxf, DL_WriterA& dw, const Element& e) {
  const DL_Attributes attributes = AttributesOf(e);
  if (e.type == kTypePolyline) {
    if (e.vertices.size() < 2) return;
    const ElementLayout* layout = LayoutOf(e.type);
    const bool closed = layout != nullptr && e.record.size() == layout->recordBytes && e.As<PolylineData>().closed == 1;
    dxf.writePolyline(dw, DL_PolylineData(static_cast<int>(e.vertices.size()), 0, 0, closed ? 1 : 0), attributes);
    for (std::size_t i = 0; i < e.vertices.size(); ++i) {
      const PolylineVertex& v = e.vertices[i];
      const double bulge = i + 1 < e.vertices.size() ? Bulge(v, e.vertices[i + 1]) : 0.0;
      dxf.writeVertex(dw, DL_VertexData(v.x, v.y, 0.0, bulge));
    }
    dxf.writePolylineEnd(dw);
    return;
  }
  const ElementLayout* layout = LayoutOf(e.type);
  if (layout == nullptr || e.record.size() != layout->recordBytes) return;
  switch (e.type) {
    case kTypeLine: {
      const auto& l = e.As<LineData>();
      dxf.writeLine(dw, DL_LineData(l.x1, l.y1, 0, l.x2, l.y2, 0), attributes);
      break;
    }
    case kTypeCircle: {
      const auto& c = e.As<CircleData>();
      dxf.writeCircle(dw, DL_CircleData(c.cx, c.cy, 0, std::fabs(c.r)), attributes);
      break;
    }
    case kTypeArc: {
      // DXF arcs run counter-clockwise: an arc of negative sweep starts at its other end.
      const ArcPath arc = ArcFromRecord(e.As<ArcData>());
      const double from = arc.sweep >= 0 ? arc.start : arc.start + arc.sweep;
      const double to = from + std::fabs(arc.sweep);
      dxf.writeArc(dw, DL_ArcData(arc.centre.x, arc.centre.y, 0, arc.radius, from * kDegreesPerRadian,
                                  to * kDegreesPerRadian),
                   attributes);
      break;
    }
    case kTypeTextLine: {
      const auto& t = e.As<TextData>();
      WriteText(dxf, dw, e, t.x, t.y, e.text);
      break;
    }
    case kTypeTextBlock: {
      // Its lines where the host shows them.
      const auto& t = e.As<TextData>();
      for (const TextBlockLine& line : TextBlockLines(e, t.height > 0 ? t.height : 2.5)) {
        WriteText(dxf, dw, e, line.at.x, line.at.y, line.text);
      }
      break;
    }
    default:
      if (IsDimension(e.type)) {
        const auto& d = e.As<DimensionData>();
        const double middleX = (d.lineX1 + d.lineX2) / 2, middleY = (d.lineY1 + d.lineY2) / 2;
        // An empty text is the measured value, as DXF has it.
        const std::string text = DxfText(e.text);
        dxf.writeDimAligned(dw,
                            DL_DimensionData(d.lineX2, d.lineY2, 0, middleX, middleY, 0, 1, 5, 1, 1.0, text,
                                             kTextStyle, 0.0),
                            DL_DimAlignedData(d.x1, d.y1, 0, d.x2, d.y2, 0), attributes);
      }
      break;
  }
}

// "line #7 holds 1e+240": the element by its type word and handle, as the text form names them.
std::string RefusalOf(const Element& e, double value) {
  return TypeName(e.type) + " #" + std::to_string(e.handle) + " holds " + Printf("%.10g", value);
}

}  // namespace

DxfWriteResult WriteDxfFile(const Drawing& drawing, const std::string& posixPath) {
  DxfWriteResult result;
  std::set<int16_t> layers = {0};
  drawing.ForEach([&](const Element& e) { layers.insert(e.attributes.layer); });
  DL_Dxf dxf;
  auto dw = std::make_unique<CheckedDxfWriter>(posixPath.c_str(), DL_Codes::AC1015);
  if (dw->openFailed()) return result;
  dxf.writeHeader(*dw);
  dw->dxfString(9, "$DWGCODEPAGE");
  dw->dxfString(3, "ANSI_1252");
  dw->sectionEnd();
  WriteTables(dxf, *dw, layers);
  WriteBlocks(dxf, *dw);
  dw->sectionEntities();
  drawing.ForEach([&](const Element& e) {
    if (e.hidden || dw->Refused()) return;
    WriteEntity(dxf, *dw, e);
    if (dw->Refused()) result.refusal = RefusalOf(e, dw->RefusedValue());
  });
  if (dw->Refused()) {
    // A file with a number left out is no copy of the drawing: none stays behind.
    dw->close();
    std::error_code error;
    std::filesystem::remove(posixPath, error);
    return result;
  }
  dw->sectionEnd();
  dxf.writeObjects(*dw);
  dxf.writeObjectsEnd(*dw);
  dw->dxfEOF();
  dw->close();
  result.written = true;
  return result;
}

}  // namespace qv
