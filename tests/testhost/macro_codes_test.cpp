// Codes 105, 27, 76 and 107: elements saved as a macro file and inserted again with their information, groups
// tied to their macro file, and hidden elements in the dump and the picture.
#include <filesystem>

#include "hostapi/host_functions.h"
#include "platform/user_script.h"
#include "test_support.h"
#include "testhost/svg_writer.h"
#include "tests/support/temp_folder.h"

namespace qv::testing {
namespace {

// Test fixture whose helper inserts a list as a group with information lines.
class MacroCodesTest : public HostTest {
 protected:
  // infoText must outlive the call, because the header block points into it. It is a local that
  // lives until Group returns.
  int32_t Group(Entries& list, const char* name, const std::vector<std::string>& info = {}) {
    std::string infoText = InfoText(info);
    MacroHeaderData block{name, 0, static_cast<int16_t>(info.size()), info.empty() ? nullptr : infoText.data()};
    PlacementBlock placement{};
    placement.scale = 1;
    placement.flags = kPlaceAtPoint;
    return HostInsertElementGroup(&block, list.entries.data(), static_cast<int32_t>(list.entries.size()),
                                  &placement, 0, 0);
  }
};

TEST_F(MacroCodesTest, SavedElementsInsertAgainWithTheirInformationAtTheReferencePoint) {
  Entries list;
  list.Line(100, 50, 200, 50).Open("Stab").Line(100, 50, 100, 80).Close();
  // The group holds a line from (100,50) to (200,50) and the sub-group Stab.
  const int32_t group = Group(list, "Gitterfeld", {"Bezeichnung:Tor"});
  LineData loose{0, 0, 1, 1};
  HostCreateElement(kTypeLine, nullptr, &loose, nullptr, nullptr, 0);

  std::string info = InfoText({"Zeichnung:Zierstab", "Kunde:M\x81ller"});
  MacroHeaderData header{"Zierstab.mac", 0, 2, info.data()};
  // The saved macro's reference point, which insertion later maps onto the placement point.
  PointXYZ reference{100, 50, 0};
  int32_t handles[] = {group};
  // Only the handle of the group is listed, so the loose line must stay out of the file.
  EXPECT_EQ(HostSaveElementsAsMacro(&header, &reference, handles, 1, 0), 1);
  ASSERT_TRUE(std::filesystem::exists(work.path() + "/Zierstab.mac")) << "a bare name lies in the work folder";
  const std::string file = test::ReadBytes(work.path() + "/Zierstab.mac");
  EXPECT_NE(file.find("reference 100 50 0"), std::string::npos) << file;
  EXPECT_EQ(file.find("x1=0 y1=0 x2=1"), std::string::npos) << "only the listed group is saved";

  // Inserting into a new drawing means order[0] is the macro's own header.
  host->Execute("PrtNew");
  PlacementBlock placement{};
  placement.scale = 1;
  placement.x = 10;
  placement.y = 20;
  placement.flags = kPlaceAtPoint;
  ElementRecord record{};
  // With the reference (100,50) moved onto (10,20), the line (100,50)-(200,50) becomes
  // (10,20)-(110,20).
  ASSERT_EQ(HostInsertMacroFile("C:\\QUORVIS\\Zierstab.mac", nullptr, &record, nullptr, nullptr, 0, &placement, 0), 1);
  const std::vector<int32_t> order = host->drawing().Handles();
  const Element& inserted = At(order[0]);
  // The macro's header takes the file name and the information lines saved with it.
  EXPECT_EQ(inserted.text, "Zierstab.mac");
  EXPECT_EQ(inserted.info, (std::vector<std::string>{"Zeichnung:Zierstab", "Kunde:M\x81ller"}));
  EXPECT_EQ(At(order[1]).text, "Gitterfeld") << "the saved group inside the macro's group";
  EXPECT_EQ(At(order[1]).info, std::vector<std::string>{"Bezeichnung:Tor"});
  const LineData& line = At(order[2]).As<LineData>();
  EXPECT_EQ(line.x1, 10) << "the reference point lands on the insertion point";
  EXPECT_EQ(line.y1, 20);
  EXPECT_EQ(line.x2, 110);
  EXPECT_EQ(At(order[3]).text, "Stab");
}

TEST_F(MacroCodesTest, AGroupIsExclusiveWhenTheDrawingSaysSo) {
  // Group #1 carries exclusive=1 and group #4 does not.
  test::WriteBytes(work.path() + "/zeichnung.qvd",
                   "quorvis-drawing 1\nelements\n"
                   "group #1 a=1,0,1,1,0,0 exclusive=1 \"Tor.mac\"\n  line #3 a=1,0,1,1,0,0 x1=0 y1=0 x2=1 y2=0\n"
                   "end #2 a=1,0,1,1,0,0\n"
                   "group #4 a=1,0,1,1,0,0 \"Frei\"\nend #5 a=1,0,1,1,0,0\n");
  ASSERT_TRUE(host->Load("C:\\QUORVIS\\zeichnung.qvd"));
  EXPECT_EQ(HostIsMacroExclusive(1), 1);
  EXPECT_EQ(HostIsMacroExclusive(4), 0);
  EXPECT_EQ(HostIsMacroExclusive(3), 0) << "a line is no group";
  // An unknown handle answers 0, just like a line or an ordinary group.
  EXPECT_EQ(HostIsMacroExclusive(99), 0);
  // The dump writes the exclusive mark back out.
  EXPECT_NE(host->Dump().find("group #1 a=1,0,1,1,0,0 exclusive=1 \"Tor.mac\""), std::string::npos);
}

TEST_F(MacroCodesTest, HiddenElementsStayInTheDumpAndLeaveThePicture) {
  Entries list;
  list.Line(0, 0, 100, 0).Line(0, 0, 0, 777);
  const int32_t group = Group(list, "Tor");
  LineData other{0, 0, 55, 55};
  const int32_t loose = HostCreateElement(kTypeLine, nullptr, &other, nullptr, nullptr, 0);

  int32_t hide[] = {group};
  // Visibility 9 hides the group's members, as the hidden=1 in the dump shows.
  HostSetElementsVisibility(hide, 1, 9);
  const std::string dump = host->Dump(false);
  EXPECT_NE(dump.find("line a=1,0,1,1,0,0 hidden=1 x1=0 y1=0 x2=100"), std::string::npos) << dump;
  const std::string svg = DrawingToSvg(host->drawing());
  // The hidden group's 777 is absent from the picture, while the loose line's 55 is still drawn.
  EXPECT_EQ(svg.find("777"), std::string::npos) << "the hidden group's lines are not drawn";
  EXPECT_NE(svg.find("55"), std::string::npos);

  // The text form keeps the mark.
  ASSERT_TRUE(host->Save("C:\\QUORVIS\\versteckt.qvd"));
  // Saving and loading again must reproduce the same dump, hidden marks included.
  ASSERT_TRUE(host->Load("C:\\QUORVIS\\versteckt.qvd"));
  EXPECT_EQ(host->Dump(false), dump);

  int32_t show[] = {group, loose};
  // Visibility 8 shows the group again. The loose line is listed even though it was never hidden.
  HostSetElementsVisibility(show, 2, 8);
  EXPECT_EQ(host->Dump(false).find("hidden"), std::string::npos);
  EXPECT_NE(DrawingToSvg(host->drawing()).find("777"), std::string::npos);
}

// Code 144 writes the listed elements as a drawing file; code 70 the whole drawing as a macro file beside its
// own file, answering 0 when written.
TEST_F(MacroCodesTest, DrawingFilesOfCodes144And70) {
  LineData kept{0, 0, 10, 0}, other{5, 5, 6, 6};
  const int32_t line = HostCreateElement(kTypeLine, nullptr, &kept, nullptr, nullptr, 0);
  HostCreateElement(kTypeLine, nullptr, &other, nullptr, nullptr, 0);
  int32_t handles[] = {line};
  // Code 144 writes only the listed line, so the second line's x1=5 is absent.
  EXPECT_EQ(HostSaveElementsAsDrawingFile("C:\\QUORVIS\\teil.qvd", 0, 0, 0, handles, 1), 1);
  const std::string part = test::ReadBytes(work.path() + "/teil.qvd");
  EXPECT_NE(part.find("x2=10"), std::string::npos) << part;
  EXPECT_EQ(part.find("x1=5"), std::string::npos) << "only the listed element";

  // A drawing that has no file yet answers 1 and writes nothing.
  EXPECT_EQ(HostSaveDrawingAsMacro(0, 0), 1) << "a drawing without a file";
  // Saving as DXF gives the drawing a file, so code 70 then writes ansicht.mac beside it and
  // answers 0.
  ASSERT_TRUE(host->Save("C:\\QUORVIS\\ansicht.dxf"));
  ASSERT_TRUE(host->Load("C:\\QUORVIS\\ansicht.dxf"));
  EXPECT_EQ(HostSaveDrawingAsMacro(0, 0), 0);
  const std::string macro = test::ReadBytes(work.path() + "/ansicht.mac");
  // Code 70 saves the whole drawing, so the line not listed earlier appears too.
  EXPECT_NE(macro.find("x1=5"), std::string::npos) << macro;
  EXPECT_TRUE(host->Called(70, "file=C:\\QUORVIS\\ansicht.dxf"));
}

// Code 365 sets what 103 answers; 58 and 75 are only recorded.
TEST_F(MacroCodesTest, TwoDModeAndRecordedCalls) {
  EXPECT_EQ(HostIs2DMode(), 0);
  // Code 365 switches the mode that code 103 reports.
  HostSet2DMode(1);
  EXPECT_EQ(HostIs2DMode(), 1);
  HostSet2DMode(0);
  EXPECT_EQ(HostIs2DMode(), 0);
  HostBeforeNewDrawing();
  HostCancelCommand();
  // Codes 58 and 75 have no effect that the test can see, only an entry in the call record.
  EXPECT_TRUE(host->Called(58));
  EXPECT_TRUE(host->Called(75));
  EXPECT_TRUE(host->Called(365, "on=1"));
}

// A macro file with flags 130, 194 or 202 is placed by the user. Without a step the user places one with flags
// 130 at the origin and none with its scale given (194, 202): its caller places copies until the user places
// nothing.
TEST_F(MacroCodesTest, MacroFilePlacementByTheFlags) {
  LineData line{0, 0, 10, 0};
  int32_t handles[] = {HostCreateElement(kTypeLine, nullptr, &line, nullptr, nullptr, 0)};
  MacroHeaderData header{"teil.mac", 0, 0, nullptr};
  PointXYZ origin{};
  ASSERT_EQ(HostSaveElementsAsMacro(&header, &origin, handles, 1, 0), 1);
  for (int32_t flags : {130, 194, 202}) {
    PlacementBlock placement{};
    placement.scale = 1;
    placement.x = 100;
    placement.y = 50;
    placement.flags = flags;
    ElementRecord record{};
    // One point step, which the user placement should consume for each of the three flags.
    Script({{{"point", {7, 8}}}});
    ASSERT_EQ(HostInsertMacroFile("C:\\QUORVIS\\teil.mac", nullptr, &record, nullptr, nullptr, 0, &placement, 0), 1);
    const int32_t group = host->LastMacroHeader();
    // The inserted header keeps its placement, with the user's x of 7 instead of the block's 100.
    ASSERT_TRUE(At(group).placement.has_value());
    EXPECT_EQ(At(group).placement->x, 7) << flags;
    EXPECT_EQ(UserScript::Instance().Remaining(), 0u) << flags;

    // With no script, only flags 130 place the group, at the origin. Flags 194 and 202 answer 0
    // and add nothing.
    UserScript::Instance().Reset();
    const std::size_t before = host->drawing().Size();
    const int32_t placed =
        HostInsertMacroFile("C:\\QUORVIS\\teil.mac", nullptr, &record, nullptr, nullptr, 0, &placement, 0);
    EXPECT_EQ(placed, flags == 130 ? 1 : 0) << flags;
    // A placed copy adds three elements: the macro header, its line and its end.
    EXPECT_EQ(host->drawing().Size(), flags == 130 ? before + 3 : before) << flags;
  }
}

}  // namespace
}  // namespace qv::testing
