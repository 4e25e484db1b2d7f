// SVG of the drawing: each element in its colour, width and line style, in drawing order; hatches as their
// pattern's lines, solid fills tinted, hiding areas covering what lies behind them; groups as nested <g> with
// their names as titles, texts in UTF-8. Drawing y is flipped so that the picture stands as in the drawing.
#include "testhost/svg_writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/codepage.h"
#include "testhost/element_extent.h"
#include "testhost/element_types.h"
#include "testhost/host_geometry.h"
#include "testhost/quoted_text.h"
#include "testhost/svg_styles.h"

namespace qv {
namespace {

constexpr double kHalfTurn = 3.141592653589793;
// The picture's default width in pixels; line widths, dashes, marks and labels are sized for it.
constexpr double kPictureWidthPixels = 1000;
// A hatch is drawn with at most this many lines per family; a finer pattern is drawn coarser.
constexpr double kMaxHatchLines = 2000;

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

std::string Colour(uint8_t number) { return SvgColour(number); }

// What one pixel of the picture at its default size is in drawing units.
struct View {
  double pixel = 1.0;
};

// The attribute's width and line style in drawing units, so that any renderer shows them as a person expects.
std::string Stroke(const Element& e, const View& view) {
  std::string stroke = "stroke=\"" + Colour(e.attributes.colour) + "\" stroke-width=\"" +
                       N(SvgLinePixels(e.attributes.width) * view.pixel) + "\"";
  uint8_t style = e.attributes.lineStyle;
  if (e.type == kTypeCentreLine && SvgDashPixels(style).empty()) style = 3;  // a centre line is dash-dot
  const std::vector<double> dashes = SvgDashPixels(style);
  if (!dashes.empty()) {
    stroke += " stroke-dasharray=\"";
    for (std::size_t i = 0; i < dashes.size(); ++i) stroke += (i ? " " : "") + N(dashes[i] * view.pixel);
    stroke += "\"";
  }
  return stroke + " fill=\"none\"";
}

std::string ArcTo(const ArcPath& arc) {
  if (std::fabs(arc.sweep) >= 2 * kHalfTurn - 1e-9) {
    // A whole circle: two halves, since one arc command cannot end where it starts.
    const ArcPath half{arc.centre, arc.radius, arc.start, arc.sweep / 2};
    const ArcPath rest{arc.centre, arc.radius, arc.start + arc.sweep / 2, arc.sweep / 2};
    return ArcTo(half) + " " + ArcTo(rest);
  }
  const int large = std::fabs(arc.sweep) > kHalfTurn ? 1 : 0;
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
  out << "<text x=\"" << N(at.x) << "\" y=\"" << N(-at.y) << "\" font-size=\"" << N(height)
      << "\" font-family=\"sans-serif\" fill=\"" << colour << "\"";
  if (angle != 0.0)
    out << " transform=\"rotate(" << N(-angle * 180 / kHalfTurn) << " " << N(at.x) << " " << N(-at.y) << ")\"";
  out << ">" << Xml(OemToUtf8(oemText)) << "</text>";
  return out.str();
}

// The arrowheads of a dimension line, closed and filled at both ends and pointing outwards to its end points, as
// a drawing office draws them; the host's record does not say otherwise. Their length is the label's height.
std::string DimensionArrows(const DimensionData& d, double length, const std::string& colour) {
  const double dx = d.lineX2 - d.lineX1, dy = d.lineY2 - d.lineY1;
  const double span = std::hypot(dx, dy);
  if (span <= 0) return {};
  const double ux = dx / span, uy = dy / span;
  const double half = length / 6;
  std::string path;
  for (const auto& [tip, inward] : {std::pair<Point2, double>{{d.lineX1, d.lineY1}, 1.0},
                                     std::pair<Point2, double>{{d.lineX2, d.lineY2}, -1.0}}) {
    const Point2 back{tip.x + inward * ux * length, tip.y + inward * uy * length};
    path += "M" + P(tip) + " L" + P({back.x - uy * half, back.y + ux * half}) + " L" +
            P({back.x + uy * half, back.y - ux * half}) + " Z ";
  }
  path.pop_back();
  return "<path class=\"arrowheads\" d=\"" + path + "\" fill=\"" + colour + "\" stroke=\"none\"/>";
}

// A dimension's text as a drawing carries it: centred on the dimension line, just above it, and upright as a
// drawing reads, from the bottom or from the right (a line drawn right to left or downwards reads the same as
// one drawn the other way).
std::string SvgDimensionText(const DimensionData& d, double height, const std::string& oemText,
                             const std::string& colour) {
  double angle = std::atan2(d.lineY2 - d.lineY1, d.lineX2 - d.lineX1);
  constexpr double kEpsilon = 1e-9;
  if (angle > kHalfTurn / 2 + kEpsilon) angle -= kHalfTurn;
  if (angle <= -kHalfTurn / 2 + kEpsilon) angle += kHalfTurn;
  const Point2 mid{(d.lineX1 + d.lineX2) / 2, (d.lineY1 + d.lineY2) / 2};
  // The text's foot a fifth of its height above the line, on the reader's side.
  const double gap = height / 5;
  const Point2 at{mid.x - std::sin(angle) * gap, mid.y + std::cos(angle) * gap};
  std::ostringstream out;
  out << "<text x=\"" << N(at.x) << "\" y=\"" << N(-at.y) << "\" font-size=\"" << N(height)
      << "\" font-family=\"sans-serif\" text-anchor=\"middle\" fill=\"" << colour << "\"";
  if (angle != 0.0)
    out << " transform=\"rotate(" << N(-angle * 180 / kHalfTurn) << " " << N(at.x) << " " << N(-at.y) << ")\"";
  out << ">" << Xml(OemToUtf8(oemText)) << "</text>";
  return out.str();
}

// The lines of a hatch pattern over the boundary's box, each family at its angle; the boundary clips them.
std::string HatchLines(const Element& e, const SvgHatchPattern& pattern, double scale) {
  const Box box = ElementBox(e);
  if (box.empty) return {};
  const double size = std::max({box.x2 - box.x1, box.y2 - box.y1, 1e-9});
  const double spacing = std::max(pattern.spacing * (scale > 0 ? scale : 1.0), size / kMaxHatchLines);
  const Point2 corners[4] = {{box.x1, box.y1}, {box.x2, box.y1}, {box.x2, box.y2}, {box.x1, box.y2}};
  std::string d;
  for (double degrees : pattern.angles) {
    const double a = degrees * kHalfTurn / 180;
    const Point2 along{std::cos(a), std::sin(a)};
    const Point2 across{-along.y, along.x};
    double lo = 1e300, hi = -1e300, first = 1e300, last = -1e300;
    for (const Point2& c : corners) {
      const double t = c.x * across.x + c.y * across.y;
      const double u = c.x * along.x + c.y * along.y;
      lo = std::min(lo, t), hi = std::max(hi, t), first = std::min(first, u), last = std::max(last, u);
    }
    for (double t = std::ceil(lo / spacing) * spacing; t <= hi; t += spacing) {
      const Point2 p{across.x * t + along.x * first, across.y * t + along.y * first};
      const Point2 q{across.x * t + along.x * last, across.y * t + along.y * last};
      d += (d.empty() ? "M" : " M") + P(p) + " L" + P(q);
    }
  }
  return d;
}

void WriteSvgElement(std::ostringstream& out, const Element& e, const std::string& indent, const View& view,
                     int& clipCount) {
  const ElementLayout* layout = LayoutOf(e.type);
  const bool sized = layout != nullptr && e.record.size() == layout->recordBytes;
  if (e.type == kTypePolyline) {
    const bool closed = sized && e.As<PolylineData>().closed == 1;
    // A closed outline is a hiding area: it covers what lies behind it. Its second outline flag says that its
    // contour is not drawn again ("Kontur nicht nachzeichnen": the caller draws the edges as lines of their own).
    const bool hiding = closed;
    const bool contour = !(hiding && e.As<PolylineData>().secondFlag == 1);
    std::string stroke = contour ? Stroke(e, view) : std::string("fill=\"none\" stroke=\"none\"");
    if (hiding) stroke.replace(stroke.rfind("fill=\"none\""), 11, "fill=\"white\"");
    if (!e.vertices.empty()) {
      out << indent << "<path" << (hiding ? " class=\"hiding-area\"" : "") << " d=\"" << VertexPath(e.vertices, closed)
          << "\" " << stroke << "/>\n";
    }
    return;
  }
  if (e.type == kTypeHatch) {
    if (e.vertices.empty()) return;
    const SvgHatchPattern pattern = SvgHatch(e.text);
    const std::string boundary = VertexPath(e.vertices, true);
    if (pattern.solid) {
      // Filled in a tint of its colour, so that hatch lines drawn over it stay apart from it.
      out << indent << "<path class=\"fill\" d=\"" << boundary << "\" fill=\"" << Colour(e.attributes.colour)
          << "\" fill-opacity=\"0.35\" fill-rule=\"evenodd\" stroke=\"none\"/>\n";
      return;
    }
    const double scale = sized ? e.As<HatchData>().pattern1 : 1.0;
    const std::string id = "hatch" + std::to_string(++clipCount);
    std::string stroke = "stroke=\"" + Colour(e.attributes.colour) + "\" stroke-width=\"" +
                         N(SvgLinePixels(e.attributes.width) * view.pixel) + "\" fill=\"none\"";
    out << indent << "<g class=\"hatch\"><title>" << Xml(OemToUtf8(e.text)) << "</title>\n";
    out << indent << "  <clipPath id=\"" << id << "\"><path d=\"" << boundary << "\" clip-rule=\"evenodd\"/></clipPath>\n";
    out << indent << "  <path d=\"" << HatchLines(e, pattern, scale) << "\" clip-path=\"url(#" << id << ")\" " << stroke
        << "/>\n";
    out << indent << "</g>\n";
    return;
  }
  if (!sized) return;
  const std::string colour = Colour(e.attributes.colour);
  const double label = 12 * view.pixel;
  switch (e.type) {
    case kTypePoint: {
      const Point2 p{e.As<PointXY>().x, e.As<PointXY>().y};
      out << indent << "<circle cx=\"" << N(p.x) << "\" cy=\"" << N(-p.y) << "\" r=\"" << N(2 * view.pixel)
          << "\" fill=\"" << colour << "\"/>\n";
      break;
    }
    case kTypeLine: {
      const auto& l = e.As<LineData>();
      out << indent << "<line x1=\"" << N(l.x1) << "\" y1=\"" << N(-l.y1) << "\" x2=\"" << N(l.x2) << "\" y2=\""
          << N(-l.y2) << "\" " << Stroke(e, view) << "/>\n";
      break;
    }
    case kTypeCentreLine: {
      // A centre mark: the cross of its two centre lines through the centre, each arm as long as the largest size.
      const double x = e.DoubleAt(0), y = e.DoubleAt(8), arm = CentreMarkArm(e);
      out << indent << "<path d=\"M " << N(x - arm) << " " << N(-y) << " L " << N(x + arm) << " " << N(-y) << " M "
          << N(x) << " " << N(-(y - arm)) << " L " << N(x) << " " << N(-(y + arm)) << "\" " << Stroke(e, view)
          << "/>\n";
      break;
    }
    case kTypeCircle: {
      const auto& c = e.As<CircleData>();
      out << indent << "<circle cx=\"" << N(c.cx) << "\" cy=\"" << N(-c.cy) << "\" r=\"" << N(std::fabs(c.r)) << "\" "
          << Stroke(e, view) << "/>\n";
      break;
    }
    case kTypeArc: {
      const ArcPath arc = ArcFromRecord(e.As<ArcData>());
      out << indent << "<path d=\"M" << P(arc.StartPoint()) << " " << ArcTo(arc) << "\" " << Stroke(e, view) << "/>\n";
      break;
    }
    case kTypeEllipse:
    case kTypeEllipticArc: {
      const double* v = reinterpret_cast<const double*>(e.record.data());
      double c[7];
      std::memcpy(c, v, std::min(e.record.size(), sizeof c));
      out << indent << "<ellipse cx=\"" << N(c[0]) << "\" cy=\"" << N(-c[1]) << "\" rx=\"" << N(std::fabs(c[2]))
          << "\" ry=\"" << N(std::fabs(c[3])) << "\" transform=\"rotate(" << N(-c[4] * 180 / kHalfTurn) << " "
          << N(c[0]) << " " << N(-c[1]) << ")\" " << Stroke(e, view) << "/>\n";
      break;
    }
    case kTypeTextLine: {
      const auto& t = e.As<TextData>();
      out << indent << TextAt({t.x, t.y}, t.height > 0 ? t.height : label, t.angle1, e.text, colour) << "\n";
      break;
    }
    case kTypeTextBlock: {
      // Its lines where the host shows them.
      const auto& t = e.As<TextData>();
      const double height = t.height > 0 ? t.height : label;
      for (const TextBlockLine& line : TextBlockLines(e, height)) {
        out << indent << TextAt(line.at, height, t.angle1, line.text, colour) << "\n";
      }
      break;
    }
    default:
      if (IsDimension(e.type)) {
        const auto& d = e.As<DimensionData>();
        const std::string stroke = Stroke(e, view);
        out << indent << "<g class=\"dimension\">\n";
        out << indent << "  <path d=\"M" << P({d.x1, d.y1}) << " L" << P({d.lineX1, d.lineY1}) << " M"
            << P({d.x2, d.y2}) << " L" << P({d.lineX2, d.lineY2}) << "\" " << stroke << " stroke-opacity=\"0.6\"/>\n";
        out << indent << "  <line x1=\"" << N(d.lineX1) << "\" y1=\"" << N(-d.lineY1) << "\" x2=\"" << N(d.lineX2)
            << "\" y2=\"" << N(-d.lineY2) << "\" " << stroke << "/>\n";
        out << indent << "  " << DimensionArrows(d, label, colour) << "\n";
        // The dimension's own text without its fit texts, or its measured value when it has none.
        const std::string own = e.text.substr(0, e.text.find('\0'));
        const std::string text = own.empty() ? AnsiToOem(FormatNumber(d.value)) : own;
        out << indent << "  " << SvgDimensionText(d, label, text, colour) << "\n";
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
  const bool empty = box.empty;
  if (empty) box = Box{false, 0, 0, 100, 100};
  const double size = std::max({box.x2 - box.x1, box.y2 - box.y1, 1.0});
  const double margin = size * 0.05;
  const double width = box.x2 - box.x1 + 2 * margin;
  const double height = box.y2 - box.y1 + 2 * margin;
  const View view{width / kPictureWidthPixels};
  std::ostringstream out;
  // A buffer the stream cannot grow throws rather than end the picture where it last grew.
  out.exceptions(std::ios::badbit);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" << N(box.x1 - margin) << " " << N(-box.y2 - margin)
      << " " << N(width) << " " << N(height) << "\" width=\"" << N(kPictureWidthPixels) << "\" height=\""
      << N(std::round(kPictureWidthPixels * height / width)) << "\">\n";
  out << "  <rect x=\"" << N(box.x1 - margin) << "\" y=\"" << N(-box.y2 - margin) << "\" width=\"" << N(width)
      << "\" height=\"" << N(height) << "\" fill=\"white\"/>\n";
  int depth = 1;
  int clipCount = 0;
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
      WriteSvgElement(out, e, std::string(2 * depth, ' '), view, clipCount);
    }
  });
  // The drawing's extent in its own units in the lower left corner, for a sense of size.
  if (!empty) {
    out << "  <text class=\"extent\" x=\"" << N(box.x1 - margin + 6 * view.pixel) << "\" y=\""
        << N(-box.y1 + margin - 6 * view.pixel) << "\" font-size=\"" << N(11 * view.pixel)
        << "\" font-family=\"sans-serif\" fill=\"#808080\">" << N(box.x2 - box.x1) << " x " << N(box.y2 - box.y1)
        << " (" << N(box.x1) << ", " << N(box.y1) << " to " << N(box.x2) << ", " << N(box.y2) << ")</text>\n";
  }
  out << "</svg>\n";
  return std::move(out).str();
}

bool WriteSvgFile(const Drawing& drawing, const std::string& posixPath) {
  std::string picture;
  try {
    picture = DrawingToSvg(drawing);
  } catch (const std::exception&) {
    // The memory cannot hold the picture: nothing is written, not a part of it.
    return false;
  }
  std::ofstream file(posixPath, std::ios::binary);
  if (!file) return false;
  file << picture;
  file.close();
  return !file.fail();
}

}  // namespace qv
