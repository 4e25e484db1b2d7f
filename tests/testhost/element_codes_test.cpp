// The element codes around the group insertion: creating into groups, vertices up to the limit, dimension
// texts, parameter blocks, attributes, file information, macro files and the picks of the user.
#include <cstring>
#include <fstream>

#include "hostapi/host_functions.h"
#include "platform/user_script.h"
#include "testhost/drawing_text.h"
#include "test_support.h"

namespace qv::testing {
namespace {

class ElementCodesTest : public HostTest {};

// The header and its storage sit in one local struct so that header.vertices can point at storage,
// and the test can fill it to kMaxPolylineVertices and then try one more.
TEST_F(ElementCodesTest, VerticesAreAppendedUpToThePolylineLimit) {
  struct {
    PolylineData header;
    PolylineVertex storage[kMaxPolylineVertices];
  } polyline{};
  polyline.header.vertices = polyline.storage;
  double rise = 2.5;
  // Each call returns the new vertex count. A null rise leaves the vertex's segment at 0, and a
  // given rise is stored in the segment of the vertex just added.
  EXPECT_EQ(HostAddPolylineVertex(&polyline.header, nullptr, 1, 2), 1);
  EXPECT_EQ(HostAddPolylineVertex(&polyline.header, &rise, 3, 4), 2);
  EXPECT_EQ(polyline.storage[1].segment, 2.5);
  EXPECT_EQ(polyline.storage[0].segment, 0);
  // The loop runs from 2, so after it the storage holds exactly kMaxPolylineVertices vertices. Its
  // return values are not checked; only the final count is.
  for (int i = 2; i < kMaxPolylineVertices; ++i) HostAddPolylineVertex(&polyline.header, nullptr, i, i);
  EXPECT_EQ(polyline.header.vertexCount, kMaxPolylineVertices);
  // The storage is full: the host refuses rather than writing past it.
  EXPECT_EQ(HostAddPolylineVertex(&polyline.header, nullptr, 0, 0), 0);
  EXPECT_EQ(polyline.header.vertexCount, kMaxPolylineVertices);
}

TEST_F(ElementCodesTest, DimensionTextsAndLayout) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {{100, "100"}, {12.5, "12.5"}, {0.333, "0.33"}, {1000.004, "1000"}, {-0.001, "0"}, {-7.25, "-7.25"}};
  for (const Case& c : cases) {
    // The buffer starts zeroed, so EXPECT_STREQ reads only what the host wrote after the empty
    // prefix.
    char text[255] = {};
    HostFormatDimensionValue(c.value, text, "", "");  // literal fit texts: the host must not write them
    EXPECT_STREQ(text, c.text) << c.value;
  }
  // The dimension's own prefix comes first; the fits follow as the second and third string of the buffer.
  struct FitCase {
    const char* prefix;
    const char* upper;
    const char* lower;
    std::string expected;
  } fitCases[] = {
      {"", "+0.1", "-0.1", std::string("5\0+0.1\0-0.1\0", 12)},
      {"\xED", "", "", std::string("\xED" "5\0\0\0", 5)},
      {"M", "H7", "", std::string("M5\0H7\0\0", 7)},
  };
  for (const FitCase& c : fitCases) {
    char text[255];
    // Filling with 'x' makes any byte the host skips show up, because only expected.size() bytes
    // are compared.
    std::memset(text, 'x', sizeof text);
    // The prefix is already in the buffer before the call; the host writes the value right after
    // it.
    std::strcpy(text, c.prefix);
    HostFormatDimensionValue(5, text, c.upper, c.lower);
    EXPECT_EQ(std::string(text, c.expected.size()), c.expected) << c.prefix << c.upper;
  }
  // A 254-byte prefix leaves no room for the value or the fits. The terminator at byte 254 must
  // still be there after the call.
  char prefix[255];
  std::memset(prefix, 'M', sizeof prefix);
  prefix[254] = '\0';
  HostFormatDimensionValue(5, prefix, "H7", "g6");
  EXPECT_EQ(prefix[254], '\0') << "all three stay inside the 255 bytes";

  struct {
    DimensionData d;
    char text[255];
  } dimension{};
  // The dimension has no points yet; mode 1 fills in only the text sizes.
  HostLayoutDimension(kTypeDimVertical, 1, &dimension.d);
  EXPECT_EQ(dimension.d.size16, 2.5) << "mode 1 gives the host's dimension settings";
  EXPECT_EQ(dimension.d.textHeight, 3.5);
  EXPECT_EQ(dimension.d.size32, 0.5);
  // The points run from (5, 0) to (5, 40); x1 and y1 stay zero from the initialiser. The measured
  // value is therefore 40.
  dimension.d.x1 = 5;
  dimension.d.x2 = 5;
  dimension.d.y2 = 40;
  dimension.d.text = dimension.text;
  std::strcpy(dimension.text, "40");
  HostLayoutDimension(kTypeDimVertical, 7, &dimension.d);
  // Laid out from its points, the dimension takes the text sizes of the host's dimension settings.
  EXPECT_EQ(dimension.d.size16, 2.5);
  EXPECT_EQ(dimension.d.textHeight, 3.5);
  EXPECT_EQ(dimension.d.size32, 0.5);
  EXPECT_EQ(dimension.d.value, 40);
  EXPECT_EQ(dimension.d.lineX2, 5);
  EXPECT_EQ(dimension.d.lineY2, 40);
  EXPECT_EQ(dimension.d.text, dimension.text);
  EXPECT_STREQ(dimension.text, "40");
  // The text "40" (two characters: 5.5 wide) centred on the vertical line, running up it, rising to its left.
  EXPECT_EQ(dimension.d.runX, 0);
  EXPECT_EQ(dimension.d.runY, 5.5);
  EXPECT_EQ(dimension.d.riseX, -3.5);
  EXPECT_EQ(dimension.d.riseY, 0);
  EXPECT_EQ(dimension.d.textX, 5);
  EXPECT_EQ(dimension.d.textY, 20 - 2.75);
  // Sizes a library set stay, in mode 7 and when the dimension is laid out again (mode 2).
  dimension.d.textHeight = 7;
  dimension.d.size16 = 5;
  dimension.d.size32 = 0;
  HostLayoutDimension(kTypeDimVertical, 2, &dimension.d);
  EXPECT_EQ(dimension.d.size32, 0);
  HostLayoutDimension(kTypeDimVertical, 7, &dimension.d);
  EXPECT_EQ(dimension.d.textHeight, 7);
  EXPECT_EQ(dimension.d.size16, 5);
  EXPECT_EQ(dimension.d.size32, 0.5);
}

std::string seenText;
// The callback for HostForEachElement records only horizontal dimensions. It copies 12 bytes so
// the NULs between value and fits survive, and it returns 0 for every element.
int32_t KeepDimensionText(void* data) {
  const auto* record = static_cast<ElementRecord*>(data);
  if (record->head.type != kTypeDimHorizontal) return 0;
  const char* text = record->As<DimensionData>().text;
  seenText.assign(text, 12);
  return 0;
}

// A dimension keeps its fit texts behind its text: stored, read, walked, changed and in the text form.
TEST_F(ElementCodesTest, DimensionKeepsItsFitTexts) {
  struct {
    DimensionData d;
    char text[255];
  } dimension{};
  dimension.d.x2 = 20;
  dimension.d.text = dimension.text;
  // This writes "20\0+0.1\0-0.2\0" into the text, so the stored text is 12 bytes with its NULs
  // inside.
  HostFormatDimensionValue(20, dimension.text, "+0.1", "-0.2");
  dimension.d.textGiven = 1;
  dimension.d.fixedText = 1;
  dimension.d.prefixLength = 2;
  dimension.d.suffixLength = 3;
  const int32_t handle = HostCreateElement(kTypeDimHorizontal, nullptr, &dimension.d, nullptr, nullptr, 0);
  const std::string strings("20\0+0.1\0-0.2", 12);
  EXPECT_EQ(At(handle).text, strings);

  ElementRecord record{};
  ASSERT_NE(HostReadElement(handle, &record, nullptr, 0, nullptr), 0);
  // The copy read back carries a terminating NUL after the lower fit, hence 13 bytes.
  EXPECT_EQ(std::string(record.As<DimensionData>().text, 13), strings + '\0');
  HostForEachElement(kMaskDimensions, 0, &KeepDimensionText, &record, nullptr, nullptr, 0);
  EXPECT_EQ(seenText, strings);

  const std::string dump = host->Dump(false);
  // The text form writes the NULs as \x00. Reading that form and writing it again must give the
  // same dump.
  EXPECT_NE(dump.find("given=1 fixed=1 prefix=2 suffix=3 \"20\\x00+0.1\\x00-0.2\""), std::string::npos) << dump;
  qv::Drawing back;
  ASSERT_NO_THROW(qv::ReadDrawingText(dump, back));
  EXPECT_EQ(qv::WriteDrawingText(back, {false}), dump);

  // Written back without fits, the dimension has none.
  ASSERT_NE(HostReadElement(handle, &record, nullptr, 0, nullptr), 0);
  // The whole text is cleared first, so no fit from the earlier value lingers behind the new
  // terminator.
  std::memset(record.As<DimensionData>().text, 0, 255);
  HostFormatDimensionValue(20, record.As<DimensionData>().text, "", "");
  HostUpdateElement(&record, nullptr);
  EXPECT_EQ(At(handle).text, "20");
}

TEST_F(ElementCodesTest, ParameterBlocksAreCopiedAndCountFromOne) {
  ParameterBlock block{};
  const std::string lines = InfoText({"[LB100]", "Breite=500.000000"});
  std::memcpy(block.text, lines.data(), lines.size());
  block.lineCount = 2;
  EXPECT_EQ(HostRegisterParameterBlock(&block), 1);
  // Clearing the caller's block after registering, while number 1 still reads back the original
  // lines, shows the host kept its own copy. The second registration is numbered 2.
  std::memset(block.text, 0, 20);
  EXPECT_EQ(HostRegisterParameterBlock(&block), 2);
  ParameterBlock back{};
  EXPECT_EQ(HostReadParameterBlock(1, &back), 1);
  EXPECT_EQ(back.lineCount, 2);
  EXPECT_EQ(std::string(back.text, lines.size()), lines);
  // A number never registered gives 0.
  EXPECT_EQ(HostReadParameterBlock(9, &back), 0);
}

TEST_F(ElementCodesTest, CurrentAttributesByFieldMask) {
  // The mask selects colour and layer, so only those two take 9. Pen and line style keep the
  // host's current values, 0 and 1.
  AttributeSet set{9, 9, 9, 9, 9, 9, kFieldColour | kFieldLayer};
  HostSetCurrentAttributes(240, &set);
  AttributeSet current{};
  // kFieldAll asks for every field, and the mask field itself comes back unchanged.
  current.handleOrMask = kFieldAll;
  HostGetCurrentAttributes(240, &current);
  EXPECT_EQ(current.colour, 9);
  EXPECT_EQ(current.layer, 9);
  EXPECT_EQ(current.pen, 0);
  EXPECT_EQ(current.lineStyle, 1);
  EXPECT_EQ(current.handleOrMask, kFieldAll);
}

TEST_F(ElementCodesTest, FileInformationRoundTrip) {
  FileDBInfo info{};
  info.hostPart[0] = 7;
  const std::string entries = InfoText({"Bezeichnung:Tor", "Laenge:1000"});
  std::memcpy(info.entries, entries.data(), entries.size());
  info.entryCount = 2;
  HostSetFileDBInfo(&info);
  FileDBInfo back{};
  // Filling with 0xAB proves the host writes the terminator after the entries, which the
  // comparison of entries.size() + 1 bytes checks.
  std::memset(&back, 0xAB, sizeof back);
  HostGetFileDBInfo(&back);
  EXPECT_EQ(back.entryCount, 2);
  EXPECT_EQ(back.hostPart[0], 7);
  EXPECT_EQ(std::string(back.entries, entries.size() + 1), entries + '\0');
}

TEST_F(ElementCodesTest, ElementsCreatedIntoAGroupAndDeleted) {
  MacroHeaderData name{"Stab", 0, 0, nullptr};
  PlacementBlock placement{};
  placement.scale = 1;
  placement.flags = kPlaceAtPoint;
  const int32_t group = HostInsertElementGroup(&name, nullptr, 0, &placement, 0, 0);
  LineData line{0, 0, 5, 5};
  const int32_t inside = HostCreateElement(kTypeLine, nullptr, &line, nullptr, nullptr, group);
  const int32_t outside = HostCreateElement(kTypeLine, nullptr, &line, nullptr, nullptr, 0);
  // The line created into the group lands between the group's two elements; the line created
  // outside comes after them.
  EXPECT_EQ(Types(), (std::vector<int16_t>{16, 3, 33, 3}));
  EXPECT_EQ(At(inside).parent, group);
  // A group header cannot be made through HostCreateElement; only HostInsertElementGroup makes
  // groups.
  EXPECT_EQ(HostCreateElement(kTypeGroupHeader, nullptr, &name, nullptr, nullptr, 0), 0);
  HostDeleteElement(outside);
  EXPECT_EQ(Types(), (std::vector<int16_t>{16, 3, 33}));
  // Deleting the group also removes the line inside it, which leaves the drawing empty.
  HostDeleteGroup(group);
  EXPECT_EQ(host->drawing().Size(), 0u);
}

TEST_F(ElementCodesTest, ATextStoredWithASideBlockKeepsItsCharsetFlagsInTheTextForm) {
  TextData text{};
  std::strcpy(text.buffer, "M8");
  text.text = text.buffer;
  HostLayoutText(kTypeTextLine, 1, &text);
  EXPECT_EQ(text.oemText, 255) << "the host stores texts in its OEM character set, 255";
  EXPECT_EQ(text.oemText2, 255);
  SideBlock side = IdentitySideBlock();
  ASSERT_GT(HostCreateElement(kTypeTextLine, nullptr, &text, nullptr, &side, 0), 0);
  EXPECT_TRUE(host->Called(12, "side=0:1,40:1,80:1,120:1"));
  const std::string dump = host->Dump(false);
  EXPECT_NE(dump.find("oem80=255 oem82=255"), std::string::npos) << dump;
  qv::Drawing back;
  ASSERT_NO_THROW(qv::ReadDrawingText(dump, back));
  EXPECT_EQ(qv::WriteDrawingText(back, {false}), dump) << "the flags read back";
  // A drawing of an older host marks its OEM texts with 1: they read as OEM texts of this host.
  std::string old = dump;
  // The 19 characters replaced are exactly "oem80=255 oem82=255".
  old.replace(old.find("oem80=255 oem82=255"), 19, "oem80=1 oem82=1");
  qv::Drawing older;
  ASSERT_NO_THROW(qv::ReadDrawingText(old, older));
  EXPECT_EQ(qv::WriteDrawingText(older, {false}), dump);
}

TEST_F(ElementCodesTest, MacroFileInsertedAtAPointIntoAGroupIsTheNewestGroup) {
  // The file is written in lower case in the work directory, yet it is inserted as
  // C:\QUORVIS\ZIER.MAC. The group's text then keeps the name as given in the call.
  std::ofstream(work.path() + "/zier.mac") << "quorvis-drawing 1\nfileinfo \"Art:Zierstab\"\nelements\n"
                                              "line a=1,0,7,1,0,0 x1=0 y1=0 x2=0 y2=100\n";
  MacroHeaderData name{"Gitterfeld", 0, 0, nullptr};
  PlacementBlock placement{};
  placement.scale = 1;
  placement.flags = kPlaceAtPoint;
  const int32_t grid = HostInsertElementGroup(&name, nullptr, 0, &placement, 0, 0);
  placement.x = 250;
  placement.y = 40;
  // Unrotated at (250, 40), the line from (0, 0) to (0, 100) lands at x1 = 250 and y2 = 140.
  placement.flags = kPlaceAtPointUnrotated;
  ElementRecord record{};
  EXPECT_EQ(HostInsertMacroFile("C:\\QUORVIS\\ZIER.MAC", nullptr, &record, nullptr, nullptr, 0, &placement, grid), 1);
  int32_t newest = 0;
  EXPECT_EQ(HostGetLastCreatedElements(&newest, 1, kTypeGroupHeader), 1);
  const Element& macro = At(newest);
  EXPECT_EQ(macro.text, "ZIER.MAC");
  EXPECT_EQ(macro.parent, grid);
  EXPECT_EQ(macro.info, std::vector<std::string>{"Art:Zierstab"});
  // Handles of a group start with its header, so index 1 is the macro's line.
  const LineData& bar = At(host->drawing().Handles(newest)[1]).As<LineData>();
  EXPECT_EQ(bar.x1, 250);
  EXPECT_EQ(bar.y2, 140);
  // A name with no such file gives 0.
  EXPECT_EQ(HostInsertMacroFile("C:\\QUORVIS\\Fehler!", nullptr, &record, nullptr, nullptr, 0, &placement, 0), 0);
}

TEST_F(ElementCodesTest, AMacroFileHoldingGroupsIsStillTheNewestGroup) {
  std::ofstream(work.path() + "/ranke.mac") << "quorvis-drawing 1\nelements\n"
                                               "group a=1,0,1,1,0,0 \"Blatt\"\n"
                                               "  circle a=1,0,1,1,0,0 cx=0 cy=0 r=5\n"
                                               "end a=1,0,1,1,0,0\n";
  PlacementBlock placement{};
  placement.scale = 1;
  placement.flags = kPlaceAtPointUnrotated;
  ElementRecord record{};
  ASSERT_EQ(HostInsertMacroFile("C:\\QUORVIS\\ranke.mac", nullptr, &record, nullptr, nullptr, 0, &placement, 0), 1);
  int32_t newest[2] = {};
  // Asked for two, the host gives the macro's own group first, even though the group inside it is
  // also created by the insertion.
  EXPECT_EQ(HostGetLastCreatedElements(newest, 2, kTypeGroupHeader), 2);
  EXPECT_EQ(At(newest[0]).text, "ranke.mac") << "the macro's own group, not the group inside it";
  EXPECT_EQ(At(newest[1]).text, "Blatt");
  host->Execute("PrtNew");
  // After PrtNew there are no groups left to report.
  EXPECT_EQ(HostGetLastCreatedElements(newest, 2, kTypeGroupHeader), 0);
}

// Newest first, however many elements came and went in between.
TEST_F(ElementCodesTest, TheNewestGroupsAfterManyElementsCameAndWent) {
  MacroHeaderData name{"A", 0, 0, nullptr};
  PlacementBlock placement{};
  placement.scale = 1;
  placement.flags = kPlaceAtPoint;
  const int32_t a = HostInsertElementGroup(&name, nullptr, 0, &placement, 0, 0);
  LineData line{0, 0, 1, 0};
  const int32_t kept = HostCreateElement(kTypeLine, nullptr, &line, nullptr, nullptr, 0);
  name.name = "B";
  const int32_t b = HostInsertElementGroup(&name, nullptr, 0, &placement, 0, 0);
  int32_t newest[3] = {};
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(HostGetLastCreatedElements(newest, 3, kTypeGroupHeader), 2) << round;
    EXPECT_EQ(newest[0], b) << round;
    EXPECT_EQ(newest[1], a) << round;
    EXPECT_EQ(HostGetLastCreatedElements(newest, 1, kTypeLine), 1) << round;
    EXPECT_EQ(newest[0], kept) << round;
    // Each round creates and deletes 3000 lines. The deleted lines are never reported as newest:
    // the kept line stays the newest line and b, a stay the newest groups.
    for (int i = 0; i < 3000; ++i) {
      HostDeleteElement(HostCreateElement(kTypeLine, nullptr, &line, nullptr, nullptr, 0));
    }
  }
}

TEST_F(ElementCodesTest, PicksOfTheUser) {
  LineData near{0, 0, 10, 0}, far{0, 50, 10, 50};
  const int32_t a = HostCreateElement(kTypeLine, nullptr, &near, nullptr, nullptr, 0);
  const int32_t b = HostCreateElement(kTypeLine, nullptr, &far, nullptr, nullptr, 0);
  // The answers are consumed in order. A pick at (5, 40) lies 10 from the far line and 40 from the
  // near one. The second pick offers two handles. The contour triples give the segment first, as
  // contour[2].segment shows.
  Script({{{"pick", {5, 40}}},
          {{"pick", {{"handles", {a, b}}}}},
          {{"contour", {{0, 0, 0}, {0, 10, 0}, {5, 10, 10}, {0, 0, 0}}}}});
  int32_t handles[2]{};
  EXPECT_EQ(HostSelectElementHandles(handles, 1), 1);
  EXPECT_EQ(handles[0], b);
  // Only one handle is taken from the two offered.
  EXPECT_EQ(HostSelectElementHandles(handles, 1), 1);  // the maximum holds
  EXPECT_EQ(handles[0], a);
  PolylineVertex contour[3]{};
  // The contour answer has four vertices, but only the maximum of 3 is returned.
  EXPECT_EQ(HostPickContour(contour, 3, 6, nullptr), 3);
  EXPECT_EQ(contour[2].segment, 5);
  EXPECT_EQ(HostSelectElementHandles(handles, 1), 0);  // no answer left: cancelled
}

TEST_F(ElementCodesTest, AttributeSamplesAreRecordedWithTheirButton) {
  // The third value of the set is the colour; the sample request keeps it together with the window
  // and device context pointers as passed.
  AttributeSet set{1, 2, 3, 4, 5, 6, kFieldAll};
  int button = 0, dc = 0;
  HostDrawAttributeSample(&set, 2, &button, &dc, 0);
  ASSERT_EQ(host->SampleRequests().size(), 1u);
  EXPECT_EQ(host->SampleRequests()[0].field, 2);
  EXPECT_EQ(host->SampleRequests()[0].window, &button);
  EXPECT_EQ(host->SampleRequests()[0].deviceContext, &dc);
  EXPECT_EQ(host->SampleRequests()[0].attributes.colour, 3);
}

}  // namespace
}  // namespace qv::testing
