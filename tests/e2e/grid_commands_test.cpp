// Commands 100, 101 and 102 of Strevo.dll through the stand-in host with a scripted user: the groups, bars,
// members, information entries, parameter blocks and settings they leave.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/user_script.h"
#include "testhost/test_host.h"
#include "tests/support/e2e_host.h"
#include "tests/support/file_size_limit.h"

namespace grid_commands_test {
namespace {

using qv::Element;

constexpr const char* kSettings = "C:\\QUORVIS\\Strevo.ini";

// Fixture for end-to-end runs of the DLL's commands. A test first scripts the dialogs with Script,
// then runs a command through host().Execute, then inspects the drawing's element tree, the
// message boxes recorded and the settings and files written.
class GridCommands : public qv::test::E2eHostTest {
 protected:
  // Message boxes are recorded across the whole process, so clearing them here makes each test
  // count only its own; tests that run several commands clear them again between runs.
  GridCommands() { qv::ClearMessageBoxes(); }

  // Fails the test if the host logged an error, or if the user script still holds steps, which
  // means a dialog or message the script waited for never appeared.
  void ExpectNoErrors() {
    // The streamed text is evaluated only when the expectation fails, so front() is reached only
    // on a non-empty list.
    EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u) << "a step was not taken";
  }

  // Top-level elements, and the members of a group in drawing order.
  std::vector<const Element*> Members(int32_t parent) const {
    std::vector<const Element*> members;
    // host() is not const, hence the const_cast. ForEach walks the drawing in order, so the result
    // keeps drawing order. Group-end markers share their group's parent and are skipped so that
    // only real members are counted.
    const_cast<GridCommands*>(this)->host().drawing().ForEach([&](const Element& e) {
      if (e.parent == parent && e.type != kTypeGroupEnd) members.push_back(&e);
    });
    return members;
  }
  // Group headers directly under parent whose text equals name, in drawing order; the tests rely
  // on that order to tell bottom, top, left and right members apart and to index bars.
  std::vector<const Element*> Groups(int32_t parent, const std::string& name) const {
    std::vector<const Element*> found;
    for (const Element* e : Members(parent)) {
      if (e->type == kTypeGroupHeader && e->text == name) found.push_back(e);
    }
    return found;
  }
  // Keeps the order of its input, so lines[0] and lines[1] are the first two lines drawn in a
  // group.
  static std::vector<const Element*> OfType(const std::vector<const Element*>& elements, int16_t type) {
    std::vector<const Element*> found;
    for (const Element* e : elements) {
      if (e->type == type) found.push_back(e);
    }
    return found;
  }
  // Entries are "name:value"; returns the text after the first colon, or "(missing)" so that a
  // comparison with an expected value fails visibly instead of matching an empty text.
  static std::string Info(const Element& header, const std::string& name) {
    for (const std::string& entry : header.info) {
      // rfind at position 0 only tests a prefix; including the colon keeps "Laenge" from matching
      // an entry whose key merely starts with "Laenge".
      if (entry.rfind(name + ":", 0) == 0) return entry.substr(name.size() + 1);
    }
    return "(missing)";
  }
  static double Number(const Element& header, const std::string& name) {
    // atof gives 0 for "(missing)", so an absent angle makes a sum fail rather than throw.
    return std::atof(Info(header, name).c_str());
  }
  // The keys of a parameter block, in order, after its name line.
  std::vector<std::string> BlockKeys(int16_t handle) {
    std::vector<std::string> keys;
    const qv::StoredParameterBlock* block = host().drawing().FindParameterBlock(handle);
    // With no block under that handle the key list is empty, and any comparison with expected keys
    // fails.
    if (block == nullptr) return keys;
    for (std::size_t i = 1; i < block->lines.size(); ++i) keys.push_back(block->lines[i].substr(0, block->lines[i].find('=')));
    return keys;
  }
  std::string Setting(const char* section, const char* key) {
    // An absent key reads as "(missing)"; the refusal tests check for exactly that text to show a
    // run stored nothing.
    return qv::ReadProfileString(kSettings, section, key, "(missing)");
  }
};

// Points (x, y) of a set of lines, their upper ends.
bool OnCircle(double x, double y, double cx, double cy, double r) {
  // The radius is compared by absolute value because the sagging arch's arcs are read through fabs
  // of their radius; 1e-6 absorbs the rounding in computed end points.
  return std::fabs(std::hypot(x - cx, y - cy) - std::fabs(r)) < 1e-6;
}

TEST_F(GridCommands, StraightGridWithUnequalFacesAndTwelveBars) {
  // Each step names the dialog it waits for; its actions run in order, and OK closes the dialog
  // with the values entered.
  Script(R"({"steps": [{"dialog": 4000, "actions": [
      {"set": 4000, "text": "1000"}, {"set": 4001, "text": "800"},
      {"set": 4017, "text": "60"}, {"set": 4019, "text": "40"}, {"set": 4021, "text": "40"},
      {"set": 4023, "text": "50"}, {"set": 4040, "text": "10"}, {"set": 4041, "text": "10"},
      {"choose": 4030, "entry": "VK 12"}, {"set": 4014, "text": "12"}, {"type": 4012, "text": "12"},
      {"ok": true}]}]})");
  // Command 100 builds the straight grid from the dialog's values.
  host().Execute("CallDll C:\\QUORVIS\\Strevo.dll 100");
  ExpectNoErrors();

  const std::vector<const Element*> grids = Groups(0, "Gitterfeld");
  ASSERT_EQ(grids.size(), 1u);
  // The grid must be the only top-level element: one "Gitterfeld" header and nothing beside it.
  ASSERT_EQ(Members(0).size(), 1u);
  // The grid header's handle is the parent of every bar and member group.
  const int32_t grid = grids[0]->handle;
  const std::vector<const Element*> bars = Groups(grid, "Stab");
  const std::vector<const Element*> members = Groups(grid, "Profil");
  ASSERT_EQ(bars.size(), 12u);
  ASSERT_EQ(members.size(), 4u);
  // The straight grid's header carries no information entries of its own; the arches in the tests
  // further down carry one.
  EXPECT_TRUE(grids[0]->info.empty());

  // Bars: edges leave 13 equal gaps between the side members, axes at hL - t/2 + (i + 1) p.
  const double pitch = (12.0 + 1000 - 60 - 40) / 13;
  // Worked numbers: pitch = (12 + 1000 − 60 − 40) / 13 = 912 / 13 ≈ 70.154, so each gap ≈ 58.154.
  const double gap = pitch - 12;
  // Checks the formula itself: 60 + 40 + 144 + 13 × 58.154 = 1000, independent of what the DLL
  // drew.
  EXPECT_NEAR(60 + 40 + 12 * 12 + 13 * gap, 1000, 1e-9);
  // The first gap is measured from the inner face of the left member at x 60.
  double previousRight = 60;
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const std::vector<const Element*> lines = OfType(Members(bars[i]->handle), kTypeLine);
    ASSERT_EQ(lines.size(), 4u);
    // The first two lines of a bar group are taken as its left and right edges; x1 of each is that
    // edge's x.
    const LineData& left = lines[0]->As<LineData>();
    const LineData& right = lines[1]->As<LineData>();
    EXPECT_NEAR(left.x1 - previousRight, gap, 1e-9) << i;
    // Bar 0: axis 54 + 70.154 = 124.154, edges at 118.154 and 130.154, the left one 58.154 from x
    // 60.
    EXPECT_NEAR((left.x1 + right.x1) / 2, 60 - 6 + (i + 1) * pitch, 1e-9) << i;
    EXPECT_EQ(left.y1, 30);
    // The edges run from y 30 to y 760; 760 − 30 = 730 agrees with the "Laenge" entry checked
    // below.
    EXPECT_EQ(left.y2, 760);
    EXPECT_EQ(right.y2, 760);
    previousRight = right.x1;
    EXPECT_EQ(Info(*bars[i], "Laenge"), "730.0");
    EXPECT_EQ(Info(*bars[i], "Bezeichnung"), "VK 12");
    EXPECT_EQ(Info(*bars[i], "IDNR"), "VK-012");
  }
  // The last gap reaches the inner face of the right member at 1000 − 40 = 960.
  EXPECT_NEAR(1000 - 40 - previousRight, gap, 1e-9);

  // Members bottom, top, left, right: at each corner the two mitre angles add up to 90.00.
  const Element& bottom = *members[0];
  const Element& top = *members[1];
  const Element& left = *members[2];
  const Element& right = *members[3];
  EXPECT_EQ(Info(bottom, "GehrWinkel1"), "56.31");
  EXPECT_EQ(Info(top, "GehrWinkel2"), "50.19");
  // The angles are read back from their two-decimal text, so each sum tests the printed values,
  // not the unrounded angles.
  EXPECT_NEAR(Number(bottom, "GehrWinkel1") + Number(left, "GehrWinkel2"), 90.0, 1e-9);
  EXPECT_NEAR(Number(bottom, "GehrWinkel2") + Number(right, "GehrWinkel2"), 90.0, 1e-9);
  EXPECT_NEAR(Number(top, "GehrWinkel2") + Number(left, "GehrWinkel1"), 90.0, 1e-9);
  EXPECT_NEAR(Number(top, "GehrWinkel1") + Number(right, "GehrWinkel1"), 90.0, 1e-9);
  EXPECT_EQ(Info(left, "Laenge"), "800.0");
  EXPECT_EQ(Info(bottom, "Laenge"), "1000.0");

  // Every element carries the handle of "BM100", whose 29 pairs stand in order.
  int16_t block = 0;
  int lines = 0;
  host().drawing().ForEach([&](const Element& e) {
    if (e.type != kTypeLine && e.type != kTypePolyline && e.type != kTypeHatch) return;
    ++lines;
    // For these element types handleOrMask holds the parameter block's handle; the cast matches
    // FindParameterBlock's int16_t.
    if (block == 0) block = static_cast<int16_t>(e.attributes.handleOrMask);
    EXPECT_EQ(e.attributes.handleOrMask, static_cast<uint16_t>(block));
  });
  // 16 groups, 12 bars plus 4 members, written as 16 × 6 line, polyline and hatch elements in all.
  EXPECT_EQ(lines, 16 * 6);
  ASSERT_NE(block, 0);
  EXPECT_EQ(host().drawing().FindParameterBlock(block)->lines.front(), "[BM100]");
  // All 29 keys must appear in exactly this order, after the block's name line.
  EXPECT_EQ(BlockKeys(block),
            (std::vector<std::string>{
                "Laenge", "Hoehe", "Stabstaerke", "StabAbstand", "Stabzahl_Gewaehlt", "Stabzahl_Vorschlag",
                "Profil_Links_Breite", "Profil_Links_Hoehe", "Profil_Rechts_Breite", "Profil_Rechts_Hoehe",
                "Profil_Oben_Breite", "Profil_Oben_Hoehe", "Profil_Unten_Breite", "Profil_Unten_Hoehe",
                "Profil_Links", "Profil_Rechts", "Profil_Oben", "Profil_Unten", "Profil_Werkstoff",
                "Stab_Werkstoff", "Stab_Profil", "Zierstab", "Stab_Zeichnen", "FarbigFuellen", "Verdecken",
                "Stab_MittellinieZeichnen", "Bohrprogrammschreiben", "UeberStandOben", "UeberStandUnten"}));

  // The settings keep numbers in "%f" form and the chosen count as an integer, so the expected
  // strings are exact texts.
  EXPECT_EQ(Setting("Tor_Typ1", "Laenge"), "1000.000000");
  EXPECT_EQ(Setting("Tor_Typ1", "Stabzahl_Gewaehlt"), "12");
  EXPECT_EQ(Setting("Tor_Typ1", "Profil_Links_Hoehe"), "60.000000");
  EXPECT_EQ(Setting("Tor_Typ1", "Stab_Profil"), "VK 12");
  // The host must have been called with code 47 and the grid's name as its argument.
  EXPECT_TRUE(host().Called(47, "name=Gitterfeld"));
}

TEST_F(GridCommands, TextsOutsideAsciiReachTheDrawingInItsCodePage) {
  // The material is typed in ANSI; the bars' information in the drawing is OEM ("€" as the conversion gives it),
  // and the text form shows it in UTF-8.
  Script(R"({"steps": [{"dialog": 4000, "actions": [
      {"set": 4000, "text": "1000"}, {"set": 4001, "text": "800"},
      {"set": 4017, "text": "60"}, {"set": 4019, "text": "40"}, {"set": 4021, "text": "40"},
      {"set": 4023, "text": "50"}, {"set": 4040, "text": "10"}, {"set": 4041, "text": "10"},
      {"choose": 4030, "entry": "VK 12"}, {"set": 4014, "text": "12"}, {"type": 4012, "text": "12"},
      {"type": 4029, "text": "\u00e4\u00f6\u00fc\u00df\u00c4\u00d6\u00dc\u20ac"}, {"ok": true}]}]})");
  // The material text was typed into field 4029 before OK, so it reaches the bars' information
  // entries.
  host().Execute("CallDll C:\\QUORVIS\\Strevo.dll 100");
  ExpectNoErrors();
  const std::string dump = host().Dump(false);
  // The expected text is built by the same two conversions the comment above names, so the test
  // holds whatever bytes the code pages give.
  const std::string material = qv::OemToUtf8(qv::AnsiToOem("\xE4\xF6\xFC\xDF\xC4\xD6\xDC\x80"));
  // The dump quotes each entry, so the search includes the quotes and must match the whole value,
  // not a prefix.
  EXPECT_NE(dump.find("\"Werkstoff:" + material + "\""), std::string::npos) << dump;
}

TEST_F(GridCommands, MoreThanFiftyBarsShowTheMessageAndTheDialogAgain) {
  // 51 bars is one over the limit; after the message is answered the dialog opens again, and the
  // script checks that the length 1200 typed before is still shown, then cancels.
  Script(R"({"steps": [
      {"dialog": 4000, "actions": [{"set": 4000, "text": "1200"}, {"type": 4012, "text": "51"}, {"ok": true}]},
      {"message": "ok"},
      {"dialog": 4000, "actions": [{"expect": 4000, "text": "1200"}, {"cancel": true}]}]})");
  host().Execute("CallDll C:\\QUORVIS\\Strevo.dll 100");
  ExpectNoErrors();
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text,
            "Maximale Anzahl der Stäbe überschritten!\nEs können nur maximal 50 Stäbe dargestellt werden.");
  // Cancelling after a refusal leaves the drawing empty, and call 47 is never made.
  EXPECT_EQ(host().drawing().Size(), 0u);
  EXPECT_FALSE(host().Called(47));
}

// The grid's texts go into its parameter list, whose slots hold 59 characters, and from there into the settings and
// the parameter block: a material or profile text of 60 is refused on OK with the framework's focus on the field,
// nothing drawn or stored; of 59 it reaches the settings and the parts' "Werkstoff" whole.
TEST_F(GridCommands, ATextItsParameterSlotWouldCutIsRefused) {
  // Each case names the field to fill, the label the message must name and the settings key an
  // accepted text lands in.
  struct Case {
    int field;
    const char* label;
    const char* key;
  } cases[] = {{4028, "Werkstoff", "Profil_Werkstoff"}, {4029, "Werkstoff", "Stab_Werkstoff"},
               {4007, "Profil links", "Profil_Links"}};
  for (const Case& c : cases) {
    // 59 is the longest text a slot holds; 60 is one over.
    for (const std::size_t length : {59u, 60u}) {
      SCOPED_TRACE(std::string(c.key) + " " + std::to_string(length));
      // The loop runs six commands in one test, so the recorded calls and boxes are reset for each
      // case.
      host().ClearCalls();
      qv::ClearMessageBoxes();
      // The settings file is captured before the run to prove a refused run leaves it byte for
      // byte.
      const std::string before = ReadWorkFile("Strevo.ini");
      const std::string text(length, 'W');
      const std::string set = R"({"set": )" + std::to_string(c.field) + R"(, "text": ")" + text + R"("})";
      const bool refused = length > 59;
      // On refusal the script answers the message and then cancels the same dialog, which works
      // only if the dialog is still open after the refusal.
      Script((R"({"steps": [{"dialog": 4000, "actions": [)" + set + R"(, {"ok": true})" +
              (refused ? R"(, {"message": "ok"}, {"cancel": true}]}]})" : "]}]}"))
                 .c_str());
      host().Execute("CallDll C:\\QUORVIS\\Strevo.dll 100");
      ExpectNoErrors();
      if (!refused) {
        EXPECT_TRUE(qv::MessageBoxes().empty());
        // An accepted text is stored whole: all 59 characters reach the settings.
        EXPECT_EQ(Setting("Tor_Typ1", c.key), text);
        EXPECT_TRUE(host().Called(47)) << "drawn";
        continue;
      }
      ASSERT_EQ(qv::MessageBoxes().size(), 1u);
      EXPECT_EQ(qv::MessageBoxes()[0].text,
                "Das Feld \"" + std::string(c.label) + "\" ist zu lang: 60 Zeichen, erlaubt sind 59.");
      EXPECT_FALSE(host().Called(47)) << "nothing drawn";
      EXPECT_EQ(ReadWorkFile("Strevo.ini"), before) << "nothing stored";
    }
  }
}

// A number goes into the parameter list as its "%f" text: one of 1e64 has 72 characters, more than the slot's 59,
// and is refused after OK naming its key, the dialog shown again with the values typed, nothing drawn or stored;
// 2e51, 59 characters, passes and reaches the settings whole.
TEST_F(GridCommands, ANumberItsParameterSlotWouldCutIsRefused) {
  const std::string before = ReadWorkFile("Strevo.ini");
  // The first OK with 1e64 is refused; the dialog reappears, and the second OK with 2e51 is
  // accepted and draws.
  Script(R"({"steps": [{"dialog": 4000, "actions": [{"set": 4040, "text": "1e64"}, {"ok": true}]},
      {"message": "ok"}, {"dialog": 4000, "actions": [{"set": 4040, "text": "2e51"}, {"ok": true}]}]})");
  host().Execute("CallDll C:\\QUORVIS\\Strevo.dll 100");
  ExpectNoErrors();
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  // 1e64 in "%f" form has 65 digits plus ".000000": 72 characters.
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Der Wert von \"UeberStandOben\" ist zu lang: 72 Zeichen, erlaubt sind 59.");
  // Only the second OK draws, so exactly one grid exists.
  EXPECT_EQ(Groups(0, "Gitterfeld").size(), 1u) << "drawn once, with the second value";
  // 2e51 has no exact double; the nearest prints as 52 digits plus ".000000", 59 characters, which
  // is why the digits are not 2 followed by zeros.
  EXPECT_EQ(Setting("Tor_Typ1", "UeberStandOben"), "1999999999999999986441897348723255952923416883888128.000000");
  // The accepted run rewrites the settings file.
  EXPECT_NE(ReadWorkFile("Strevo.ini"), before);
}

// A record of the profile table longer than the 254 characters the readers take (another program's table) is read as
// far as they take it, as before, and said once at the command's end, naming the file, the record and the limit,
// though the dialog reads the table at each of its two openings; 254 characters pass without a word. The record's
// first 254 characters are a whole record, the bar profile chosen, so the drawing is the same in each case.
TEST_F(GridCommands, AProfileRecordLongerThanTheReadersTakeIsSaidOnce) {
  // The matchcode is 5 + 44 = 49 characters and the article number 7 + 42 = 49; the other fields
  // are sized so that the record comes to exactly 254.
  const std::string matchcode = "LANG " + std::string(44, 'M');
  const std::string artikel = "VK-012-" + std::string(42, 'A');
  const std::string record = matchcode + ";" + std::string(9, 'T') + ";12.00;12.00;12.00;1.130;" + artikel +
                             ";0.000;0.000;0.000000;EN 10059" + std::string(41, 'N') + ";" + std::string(49, 'H');
  ASSERT_EQ(record.size(), 254u);
  std::string drawn;
  // 254 sits at the limit, 255 is one over, 300 well over.
  for (const std::size_t length : {254u, 255u, 300u}) {
    SCOPED_TRACE(length);
    // PrtNew empties the drawing, so every length starts from the same state and the dumps can be
    // compared.
    host().Execute("PrtNew");
    qv::ClearMessageBoxes();
    // Past 254 characters the line goes on with fields of its own, which the readers never see.
    std::string line = record;
    while (line.size() < length) line += line.size() == record.size() ? ";" : "x";
    WriteWorkFile("Stahlprofile1.dat",
                  "[Profile]\r\nAnz=2\r\n1=VK 12;VK;12;12;12;1.13;VK-012;0;0;0;EN 10059;\r\n2=" + line + "\r\n");
    // The first opening types 51 bars to force the over-50 message and a second opening, so the
    // table is read twice. The second opening chooses the long record by its matchcode. Over 254,
    // one more message is answered at the end.
    Script((R"({"steps": [
        {"dialog": 4000, "actions": [{"type": 4012, "text": "51"}, {"ok": true}]},
        {"message": "ok"},
        {"dialog": 4000, "actions": [{"choose": 4030, "entry": ")" +
            matchcode + R"("}, {"type": 4012, "text": "12"}, {"ok": true}]})" +
            (length > 254 ? R"(, {"message": "ok"}]})" : "]}"))
               .c_str());
    host().Execute("CallDll C:\\QUORVIS\\Strevo.dll 100");
    ExpectNoErrors();

    const std::vector<const Element*> grids = Groups(0, "Gitterfeld");
    ASSERT_EQ(grids.size(), 1u);
    const std::vector<const Element*> bars = Groups(grids[0]->handle, "Stab");
    ASSERT_EQ(bars.size(), 12u);
    // The matchcode and article number lie within the first 254 characters, so they arrive whole
    // whatever the line's length.
    EXPECT_EQ(Info(*bars[0], "Bezeichnung"), matchcode);
    EXPECT_EQ(Info(*bars[0], "IDNR"), artikel);
    const std::string dump = host().Dump(false);
    // The first iteration's dump is kept as the reference; every later length must draw the same.
    if (drawn.empty()) drawn = dump;
    EXPECT_EQ(dump, drawn) << "drawn with the record as read";

    // At most one extra message, though the table was read at both openings.
    const std::size_t said = length > 254 ? 1 : 0;
    ASSERT_EQ(qv::MessageBoxes().size(), 1 + said);
    // Box 0 is always the bar-count message from the first opening.
    EXPECT_EQ(qv::MessageBoxes()[0].text.rfind("Maximale Anzahl der Stäbe", 0), 0u);
    if (said == 0) continue;
    // The message names the file by its relative path, the record number 2, the length and the
    // limit.
    EXPECT_EQ(qv::MessageBoxes()[1].text, "Die Datei \".\\Stahlprofile1.dat\" wurde nur gekürzt gelesen:\n"
                                          "Datensatz 2 ist zu lang: " +
                                              std::to_string(length) + " Zeichen, erlaubt sind 254.");
  }
}

TEST_F(GridCommands, FiftyBarsAreDrawnAndCancelDrawsNothing) {
  // One script holds the steps for both runs, so ExpectNoErrors is called only after the second.
  Script(R"({"steps": [{"dialog": 4000, "actions": [{"type": 4012, "text": "50"}, {"ok": true}]},
                       {"dialog": 4000, "actions": [{"cancel": true}]}]})");
  host().Execute("CallDll C:\\QUORVIS\\Strevo.dll 100");
  const std::vector<const Element*> grids = Groups(0, "Gitterfeld");
  ASSERT_EQ(grids.size(), 1u);
  // 50 is the limit itself and is drawn.
  EXPECT_EQ(Groups(grids[0]->handle, "Stab").size(), 50u);
  host().Execute("CallDll C:\\QUORVIS\\Strevo.dll 100");
  ExpectNoErrors();
  // The cancelled second run adds nothing: still one top-level element.
  EXPECT_EQ(Members(0).size(), 1u);
}

// A number typed into the straight grid's dialog is taken whole or refused, in every field alike and by every button
// that takes it: "812,5" is never cut to 812, "abc" never made 0. A refused field keeps its text, the dialog stays,
// and nothing is drawn or stored.
TEST_F(GridCommands, TypedNumbersAreTakenWholeOrRefused) {
  constexpr const char* kNumber = "Enter a number.";
  constexpr const char* kInteger = "Enter an integer.";
  constexpr const char* kHeight = "Unzulässiger Wert bei Höhe";
  // Each field carries the settings key an accepted value would be stored under, so a refusal can
  // be checked by that key's absence.
  struct Field {
    int id;
    const char* action;  // what takes the field: OK clicked (the field is left), Enter in the field, or "AB"
    const char* key;
    std::vector<std::pair<const char*, const char*>> refused;  // spelling and message
  } fields[] = {
      {4001, R"({"enter": true})", "Hoehe",
       {{"812,5", kNumber}, {"10 mm", kNumber}, {"", kHeight}, {"abc", kHeight}, {"1e400", kHeight}}},
      {4012, R"({"ok": true})", "Stabzahl_Gewaehlt",
       {{"6,5", kInteger}, {"6.5", kInteger}, {"1e1", kInteger}, {"10 mm", kInteger}, {"", kInteger},
        {"abc", kInteger}, {"1e400", kInteger}}},
      // The constant gap computes the length from the chosen count and writes the count back.
      {4012, R"({"click": 4033})", "Stabzahl_Gewaehlt",
       {{"6,5", kInteger}, {"6.5", kInteger}, {"1e1", kInteger}, {"10 mm", kInteger}, {"", kInteger},
        {"abc", kInteger}, {"1e400", kInteger}}},
      {4040, R"({"ok": true})", "UeberStandOben",
       {{"10,5", kNumber}, {"10 mm", kNumber}, {"", kNumber}, {"abc", kNumber}, {"1e400", kNumber}}},
      {4041, R"({"ok": true})", "UeberStandUnten", {{"10,5", kNumber}, {"", kNumber}, {"abc", kNumber}}},
      {4021, R"({"ok": true})", "Profil_Unten_Hoehe", {{"40,5", kNumber}, {"", kNumber}, {"abc", kNumber}}},
      {4000, R"({"enter": true})", "Laenge", {{"1000,5", kNumber}}},
  };
  // Each field and spelling pair is one command run of its own.
  for (const Field& field : fields) {
    for (const auto& [text, message] : field.refused) {
      SCOPED_TRACE(std::to_string(field.id) + " " + field.action + " \"" + text + "\"");
      qv::ClearMessageBoxes();
      const std::string id = std::to_string(field.id);
      // Set the text, take the field's action, answer the message, check the field still shows the
      // text as typed, then cancel.
      const std::string script = R"({"steps": [{"dialog": 4000, "actions": [{"set": )" + id + R"(, "text": ")" +
                                 text + R"("}, )" + field.action + R"(, {"message": "ok"}, {"expect": )" +
                                 id + R"(, "text": ")" + text + R"("}, {"cancel": true}]}]})";
      Script(script.c_str());
      host().Execute("CallDll C:\\QUORVIS\\Strevo.dll 100");
      ExpectNoErrors();
      ASSERT_EQ(qv::MessageBoxes().size(), 1u);
      EXPECT_EQ(qv::MessageBoxes()[0].text, message);
      EXPECT_EQ(host().drawing().Size(), 0u) << "nothing drawn";
      // The key must still be absent: a refused value is not written to the settings, not even for
      // one field.
      EXPECT_EQ(Setting("Tor_Typ1", field.key), "(missing)") << "nothing stored";
    }
  }

  // The sound spellings, blanks around them allowed, stand as typed.
  qv::ClearMessageBoxes();
  // Blanks around " 10.5 " and " 6 " are accepted; Enter takes the whole dialog.
  Script(R"({"steps": [{"dialog": 4000, "actions": [
      {"set": 4000, "text": "1000"}, {"set": 4021, "text": "40.5"}, {"set": 4040, "text": " 10.5 "},
      {"set": 4041, "text": "12.25"}, {"type": 4012, "text": " 6 "}, {"set": 4001, "text": "812.5"},
      {"enter": true}]}]})");
  host().Execute("CallDll C:\\QUORVIS\\Strevo.dll 100");
  ExpectNoErrors();
  EXPECT_TRUE(qv::MessageBoxes().empty());
  const std::vector<const Element*> grids = Groups(0, "Gitterfeld");
  ASSERT_EQ(grids.size(), 1u);
  EXPECT_EQ(Groups(grids[0]->handle, "Stab").size(), 6u);
  // Stored in "%f" form, except the bar count, which is stored as the integer 6.
  EXPECT_EQ(Setting("Tor_Typ1", "Hoehe"), "812.500000");
  EXPECT_EQ(Setting("Tor_Typ1", "Stabzahl_Gewaehlt"), "6");
  EXPECT_EQ(Setting("Tor_Typ1", "UeberStandOben"), "10.500000");
  EXPECT_EQ(Setting("Tor_Typ1", "UeberStandUnten"), "12.250000");
  EXPECT_EQ(Setting("Tor_Typ1", "Profil_Unten_Hoehe"), "40.500000");
}

TEST_F(GridCommands, SegmentalArchWithItsBarsUpToTheInnerArc) {
  Script(R"({"steps": [{"dialog": 4002, "actions": [{"type": 4012, "text": "12"}, {"ok": true}]}]})");
  // Command 101 builds the segmental arch from dialog 4002.
  host().Execute("CallDll C:\\QUORVIS\\Strevo.dll 101");
  ExpectNoErrors();
  const std::vector<const Element*> grids = Groups(0, "Tor_Typ2");
  ASSERT_EQ(grids.size(), 1u);
  // The arch's header carries one entry, unlike the straight grid's.
  EXPECT_EQ(grids[0]->info, (std::vector<std::string>{"Bezeichnung:Tor 1000x800"}));
  const std::vector<const Element*> members = Groups(grids[0]->handle, "Profil");
  ASSERT_EQ(members.size(), 4u);
  // The arcs sit in the second member group, in drawing order: outer first, then inner.
  const std::vector<const Element*> arcs = OfType(Members(members[1]->handle), kTypeArc);
  ASSERT_EQ(arcs.size(), 2u);
  const ArcData& outer = arcs[0]->As<ArcData>();
  const ArcData& inner = arcs[1]->As<ArcData>();
  // With half span 500 and rise 300: r = (500² + 300²) / (2 × 300) = 340000 / 600 ≈ 566.667, and
  // cy = 1100 − r ≈ 533.333.
  EXPECT_NEAR(outer.r, 566.6666667, 1e-6);
  EXPECT_NEAR(outer.cx, 500, 1e-9);
  EXPECT_NEAR(outer.cy, 533.3333333, 1e-6);
  // The crown lies at 800 + 300 = 1100, the height plus the rise stored under "Stichhoehe".
  EXPECT_NEAR(outer.cy + outer.r, 1100, 1e-9);
  EXPECT_EQ(Info(*members[1], "Laenge"), "1225.0");

  const std::vector<const Element*> bars = Groups(grids[0]->handle, "Stab");
  ASSERT_EQ(bars.size(), 12u);
  for (const Element* bar : bars) {
    const std::vector<const Element*> edges = OfType(Members(bar->handle), kTypeLine);
    ASSERT_EQ(edges.size(), 2u);
    for (const Element* edge : edges) {
      const LineData& line = edge->As<LineData>();
      // Every bar starts at y 40 and ends on the inner arc.
      EXPECT_EQ(line.y1, 40);
      EXPECT_TRUE(OnCircle(line.x2, line.y2, inner.cx, inner.cy, inner.r)) << line.x2 << " " << line.y2;
    }
  }
  // Every element carries the block handle, so the first arc's is taken.
  int16_t block = static_cast<int16_t>(arcs[0]->attributes.handleOrMask);
  EXPECT_EQ(host().drawing().FindParameterBlock(block)->lines.front(), "[BM101]");
  // 27 keys, against the straight grid's 29; key 2 is the rise, stored as 300.
  EXPECT_EQ(BlockKeys(block).size(), 27u);
  EXPECT_EQ(BlockKeys(block)[2], "Stichhoehe");
  EXPECT_EQ(Setting("Tor_Typ2", "Stichhoehe"), "300.000000");
}

TEST_F(GridCommands, SegmentalArchSagsForANegativeRise) {
  Script(R"({"steps": [{"dialog": 4002, "actions": [{"set": 4031, "text": "-100"}, {"type": 4012, "text": "12"},
                                                     {"ok": true}]}]})");
  host().Execute("CallDll C:\\QUORVIS\\Strevo.dll 101");
  ExpectNoErrors();
  const std::vector<const Element*> grids = Groups(0, "Tor_Typ2");
  ASSERT_EQ(grids.size(), 1u);
  const std::vector<const Element*> members = Groups(grids[0]->handle, "Profil");
  const std::vector<const Element*> arcs = OfType(Members(members[1]->handle), kTypeArc);
  ASSERT_EQ(arcs.size(), 2u);
  const ArcData& outer = arcs[0]->As<ArcData>();
  const ArcData& inner = arcs[1]->As<ArcData>();
  EXPECT_NEAR(outer.cx, 500, 1e-9);
  // cy − |r| = 1808 − 1108 = 700, which is 100 under the height 800: the lowest point of the
  // sagging arc.
  EXPECT_NEAR(outer.cy, 1808, 1e-9);
  EXPECT_NEAR(std::fabs(outer.r), 1108, 1e-9);
  // The inner arc's radius is 40 more than the outer's.
  EXPECT_NEAR(std::fabs(inner.r), 1148, 1e-9);
  for (const Element* bar : Groups(grids[0]->handle, "Stab")) {
    for (const Element* edge : OfType(Members(bar->handle), kTypeLine)) {
      const LineData& line = edge->As<LineData>();
      EXPECT_TRUE(OnCircle(line.x2, line.y2, inner.cx, inner.cy, inner.r)) << line.x2 << " " << line.y2;
      EXPECT_LT(line.y2, inner.cy);  // the lower part of the circle
      EXPECT_LT(line.y2, 800 - 40);
    }
  }
}

TEST_F(GridCommands, SweptArchWithItsBarsUpToTheInnerEdge) {
  Script(R"({"steps": [{"dialog": 4004, "actions": [{"type": 4012, "text": "12"}, {"ok": true}]}]})");
  // Command 102 builds the swept arch from dialog 4004.
  host().Execute("CallDll C:\\QUORVIS\\Strevo.dll 102");
  ExpectNoErrors();
  const std::vector<const Element*> grids = Groups(0, "Tor_Typ3");
  ASSERT_EQ(grids.size(), 1u);
  EXPECT_EQ(grids[0]->info, (std::vector<std::string>{"Bezeichnung:Tor 1000x800"}));
  const std::vector<const Element*> members = Groups(grids[0]->handle, "Profil");
  ASSERT_EQ(members.size(), 4u);
  EXPECT_EQ(Info(*members[1], "Laenge"), "1217.1");
  const std::vector<const Element*> arcs = OfType(Members(members[1]->handle), kTypeArc);
  // Six arcs in drawing order; arcs 3, 4 and 5 are the middle arch, the left sweep and the right
  // sweep.
  ASSERT_EQ(arcs.size(), 6u);
  const ArcData& middle = arcs[3]->As<ArcData>();
  const ArcData& leftSweep = arcs[4]->As<ArcData>();
  const ArcData& rightSweep = arcs[5]->As<ArcData>();

  const std::vector<const Element*> bars = Groups(grids[0]->handle, "Stab");
  ASSERT_EQ(bars.size(), 12u);
  int straight = 0;
  for (const Element* bar : bars) {
    for (const Element* edge : OfType(Members(bar->handle), kTypeLine)) {
      const LineData& line = edge->As<LineData>();
      const double x = line.x2;
      const double y = line.y2;
      // x at or beyond 140 and 860 lies on the straight parts at y 760; 140 to 280 on the left
      // sweep, 720 to 860 on the right, and between them on the middle arch.
      if (x <= 140 || x >= 860) {
        EXPECT_EQ(y, 760) << x;
        ++straight;
      } else if (x < 280) {
        EXPECT_TRUE(OnCircle(x, y, leftSweep.cx, leftSweep.cy, leftSweep.r)) << x << " " << y;
      } else if (x > 720) {
        EXPECT_TRUE(OnCircle(x, y, rightSweep.cx, rightSweep.cy, rightSweep.r)) << x << " " << y;
      } else {
        EXPECT_TRUE(OnCircle(x, y, middle.cx, middle.cy, middle.r)) << x << " " << y;
      }
    }
  }
  // At least one bar end must fall on a straight part, so the first branch is exercised.
  EXPECT_GT(straight, 0);
  const int16_t block = static_cast<int16_t>(arcs[0]->attributes.handleOrMask);
  EXPECT_EQ(host().drawing().FindParameterBlock(block)->lines.front(), "[BM102]");
  // 29 keys; keys 3 and 4 are "Lg" and "Lb", the values the span tests below type into fields 4034
  // and 4037.
  EXPECT_EQ(BlockKeys(block).size(), 29u);
  EXPECT_EQ(BlockKeys(block)[3], "Lg");
  EXPECT_EQ(BlockKeys(block)[4], "Lb");
}

TEST_F(GridCommands, SweptArchRiseFieldIsHeldAsTyped) {
  // Stored length 800 and rise 500 seed the dialog before it opens.
  WritePrivateProfileStringA("Tor_Typ3", "Laenge", "800", kSettings);
  WritePrivateProfileStringA("Tor_Typ3", "Stichhoehe", "500", kSettings);
  // The rise field must show 400.000000 though 500 was stored. Typing 0 shows 0.100000, and after
  // field 4000 is set to 0, typing 5 also shows 0.100000. Cancel then leaves the drawing empty.
  Script(R"({"steps": [{"dialog": 4004, "actions": [
      {"expect": 4031, "text": "400.000000"}, {"type": 4031, "text": "0"}, {"expect": 4031, "text": "0.100000"},
      {"set": 4000, "text": "0"}, {"type": 4031, "text": "5"}, {"expect": 4031, "text": "0.100000"},
      {"cancel": true}]}]})");
  host().Execute("CallDll C:\\QUORVIS\\Strevo.dll 102");
  ExpectNoErrors();
  EXPECT_EQ(host().drawing().Size(), 0u);
}

TEST_F(GridCommands, SweptArchWithoutAMiddleCircleDrawsNothing) {
  // Lb = −10 is refused after OK with one message, and nothing is drawn.
  Script(R"({"steps": [{"dialog": 4004, "actions": [{"set": 4037, "text": "-10"}, {"ok": true}]},
                       {"message": "ok"}]})");
  host().Execute("CallDll C:\\QUORVIS\\Strevo.dll 102");
  ExpectNoErrors();
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(host().drawing().Size(), 0u);
  // The refused value is still kept in the settings for the next run.
  EXPECT_EQ(Setting("Tor_Typ3", "Lb"), "-10.000000");
}

// A middle arch of the whole curved span or more leaves the sweeps no rise, straight parts as long as the opening
// leave them no span: each is refused before anything is drawn, and the values typed are kept for the next run.
TEST_F(GridCommands, SweptArchBeyondItsSpanDrawsNothing) {
  // Each case names the field, the text typed, the settings key, the stored form and a word the
  // message must contain.
  struct Case {
    int field;
    const char* typed;
    const char* key;
    const char* stored;
    const char* named;  // the value the message names
  } cases[] = {
      {4037, "100", "Lb", "100.000000", "Bogenbreite"},
      {4037, "120", "Lb", "120.000000", "Bogenbreite"},
      {4034, "500", "Lg", "500.000000", "Geraden"},
      {4034, "460", "Lg", "460.000000", "Geraden"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    qv::ClearMessageBoxes();
    Script((std::string(R"({"steps": [{"dialog": 4004, "actions": [{"set": )") + std::to_string(c.field) +
            R"(, "text": ")" + c.typed + R"("}, {"ok": true}]}, {"message": "ok"}]})")
               .c_str());
    host().Execute("CallDll C:\\QUORVIS\\Strevo.dll 102");
    ExpectNoErrors();
    ASSERT_EQ(qv::MessageBoxes().size(), 1u);
    // The message must name the value at fault, "Bogenbreite" or "Geraden".
    EXPECT_NE(qv::MessageBoxes()[0].text.find(c.named), std::string::npos) << qv::MessageBoxes()[0].text;
    EXPECT_EQ(host().drawing().Size(), 0u);
    // Though refused, the typed value is stored in "%f" form.
    EXPECT_EQ(Setting("Tor_Typ3", c.key), c.stored);
  }
}

}  // namespace
}  // namespace grid_commands_test

namespace grid_commands_test {
namespace {

// Straight-grid runs with the drilling dialog switched on, checking the recipe file and the
// external program start.
class StraightGridRecipe : public GridCommands {
 protected:
  // Seeds "Tarnek" = 1 in the straight grid's settings section before every test of this fixture.
  StraightGridRecipe() { WritePrivateProfileStringA("Tor_Typ1", "Tarnek", "1", kSettings); }

  // Host commands starting with "Exec", in the order issued; the tests use them to see whether the
  // drilling program was started.
  std::vector<std::string> ExecCommands() {
    std::vector<std::string> found;
    for (const std::string& command : host().Commands()) {
      if (command.rfind("Exec", 0) == 0) found.push_back(command);
    }
    return found;
  }
  // The recipe file as the drilling dialog takes it, its backslashes escaped for the script.
  void RunWithController(const char* controller, const std::string& recipeFile = R"(C:\\QUORVIS\\gitter.csv)") {
    // Field 4042 is checked, so OK on the grid dialog opens dialog 4024, where 4011 takes the
    // recipe path and 4008 the controller.
    Script((std::string(R"({"steps": [{"dialog": 4000, "actions": [
        {"set": 4017, "text": "60"}, {"set": 4019, "text": "40"}, {"set": 4023, "text": "50"},
        {"type": 4012, "text": "12"}, {"check": 4042, "value": true}, {"ok": true}]},
        {"dialog": 4024, "actions": [{"set": 4011, "text": ")") + recipeFile + R"("},
                                     {"choose": 4008, "entry": ")" + controller + R"("}, {"ok": true}]}]})")
               .c_str());
    host().Execute("CallDll C:\\QUORVIS\\Strevo.dll 100");
    ExpectNoErrors();
  }
};

TEST_F(StraightGridRecipe, RecipeHoldsTheBarsHolesAndGoesToTheDrillingManager) {
  RunWithController("RBV SV");
  const std::string recipe = ReadWorkFile("gitter.csv");
  // Hole 1 at the first axis, hL - t/2 + p, the series at the pitch p, in tenths of a millimetre.
  EXPECT_NE(recipe.find(".Position;DINT;1241.54\r\n"), std::string::npos) << recipe;
  // Worked numbers: with sides 60 and 40 and 12 bars over 1000, p = 912 / 13 ≈ 70.154 mm, so hole
  // 1 is at 54 + 70.154 = 124.154 mm, 1241.54 tenths, and the series pitch is 701.54.
  EXPECT_NE(recipe.find(".Position;DINT;701.54\r\n"), std::string::npos);
  // The series counts 11, one less than the 12 bars.
  EXPECT_NE(recipe.find(".Anzahl;USINT;11.0\r\n"), std::string::npos);
  // 10000.00 tenths is the 1000 mm length.
  EXPECT_NE(recipe.find(".Rohrlaenge;DINT;10000.00\r\n"), std::string::npos);
  EXPECT_NE(recipe.find(".Datensatz[19];"), std::string::npos);
  // This controller's records end at index 19: 20 records in all.
  EXPECT_EQ(recipe.find(".Datensatz[20];"), std::string::npos);
  // Exactly one command starts the drilling manager, with the recipe path quoted.
  EXPECT_EQ(ExecCommands(),
            (std::vector<std::string>{"Exec wc,.\\kelvrin\\Perfomat\\Perfomat.exe \"C:\\QUORVIS\\gitter.csv\""}));
  EXPECT_EQ(Groups(0, "Gitterfeld").size(), 1u);
}

TEST_F(StraightGridRecipe, OnAFullDiskTheOldRecipeStaysAndNothingStarts) {
  std::string old;
  while (old.size() < 3000) old += "// ein frueheres Programm\r\n";
  WriteWorkFile("gitter.csv", old);
  qv::ClearMessageBoxes();
  {
    // The limit object lives only inside these braces, around the one command run.
    qv::test::FileSizeLimit fullDisk(2048);
    RunWithController("RBV SV");
  }
  EXPECT_EQ(ReadWorkFile("gitter.csv"), old);
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  // The literal is split after "\xF6"; joined, the hex escape would also take the following "ff"
  // as hex digits.
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Konnte CSV nicht f\xFCr Schreiben \xF6" "ffnen\n");
  // A recipe that was not written starts nothing.
  EXPECT_TRUE(ExecCommands().empty());
}

// The recipe file chosen as the loaded drawing under another case: refused and said, the drawing as it was, nothing
// started; the grid is drawn all the same.
TEST_F(StraightGridRecipe, ARecipeFileThatIsTheLoadedDrawingIsRefused) {
  const std::string drawing = ReadWorkFile("prt/muster.prt");
  // PrtLoad returns 1 here, asserted before anything else runs.
  ASSERT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\prt\\muster.prt"), 1);
  qv::ClearMessageBoxes();
  // The same file named with different case, its backslashes escaped for the script.
  RunWithController("RBV SV", R"(C:\\QUORVIS\\PRT\\Muster.PRT)");
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Die Zeichnung wird nicht überschrieben:\nC:\\QUORVIS\\PRT\\Muster.PRT");
  // The loaded drawing's file is unchanged byte for byte.
  EXPECT_EQ(ReadWorkFile("prt/muster.prt"), drawing);
  EXPECT_TRUE(ExecCommands().empty());
  EXPECT_EQ(Groups(0, "Gitterfeld").size(), 1u);
}

TEST_F(StraightGridRecipe, OtherControllerFillsFiftyRecords) {
  RunWithController("RBV X6");
  const std::string recipe = ReadWorkFile("gitter.csv");
  EXPECT_NE(recipe.find(".Datensatz[49];"), std::string::npos);
  EXPECT_EQ(recipe.find(".Datensatz[50];"), std::string::npos);
}

TEST_F(StraightGridRecipe, CancelInTheDrillingDialogWritesAndStartsNothing) {
  // Cancelling the drilling dialog must still let the grid be drawn.
  Script(R"({"steps": [{"dialog": 4000, "actions": [{"check": 4042, "value": true}, {"ok": true}]},
                       {"dialog": 4024, "actions": [{"cancel": true}]}]})");
  host().Execute("CallDll C:\\QUORVIS\\Strevo.dll 100");
  ExpectNoErrors();
  EXPECT_TRUE(ExecCommands().empty());
  EXPECT_TRUE(qv::MessageBoxes().empty());
  // No recipe file appears under the work folder's ".drive-c" directory.
  EXPECT_FALSE(std::filesystem::exists(work() / ".drive-c" / "Testcnc.csv"));
  EXPECT_EQ(Groups(0, "Gitterfeld").size(), 1u) << "the grid is drawn all the same";
}

}  // namespace
}  // namespace grid_commands_test

namespace grid_commands_test {
namespace {

// File the decorative-bar choice is handed over in; the tests read its sections "Uebergabe" and
// "Anordnung".
constexpr const char* kHandOver = "C:\\QUORVIS\\kelvrin\\Zierstabuebergabe.ini";

// Without bars an arch marks each bar's place with a point of the host's point part, read back as the host gave it.
TEST_F(GridCommands, ArchWithoutBarsMarksThemWithPointsOfTheHostsPointPart) {
  // Three bars with field 4015 unchecked: the arch marks each place with a point instead of
  // drawing a bar.
  Script(R"({"steps": [{"dialog": 4002, "actions": [{"type": 4012, "text": "3"}, {"check": 4015, "value": false},
                                                   {"ok": true}]}]})");
  host().Execute("CallDll C:\\QUORVIS\\Strevo.dll 101");
  ExpectNoErrors();
  const std::string dump = host().Dump(false);
  std::size_t points = 0;
  // Walks each "point " line of the dump; every one must show style 1, size 1 and neither "raw="
  // nor "flag27=".
  for (std::size_t at = dump.find("point "); at != std::string::npos; at = dump.find("point ", at + 1)) {
    const std::string line = dump.substr(at, dump.find('\n', at) - at);
    EXPECT_NE(line.find(" style=1 size=1"), std::string::npos) << line;
    EXPECT_EQ(line.find("raw="), std::string::npos) << line;
    EXPECT_EQ(line.find("flag27="), std::string::npos) << line;
    ++points;
  }
  // One point for each of the three places.
  EXPECT_EQ(points, 3u) << dump;
  EXPECT_TRUE(host().Called(57));
}

TEST_F(GridCommands, DecorativeBarsChosenInTheDialogReplaceEveryOtherBar) {
  // Clicking 4053 opens dialog 4014 inside the grid dialog; there row 0 is chosen, 1 and 3 are
  // typed, 4059 is clicked and OK pressed, then the grid dialog's OK draws.
  Script(R"({"steps": [{"dialog": 4000, "actions": [
      {"check": 4034, "value": true}, {"type": 4012, "text": "12"}, {"click": 4053},
      {"dialog": 4014, "actions": [{"select": 4057, "row": 0}, {"type": 4011, "text": "1"},
                                   {"type": 4012, "text": "3"}, {"click": 4059}, {"ok": true}]},
      {"ok": true}]}]})");
  host().Execute("CallDll C:\\QUORVIS\\Strevo.dll 100");
  ExpectNoErrors();

  // The hand-over file holds 28 keys in "Uebergabe"; "Anordnung" carries the 1 and 3 typed and an
  // orientation of 2.
  EXPECT_EQ(qv::ProfileKeys(kHandOver, "Uebergabe").size(), 28u);
  EXPECT_EQ(qv::ReadProfileString(kHandOver, "Anordnung", "Zierstab1", ""), "1");
  EXPECT_EQ(qv::ReadProfileString(kHandOver, "Anordnung", "Zierstab2", ""), "3");
  EXPECT_EQ(qv::ReadProfileString(kHandOver, "Anordnung", "Ausrichtung", ""), "2");
  const std::string macro = qv::ReadProfileString(kHandOver, "Uebergabe", "Datei", "");
  EXPECT_EQ(macro, "C:\\QUORVIS\\Mac\\zierstab_bluete.mac");
  // The offsets the hand-over file gives place each decorative bar relative to its axis middle.
  const double dx = std::atof(qv::ReadProfileString(kHandOver, "Uebergabe", "StabDX", "").c_str());
  const double dy = std::atof(qv::ReadProfileString(kHandOver, "Uebergabe", "StabDY", "").c_str());

  const std::vector<const Element*> grids = Groups(0, "Gitterfeld");
  ASSERT_EQ(grids.size(), 1u);
  const int32_t grid = grids[0]->handle;
  // No helper bars remain in the finished grid.
  EXPECT_TRUE(Groups(grid, "??Hilfsstab").empty());
  // The 12 bars split into 6 plain and 6 decorative.
  EXPECT_EQ(Groups(grid, "Stab").size(), 6u);
  const std::vector<const Element*> decorative = Groups(grid, "zierstab_bluete.mac");
  ASSERT_EQ(decorative.size(), 6u);
  // The side sizes keep their defaults of 40 here: p = (12 + 1000 − 80) / 13 = 932 / 13 ≈ 71.692.
  const double pitch = (12.0 + 1000 - 40 - 40) / 13;
  for (std::size_t k = 0; k < decorative.size(); ++k) {
    // Bars 1, 3, 5, ...: their axis runs from y 30 to 770, its middle at 400.
    const double axis = 40 - 6 + (2 * k + 1) * pitch;
    const std::vector<const Element*> lines = OfType(Members(decorative[k]->handle), kTypeLine);
    ASSERT_FALSE(lines.empty());
    EXPECT_NEAR(lines[0]->As<LineData>().x1, axis + dx, 1e-9) << k;
    EXPECT_NEAR(lines[0]->As<LineData>().y1, 400 - dy, 1e-9) << k;
    std::vector<std::string> names;
    // The entry names must appear in exactly this order, values aside.
    for (const std::string& entry : decorative[k]->info) names.push_back(entry.substr(0, entry.find(':')));
    EXPECT_EQ(names, (std::vector<std::string>{"Bezeichnung", "Werkstoff", "Hersteller", "Laenge", "Norm", "Preis",
                                               "Gewicht", "Bemerkung", "Einheit", "Klasse", "HerstellerArtnr",
                                               "IDNR", "Artikelnr"}));
    EXPECT_EQ(Info(*decorative[k], "Bezeichnung"), "Zierstab Bl\x81te") << "in the OEM code page";
  }
}

// An earlier command chose "Zierstab Blüte"; this one the user chooses "Zierstab Spirale", and the hand-over file
// cannot be written from the picture button's click on. The user learns it once, and the grid keeps its plain bars:
// no bar of the earlier choice is placed. With room on the disk the same choice places Spirale bars.
TEST_F(GridCommands, ADecorativeBarChoiceThatCannotBeHandedOverPlacesNoEarlierOne) {
  // Row 0 is chosen and the grid dialog cancelled, so this run only writes the hand-over file.
  Script(R"({"steps": [{"dialog": 4000, "actions": [{"click": 4053},
      {"dialog": 4014, "actions": [{"select": 4057, "row": 0}, {"ok": true}]}, {"cancel": true}]}]})");
  host().Execute("CallDll C:\\QUORVIS\\Strevo.dll 100");
  ASSERT_EQ(qv::ReadProfileString(kHandOver, "Uebergabe", "Bezeichnung", ""), "Zierstab Bl\xFCte");
  // The file's bytes are kept to prove the failed run below leaves them as they are.
  const std::string earlier = ReadWorkFile("kelvrin/Zierstabuebergabe.ini");

  const char* chooseSpirale = R"({"steps": [{"dialog": 4000, "actions": [
      {"check": 4034, "value": true}, {"type": 4012, "text": "12"}, {"click": 4053},
      {"dialog": 4014, "actions": [{"select": 4057, "row": 1}, {"ok": true}]}, {"ok": true}]}]})";
  qv::ClearMessageBoxes();
  Script(chooseSpirale);
  {
    // From the click on 4053 on, files may grow to 64 bytes only; Reached asserts the limit was
    // actually hit.
    qv::test::FileSizeLimitFromEvent fullDisk(R"(user: {"click":4053})", 64);
    host().Execute("CallDll C:\\QUORVIS\\Strevo.dll 100");
    ASSERT_TRUE(fullDisk.Reached());
  }
  ExpectNoErrors();
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text,
            "Die Datei \".\\kelvrin\\Zierstabuebergabe.ini\" kann nicht geschrieben werden.");
  // The earlier hand-over file is unchanged.
  EXPECT_EQ(ReadWorkFile("kelvrin/Zierstabuebergabe.ini"), earlier);
  std::vector<const Element*> grids = Groups(0, "Gitterfeld");
  ASSERT_EQ(grids.size(), 1u);
  // The failed hand-over leaves all 12 bars plain, with no helper bars and no bars of the earlier
  // choice.
  EXPECT_EQ(Groups(grids[0]->handle, "Stab").size(), 12u) << "every bar plain";
  EXPECT_TRUE(Groups(grids[0]->handle, "??Hilfsstab").empty());
  EXPECT_TRUE(Groups(grids[0]->handle, "zierstab_bluete.mac").empty());

  qv::ClearMessageBoxes();
  // The same script without the limit now succeeds.
  Script(chooseSpirale);
  host().Execute("CallDll C:\\QUORVIS\\Strevo.dll 100");
  ExpectNoErrors();
  EXPECT_TRUE(qv::MessageBoxes().empty());
  grids = Groups(0, "Gitterfeld");
  // Two grids now; grids[1], drawn later, is this run's.
  ASSERT_EQ(grids.size(), 2u);
  EXPECT_EQ(Groups(grids[1]->handle, "zierstab_spirale.mac").size(), 12u) << "from bar 1 on, each next bar";
  // None of the earlier choice's bars appear in the new grid.
  EXPECT_TRUE(Groups(grids[1]->handle, "zierstab_bluete.mac").empty());
}

}  // namespace
}  // namespace grid_commands_test
