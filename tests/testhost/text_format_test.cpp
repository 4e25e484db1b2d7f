// The drawing's text form: what it looks like, that every element kind survives a save and a load, and that a
// faulty file is refused with its line.
#include <cstring>
#include <fstream>
#include <vector>

#include "hostapi/host_functions.h"
#include "test_support.h"
#include "testhost/drawing_text.h"

namespace qv::testing {
namespace {

class TextFormatTest : public HostTest {
 protected:
  // Draws through the host that SetUp binds, so the elements land in the drawing that Dump, Save
  // and Load act on.
  void FillEveryKind() { DrawEveryKind(*host); }
};

TEST_F(TextFormatTest, SmallDrawingReadsAsDocumented) {
  LineData line{0, 0, 1000, 0.5};
  // Only the first six of these seven values appear in the text form, as a=1,4,15,5,0,0.
  AttributeSet a{1, 4, 15, 5, 0, 0, 0};
  HostCreateElement(kTypeLine, &a, &line, nullptr, nullptr, 0);
  Entries list;
  // The negative zero is written as 0, and 1/3 is written with ten significant digits as
  // 0.3333333333.
  list.Line(0, -0.0, 1.0 / 3, 2);
  // One information entry, which the text form writes as an indented info line right under the
  // group line.
  MacroHeaderData name{"Stab", 0, 1, "Laenge:12.5"};
  PlacementBlock placement{};
  placement.scale = 1;
  placement.flags = kPlaceAtPoint;
  // Neither the group nor its member carries attributes of its own, so the group, its line and its
  // end are all written with the current set from the header, 1,0,1,1,0,0.
  HostInsertElementGroup(&name, list.entries.data(), 1, &placement, 0, 0);
  EXPECT_EQ(host->Dump(false),
            "quorvis-drawing 1\n"
            "scale 1\n"
            "unit 1\n"
            "current a=1,0,1,1,0,0\n"
            "elements\n"
            "line a=1,4,15,5,0,0 x1=0 y1=0 x2=1000 y2=0.5\n"
            "group a=1,0,1,1,0,0 \"Stab\"\n"
            "  info \"Laenge:12.5\"\n"
            "  line a=1,0,1,1,0,0 x1=0 y1=0 x2=0.3333333333 y2=2\n"
            "end a=1,0,1,1,0,0\n");
  // With handles, each element word is followed by its handle; the first element drawn has handle
  // 1.
  EXPECT_NE(host->Dump(true).find("line #1 a="), std::string::npos);
}

TEST_F(TextFormatTest, EveryKindSurvivesSaveAndLoad) {
  FillEveryKind();
  const std::string saved = host->Dump();
  ASSERT_TRUE(host->Save("C:\\QUORVIS\\Zeichnung.qvd"));
  // PrtNew empties the drawing, so anything equal after the load came from the file.
  host->Execute("PrtNew");
  EXPECT_EQ(host->drawing().Size(), 0u);
  // The file was saved as Zeichnung.qvd; it is found again through a relative path spelled in
  // upper case.
  ASSERT_TRUE(host->Load(".\\ZEICHNUNG.QVD"));
  EXPECT_EQ(host->Dump(), saved);
  // Texts come back byte for byte in the host's code pages.
  bool sawText = false;
  host->drawing().ForEach([&](const Element& e) {
    if (e.type == kTypeTextLine) {
      EXPECT_EQ(e.text,
                "Gr\x94\xE1"
                "e \"1\"\\2");
      // A byte of the record's part48 also comes back as it was drawn, not only the text.
      EXPECT_EQ(e.As<TextData>().part48[2], 0x2A);
      sawText = true;
    }
    if (e.type == kTypePolyline) {
      EXPECT_EQ(e.vertices.size(), 3u);
      EXPECT_EQ(e.vertices[1].x, 100);
    }
  });
  EXPECT_TRUE(sawText);
  EXPECT_EQ(host->drawing().fileInfo[1], "Kunde:M\x81ller");
  EXPECT_EQ(host->drawing().FindParameterBlock(1)->lines[2], "Bezeichnung=R\xF6hre");
  // New handles continue from the highest handle loaded, which is 13 here.
  EXPECT_EQ(host->drawing().LastHandle(), 13);  // new elements continue after the loaded handles
}

// A point's 12 bytes behind x and y: the size (a double), the style (16 bits), a spare byte and a last byte, as the
// libraries write them and as code 57 fills them; each shows and loads back as it was given.
TEST_F(TextFormatTest, APointsPartIsSizeStyleAndALastByte) {
#pragma pack(push, 1)
  // Packed to 28 bytes, so that size starts at offset 16, style at 24, the spare byte at 26 and
  // the last byte at 27; flag27 in the text form names that last byte.
  struct Point {
    double x, y, size;
    int16_t style;
    uint8_t spare, last;
  };
#pragma pack(pop)
  Point own{1, 2, 0.0001, 2, 0, 1};
  HostCreateElement(kTypePoint, nullptr, &own, nullptr, nullptr, 0);
  Point hosts{3, 4, 0, 0, 0x55, 0x55};
  // Code 57 fills the block from size onwards, over the 0x55 fill; the dump shows style=1 size=1
  // and no flag27 for it.
  HostGetPointStyle(&hosts.size);
  HostCreateElement(kTypePoint, nullptr, &hosts, nullptr, nullptr, 0);
  const std::string body = "point a=1,0,1,1,0,0 x=1 y=2 style=2 size=0.0001 flag27=1\n"
                           "point a=1,0,1,1,0,0 x=3 y=4 style=1 size=1\n";
  const std::string dump = host->Dump(false);
  // Skipping the 9 characters of "elements\n" compares only the element lines, not the header.
  EXPECT_EQ(dump.substr(dump.find("elements\n") + 9), body);
  ASSERT_TRUE(host->Save("C:\\QUORVIS\\Punkte.qvd"));
  host->Execute("PrtNew");
  ASSERT_TRUE(host->Load("C:\\QUORVIS\\Punkte.qvd"));
  const std::string loaded = host->Dump(false);
  EXPECT_EQ(loaded.substr(loaded.find("elements\n") + 9), body);
  // All 28 bytes of the first point come back as given, 0.0001 included.
  EXPECT_EQ(std::memcmp(host->drawing().Find(1)->record.data(), &own, sizeof own), 0);
}

TEST_F(TextFormatTest, TheFileIsUtf8ForAPerson) {
  FillEveryKind();
  ASSERT_TRUE(host->Save("C:\\QUORVIS\\z.qvd"));
  std::ifstream file(work.path() + "/z.qvd", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The text's quotes and backslash are escaped with a backslash, and its code-page bytes are
  // written as UTF-8.
  EXPECT_NE(text.find("\"Gr\xC3\xB6\xC3\x9F"
                      "e \\\"1\\\"\\\\2\""),
            std::string::npos);  // "Größe \"1\"\\2"
  EXPECT_NE(text.find("fileinfo \"Kunde:M\xC3\xBCller\""), std::string::npos);
  EXPECT_NE(text.find("\"Bezeichnung=R\xC3\xB6hre\""), std::string::npos);
  EXPECT_NE(text.find("v skip 100 0"), std::string::npos);
  EXPECT_NE(text.find("layer 3 1 \"Kontur\""), std::string::npos);
  // A saved file carries handles, as "#3" after the element word shows.
  EXPECT_NE(text.find("arc #3 a=1,4,15,5,2,0 p=1 cx=500"), std::string::npos);
}

TEST_F(TextFormatTest, EllipsesKeepTheirAttributesAndTheirAxis) {
  // Attributes and an ellipse's semi-axis share the name "a": the first is the attributes, the second the axis.
  const std::string text =
      "quorvis-drawing 1\nscale 1\nunit 1\ncurrent a=1,0,1,1,0,0\nelements\n"
      "ellipse a=1,4,15,5,0,0 cx=1 cy=2 a=40 b=20 rotation=0.5\n"
      "elliptic-arc a=2,0,1,1,0,0 cx=0 cy=0 a=4 b=2 rotation=0 start=0 end=1.5\n";
  Drawing drawing;
  ReadDrawingText(text, drawing);
  std::vector<const Element*> read;
  drawing.ForEach([&](const Element& e) { read.push_back(&e); });
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0]->attributes.colour, 15);
  double axis = 0;
  // The semi-axis lies at byte 16 of the record, right after cx and cy.
  std::memcpy(&axis, read[0]->record.data() + 16, sizeof axis);
  EXPECT_EQ(axis, 40);
  // Writing the drawing out without handles gives back the input exactly, so the two a= fields
  // keep their order and meaning.
  EXPECT_EQ(WriteDrawingText(drawing, {.handles = false}), text);
}

TEST_F(TextFormatTest, RawWithoutBytesChangesNothing) {
  Drawing drawing;
  // "raw=8:" names offset 8 with no bytes after the colon; x2 at offset 16 keeps the 5 it was read
  // as.
  ReadDrawingText("quorvis-drawing 1\nelements\nline a=1,0,1,1,0,0 x1=0 y1=0 x2=5 y2=0 raw=8:\n", drawing);
  std::vector<const Element*> read;
  drawing.ForEach([&](const Element& e) { read.push_back(&e); });
  ASSERT_EQ(read.size(), 1u);
  double x2 = 0;
  std::memcpy(&x2, read[0]->record.data() + 16, sizeof x2);
  EXPECT_EQ(x2, 5);
}

TEST_F(TextFormatTest, FaultyFilesAreRefusedWithTheirLine) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"hello\n", "line 1: not a drawing file"},
      {"quorvis-drawing 1\nline a=1,0,1,1,0,0 x1=zero\n", "line 2: not a number: zero"},
      {"quorvis-drawing 1\ngroup a=1,0,1,1,0,0 \"G\"\n", "group not closed: G"},
      {"quorvis-drawing 1\nend a=1,0,1,1,0,0\n", "line 2: end without a group"},
      {"quorvis-drawing 1\nline x1=0\n", "line 2: element without attributes"},
      {"quorvis-drawing 1\nline a=1,0,1 x1=0\n", "line 2: attributes need six numbers"},
      {"quorvis-drawing 1\nwidget a=1,0,1,1,0,0\n", "line 2: unknown word: widget"},
      {"quorvis-drawing 1\nline a=1,0,1,1,0,0 colour=3\n", "line 2: unknown field colour"},
      {"quorvis-drawing 1\ntext a=1,0,1,1,0,0 \"open\n", "line 2: unterminated string"},
      {"quorvis-drawing 1\nv 0 1 2\n", "line 2: vertex outside a polyline"},
  };
  // Each case must throw TextFormatError. The message is matched as a substring; an unclosed group
  // is reported without a line number.
  for (const Case& c : cases) {
    Drawing drawing;
    try {
      ReadDrawingText(c.text, drawing);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const TextFormatError& fault) {
      EXPECT_NE(std::string(fault.what()).find(c.message), std::string::npos) << fault.what();
    }
  }
}

TEST_F(TextFormatTest, GroupsNestedTooDeepAreRefused) {
  auto nested = [](std::size_t depth) {
    std::string text = "quorvis-drawing 1\nelements\n";
    for (std::size_t i = 0; i < depth; ++i) text += "group a=1,0,1,1,0,0 \"G\"\n";
    for (std::size_t i = 0; i < depth; ++i) text += "end a=1,0,1,1,0,0\n";
    return text;
  };
  Drawing drawing;
  // Exactly kMaxGroupNesting levels are accepted; each level gives one header and one end, hence
  // twice that many elements.
  ReadDrawingText(nested(kMaxGroupNesting), drawing);
  EXPECT_EQ(drawing.Size(), 2 * kMaxGroupNesting);
  // A hundred thousand levels once ran the reader out of stack.
  for (std::size_t depth : {kMaxGroupNesting + 1, std::size_t{100000}}) {
    try {
      ReadDrawingText(nested(depth), drawing);
      ADD_FAILURE() << "accepted " << depth << " levels";
    } catch (const TextFormatError& fault) {
      EXPECT_NE(std::string(fault.what()).find("line 1003: groups nested deeper than 1000"), std::string::npos)
          << fault.what();
    }
  }
  // A refused read leaves the drawing it was given as it was.
  EXPECT_EQ(drawing.Size(), 2 * kMaxGroupNesting);
}

TEST_F(TextFormatTest, LoadingAFaultyFileKeepsTheDrawing) {
  LineData line{0, 0, 1, 1};
  HostCreateElement(kTypeLine, nullptr, &line, nullptr, nullptr, 0);
  // "a=1" has fewer than six numbers, so this load fails; a missing file fails as well, and
  // neither load touches the line drawn first.
  std::ofstream(work.path() + "/bad.qvd") << "quorvis-drawing 1\nline a=1\n";
  EXPECT_FALSE(host->Load("C:\\QUORVIS\\bad.qvd"));
  EXPECT_FALSE(host->Load("C:\\QUORVIS\\missing.qvd"));
  EXPECT_EQ(host->drawing().Size(), 1u);
}

}  // namespace
}  // namespace qv::testing
