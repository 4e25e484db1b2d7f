// Rurirudova.dll through the stand-in host: the perforated sheet with the default user and the qvhost program,
// its settings, staggered rows and dimensions, passes that replace the previous sheet, a cancelled placement,
// the options, the usage message and refused sheets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "hostapi/records.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "testhost/test_host.h"
#include "tests/support/e2e_host.h"
#include "tests/support/temp_folder.h"

namespace rurirudova_test {
namespace {

// The host command that runs the library with parameter 100; every fixture test executes it, and
// the usage test shows that 101 draws nothing.
constexpr const char* kCommand = "CallDll C:\\QUORVIS\\Rurirudova.dll 100";
// The path by which Key and ProfileSection read the same settings file that WriteWorkFile and
// ReadWorkFile handle as "Rurirudova.ini", so a test can check what the library stored after a
// pass.
constexpr const char* kSettings = "C:\\QUORVIS\\Rurirudova.ini";

// What the drawing holds of the sheets: the groups "Lochblech", their members in order and their blocks.
struct Sheets {
  // Counts the group headers titled "Lochblech"; tests expect 1 after two passes, which shows that
  // the second sheet replaced the first rather than adding to it.
  int groups = 0;
  std::vector<const qv::Element*> members;  // of all groups, in drawing order
  // A set, so members sharing one handle collapse to a single entry; BlockOf relies on exactly one
  // entry remaining.
  std::set<int16_t> blocks;                 // parameter-block handles of the members

  // Keeps drawing order, so circles[0] is the first hole drawn even when contour lines, hole-area
  // lines and dimensions come before the holes among the members.
  std::vector<CircleData> Circles() const {
    std::vector<CircleData> circles;
    for (const qv::Element* e : members) {
      if (e->type == kTypeCircle) circles.push_back(e->As<CircleData>());
    }
    return circles;
  }
  // count_if yields a difference type, which is narrowed to int for comparison with small expected
  // counts.
  int Count(int16_t type) const {
    return static_cast<int>(std::count_if(members.begin(), members.end(),
                                           [&](const qv::Element* e) { return e->type == type; }));
  }
};

// Fixture for the tests that run the library inside the in-process host and inspect its drawing,
// recorded calls and settings file after each Execute.
class SheetCommand : public qv::test::E2eHostTest {
 protected:
  // The header test runs before the skip below, so headers are counted while top-level elements
  // and group-end markers stay out of members; a contour-only sheet thus yields exactly its four
  // lines.
  Sheets Collect() {
    Sheets sheets;
    host().drawing().ForEach([&](const qv::Element& e) {
      if (e.type == kTypeGroupHeader && e.text == "Lochblech") ++sheets.groups;
      if (e.parent == 0 || e.type == kTypeGroupEnd) return;
      sheets.members.push_back(&e);
      // The attribute field carries the parameter-block handle for sheet members, narrowed to the
      // type FindParameterBlock takes.
      sheets.blocks.insert(static_cast<int16_t>(e.attributes.handleOrMask));
    });
    return sheets;
  }
  // The lines of the one block the sheet's elements carry.
  std::vector<std::string> BlockOf(const Sheets& sheets) {
    // Zero or several handles give a one-line marker such as "(0 blocks)" instead of a block, so a
    // caller's size assertion of 14 fails with a readable value rather than indexing a wrong
    // vector.
    if (sheets.blocks.size() != 1) return {"(" + std::to_string(sheets.blocks.size()) + " blocks)"};
    const qv::StoredParameterBlock* block = host().drawing().FindParameterBlock(*sheets.blocks.begin());
    // A handle with no stored block gives "(no block)" for the same reason.
    return block != nullptr ? block->lines : std::vector<std::string>{"(no block)"};
  }
  // The shipped settings with a [Lochblech] section.
  void WriteSheetSettings(const std::string& keys) {
    // Appends to the shipped content, so earlier sections stay and [Lochblech] comes last; keys
    // must be given as CR LF terminated lines.
    WriteWorkFile("Rurirudova.ini", ReadWorkFile("Rurirudova.ini") + "[Lochblech]\r\n" + keys);
  }
  std::string Key(const char* section, const char* key) {
    // "(missing)" lets a test tell an unwritten key from an empty one, as the options and usage
    // tests need for Blechbreite.
    return qv::ReadProfileString(kSettings, section, key, "(missing)");
  }
  int CallsOf(int code) {
    int n = 0;
    // Counts recorded host calls with that code; tests use 54 to check how often a previous sheet
    // was deleted.
    for (const qv::HostCall& call : host().Calls()) n += call.code == code ? 1 : 0;
    return n;
  }
};

// Margins differ on each side (left 10, right 12, bottom 14, top 16) on a 305 by 155 sheet with 8
// mm holes and pitches 15 and 20. The expected values below fit this arithmetic: 19 holes span
// 18·15+8 = 278 of the 283 between the side margins, and half the remaining 5 puts the hole area
// at x 12.5 and the first centre at 16.5. Vertically, 6 rows span 108 of 125, giving a hole area
// at y 22.5 and a first centre at 26.5.
constexpr const char* kUnequalMargins =
    "Blechbreite=305\r\nBlechhoehe=155\r\nDurchmesser=8\r\nTeilungx=15\r\nTeilungy=20\r\nRandx=10\r\n"
    "RandRechts=12\r\nRandy=14\r\nRandOben=16\r\n";

// Runs the real qvhost program as a child process and reads its drawing dump, call list, log and
// settings file from a temporary folder, instead of using the in-process fixture.
TEST(SheetProgram, DefaultUserPlacesTheDefaultSheetAtTheOrigin) {
  qv::test::TempFolder folder;
  const std::filesystem::path root = folder.path();
  // Each path is single-quoted for the shell, and the program's output is discarded; only the
  // written files are checked.
  const std::string command = std::string("'") + QV_QVHOST_PATH + "' --workdir '" + (root / "work").string() +
                              "' --dump '" + (root / "drawing.txt").string() + "' --calls '" +
                              (root / "calls.txt").string() + "' --log '" + (root / "log.txt").string() +
                              "' -EXEC:\"CallDll Rurirudova.dll 100\" > /dev/null 2>&1";
  const int status = std::system(command.c_str());
  // WIFEXITED/WEXITSTATUS require a normal exit with status 0 before any file is read.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  std::istringstream dump(qv::test::ReadBytes(root / "drawing.txt"));
  int groups = 0, lines = 0, contourLines = 0, blockLines = 0;
  std::set<std::string> circles;
  bool inBlock = false;
  std::vector<std::string> block;
  // A "parameter " line opens a block, and the following lines of the form two spaces plus a
  // quoted text are its entries: substr(3, size-4) strips the three leading characters and the
  // closing quote, so `  "Randx=20.000000"` becomes Randx=20.000000. Any other line closes the
  // block.
  for (std::string line; std::getline(dump, line);) {
    if (line.rfind("parameter ", 0) == 0) {
      inBlock = true;
      ++blockLines;
      continue;
    }
    if (inBlock && line.rfind("  \"", 0) == 0) {
      block.push_back(line.substr(3, line.size() - 4));
      continue;
    }
    inBlock = false;
    if (line.rfind("group ", 0) == 0) {
      ++groups;
      EXPECT_NE(line.find("\"Lochblech\""), std::string::npos) << line;
    }
    if (line.rfind("  line ", 0) == 0) {
      ++lines;
      // Frezzo-NoCAM: line style 1, pen 2, colour 2, width 3; the block's handle.
      if (line.find(" a=1,1,2,3,0,0 p=1 ") != std::string::npos) ++contourLines;
    }
    if (line.rfind("  circle ", 0) == 0) {
      EXPECT_NE(line.find(" a=1,1,1,3,0,0 p=1 "), std::string::npos) << "VODADOZ-VOLLLINIE-DICK: " << line;
      // The key is the text from "cx=" to the end of the line, so two holes at the same place
      // would collapse in the set and fail the count of 161.
      const std::size_t at = line.find(" cx=");
      circles.insert(line.substr(at + 1));
    }
  }
  EXPECT_EQ(groups, 1);
  EXPECT_EQ(lines, 4);
  EXPECT_EQ(contourLines, 4);
  EXPECT_EQ(blockLines, 1);
  // 161 = 23 × 7: Anzahlx 22 and Anzahly 6 count intervals, so there is one more hole than
  // intervals in each direction.
  ASSERT_EQ(circles.size(), 161u);
  // Centres follow from the default sheet: 22·20+10 = 450 of 500 leaves 25 on each side, so the
  // first centre is at 25+5 = 30; vertically, 6·25+10 = 160 of 200 leaves 20, so the first centre
  // is at 25.
  for (int i = 0; i <= 22; ++i) {
    for (int j = 0; j <= 6; ++j) {
      const std::string circle = "cx=" + std::to_string(30 + 20 * i) + " cy=" + std::to_string(25 + 25 * j) + " r=5";
      EXPECT_EQ(circles.count(circle), 1u) << circle;
    }
  }
  EXPECT_EQ(block, (std::vector<std::string>{"[LB100]", "Blechbreite=500.000000", "Blechhoehe=200.000000",
                                             "Durchmesser=10.000000", "Teilungx=20.000000", "Teilungy=25.000000",
                                             "Randx=20.000000", "Randy=20.000000", "RandxIst=25.000000",
                                             "RandyIst=20.000000", "Anzahlx=22", "Anzahly=6", "BL=20.000000",
                                             "Lochbild=1"}));

  const std::string calls = qv::test::ReadBytes(root / "calls.txt");
  // count=165 is the 4 contour lines plus the 161 circles placed at the origin.
  EXPECT_NE(calls.find("47\tHostInsertElementGroup\tname=Lochblech count=165 flags=34 "), std::string::npos)
      << calls;
  const std::string log = qv::test::ReadBytes(root / "log.txt");
  EXPECT_NE(log.find("AutoZoom"), std::string::npos) << log;
  const std::string settings = (root / "work" / "Rurirudova.ini").string();
  const std::vector<std::string> keys = qv::ProfileKeys(settings, "Lochblech");
  // The library writes 26 keys to [Lochblech], from Blechbreite to Wiederholmuster, and leaves
  // Nachkomma out of that section.
  EXPECT_EQ(keys.size(), 26u);
  EXPECT_EQ(std::count(keys.begin(), keys.end(), "Nachkomma"), 0);
  EXPECT_EQ(keys.front(), "Blechbreite");
  EXPECT_EQ(keys.back(), "Wiederholmuster");
}

TEST_F(SheetCommand, UnequalMarginsStaggeredRowsAndDimensions) {
  struct Case {
    const char* what;
    const char* keys;
    int holes;
    double firstX, firstY, r;  // the first hole
    double firstShiftedX;      // x of the first hole of row 2
  } cases[] = {
      {"straight", "", 19 * 6, 16.5, 26.5, 4, 16.5},
      {"second shifted, shortened", "AnordnungKurz=1\r\nKurzBeginnen=1\r\nVerkuerzt=1\r\n", 111, 16.5, 26.5, 4, 24},
  };
  for (const Case& c : cases) {
    host().Execute("PrtNew");
    qv::UserScript::Instance().Reset();  // the default user accepts the dialog anew
    // Unlike WriteSheetSettings, this replaces the whole file with a single [Lochblech] section
    // for each case.
    WriteWorkFile("Rurirudova.ini", std::string("[Lochblech]\r\n") + kUnequalMargins + c.keys);
    host().Execute(kCommand);
    const Sheets sheets = Collect();
    const std::vector<CircleData> circles = sheets.Circles();
    // Straight: 19 × 6 = 114. Staggered and shortened: rows 1, 3 and 5 hold 19 and rows 2, 4 and 6
    // hold 18, giving 57+54 = 111.
    ASSERT_EQ(static_cast<int>(circles.size()), c.holes) << c.what;
    EXPECT_EQ(circles[0].cx, c.firstX) << c.what;
    EXPECT_EQ(circles[0].cy, c.firstY) << c.what;
    EXPECT_EQ(circles[0].r, c.r) << c.what;
    // Row 2 lies one pitch above the first row, at 26.5+20 = 46.5; when staggered, its first x is
    // shifted by half a pitch, 16.5+7.5 = 24.
    const auto row2 = std::find_if(circles.begin(), circles.end(), [](const CircleData& d) { return d.cy == 46.5; });
    ASSERT_NE(row2, circles.end());
    EXPECT_EQ(row2->cx, c.firstShiftedX) << c.what;
  }
}

TEST_F(SheetCommand, DimensionsAndHoleAreaComeBeforeTheHoles) {
  WriteSheetSettings(std::string(kUnequalMargins) + "SetzeBemassung=1\r\nLochbereichZeichnen=1\r\n");
  host().Execute(kCommand);
  const Sheets sheets = Collect();
  // Four contour lines, four hole-area lines, six dimensions and 19 × 6 holes, in that order.
  ASSERT_EQ(sheets.members.size(), 4u + 4u + 6u + 114u);
  std::vector<int16_t> head;
  for (std::size_t i = 0; i < 14; ++i) head.push_back(sheets.members[i]->type);
  EXPECT_EQ(head, (std::vector<int16_t>{3, 3, 3, 3, 3, 3, 3, 3, 6, 7, 6, 6, 7, 7}));
  // The hole area: Frezzo-Lochbereich (line style 2, colour 3) from (xl, yt) down to (xl, yb) ...
  const LineData& area = sheets.members[5]->As<LineData>();
  EXPECT_EQ(sheets.members[5]->attributes.lineStyle, 2);
  EXPECT_EQ(sheets.members[5]->attributes.colour, 3);
  // The hole area's left edge runs from 22.5+108 = 130.5 down to 22.5, as derived at
  // kUnequalMargins.
  EXPECT_EQ((std::vector<double>{area.x1, area.y1, area.x2, area.y2}), (std::vector<double>{12.5, 130.5, 12.5, 22.5}));
  // ... the dimensions under Bemassung with their text height H/30, the other sizes in proportion to the host's.
  const qv::Element& width = *sheets.members[8];
  const DimensionData& d = width.As<DimensionData>();
  EXPECT_EQ(width.attributes.colour, 5);
  // With H = 155/30 ≈ 5.167, the expected sizes are about 3.690 and 0.738, that is, 2.5 and 0.5
  // scaled by H/3.5.
  EXPECT_DOUBLE_EQ(d.textHeight, 155.0 / 30);
  EXPECT_DOUBLE_EQ(d.size16, 2.5 * (155.0 / 30) / 3.5);
  EXPECT_DOUBLE_EQ(d.size32, 0.5 * (155.0 / 30) / 3.5);
  // -15.5 is three text heights below the sheet (155/10); the right-margin dimension at -7.75 sits
  // half as far down.
  EXPECT_EQ(d.lineY1, -15.5);
  EXPECT_EQ(d.value, 305);
  EXPECT_EQ(d.textColour, 5);
  EXPECT_EQ(d.textPen, 0);
  const DimensionData& rightMargin = sheets.members[11]->As<DimensionData>();
  EXPECT_EQ(rightMargin.x1, 305);
  // The right margin runs from the sheet edge at 305 to the hole area's right edge at 12.5+278 =
  // 290.5.
  EXPECT_EQ(rightMargin.x2, 290.5);
  EXPECT_EQ(rightMargin.lineY1, -7.75);
  EXPECT_EQ(sheets.members[14]->type, kTypeCircle);
}

TEST_F(SheetCommand, TwoPassesAtTheOriginLeaveOnlyTheSecondSheet) {
  Script(R"({"steps": [{"dialog": 15000, "actions": [{"ok": true}]},
                       {"dialog": 15000, "actions": [{"type": 15000, "text": "600"}, {"ok": true}]}]})");
  host().Execute(kCommand);
  const Sheets sheets = Collect();
  EXPECT_EQ(sheets.groups, 1);
  EXPECT_EQ(sheets.Circles().size(), 28u * 7u);
  const std::vector<std::string> block = BlockOf(sheets);
  ASSERT_EQ(block.size(), 14u);
  EXPECT_EQ(block[1], "Blechbreite=600.000000");
  EXPECT_EQ(block[10], "Anzahlx=27");
  EXPECT_EQ(CallsOf(54), 1) << "the first sheet was deleted";
  // One AutoZoom per placement, two passes in all.
  EXPECT_EQ(std::count(host().Commands().begin(), host().Commands().end(), "AutoZoom"), 2);
  EXPECT_EQ(Key("Lochblech", "Blechbreite"), "600.000000");
}

// Enter presses "auf 0,0 platzieren" while the focus stays in the field typed into: the sheet is recomputed from
// the typed size as when the field is left by the click on the button, and the same sheet is drawn and stored.
// A height with no room for a row (Ny -3) draws no hole.
TEST_F(SheetCommand, EnterPlacesTheSheetThatOkPlaces) {
  struct Case {
    int field;
    const char* typed;
    std::size_t holes;
  } cases[] = {{15001, "300", 23u * 11u}, {15000, "700", 33u * 7u}, {15001, "-1", 0u}};
  // Kept once so that each pass starts from the shipped settings; every pass stores what it
  // placed.
  const std::string shipped = ReadWorkFile("Rurirudova.ini");
  for (const Case& c : cases) {
    std::vector<std::pair<std::string, std::string>> stored[2];
    const char* confirms[2] = {"ok", "enter"};
    for (int k = 0; k < 2; ++k) {
      SCOPED_TRACE(std::string(c.typed) + " " + confirms[k]);
      host().Execute("PrtNew");
      WriteWorkFile("Rurirudova.ini", shipped);
      Script((R"({"steps": [{"dialog": 15000, "actions": [{"type": )" + std::to_string(c.field) +
              R"(, "text": ")" + c.typed + R"("}, {")" + confirms[k] + R"(": true}]}]})")
                 .c_str());
      host().Execute(kCommand);
      // Zero remaining steps shows that the dialog consumed the typed text and the confirmation,
      // and that no further dialog or message was left waiting.
      EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
      const Sheets sheets = Collect();
      EXPECT_EQ(sheets.groups, 1);
      EXPECT_EQ(sheets.Circles().size(), c.holes);
      stored[k] = qv::ProfileSection(kSettings, "Lochblech");
    }
    // Enter must store the same [Lochblech] keys and values as OK for the same typed value.
    EXPECT_EQ(stored[1], stored[0]) << c.typed;
  }
}

TEST_F(SheetCommand, ACancelledMousePlacementKeepsThePreviousSheet) {
  // Pass one places at the origin; pass two asks for a point (15011) and gets none; pass three is
  // placed at 100, 50.
  Script(R"({"steps": [{"dialog": 15000, "actions": [{"ok": true}]},
                       {"dialog": 15000, "actions": [{"type": 15000, "text": "600"}, {"click": 15011}]},
                       {"point": null},
                       {"dialog": 15000, "actions": [{"type": 15000, "text": "700"}, {"click": 15011}]},
                       {"point": [100, 50]}]})");
  host().Execute(kCommand);
  // A placement at a picked point inserts its group with flags=2, where the origin placement above
  // used 34.
  EXPECT_TRUE(host().Called(47, "flags=2 "));
  Sheets sheets = Collect();
  EXPECT_EQ(sheets.groups, 1);
  // The third pass replaced the first sheet, which the cancelled second pass had kept.
  std::vector<std::string> block = BlockOf(sheets);
  ASSERT_EQ(block.size(), 14u);
  EXPECT_EQ(block[1], "Blechbreite=700.000000");
  // The default first centre offset (30, 25) added to the picked point (100, 50).
  EXPECT_EQ(sheets.Circles()[0].cx, 130) << "placed at 100, 50";
  EXPECT_EQ(sheets.Circles()[0].cy, 75);
  // Only the third pass deleted a sheet; the cancelled second pass deleted nothing.
  EXPECT_EQ(CallsOf(54), 1);
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
}

TEST_F(SheetCommand, ACancelledFirstPlacementPlacesNothing) {
  Script(R"({"steps": [{"dialog": 15000, "actions": [{"click": 15011}]}, {"point": null}]})");
  host().Execute(kCommand);
  EXPECT_EQ(Collect().groups, 0);
  EXPECT_EQ(host().drawing().Size(), 0u);
  EXPECT_EQ(CallsOf(54), 0);
}

TEST_F(SheetCommand, UnknownShapeDrawsTheContourOnly) {
  WriteSheetSettings("Lochbild=7\r\n");
  host().Execute(kCommand);
  const Sheets sheets = Collect();
  EXPECT_EQ(sheets.members.size(), 4u);
  EXPECT_EQ(sheets.Count(kTypeLine), 4);
  // The block still records the unknown shape number as its last entry.
  EXPECT_EQ(BlockOf(sheets).back(), "Lochbild=7");
}

// The cap weighs what is drawn: 400 million round holes, and some 444,000 square holes (about 333 to a row, 1333
// rows) of four lines each, which as round holes would be under it.
TEST_F(SheetCommand, TooManyElementsAreRefusedAndNothingIsPlaced) {
  struct Case {
    const char* settings;
    const char* anzahlx;
  } cases[] = {
      {"Blechbreite=20000\r\nBlechhoehe=20000\r\nDurchmesser=1\r\nTeilungx=1\r\nTeilungy=1\r\n", "19959"},
      {"Lochbild=3\r\nBlechbreite=2000\r\nBlechhoehe=4000\r\nDurchmesser=1\r\nTeilungx=6\r\nTeilungy=3\r\n",
       nullptr},
  };
  const std::string shipped = ReadWorkFile("Rurirudova.ini");
  for (const Case& c : cases) {
    qv::ClearMessageBoxes();
    WriteWorkFile("Rurirudova.ini", shipped + "[Lochblech]\r\n" + c.settings);
    Script(R"({"steps": [{"dialog": 15000, "actions": [{"ok": true}]}, {"message": "ok"},
        {"dialog": 15000, "actions": [{"cancel": true}]}]})");
    host().Execute(kCommand);
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u) << c.settings;
    EXPECT_EQ(host().drawing().Size(), 0u) << c.settings;
    ASSERT_EQ(qv::MessageBoxes().size(), 1u) << c.settings;
    EXPECT_EQ(qv::MessageBoxes()[0].text,
              "Zu viele Löcher: ein Lochblech hat höchstens 1000000 Elemente (ein rundes Loch ist eines, ein Loch "
              "jeder anderen Form vier).");
    // Only the first case names an Anzahlx to check; a null pointer skips the stored-settings
    // check.
    if (c.anzahlx != nullptr) {
      EXPECT_EQ(Key("Lochblech", "Anzahlx"), c.anzahlx) << "the settings are written before the refusal";
    }
  }
}

// A pitch is refused as the field holds it, rounded to the decimals: typed, from the 45° rule and from the
// diagonal. The pitch stays as it was, and so do the stored value and the holes.
TEST_F(SheetCommand, PitchesThatTheFieldHoldsAsZeroAreRefused) {
  struct Case {
    const char* what;
    const char* keys;
    const char* actions;
    const char* teilungx;
    const char* teilungy;
    int holes;
  } cases[] = {
      {"typed", "", R"({"type": 15003, "text": "0.0004"}, {"leave": 15003})", "20.000000", "25.000000", 23 * 7},
      {"45° rule without decimals", "Nachkomma=0\r\nTeilungx=1\r\nBlechbreite=100\r\nBlechhoehe=50\r\nDurchmesser=0.5\r\n",
       R"({"click": 15031})", "1.000000", "25.000000", 60 * 1},
      {"diagonal without decimals", "Nachkomma=0\r\n",
       R"({"click": 15024}, {"click": 15031}, {"click": 15035},
          {"dialog": 15002, "actions": [{"set": 15000, "text": "0.3"}, {"ok": true}]})",
       "20.000000", "10.000000", 23 * 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host().Execute("PrtNew");
    qv::ClearMessageBoxes();
    WriteWorkFile("Rurirudova.ini", std::string("[Lochblech]\r\n") + c.keys);
    Script((std::string(R"({"steps": [{"dialog": 15000, "actions": [)") + c.actions + R"(, {"ok": true}]}]})").c_str());
    host().Execute(kCommand);
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
    EXPECT_EQ(qv::MessageBoxes().size(), 1u);
    // The ternary avoids indexing an empty list when the count check above has already failed.
    EXPECT_EQ(qv::MessageBoxes().empty() ? "" : qv::MessageBoxes()[0].text, "Die Teilung muss größer als 0 sein.");
    EXPECT_EQ(Key("Lochblech", "Teilungx"), c.teilungx);
    EXPECT_EQ(Key("Lochblech", "Teilungy"), c.teilungy);
    EXPECT_EQ(static_cast<int>(Collect().Circles().size()), c.holes);
  }
}

// A count field holding no integer: the framework's message once for each exchange that meets it. Putting the
// focus back on the refused field takes it from the control that had just received it; that control's own
// handler brings no second message.
TEST_F(SheetCommand, ACountThatIsNoIntegerIsReportedOncePerExchange) {
  struct Case {
    const char* actions;
    std::size_t boxes;
  } cases[] = {
      {R"({"type": 15005, "text": "abc"}, {"leave": 15005})", 1},                   // the next field has a handler
      {R"({"type": 15005, "text": "abc"}, {"type": 15006, "text": "6"})", 1},        // so has the field typed into
      {R"({"type": 15005, "text": "abc"}, {"click": 15012})", 2},                    // leaving it, the shape's recount
      {R"({"type": 15005, "text": "abc"}, {"leave": 15005}, {"click": 15012})", 3},  // both of the above
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.actions);
    host().Execute("PrtNew");
    qv::ClearMessageBoxes();
    // Setting 15005 back to 22 before OK makes every case place the default 23 × 7 sheet, whatever
    // the boxes were.
    Script((std::string(R"({"steps": [{"dialog": 15000, "actions": [)") + c.actions +
            R"(, {"set": 15005, "text": "22"}, {"ok": true}]}]})")
               .c_str());
    host().Execute(kCommand);
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
    EXPECT_EQ(qv::MessageBoxes().size(), c.boxes);
    for (const qv::MessageBoxRecord& box : qv::MessageBoxes()) EXPECT_EQ(box.text, "Enter an integer.");
    EXPECT_EQ(Collect().Circles().size(), 23u * 7u);
  }
}

TEST_F(SheetCommand, DecimalsBeyondTheirBoundAreShownAsTen) {
  WriteSheetSettings("Nachkomma=2000000000\r\n");
  // With the decimals out of range, field 15009 must show the value 25 with ten decimals.
  Script(R"({"steps": [{"dialog": 15000, "actions": [{"expect": 15009, "text": "25.0000000000"},
      {"cancel": true}]}]})");
  host().Execute(kCommand);
  EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
  EXPECT_EQ(host().drawing().Size(), 0u);
}

TEST_F(SheetCommand, AGreatWidthIsStoredWholeAndReadBackAsWritten) {
  qv::ClearMessageBoxes();
  WriteSheetSettings("Blechbreite=1e70\r\n");
  host().Execute(kCommand);
  EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
  const std::string stored = Key("Lochblech", "Blechbreite");
  // 1e70 printed in full is 71 digits, plus the point and six decimals, giving 7 more characters;
  // atof must read back exactly 1e70.
  EXPECT_EQ(stored.size(), 71u + 7u) << stored;
  EXPECT_EQ(std::atof(stored.c_str()), 1e70) << stored;
}

TEST_F(SheetCommand, OptionsWriteThePickedPen) {
  // Opens the options (15029), picks pen 3 in dialog 15001 and confirms, then cancels the main
  // dialog.
  Script(R"({"steps": [{"dialog": 15000, "actions": [{"click": 15029},
             {"dialog": 15001, "actions": [{"click": 15020}, {"pen": 3}, {"ok": true}]}, {"cancel": true}]}]})");
  host().Execute(kCommand);
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
  EXPECT_EQ(Key("VODADOZ-VOLLLINIE-DICK", "Pen"), "3");
  EXPECT_EQ(host().drawing().Size(), 0u) << "Abbrechen places nothing";
  EXPECT_EQ(Key("Lochblech", "Blechbreite"), "(missing)") << "and writes no sheet settings";
}

TEST_F(SheetCommand, UsageWithoutParameterAndNothingForOtherNumbers) {
  qv::ClearMessageBoxes();
  host().Execute("CallDll C:\\QUORVIS\\Rurirudova.dll");
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text,
            "Aufrufparameter für DLL:\n\n100= Funktionsbeschreibung\n\nAufruf:\nCallDll <Pfad>\\Rurirudova.DLL "
            "<Parameter>\n");
  // The low four bits of the type hold the button set, which must be the single OK button.
  EXPECT_EQ(qv::MessageBoxes()[0].type & 0xF, MB_OK);
  // (The host trims the parameter, so "100 " never reaches the library.)
  host().Execute("CallDll C:\\QUORVIS\\Rurirudova.dll 101");
  // Still one box: parameter 101 shows no usage, draws nothing, inserts no group and writes no
  // sheet settings.
  EXPECT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(host().drawing().Size(), 0u);
  EXPECT_FALSE(host().Called(47));
  EXPECT_EQ(Key("Lochblech", "Blechbreite"), "(missing)");
}

}  // namespace
}  // namespace rurirudova_test
