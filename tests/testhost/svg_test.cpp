// The SVG view: well-formed XML with each element kind drawn, texts in UTF-8, groups as nested <g>.
#include <expat.h>

#include <fstream>
#include <map>

#include "test_support.h"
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
  EXPECT_EQ(tally.elements.at("path"), 4);    // arc, polyline, hatch, the dimension's extension lines
  EXPECT_EQ(tally.elements.at("text"), 2);    // the text and the dimension's value
  EXPECT_EQ(tally.elements.at("g"), 3);       // the group, its sub-group and the dimension
  EXPECT_NE(tally.text.find("Gr\xC3\xB6\xC3\x9F"
                            "e \"1\"\\2"),
            std::string::npos);
  EXPECT_NE(tally.text.find("100"), std::string::npos);
  EXPECT_NE(tally.text.find("Gitterfeld"), std::string::npos);
  EXPECT_NE(svg.find("fill-opacity=\"0.35\""), std::string::npos);  // the hatch is filled
}

TEST_F(SvgTest, AnEmptyDrawingIsStillAPicture) {
  const Tally tally = Parse(DrawingToSvg(host->drawing()));
  EXPECT_EQ(tally.elements.at("svg"), 1);
}

}  // namespace
}  // namespace qv::testing
