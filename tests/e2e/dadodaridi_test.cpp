// Dadodaridi.dll through the stand-in host: the drill-pattern dialog in its loop, the patterns drawn from the
// shipped hole table, the settings written, and the help it opens.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/event_log.h"
#include "platform/heap.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/user_script.h"
#include "testhost/test_host.h"
#include "tests/support/e2e_host.h"

namespace dadodaridi_test {
namespace {

// The command string the host executes in most tests; some tests append a parameter (" 100"),
// which the plain-holes test shows has no effect on the pattern drawn.
constexpr const char* kCommand = "CallDll C:\\QUORVIS\\Dadodaridi.dll";
// The settings file that Key() reads and that the countersink test writes into directly; the tests
// compare it byte for byte to check that nothing was stored.
constexpr const char* kSettings = "C:\\QUORVIS\\Dadodaridi.ini";

class Dadodaridi : public qv::test::E2eHostTest {
 protected:
  // The members of the groups drawn, in drawing order.
  std::vector<const qv::Element*> Members() {
    // An element counts as a member when it has a nonzero parent and is not a group-end marker, so
    // group headers and top-level elements are left out. Tests index the result by position, so
    // the order of the pattern's emission is part of what they check.
    std::vector<const qv::Element*> members;
    host().drawing().ForEach([&](const qv::Element& e) {
      if (e.parent != 0 && e.type != kTypeGroupEnd) members.push_back(&e);
    });
    return members;
  }
  int Groups() {
    // Counts group headers only, so a run that refuses its input and draws nothing gives 0 even if
    // other elements exist.
    int groups = 0;
    host().drawing().ForEach([&](const qv::Element& e) { groups += e.type == kTypeGroupHeader ? 1 : 0; });
    return groups;
  }
  // Absent keys read back as "(missing)", so a key that was never written fails any comparison
  // with a stored value instead of matching an empty string.
  std::string Key(const char* key) { return qv::ReadProfileString(kSettings, "Bohrbild", key, "(missing)"); }
  int DialogsOpened() {
    // Counts "dialog opened" events across the whole log, so callers clear qv::Events() first to
    // count only their own run.
    int opened = 0;
    for (const auto& event : qv::Events().All()) opened += event.kind == "dialog opened" ? 1 : 0;
    return opened;
  }
  void ExpectNoFaults() {
    // The streamed front() is evaluated only when the expectation fails, which is when Errors() is
    // non-empty, so it never reads an empty list.
    EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
    // A nonzero count means the scripted steps were not all consumed, for example because a dialog
    // or point request the script expected never came.
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
  }
};

// Reads the centre x, centre y and radius as doubles at byte offsets 0, 8 and 16. The ASSERT on
// the type returns only from this helper, so the caller's test goes on to the next check.
void ExpectCircle(const qv::Element& e, double cx, double cy, double r) {
  ASSERT_EQ(e.type, kTypeCircle);
  EXPECT_NEAR(e.DoubleAt(0), cx, 1e-9);
  EXPECT_NEAR(e.DoubleAt(8), cy, 1e-9);
  EXPECT_NEAR(e.DoubleAt(16), r, 1e-12);
}

// The script opens the dialog, checks its shipped defaults, switches to a tapped hole of size M8,
// places the pattern at (100, 50), and then sees the dialog reopen with the last choices before
// cancelling.
TEST_F(Dadodaridi, TappedBoltCircleFromTheFirstDialog) {
  qv::Events().Clear();
  // Taken before the run so that only the compactions of this run are counted.
  const int compactions = qv::HeapCompactions();
  Script(R"({"steps": [
    {"dialog": 3000, "actions": [
      {"expect": 3005, "selection": 0}, {"expect": 3006, "text": "60"}, {"expect": 3007, "text": "4"},
      {"expect": 3008, "text": "0"}, {"expect": 3000, "text": "Bohrung", "selection": 0},
      {"expect": 3012, "visible": false},
      {"choose": 3000, "entry": "Gewindebohrung"}, {"expect": 3003, "text": "M1.6"},
      {"choose": 3003, "entry": "M8"}, {"ok": true}]},
    {"point": [100, 50]},
    {"dialog": 3000, "actions": [{"expect": 3000, "text": "Gewindebohrung"}, {"expect": 3003, "text": "M8"},
      {"cancel": true}]}]})");
  EXPECT_EQ(host().Execute(kCommand), 0);
  ExpectNoFaults();
  EXPECT_EQ(DialogsOpened(), 2);
  // Two compactions are expected over the run, the same count as the dialogs opened.
  EXPECT_EQ(qv::HeapCompactions() - compactions, 2);

  EXPECT_EQ(Groups(), 1);
  EXPECT_TRUE(host().Called(47, "name=OrnivoBohrbild"));
  EXPECT_TRUE(host().Called(47, "flags=10"));
  EXPECT_TRUE(host().Called(10));
  const std::vector<const qv::Element*> members = Members();
  // Thirteen members: a drill circle, a thread arc and a centre line for each of the 4 holes, then
  // the bolt circle.
  ASSERT_EQ(members.size(), 13u);
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    // A bolt-circle diameter of 60 gives radius 30, and 4 holes starting at 0 degrees are a
    // quarter turn apart. For example, k = 1 gives a = pi/2 and a hole at (100, 80).
    const double a = k * M_PI / 2, x = 100 + 30 * std::cos(a), y = 50 + 30 * std::sin(a);
    // Radius 3.4 is the M8 drill radius (diameter 6.8).
    ExpectCircle(*members[3 * k], x, y, 3.4);
    const qv::Element& arc = *members[3 * k + 1];
    ASSERT_EQ(arc.type, kTypeArc);
    EXPECT_NEAR(arc.DoubleAt(0), x, 1e-9);
    // The thread arc has radius 4, half the M8 size. Its two angle values are 7pi/8 and 5pi/8
    // exactly, the same for every hole, so they are compared with EXPECT_EQ rather than with a
    // tolerance.
    EXPECT_EQ(arc.DoubleAt(16), 4);
    EXPECT_EQ(arc.DoubleAt(24), 2.748893571891069);
    EXPECT_EQ(arc.DoubleAt(32), 1.9634954084936207);
    const qv::Element& line = *members[3 * k + 2];
    ASSERT_EQ(line.type, kTypeLine);
    // The centre line runs radially from 21.2 to 38.8 from the pattern centre, that is 8.8 on
    // either side of the hole centre at radius 30.
    EXPECT_NEAR(line.DoubleAt(0), 100 + 21.2 * std::cos(a), 1e-9);
    EXPECT_NEAR(line.DoubleAt(8), 50 + 21.2 * std::sin(a), 1e-9);
    EXPECT_NEAR(line.DoubleAt(16), 100 + 38.8 * std::cos(a), 1e-9);
    EXPECT_NEAR(line.DoubleAt(24), 50 + 38.8 * std::sin(a), 1e-9);
  }
  // The bolt circle comes last, after all the holes.
  ExpectCircle(*members[12], 100, 50, 30);
  // Attribute sets of the shipped settings: drill thick (width 3), thread thin (width 1), centre lines style 4.
  EXPECT_EQ(members[0]->attributes.width, 3);
  EXPECT_EQ(members[1]->attributes.width, 1);
  EXPECT_EQ(members[2]->attributes.lineStyle, 4);

  // Exactly 12 keys in the Bohrbild section. Diameter and angle values are written with six
  // decimals and counts as integers.
  EXPECT_EQ(qv::ProfileKeys(kSettings, "Bohrbild").size(), 12u);
  EXPECT_EQ(Key("Tk_durchmesser"), "60.000000");
  EXPECT_EQ(Key("Tk_Anzahl"), "4");
  EXPECT_EQ(Key("Typ_Text"), "Gewindebohrung");
  EXPECT_EQ(Key("Standard_Text"), "Regelgewinde");
  EXPECT_EQ(Key("Ausführung_Text"), "Gewindebohrung DIN 13");
  EXPECT_EQ(Key("Groesse_Text"), "M8");
  EXPECT_EQ(Key("LastTyp2"), "1");
  EXPECT_EQ(Key("Gewindedarstellen"), "1");
  EXPECT_EQ(Key("Senkungdarstellen"), "0");
}

TEST_F(Dadodaridi, HoleTableTextsOutsideAsciiStayInTheWindowsCodePageAndNoneReachesTheDrawing) {
  // The hole table, the dialog and the settings are all ANSI: a name holding "äöüßÄÖÜ€" is chosen, matched and
  // stored byte for byte; the drawing gets the pattern group under its own name and no text of the table.
  const std::string ansi = "\xE4\xF6\xFC\xDF\xC4\xD6\xDC\x80";
  const std::string type = "Gewinde " + ansi, standard = "Norm " + ansi, execution = "Ausf " + ansi,
                    size = "M8 " + ansi;
  // The test writes its own hole table, in which a type chains to its "_Norm" and "_Ausführung"
  // sections. The size records sit under the section "<standard>-<execution>" as
  // "name;drill;thread" fields.
  WriteWorkFile("kelvrin/Bohrungen.ini", "[Dadodaridi_Typ]\r\nAnz=2\r\n1=" + type + "\r\n2=Bohrung\r\n[" + type +
                                             "_Norm]\r\nAnz=1\r\n1=" + standard + "\r\n[" + type +
                                             "_Ausf\xFChrung]\r\nAnz=1\r\n1=" + execution + "\r\n[" + standard + "-" +
                                             execution + "]\r\nAnz=2\r\n1=M6 " + ansi + ";5;6\r\n2=" + size +
                                             ";6.8;8\r\n");
  // The script is JSON and therefore UTF-8, so the code-page names are converted before they are
  // typed into the dialog. The dialog must then match them back against the code-page table.
  const std::string json = qv::AnsiToUtf8(type), jsonSize = qv::AnsiToUtf8(size);
  Script((R"({"steps": [{"dialog": 3000, "actions": [{"choose": 3000, "entry": ")" + json +
          R"("}, {"choose": 3003, "entry": ")" + jsonSize + R"("}, {"ok": true}]}, {"point": [0, 0]}]})")
             .c_str());
  EXPECT_EQ(host().Execute(kCommand), 0);
  ExpectNoFaults();
  // The shipped bolt circle (radius 30, start 0) puts the first hole at (30, 0). Radius 3.4 is
  // half of the 6.8 drill field of the chosen size record, which shows that the record was found
  // through the non-ASCII section names.
  ExpectCircle(*Members().at(0), 30, 0, 3.4);  // the size's own record: the names compared in one code page
  struct Case {
    const char* key;
    std::string value;
  } cases[] = {{"Typ_Text", type}, {"Standard_Text", standard}, {"Ausf\xFChrung_Text", execution},
               {"Groesse_Text", size}};
  // Each settings value must equal the original code-page bytes, not their UTF-8 form.
  for (const Case& c : cases) EXPECT_EQ(Key(c.key), c.value) << c.key;
  EXPECT_TRUE(host().Called(47, "name=OrnivoBohrbild"));
  const std::string dump = host().Dump(false);
  // The dump is searched for both the OEM-converted and the UTF-8 forms of the bytes, so no table
  // text reaches the drawing in either encoding.
  for (const std::string& form : {qv::OemToUtf8(qv::AnsiToOem(ansi)), qv::AnsiToUtf8(ansi)}) {
    EXPECT_EQ(dump.find(form), std::string::npos) << dump;
  }
}

TEST_F(Dadodaridi, PlainHolesFromNinetyDegreesAndTheParameterIsIgnored) {
  // "45*2" is evaluated when field 3008 is left and is shown again as 90.000000. Typing "9" into
  // the size field makes it a plain hole of diameter 9.
  Script(R"({"steps": [
    {"dialog": 3000, "actions": [{"type": 3007, "text": "3"}, {"type": 3008, "text": "45*2"}, {"leave": 3008},
      {"expect": 3008, "text": "90.000000"}, {"choose": 3003, "entry": "9"}, {"ok": true}]},
    {"point": [0, 0]}]})");
  host().Execute(std::string(kCommand) + " 100");
  ExpectNoFaults();
  const std::vector<const qv::Element*> members = Members();
  // Plain holes have no thread arc, so three holes give 2 × 3 + 1 = 7 members, with the circles at
  // the even indices.
  ASSERT_EQ(members.size(), 7u) << "a drill circle and a centre line per hole, and the bolt circle";
  // c = 30 cos 30° ≈ 25.98. Three holes starting at 90 degrees are 120 degrees apart: (0, 30),
  // then (-c, -15) at 210° and (c, -15) at 330°.
  const double c = 30 * std::cos(M_PI / 6);
  ExpectCircle(*members[0], 0, 30, 4.5);
  ExpectCircle(*members[2], -c, -15, 4.5);
  ExpectCircle(*members[4], c, -15, 4.5);
  ExpectCircle(*members[6], 0, 0, 30);
  EXPECT_EQ(Key("Tk_Startwinkel"), "90.000000");
  EXPECT_EQ(Key("Groesse_Text"), "9");
}

// A number field the host evaluates as it is left keeps a text the host cannot evaluate, never "0.000000"; OK then
// refuses it with the framework's message and nothing is drawn or stored.
TEST_F(Dadodaridi, AFieldTheHostCannotEvaluateKeepsItsTextAndIsRefused) {
  const std::string before = ReadWorkFile("Dadodaridi.ini");
  // Ten runs: five texts for each of the two fields. "1e400" is a number outside the double range,
  // and "" is an empty field.
  for (const char* field : {"3006", "3008"}) {
    for (const char* text : {"12,5", "10 mm", "", "abc", "1e400"}) {
      SCOPED_TRACE(std::string(field) + " \"" + text + "\"");
      qv::ClearMessageBoxes();
      // Each run sets the field, leaves it, checks that the text is unchanged, presses OK,
      // dismisses the one message box and then cancels the dialog that is still open.
      Script((std::string(R"({"steps": [{"dialog": 3000, "actions": [{"set": )") + field + R"(, "text": ")" + text +
              R"("}, {"leave": )" + field + R"(}, {"expect": )" + field + R"(, "text": ")" + text +
              R"("}, {"ok": true}, {"message": "ok"}, {"cancel": true}]}]})")
                 .c_str());
      host().Execute(std::string(kCommand) + " 100");
      ExpectNoFaults();
      EXPECT_EQ(qv::MessageBoxes().size(), 1u);
      EXPECT_EQ(host().drawing().Size(), 0u);
      // The settings file must be unchanged even though OK was pressed.
      EXPECT_EQ(ReadWorkFile("Dadodaridi.ini"), before);
    }
  }
}

TEST_F(Dadodaridi, InchDrawingScalesAndATypedSizeIsTheDrillDiameter) {
  // Switches the drawing to inches, so lengths in millimetres are scaled by 1/25.4 ≈
  // 0.03937007874.
  host().SetDrawingUnit(1.0, 0);
  Script(R"({"steps": [
    {"dialog": 3000, "actions": [{"set": 3003, "text": "10"}, {"ok": true}]}, {"point": [0, 0]},
    {"dialog": 3000, "actions": [{"expect": 3003, "text": "10"}, {"cancel": true}]}]})");
  host().Execute(kCommand);
  ExpectNoFaults();
  EXPECT_TRUE(host().Called(47, "scale=0.03937007874"));
  const std::vector<const qv::Element*> members = Members();
  // Nine members: a drill circle and a centre line for each of the 4 holes, plus the bolt circle.
  ASSERT_EQ(members.size(), 9u);
  // The typed size 10 is a drill diameter in millimetres, so the radius is 5 mm and is stored as
  // 5/25.4 drawing units.
  EXPECT_DOUBLE_EQ(members[0]->DoubleAt(16), 5 / 25.4);
}

TEST_F(Dadodaridi, MatrixOfTypedValues) {
  Script(R"({"steps": [
    {"dialog": 3000, "actions": [{"choose": 3005, "entry": "Matrix"}, {"expect": 3006, "visible": false},
      {"type": 3012, "text": "15"}, {"type": 3015, "text": "12.5"}, {"type": 3017, "text": "5.7"},
      {"type": 3019, "text": "3"}, {"set": 3003, "text": "8.5"}, {"ok": true}]},
    {"point": [0, 0]},
    {"dialog": 3000, "actions": [{"expect": 3005, "selection": 1}, {"expect": 3012, "text": "15"},
      {"expect": 3017, "text": "5"}, {"cancel": true}]}]})");
  host().Execute(kCommand);
  ExpectNoFaults();
  const std::vector<const qv::Element*> members = Members();
  // 5 × 3 holes, each a circle followed by a centre-line mark, give 30 members.
  ASSERT_EQ(members.size(), 30u);
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 5; ++j) {
      SCOPED_TRACE(std::to_string(i) + "," + std::to_string(j));
      // Row i and column j give the pair index 2(5i + j). For example, i = 1 and j = 2 gives
      // members 14 and 15, at (30, 12.5).
      const int at = 2 * (5 * i + j);
      ExpectCircle(*members[at], 15 * j, 12.5 * i, 4.25);
      const qv::Element& mark = *members[at + 1];
      ASSERT_EQ(mark.type, kTypeCentreLine);
      EXPECT_EQ(mark.attributes.lineStyle, 1);
      EXPECT_EQ(mark.attributes.colour, 4) << "the centre set of the settings";
      // The mark holds the hole centre, then 2.125, 0.425 and 2.55, which are 0.5, 0.1 and 0.6
      // times the 4.25 radius, then the radius itself and two zeros.
      const double expected[] = {15.0 * j, 12.5 * i, 2.125, 0.425, 2.55, 4.25, 0, 0};
      for (int v = 0; v < 8; ++v) EXPECT_NEAR(mark.DoubleAt(8 * v), expected[v], 1e-12) << v;
    }
  }
  EXPECT_EQ(Key("LastTyp"), "1");
  EXPECT_EQ(Key("Mat_AbHorz"), "15.000000");
  EXPECT_EQ(Key("Mat_AbVert"), "12.500000");
  EXPECT_EQ(Key("Mat_AnzHoriz"), "5");
  EXPECT_EQ(Key("Mat_AnzVert"), "3");
}

TEST_F(Dadodaridi, StaggeredMatrix) {
  // The drawing is cleared on each pass so that Members() sees only that pass's pattern.
  for (const char* across : {"4", "1"}) {
    SCOPED_TRACE(across);
    host().drawing().Clear();
    Script((std::string(R"({"steps": [
      {"dialog": 3000, "actions": [{"choose": 3005, "entry": 2}, {"set": 3012, "text": "20"},
        {"set": 3017, "text": ")") + across + R"("}, {"set": 3019, "text": "3"}, {"ok": true}]},
      {"point": [0, 0]}]})").c_str());
    host().Execute(kCommand);
    ExpectNoFaults();
    std::vector<double> xs;
    for (const qv::Element* e : Members()) {
      if (e->type == kTypeCircle) xs.push_back(e->DoubleAt(0));
    }
    if (std::string(across) == "4") {
      // With 4 holes across, odd rows are shifted by half the spacing (10) and hold one hole
      // fewer: 4 + 3 + 4 = 11 x values.
      EXPECT_EQ(xs, (std::vector<double>{0, 20, 40, 60, 10, 30, 50, 0, 20, 40, 60}));
    } else {
      // With 1 across, the shifted row has 0 holes, so only rows 0 and 2 give a hole at x = 0.
      EXPECT_EQ(xs, (std::vector<double>{0, 0})) << "shifted rows of a single column are empty";
    }
  }
}

TEST_F(Dadodaridi, UnknownThreadSizeIsNamedAndNothingIsDrawn) {
  qv::ClearMessageBoxes();
  Script(R"({"steps": [
    {"dialog": 3000, "actions": [{"choose": 3000, "entry": "Gewindebohrung"}, {"set": 3003, "text": "M99"},
      {"ok": true}]},
    {"message": "ok"},
    {"dialog": 3000, "actions": [{"expect": 3003, "text": "M1.6"}, {"cancel": true}]}]})");
  host().Execute(kCommand);
  ExpectNoFaults();
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  // The message quotes the unknown size.
  EXPECT_NE(qv::MessageBoxes()[0].text.find("\"M99\""), std::string::npos) << qv::MessageBoxes()[0].text;
  EXPECT_EQ(Groups(), 0);
  EXPECT_FALSE(host().Called(47));
  // The typed size was written to the settings before the lookup failed, so it persists even
  // though nothing was drawn.
  EXPECT_EQ(Key("Groesse_Text"), "M99") << "the choice was stored before the lookup";
}

TEST_F(Dadodaridi, CancelInTheFirstPassWritesAndDrawsNothing) {
  const std::string before = ReadWorkFile("Dadodaridi.ini");
  // The typed 80 must not reach the settings when the first dialog is cancelled.
  Script(R"({"steps": [{"dialog": 3000, "actions": [{"type": 3006, "text": "80"}, {"cancel": true}]}]})");
  host().Execute(kCommand);
  ExpectNoFaults();
  EXPECT_EQ(ReadWorkFile("Dadodaridi.ini"), before);
  EXPECT_EQ(host().drawing().Size(), 0u);
}

TEST_F(Dadodaridi, HelpButtonAndF1) {
  // The work settings are replaced by a file naming a separate help file, so the two kinds of help
  // request can be told apart.
  WriteWorkFile("Dadodaridi.ini", "[Standards]\r\nHilfe=C:\\QUORVIS\\Hilfe.chm\r\n");
  qv::ClearHelpRequests();
  Script(R"({"steps": [{"dialog": 3000, "actions": [{"click": 3021}, {"f1": true}, {"cancel": true}]}]})");
  host().Execute(kCommand);
  ExpectNoFaults();
  const std::vector<qv::HelpRequest>& help = qv::HelpRequests();
  // The button and F1 each give two requests, four in all.
  ASSERT_EQ(help.size(), 4u);
  // Help: the application's own HTML help, then the topic of the settings' help file.
  EXPECT_EQ(help[0].viewer, "HtmlHelp");
  EXPECT_EQ(help[0].file, "C:\\QUORVIS\\Dadodaridi.chm");
  EXPECT_EQ(help[0].command, 0u);
  EXPECT_EQ(help[1].file, "C:\\QUORVIS\\Hilfe.chm::/WordDocuments/dadodaridizeugen.htm");
  // F1: the topic, then the framework's own help: the dialog's context in the application's HTML help.
  EXPECT_EQ(help[2].file, help[1].file);
  EXPECT_EQ(help[3].viewer, "HtmlHelp");
  EXPECT_EQ(help[3].file, "C:\\QUORVIS\\Dadodaridi.chm");
  EXPECT_EQ(help[3].command, 0x000Fu);
  // The data is the dialog's id, 3000, added to 0x20000.
  EXPECT_EQ(help[3].data, 0x20000u + 3000u);
}

TEST_F(Dadodaridi, CountersinksDrawTheirChamferOnlyWhenAsked) {
  for (const char* chamfer : {"0", "1"}) {
    SCOPED_TRACE(chamfer);
    host().drawing().Clear();
    // The chamfer switch is written straight into the settings file before each run, so the dialog
    // starts from it.
    WritePrivateProfileStringA("Bohrbild", "Fasedarstellen", chamfer, kSettings);
    Script(R"({"steps": [
      {"dialog": 3000, "actions": [{"choose": 3000, "entry": "Senkung"}, {"choose": 3003, "entry": "M6"},
        {"set": 3007, "text": "1"}, {"ok": true}]},
      {"point": [0, 0]}]})");
    host().Execute(kCommand);
    ExpectNoFaults();
    std::vector<int16_t> types;
    std::vector<double> radii;
    for (const qv::Element* e : Members()) {
      types.push_back(e->type);
      if (e->type == kTypeCircle) radii.push_back(e->DoubleAt(16));
    }
    if (std::string(chamfer) == "0") {
      // The record's chamfer is 0: drill and countersink circles, the centre line, the bolt circle.
      EXPECT_EQ(types, (std::vector<int16_t>{kTypeCircle, kTypeCircle, kTypeLine, kTypeCircle}));
      // Radii: 3.3 for the drill, 6.3 for the countersink and 30 for the bolt circle.
      EXPECT_EQ(radii, (std::vector<double>{3.3, 6.3, 30}));
    } else {
      EXPECT_EQ(types, (std::vector<int16_t>{kTypeCircle, kTypeCircle, kTypeCircle, kTypeLine, kTypeCircle}));
      // The chamfer circle is drawn with radius 0, the chamfer value of the M6 record.
      EXPECT_EQ(radii, (std::vector<double>{3.3, 0, 6.3, 30})) << "the chamfer of the record";
    }
    EXPECT_EQ(Key("Senkungdarstellen"), "1");
    EXPECT_EQ(Key("Gewindedarstellen"), "0");
  }
}

TEST_F(Dadodaridi, APatternOfTooManyHolesIsRefused) {
  qv::ClearMessageBoxes();
  Script(R"({"steps": [
    {"dialog": 3000, "actions": [{"choose": 3005, "entry": "Matrix"}, {"set": 3017, "text": "200"},
      {"set": 3019, "text": "200"}, {"ok": true}]},
    {"message": "ok"}]})");
  host().Execute(kCommand);
  ExpectNoFaults();
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_NE(qv::MessageBoxes()[0].text.find("10000"), std::string::npos) << qv::MessageBoxes()[0].text;
  EXPECT_FALSE(host().Called(47));
  // The counts were stored before the limit check, just as a size is stored before its lookup.
  EXPECT_EQ(Key("Mat_AnzHoriz"), "200") << "the values were stored before";
}

TEST_F(Dadodaridi, ACountBeyondTheLimitIsRefusedAsTypedNotAsItsSixteenBits) {
  // 65540 would wrap to 4 holes, 40000 to a negative count that draws only the circle; a matrix of 65537 by 1
  // to a single hole.
  struct Case {
    const char* tab;
    int countId;
    const char* count;
  } cases[] = {{"Teilkreis", 3007, "65540"}, {"Teilkreis", 3007, "40000"}, {"Matrix", 3017, "65537"}};
  for (const Case& c : cases) {
    qv::ClearMessageBoxes();
    const std::string script = std::string(R"({"steps": [{"dialog": 3000, "actions": [{"choose": 3005, "entry": ")") +
                               c.tab + R"("}, {"set": )" + std::to_string(c.countId) + R"(, "text": ")" + c.count +
                               R"("}, {"ok": true}]}, {"message": "ok"}]})";
    // Loads the script directly from a JSON object built in the loop.
    qv::UserScript::Instance().Load(nlohmann::json::parse(script));
    host().Execute(kCommand);
    ExpectNoFaults();
    ASSERT_EQ(qv::MessageBoxes().size(), 1u) << c.count;
    EXPECT_NE(qv::MessageBoxes()[0].text.find("10000"), std::string::npos) << qv::MessageBoxes()[0].text;
    EXPECT_FALSE(host().Called(47)) << c.count;
  }
}

// The program a person runs: the README's drill-pattern demo on a fresh work folder.
TEST(DadodaridiThroughQvhost, TheReadmeDemoDrawsBothPatterns) {
  qv::test::TempFolder folder;
  const std::filesystem::path& root = folder.path();
  // Builds a shell command that runs the host program on a fresh work folder. It passes the demo
  // user script and files for calls, log and dump, and redirects stdout and stderr to out.txt,
  // which is shown if the run fails.
  const std::string command = std::string("'") + QV_QVHOST_PATH + "' --workdir '" + (root / "work").string() +
                              "' --user '" + QV_TEST_SOURCE_DIR + "/tools/dadodaridi_user.json' --calls '" +
                              (root / "calls.txt").string() + "' --log '" +
                              (root / "log.txt").string() + "' --dump '" + (root / "drawing.txt").string() +
                              R"(' -EXEC:"CallDll C:\QUORVIS\Dadodaridi.dll" > ')" + (root / "out.txt").string() +
                              "' 2>&1";
  const int status = std::system(command.c_str());
  // std::system returns a wait status, so the test checks for a normal exit with code 0 before
  // reading any output.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << qv::test::ReadBytes(root / "out.txt");
  const std::string drawing = qv::test::ReadBytes(root / "drawing.txt");
  // The first of these dump lines shows a hole at (130, 50) with radius 3.4, which is 30 to the
  // right of the centre (100, 50) given in the second.
  EXPECT_NE(drawing.find("circle #3 a=1,1,1,3,0,0 cx=130 cy=50 r=3.4"), std::string::npos) << drawing;
  EXPECT_NE(drawing.find("cx=100 cy=50 r=30"), std::string::npos) << drawing;
  EXPECT_NE(drawing.find("centreline #27 a=1,0,4,1,0,0 x1=210 y1=40 x2=2.125 y2=0.425 v4=2.55 v5=4.25"),
            std::string::npos)
      << drawing;
  const std::string log = qv::test::ReadBytes(root / "log.txt");
  EXPECT_NE(log.find("dialog closed: Bohrbild -> Cancel"), std::string::npos) << log;
  // Each pattern is one group placed by the user, at the drawing unit's scale.
  const std::string calls = qv::test::ReadBytes(root / "calls.txt");
  std::size_t groups = 0;
  // Each search starts one past the last match, so every occurrence is counted. Two are expected,
  // one per pattern group.
  for (std::size_t at = calls.find("flags=10 scale=1"); at != std::string::npos;
       at = calls.find("flags=10 scale=1", at + 1)) {
    ++groups;
  }
  EXPECT_EQ(groups, 2u) << calls;
  EXPECT_NE(calls.find("name=OrnivoBohrbild"), std::string::npos) << calls;
}

}  // namespace
}  // namespace dadodaridi_test
