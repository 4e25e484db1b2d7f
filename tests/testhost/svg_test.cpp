// The SVG view: well-formed XML with each element kind drawn, texts in UTF-8, groups as nested <g>.
#include <expat.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>

#include "test_support.h"
#include "testhost/drawing_text.h"
#include "testhost/quoted_text.h"
#include "testhost/svg_writer.h"

namespace qv::testing {
namespace {

struct Tally {
  std::map<std::string, int> elements;
  int depth = 0;
  int deepest = 0;
  std::string text;
};

void Start(void* data, const XML_Char* name, const XML_Char**) {
  auto* tally = static_cast<Tally*>(data);
  ++tally->elements[name];
  tally->deepest = std::max(tally->deepest, ++tally->depth);
}
void End(void* data, const XML_Char*) { --static_cast<Tally*>(data)->depth; }
void Characters(void* data, const XML_Char* s, int length) { static_cast<Tally*>(data)->text.append(s, length); }

// Parses the SVG; fails the test when it is not well-formed XML.
Tally Parse(const std::string& svg) {
  Tally tally;
  XML_Parser parser = XML_ParserCreate("UTF-8");
  XML_SetUserData(parser, &tally);
  XML_SetElementHandler(parser, &Start, &End);
  XML_SetCharacterDataHandler(parser, &Characters);
  const bool ok = XML_Parse(parser, svg.data(), static_cast<int>(svg.size()), 1) == XML_STATUS_OK;
  EXPECT_TRUE(ok) << XML_ErrorString(XML_GetErrorCode(parser)) << " at line " << XML_GetCurrentLineNumber(parser);
  XML_ParserFree(parser);
  return tally;
}

class SvgTest : public HostTest {};

TEST_F(SvgTest, EveryElementKindIsDrawn) {
  DrawEveryKind(*host);
  const std::string file = work.path() + "/drawing.svg";
  ASSERT_TRUE(host->WriteSvg(file));
  std::ifstream in(file, std::ios::binary);
  const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const Tally tally = Parse(svg);
  EXPECT_EQ(tally.elements.at("svg"), 1);
  EXPECT_EQ(tally.elements.at("line"), 3);    // two lines and the dimension line
  EXPECT_EQ(tally.elements.at("circle"), 2);  // the circle and the point
  EXPECT_EQ(tally.elements.at("path"), 5);    // arc, polyline, hatch, the dimension's extension lines and arrows
  EXPECT_EQ(tally.elements.at("text"), 3);    // the text, the dimension's value and the extent
  EXPECT_EQ(tally.elements.at("g"), 3);       // the group, its sub-group and the dimension
  EXPECT_NE(tally.text.find("Gr\xC3\xB6\xC3\x9F"
                            "e \"1\"\\2"),
            std::string::npos);
  EXPECT_NE(tally.text.find("100"), std::string::npos);
  EXPECT_NE(tally.text.find("Gitterfeld"), std::string::npos);
  EXPECT_NE(svg.find("fill-opacity=\"0.35\""), std::string::npos);  // the solid hatch is filled
  EXPECT_EQ(svg.find("vector-effect"), std::string::npos) << "widths that every renderer shows as they are meant";
}

// The sketch of command 500 with hiding area, fill and hatch, and a dashed line and a dimension without text.
constexpr const char* kSketch = R"(quorvis-drawing 1
elements
polyline a=1,1,1,3,0,0 closed=1 flag65=1
  v 0 0 0
  v 0 60 0
  v 0 60 30
  v 0 0 30
  v 0 0 0
hatch a=1,0,8,1,0,0 pattern1=1 "_SOLID_"
  v 0 0 0
  v 0 60 0
  v 0 60 30
  v 0 0 0
hatch a=1,0,8,1,0,0 pattern1=1 "TYP1"
  v 0 0 0
  v 0 60 0
  v 0 60 30
  v 0 0 0
line a=2,0,1,1,0,0 x1=0 y1=40 x2=60 y2=40
dim-horizontal a=1,0,1,1,0,0 x1=0 y1=0 x2=60 y2=0 lx1=0 ly1=-10 lx2=60 ly2=-10 value=60
)";

// The value of an attribute of the first tag that has the given class (or the first tag of the name).
std::string AttributeOf(const std::string& svg, const std::string& tagStart, const std::string& attribute) {
  const std::size_t tag = svg.find(tagStart);
  if (tag == std::string::npos) return "<no " + tagStart + ">";
  const std::size_t at = svg.find(attribute + "=\"", tag);
  const std::size_t end = svg.find('>', tag);
  if (at == std::string::npos || at > end) return "<none>";
  const std::size_t from = at + attribute.size() + 2;
  return svg.substr(from, svg.find('"', from) - from);
}

TEST_F(SvgTest, TheSketchReadsAsADrawing) {
  ReadDrawingText(kSketch, host->drawing());
  const std::string svg = DrawingToSvg(host->drawing());
  Parse(svg);
  // One pixel of the 1000-pixel picture: the extent 60 plus 5 % margin on each side, over 1000.
  const double pixel = 66.0 / 1000;
  EXPECT_EQ(AttributeOf(svg, "<path class=\"hiding-area\"", "fill"), "white") << "it covers what lies behind it";
  EXPECT_EQ(AttributeOf(svg, "<path class=\"hiding-area\"", "stroke"), "none")
      << "its second outline flag: the contour is not drawn again, the sketch's lines are its edges";
  EXPECT_EQ(AttributeOf(svg, "<path class=\"fill\"", "fill"), "#555555");
  // The hatch: lines at 45 degrees, 3 units apart, clipped by its boundary.
  const std::size_t hatch = svg.find("<g class=\"hatch\"><title>TYP1</title>");
  ASSERT_NE(hatch, std::string::npos) << svg;
  EXPECT_NE(svg.find("<clipPath id=\"hatch1\">", hatch), std::string::npos);
  const std::string lines = AttributeOf(svg.substr(svg.find("</clipPath>", hatch)), "<path d=", "d");
  EXPECT_GE(std::count(lines.begin(), lines.end(), 'M'), 20) << lines;  // (60 + 30) / sqrt(2) / 3
  EXPECT_LT(svg.find("class=\"hiding-area\""), svg.find("class=\"fill\"")) << "drawn in the drawing's order";
  EXPECT_LT(svg.find("class=\"fill\""), hatch);
  // Line style 2 is dashed, in drawing units.
  EXPECT_EQ(AttributeOf(svg, "<line x1=\"0\" y1=\"-40\"", "stroke-dasharray"),
            FormatNumber(6 * pixel) + " " + FormatNumber(3 * pixel));
  // A dimension without a text of its own shows its value.
  EXPECT_NE(svg.find(">60</text>"), std::string::npos);
  EXPECT_NE(svg.find("class=\"extent\""), std::string::npos);
}

// Dimensions drawn against the reading direction: right to left, top to bottom, and the usual way for comparison.
constexpr const char* kDimensions = R"(quorvis-drawing 1
elements
dim-horizontal a=1,0,1,1,0,0 x1=60 y1=0 x2=0 y2=0 lx1=60 ly1=-10 lx2=0 ly2=-10 value=60
dim-vertical a=1,0,1,1,0,0 x1=60 y1=30 x2=60 y2=0 lx1=70 ly1=30 lx2=70 ly2=0 value=30
dim-vertical a=1,0,1,1,0,0 x1=0 y1=0 x2=0 y2=30 lx1=-10 ly1=0 lx2=-10 ly2=30 value=31
)";

TEST_F(SvgTest, DimensionsReadUprightCentredOnTheirLineWithArrowheads) {
  ReadDrawingText(kDimensions, host->drawing());
  const std::string svg = DrawingToSvg(host->drawing());
  Parse(svg);
  // Right to left reads from the bottom: no turn, centred on the line's middle.
  const std::size_t horizontal = svg.find(">60</text>");
  ASSERT_NE(horizontal, std::string::npos) << svg;
  const std::string text60 = svg.substr(svg.rfind("<text", horizontal));
  EXPECT_EQ(AttributeOf(text60, "<text", "text-anchor"), "middle");
  EXPECT_EQ(AttributeOf(text60, "<text", "x"), "30");
  EXPECT_EQ(AttributeOf(text60, "<text", "transform"), "<none>") << "upright, not upside down";
  EXPECT_LT(std::stod(AttributeOf(text60, "<text", "y")), 10) << "above the line (SVG's y runs down)";
  // Top to bottom and bottom to top both read from the right: the same turn.
  const std::string text30 = svg.substr(svg.rfind("<text", svg.find(">30</text>")));
  const std::string text31 = svg.substr(svg.rfind("<text", svg.find(">31</text>")));
  EXPECT_EQ(AttributeOf(text30, "<text", "transform").substr(0, 11), "rotate(-90 ") << text30.substr(0, 200);
  EXPECT_EQ(AttributeOf(text31, "<text", "transform").substr(0, 11), "rotate(-90 ") << text31.substr(0, 200);
  EXPECT_LT(std::stod(AttributeOf(text30, "<text", "x")), 70) << "left of its line, on the reader's side";
  // Each dimension line ends in two closed arrowheads whose tips are its end points.
  std::size_t arrows = 0;
  for (std::size_t at = svg.find("class=\"arrowheads\""); at != std::string::npos;
       at = svg.find("class=\"arrowheads\"", at + 1)) {
    ++arrows;
  }
  EXPECT_EQ(arrows, 3u);
  const std::string d = AttributeOf(svg, "<path class=\"arrowheads\"", "d");
  EXPECT_EQ(d.rfind("M60,10 L", 0), 0u) << d;
  EXPECT_NE(d.find(" Z M0,10 L"), std::string::npos) << d;
}

TEST_F(SvgTest, AnEmptyDrawingIsStillAPicture) {
  const Tally tally = Parse(DrawingToSvg(host->drawing()));
  EXPECT_EQ(tally.elements.at("svg"), 1);
}

}  // namespace
}  // namespace qv::testing
