// SVG of the drawing: each element in its colour, groups as nested <g> with their names as titles, texts in
// UTF-8. Drawing y is flipped so that the picture stands as in the drawing.
#include "testhost/svg_writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/codepage.h"
#include "testhost/element_extent.h"
#include "testhost/element_types.h"
#include "testhost/host_geometry.h"
#include "testhost/quoted_text.h"

namespace qv {
namespace {

constexpr double kPi = 3.141592653589793;

// The host's colour numbers on a white page; white and light grey show dark.
std::string Colour(uint8_t number) {
  static const std::array<const char*, 16> palette = {"#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa",
                                                      "#aa5500", "#555555", "#555555", "#5555ff", "#22bb22", "#22aaaa",
                                                      "#ff5555", "#ff55ff", "#bbaa00", "#000000"};
  return palette[number % palette.size()];
}

std::string Xml(const std::string& utf8) {
  std::string out;
  for (char c : utf8) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out += ' ';
        } else {
          out += c;
        }
    }
  }
  return out;
}

std::string N(double v) { return FormatNumber(v); }
std::string P(Point2 p) { return N(p.x) + "," + N(-p.y); }

std::string Stroke(const Element& e) {
  return "stroke=\"" + Colour(e.attributes.colour) + "\" stroke-width=\"" + N(1 + e.attributes.width * 0.2) +
         "\" vector-effect=\"non-scaling-stroke\" fill=\"none\"";
}

std::string ArcTo(const ArcPath& arc) {
  if (std::fabs(arc.sweep) >= 2 * kPi - 1e-9) {
    // A whole circle: two halves, since one arc command cannot end where it starts.
    const ArcPath half{arc.centre, arc.radius, arc.start, arc.sweep / 2};
    const ArcPath rest{arc.centre, arc.radius, arc.start + arc.sweep / 2, arc.sweep / 2};
    return ArcTo(half) + " " + ArcTo(rest);
  }
  const int large = std::fabs(arc.sweep) > kPi ? 1 : 0;
  const int sweep = arc.sweep < 0 ? 1 : 0;  // y flipped: counter-clockwise shows as the negative direction
  return "A" + N(arc.radius) + "," + N(arc.radius) + " 0 " + std::to_string(large) + " " + std::to_string(sweep) + " " +
         P(arc.EndPoint());
}

std::string VertexPath(const std::vector<PolylineVertex>& vertices, bool closed) {
  std::string d;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Point2 q{vertices[i].x, vertices[i].y};
    if (i == 0 || IsHiddenSegment(vertices[i].segment)) {
      d += (d.empty() ? "M" : " M") + P(q);
      continue;
    }
    const Point2 p{vertices[i - 1].x, vertices[i - 1].y};
    if (auto arc = ArcFromSegment(p, q, vertices[i].segment)) {
      d += " " + ArcTo(*arc);
    } else {
      d += " L" + P(q);
    }
  }
  if (closed && !d.empty()) d += " Z";
  return d;
}

std::string TextAt(Point2 at, double height, double angle, const std::string& oemText, const std::string& colour) {
  std::ostringstream out;
  out << "<text x=\"" << N(at.x) << "\" y=\"" << N(-at.y) << "\" font-size=\"" << N(height > 0 ? height : 2.5)
      << "\" font-family=\"sans-serif\" fill=\"" << colour << "\"";
  if (angle != 0.0)
    out << " transform=\"rotate(" << N(-angle * 180 / kPi) << " " << N(at.x) << " " << N(-at.y) << ")\"";
  out << ">" << Xml(OemToUtf8(oemText)) << "</text>";
  return out.str();
}

void WriteElement(std::ostringstream& out, const Element& e, const std::string& indent, double markSize) {
  const ElementLayout* layout = LayoutOf(e.type);
  const bool sized = layout != nullptr && e.record.size() == layout->recordBytes;
  if (e.type == kTypePolyline) {
    const bool closed = sized && e.As<PolylineData>().closed == 1;
    if (!e.vertices.empty())
      out << indent << "<path d=\"" << VertexPath(e.vertices, closed) << "\" " << Stroke(e) << "/>\n";
    return;
  }
  if (e.type == kTypeHatch) {
    if (!e.vertices.empty()) {
      out << indent << "<path d=\"" << VertexPath(e.vertices, true) << "\" fill=\"" << Colour(e.attributes.colour)
          << "\" fill-opacity=\"0.35\" fill-rule=\"evenodd\" stroke=\"none\"/>\n";
    }
    return;
  }
  if (!sized) return;
  switch (e.type) {
    case kTypePoint: {
      const Point2 p{e.As<PointXY>().x, e.As<PointXY>().y};
      out << indent << "<circle cx=\"" << N(p.x) << "\" cy=\"" << N(-p.y) << "\" r=\"" << N(markSize) << "\" fill=\""
          << Colour(e.attributes.colour) << "\"/>\n";
      break;
    }
    case kTypeLine:
    case kTypeCentreLine: {
      const auto& l = e.As<LineData>();
      out << indent << "<line x1=\"" << N(l.x1) << "\" y1=\"" << N(-l.y1) << "\" x2=\"" << N(l.x2) << "\" y2=\""
          << N(-l.y2) << "\" " << Stroke(e) << (e.type == kTypeCentreLine ? " stroke-dasharray=\"8 2 2 2\"" : "")
          << "/>\n";
      break;
    }
    case kTypeCircle: {
      const auto& c = e.As<CircleData>();
      out << indent << "<circle cx=\"" << N(c.cx) << "\" cy=\"" << N(-c.cy) << "\" r=\"" << N(std::fabs(c.r)) << "\" "
          << Stroke(e) << "/>\n";
      break;
    }
    case kTypeArc: {
      const ArcPath arc = ArcFromRecord(e.As<ArcData>());
      out << indent << "<path d=\"M" << P(arc.StartPoint()) << " " << ArcTo(arc) << "\" " << Stroke(e) << "/>\n";
      break;
    }
    case kTypeEllipse:
    case kTypeEllipticArc: {
      const double* v = reinterpret_cast<const double*>(e.record.data());
      double c[7];
      std::memcpy(c, v, std::min(e.record.size(), sizeof c));
      out << indent << "<ellipse cx=\"" << N(c[0]) << "\" cy=\"" << N(-c[1]) << "\" rx=\"" << N(std::fabs(c[2]))
          << "\" ry=\"" << N(std::fabs(c[3])) << "\" transform=\"rotate(" << N(-c[4] * 180 / kPi) << " " << N(c[0])
          << " " << N(-c[1]) << ")\" " << Stroke(e) << "/>\n";
      break;
    }
    case kTypeTextLine:
    case kTypeTextBlock: {
      const auto& t = e.As<TextData>();
      out << indent << TextAt({t.x, t.y}, t.height, t.angle1, e.text, Colour(e.attributes.colour)) << "\n";
      break;
    }
    default:
      if (IsDimension(e.type)) {
        const auto& d = e.As<DimensionData>();
        const std::string stroke = Stroke(e);
        out << indent << "<g class=\"dimension\">\n";
        out << indent << "  <path d=\"M" << P({d.x1, d.y1}) << " L" << P({d.lineX1, d.lineY1}) << " M"
            << P({d.x2, d.y2}) << " L" << P({d.lineX2, d.lineY2}) << "\" " << stroke << " stroke-opacity=\"0.6\"/>\n";
        out << indent << "  <line x1=\"" << N(d.lineX1) << "\" y1=\"" << N(-d.lineY1) << "\" x2=\"" << N(d.lineX2)
            << "\" y2=\"" << N(-d.lineY2) << "\" " << stroke << "/>\n";
        const double angle = std::atan2(d.lineY2 - d.lineY1, d.lineX2 - d.lineX1);
        const Point2 mid{(d.lineX1 + d.lineX2) / 2, (d.lineY1 + d.lineY2) / 2};
        out << indent << "  " << TextAt(mid, markSize * 6, angle, e.text, Colour(e.attributes.colour)) << "\n";
        out << indent << "</g>\n";
      }
      break;
  }
}

}  // namespace

std::string DrawingToSvg(const Drawing& drawing) {
  Box box;
  drawing.ForEach([&](const Element& e) {
    if (!e.hidden) box.Add(ElementBox(e));
  });
  if (box.empty) box = Box{false, 0, 0, 100, 100};
  const double size = std::max({box.x2 - box.x1, box.y2 - box.y1, 1.0});
  const double margin = size * 0.05;
  const double markSize = size / 400;
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" << N(box.x1 - margin) << " " << N(-box.y2 - margin)
      << " " << N(box.x2 - box.x1 + 2 * margin) << " " << N(box.y2 - box.y1 + 2 * margin)
      << "\" width=\"1000\" height=\""
      << N(std::round(1000 * (box.y2 - box.y1 + 2 * margin) / (box.x2 - box.x1 + 2 * margin))) << "\">\n";
  out << "  <rect x=\"" << N(box.x1 - margin) << "\" y=\"" << N(-box.y2 - margin) << "\" width=\""
      << N(box.x2 - box.x1 + 2 * margin) << "\" height=\"" << N(box.y2 - box.y1 + 2 * margin)
      << "\" fill=\"white\"/>\n";
  int depth = 1;
  drawing.ForEach([&](const Element& e) {
    // Hidden elements are left out; a hidden group's header and end stay, so that the nesting holds.
    if (e.hidden && e.type != kTypeGroupHeader && e.type != kTypeGroupEnd) return;
    if (e.type == kTypeGroupHeader) {
      out << std::string(2 * depth, ' ') << "<g class=\"group\"><title>" << Xml(OemToUtf8(e.text)) << "</title>\n";
      ++depth;
    } else if (e.type == kTypeGroupEnd) {
      if (depth > 1) --depth;
      out << std::string(2 * depth, ' ') << "</g>\n";
    } else {
      WriteElement(out, e, std::string(2 * depth, ' '), markSize);
    }
  });
  out << "</svg>\n";
  return out.str();
}

bool WriteSvgFile(const Drawing& drawing, const std::string& posixPath) {
  std::ofstream file(posixPath, std::ios::binary);
  if (!file) return false;
  file << DrawingToSvg(drawing);
  return static_cast<bool>(file);
}

}  // namespace qv
