// Kelvrin.dll's keyways (122), undercuts to DIN 509 and DIN 76 (128, 129) and reference and zero points (133)
// through the stand-in host: the dialogs and input dialogs, the groups placed, the settings written and the
// refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/event_log.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "testhost/drawing.h"
#include "tests/e2e/kelvrin_feature_host.h"

namespace kelvrin_shaft_features_test {
namespace {

class KelvrinShaftFeatures : public kelvrin_test::KelvrinFeatureTest {
 protected:
  KelvrinShaftFeatures() { qv::ClearMessageBoxes(); }
  int Commands(const std::string& command) {
    int n = 0;
    for (const std::string& c : host().Commands()) n += c == command ? 1 : 0;
    return n;
  }
  // A line of the drawing, as the axis a command picks.
  void AddLine(LineData line) {
    qv::Element element;
    element.type = kTypeLine;
    element.record.resize(sizeof line);
    std::memcpy(element.record.data(), &line, sizeof line);
    host().drawing().Add(element);
  }
};

// ---- Keyways (122)

TEST_F(KelvrinShaftFeatures, ShaftKeywayOfD30IsOutlinedHatchedAndPlaced) {
  Script(R"({"steps": [
    {"dialog": 250, "actions": [{"expect": 1007, "checked": true}, {"expect": 1002, "enabled": false},
                                {"choose": 1006, "entry": "30"}, {"expect": 1001, "text": "8.000000"},
                                {"expect": 1002, "text": "33.300000"}, {"expect": 1003, "text": "4.000000"},
                                {"ok": true}]},
    {"point": [100, 100]}]})");
  EXPECT_EQ(Run("122"), 0);
  // k = 15 cos(asin(8/30)); the arc of the second vertex runs round the far side of the shaft.
  const std::string outline =
      "    v 0 104 114.4568323\n    v 29.45683229 96 114.4568323\n    v 0 96 111\n    v 0 104 111\n"
      "    v 0 104 114.4568323\n";
  const std::string expected = "group a=1,0,1,1,0,0 place=1,0,100,100 \"NutQuerschnitt.MAC\"\n"
                               "  polyline a=1,1,1,3,0,0 closed=0\n" + outline +
                               "  hatch a=1,0,8,1,0,0 pattern1=1 \"TYP1\"\n" + outline + "end a=1,0,1,1,0,0\n";
  EXPECT_EQ(Groups(), expected);
  EXPECT_TRUE(host().Called(47, "name=NutQuerschnitt.MAC count=2 flags=138 scale=1"));
  EXPECT_TRUE(host().Called(12, "side=0:1,40:1,80:1,120:1")) << "the hatch is created once with the identity";
  EXPECT_EQ(CallsOf(12), 1);
  EXPECT_EQ(Commands("Undo"), 1) << "the hatch created for the host's completion is taken back";
  EXPECT_EQ(qv::ProfileKeys(kSettings, "Nuten"),
            (std::vector<std::string>{"Typ", "Breite", "Durchmesser", "Tiefe", "Hoehe", "Federtyp"}));
  EXPECT_EQ(Setting("Nuten", "Breite"), "8.000000");
  EXPECT_EQ(Setting("Nuten", "Hoehe"), "33.300000");
  EXPECT_EQ(Setting("Nuten", "Federtyp"), "Passfeder DIN 6885-1 Form A");
}

// A diameter equal to a record's lower limit belongs to the record below, whose upper limit it is.
TEST_F(KelvrinShaftFeatures, DiameterOnALimitTakesTheRecordItEnds) {
  Script(R"({"steps": [
    {"dialog": 250, "actions": [{"choose": 1006, "entry": "22"}, {"expect": 1001, "text": "6.000000"},
                                {"expect": 1003, "text": "3.500000"}, {"expect": 1002, "text": "24.800000"},
                                {"cancel": true}]}]})");
  EXPECT_EQ(Run("122"), 0);
  EXPECT_FALSE(host().Called(47));
}

TEST_F(KelvrinShaftFeatures, HubKeywayReachesTheHeightWithoutHatch) {
  Script(R"({"steps": [
    {"dialog": 250, "actions": [{"click": 1008}, {"expect": 1003, "enabled": false},
                                {"expect": 1002, "enabled": true}, {"choose": 1006, "entry": "30"}, {"ok": true}]},
    {"point": [0, 0]}]})");
  EXPECT_EQ(Run("122"), 0);
  const std::string groups = Groups();
  EXPECT_NE(groups.find("    v 0 -4 18.3\n    v 0 4 18.3\n"), std::string::npos) << groups;
  EXPECT_EQ(groups.find("hatch"), std::string::npos);
  EXPECT_FALSE(host().Called(12));
  EXPECT_EQ(Commands("Undo"), 0);
  EXPECT_TRUE(host().Called(47, "name=NutQuerschnitt.MAC count=1 flags=138"));
  EXPECT_EQ(Setting("Nuten", "Typ"), "2");
}

// A width not below the diameter has no section (asin(b/d) undefined): OK refuses it and the dialog stays.
TEST_F(KelvrinShaftFeatures, KeywayAsWideAsTheShaftIsRefused) {
  Script(R"({"steps": [
    {"dialog": 250, "actions": [{"choose": 1006, "entry": "30"}, {"set": 1001, "text": "30"}, {"ok": true},
                                {"message": "ok"}, {"set": 1001, "text": "8"}, {"ok": true}]},
    {"point": [0, 0]}]})");
  EXPECT_EQ(Run("122"), 0);
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Die Nutbreite muss kleiner als der Durchmesser sein.");
  EXPECT_EQ(CallsOf(47), 1) << "only the second OK draws";
}

// A first run on the shipped settings (no [Nuten] yet) with the values typed: the height field, disabled for a
// shaft keyway and empty, is not in the way.
TEST_F(KelvrinShaftFeatures, ShaftKeywayTypedOnShippedSettings) {
  ASSERT_EQ(Setting("Nuten", "Hoehe"), "-");
  Script(R"({"steps": [
    {"dialog": 250, "actions": [{"expect": 1002, "enabled": false}, {"expect": 1002, "text": ""},
                                {"type": 1006, "text": "30"}, {"type": 1001, "text": "8"},
                                {"type": 1003, "text": "4"}, {"ok": true}]},
    {"point": [0, 0]}]})");
  EXPECT_EQ(Run("122"), 0);
  EXPECT_TRUE(qv::MessageBoxes().empty());
  EXPECT_TRUE(host().Called(47, "name=NutQuerschnitt.MAC count=2"));
  EXPECT_NE(Groups().find("    v 0 4 11\n"), std::string::npos) << Groups();
  EXPECT_EQ(Setting("Nuten", "Breite"), "8.000000");
  EXPECT_EQ(Setting("Nuten", "Tiefe"), "4.000000");
  EXPECT_EQ(Setting("Nuten", "Durchmesser"), "30.000000");
}

// A size that is no number, or not above 0, is refused on OK whether the field was left by a click or by Enter
// (which leaves it as the click does: the host writes a number back); a text the host cannot evaluate stays in the
// field as typed, and nothing is drawn or stored. Keyways (122), through holes (123) and
// reference points (133).
TEST_F(KelvrinShaftFeatures, SizesThatAreNoPositiveNumberAreRefused) {
  constexpr const char* kNoNumber = "Enter a number.";
  constexpr const char* kOutOfRange = "Enter a number between 0 and 9999.";
  constexpr const char* kKeyway = R"({"dialog": 250, "actions": [{"choose": 1006, "entry": "30"}, )";
  constexpr const char* kHole = R"({"dialog": 253, "actions": [{"set": 1006, "text": "10"}, )";
  constexpr const char* kReference = R"({"dialog": 272, "actions": [)";
  struct Case {
    const char* command;
    const char* dialog;   // with values that draw
    const char* actions;  // the slip and how the user confirms
    const char* message;
    int field;
    const char* kept;
  } cases[] = {
      {"122", kKeyway, R"({"type": 1001, "text": "acht"}, {"ok": true})", kNoNumber, 1001, "acht"},
      {"122", kKeyway, R"({"type": 1001, "text": "acht"}, {"enter": true})", kNoNumber, 1001, "acht"},
      {"122", kKeyway, R"({"type": 1001, "text": "0"}, {"ok": true})", kOutOfRange, 1001, "0.000000"},
      {"122", kKeyway, R"({"type": 1003, "text": "-4"}, {"enter": true})", kOutOfRange, 1003, "-4.000000"},
      {"122", kKeyway, R"({"type": 1006, "text": "acht"}, {"ok": true})", kNoNumber, 1006, "acht"},
      {"122", kKeyway, R"({"click": 1008}, {"type": 1002, "text": "0"}, {"ok": true})", kOutOfRange, 1002, "0.000000"},
      {"123", kHole, R"({"type": 1006, "text": "acht"}, {"ok": true})", kNoNumber, 1006, "acht"},
      {"123", kHole, R"({"type": 1006, "text": "0"}, {"enter": true})", kOutOfRange, 1006, "0.000000"},
      {"123", kHole, R"({"check": 1022, "value": true}, {"type": 1010, "text": "118,5"}, {"ok": true})", kNoNumber,
       1010, "118,5"},
      {"133", kReference, R"({"type": 1001, "text": "acht"}, {"ok": true})", kNoNumber, 1001, "acht"},
      {"133", kReference, R"({"type": 1002, "text": "0"}, {"ok": true})", kOutOfRange, 1002, "0.000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + ": " + c.actions);
    qv::UserScript::Instance().Reset();
    qv::ClearMessageBoxes();
    host().ClearCalls();
    Script((std::string(R"({"steps": [)") + c.dialog + c.actions + R"(, {"message": "ok"}, {"expect": )" +
            std::to_string(c.field) + R"(, "text": ")" + c.kept + R"("}, {"cancel": true}]}]})")
               .c_str());
    EXPECT_EQ(Run(c.command), 0);
    ASSERT_EQ(qv::MessageBoxes().size(), 1u);
    EXPECT_EQ(qv::MessageBoxes()[0].text, c.message);
    EXPECT_FALSE(host().Called(47)) << "nothing drawn";
  }
  EXPECT_EQ(Setting("Nuten", "Breite"), "-");
  EXPECT_EQ(Setting("Durchgangsbohrung", "Durchmesser"), "-");
  EXPECT_EQ(Setting("RefPunkte", "D1"), "-");
}

// A diameter typed into the hole's (123) or the keyway's (122) editable list is taken whole or refused, whether the
// field was left by the click on OK or is still in it at Enter: "12,5" never drills a 12 hole, and a refused text
// stays as typed with nothing drawn or stored.
TEST_F(KelvrinShaftFeatures, TypedDiametersAreTakenWholeOrRefused) {
  struct Command {
    const char* number;
    const char* dialog;  // with values that draw
    const char* section;
  } commands[] = {
      {"123", R"({"dialog": 253, "actions": [)", "Durchgangsbohrung"},
      {"122", R"({"dialog": 250, "actions": [{"choose": 1006, "entry": "30"}, )", "Nuten"},
  };
  for (const Command& command : commands) {
    for (const char* confirm : {"ok", "enter"}) {
      for (const char* text : {"12,5", "10 mm", "", "abc", "1e400"}) {
        SCOPED_TRACE(std::string(command.number) + " " + confirm + " \"" + text + "\"");
        qv::UserScript::Instance().Reset();
        qv::ClearMessageBoxes();
        host().ClearCalls();
        Script((std::string(R"({"steps": [)") + command.dialog + R"({"set": 1006, "text": ")" + text + R"("}, {")" +
                confirm + R"(": true}, {"message": "ok"}, {"expect": 1006, "text": ")" + text +
                R"("}, {"cancel": true}]}]})")
                   .c_str());
        EXPECT_EQ(Run(command.number), 0);
        ASSERT_EQ(qv::MessageBoxes().size(), 1u);
        EXPECT_EQ(qv::MessageBoxes()[0].text, "Enter a number.");
        EXPECT_FALSE(host().Called(47)) << "nothing drawn";
        EXPECT_EQ(Setting(command.section, "Durchmesser"), "-") << "nothing stored";
      }
    }
  }

  // Sound spellings stand, confirmed either way: a hole of 12.5 (radius 6.25) in top view; a keyway in a shaft of 30.5.
  qv::ClearMessageBoxes();
  Script(R"({"steps": [
    {"dialog": 253, "actions": [{"set": 1006, "text": " 12.5 "}, {"enter": true}]}, {"point": [20, 30]},
    {"point": null},
    {"dialog": 250, "actions": [{"choose": 1006, "entry": "30"}, {"set": 1006, "text": "30.5"}, {"ok": true}]},
    {"point": [0, 0]}]})");
  EXPECT_EQ(Run("123"), 0);
  EXPECT_EQ(Run("122"), 0);
  EXPECT_TRUE(qv::MessageBoxes().empty());
  EXPECT_NE(Groups().find("circle a=1,1,1,3,0,0 cx=20 cy=30 r=6.25\n"), std::string::npos) << Groups();
  EXPECT_EQ(Setting("Durchgangsbohrung", "Durchmesser"), "12.500000");
  EXPECT_EQ(Setting("Nuten", "Durchmesser"), "30.500000");
  EXPECT_TRUE(host().Called(47, "name=NutQuerschnitt.MAC count=2"));
}

// Changing the type keeps the diameter text and proposes the new type's values; a type without records
// says so and leaves the fields.
TEST_F(KelvrinShaftFeatures, TypeChangeKeepsTheDiameterAndLooksUpAgain) {
  WriteWorkFile("kelvrin/Wellen.ini",
                "[Feder_Typ]\nAnz=2\n1=A\n2=B\n[A]\ndmin=10\ndmax=40\nAnz=1\n1=x;20;40;8;7;4;3.3\n"
                "[B]\ndmin=20\ndmax=60\nAnz=0\n[Wellenenden]\nAnz=3\n1=10;\n2=30;\n3=50;\n");
  Script(R"({"steps": [
    {"dialog": 250, "actions": [{"expect": 1009, "text": "A"},
                                {"choose": 1006, "entry": "30"}, {"expect": 1001, "text": "8.000000"},
                                {"choose": 1009, "entry": "B"}, {"message": "ok"},
                                {"expect": 1006, "text": "30.000000"}, {"expect": 1001, "text": "8.000000"},
                                {"choose": 1006, "entry": "50"}, {"message": "ok"}, {"cancel": true}]}]})");
  EXPECT_EQ(Run("122"), 0);
  ASSERT_EQ(qv::MessageBoxes().size(), 2u);
  EXPECT_EQ(qv::MessageBoxes()[0].text,
            "F\xFCr den Durchmesser keine Werte in der Datenbank gefunden!\n\n Bitte manuell eintragen.");
  EXPECT_EQ(qv::MessageBoxes()[1].text, "F\xFCr den Durchmesser keine Werte in der Datenbank gefunden");
}

// ---- Undercuts (128, 129)

TEST_F(KelvrinShaftFeatures, ReliefGrooveFormEUnderIncreasedLoad) {
  Script(R"({"steps": [
    {"dialog": "Freistich DIN509", "actions": [{"click": 1}]},
    {"point": [0, 0]}, {"point": [0, 30]},
    {"dialog": "Beanspruchung", "actions": [{"click": 2}]},
    {"dialog": "Freistich Form E", "actions": [{"expect": 1, "text": "60"}, {"expect": 2, "text": "1.6"},
                                               {"expect": 3, "text": "0.3"}, {"expect": 4, "text": "4"},
                                               {"ok": true}]},
    {"point": [0, 0]}]})");
  EXPECT_EQ(Run("128"), 0);
  // p = t1 / tan 15, q = r sin 7.5: the small arc's centre at f - p - q = 2.67154285.
  const std::string expected =
      "group a=1,0,1,1,0,0 \"QuorFreistich.mac\"\n"
      "  line a=1,1,1,3,0,0 x1=1.6 y1=-0.3 x2=2.67154285 y2=-0.3\n"
      "  line a=1,1,1,3,0,0 x1=4 y1=0 x2=3.085653322 y2=-0.2454813221\n"
      "  line a=1,0,1,1,0,0 x1=4 y1=0 x2=4 y2=-30\n"
      "  arc a=1,1,1,3,0,0 cx=1.6 cy=1.3 r=1.6 start=3.141592654 end=-1.570796327\n"
      "  arc a=1,1,1,3,0,0 cx=2.67154285 cy=1.3 r=1.6 start=-1.570796327 end=-1.308996939\n"
      "end a=1,0,1,1,0,0\n";
  EXPECT_EQ(Groups(), expected);
  EXPECT_TRUE(host().Called(47, "name=QuorFreistich.mac count=5 flags=130 scale=1"));
}

// Up to 18.00001 the load is normal without a question: 18 takes the row up to 18, a hair more the next.
TEST_F(KelvrinShaftFeatures, ReliefGrooveRowsAroundEighteen) {
  struct Case {
    const char* surfaceY;
    const char* r;
    const char* t1;
    const char* f;
  } cases[] = {{"9", "0.6", "0.2", "2"}, {"9.0000025", "0.6", "0.3", "2.5"}};
  for (const Case& c : cases) {
    qv::UserScript::Instance().Reset();
    Script((std::string(R"({"steps": [{"dialog": "Freistich DIN509", "actions": [{"click": 2}]},
      {"point": [0, 0]}, {"point": [0, )") + c.surfaceY + R"(]},
      {"dialog": "Freistich Form F", "actions": [{"expect": 2, "text": ")" + c.r + R"("},
        {"expect": 3, "text": ")" + c.t1 + R"("}, {"expect": 4, "text": ")" + c.f + R"("}, {"cancel": true}]}]})")
               .c_str());
    EXPECT_EQ(Run("128"), 0) << c.surfaceY;
    EXPECT_FALSE(host().Called(47)) << "a cancelled value input draws nothing";
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u) << c.surfaceY << ": no load question";
  }
}

TEST_F(KelvrinShaftFeatures, ThreadUndercutOnAHorizontalAxis) {
  AddLine({0, 0, 100, 0});
  Script(R"({"steps": [
    {"dialog": "Freistich DIN 76", "actions": [{"click": 1}]},
    {"pick": [50, 0]}, {"point": [20, 5]},
    {"dialog": "Freistich Form A", "actions": [{"expect": 1, "text": "10"}, {"expect": 2, "text": "0.8"},
                                               {"expect": 3, "text": "1.15"}, {"expect": 4, "text": "5.2"},
                                               {"ok": true}]},
    {"point": [0, 0]},
    {"dialog": "Freistich DIN 76", "actions": [{"click": 2}]},
    {"pick": [50, 0]}, {"point": [20, 5]},
    {"dialog": "Freistich Form B", "actions": [{"expect": 4, "text": "3.8"}, {"ok": true}]},
    {"point": [0, 0]},
    {"dialog": "Freistich DIN 76", "actions": [{"click": 1}]},
    {"pick": [50, 0]}, {"point": [20, 3.5]},
    {"dialog": "Freistich Form A", "actions": [{"expect": 1, "text": "7"}, {"expect": 2, "text": "0.6"},
                                               {"expect": 4, "text": "3.5"}, {"cancel": true}]}]})");
  EXPECT_EQ(Run("129"), 0);
  EXPECT_EQ(Commands("PushFunc ModeEnt"), 3);
  EXPECT_EQ(CallsOf(47), 2) << "the cancelled value input ends the command";
  const std::string groups = Groups();
  // Bottom, flank, shoulder line, end line, thin line, two arcs; form B differs only in l.
  EXPECT_NE(groups.find("  line a=1,1,1,3,0,0 x1=0 y1=0 x2=0 y2=-0.35\n"), std::string::npos) << groups;
  EXPECT_NE(groups.find("  line a=1,1,1,3,0,0 x1=5.2 y1=0 x2=5.2 y2=-5\n"), std::string::npos) << groups;
  EXPECT_NE(groups.find("  line a=1,1,1,3,0,0 x1=3.8 y1=0 x2=3.8 y2=-5\n"), std::string::npos) << groups;
  EXPECT_NE(groups.find("  arc a=1,1,1,3,0,0 cx=0.8 cy=-0.35 r=0.8 start=3.141592654 end=-1.570796327\n"),
            std::string::npos)
      << groups;
  EXPECT_NE(groups.find("end=-1.047197551\n"), std::string::npos) << "the small arc ends at -60 degrees";
}

// A nominal diameter between two rows takes the smaller row, as M7 takes M6's; one outside the table is said so
// and nothing is drawn.
TEST_F(KelvrinShaftFeatures, ThreadUndercutBetweenRowsAndOutsideTheTable) {
  AddLine({0, 0, 100, 0});
  Script(R"({"steps": [
    {"dialog": "Freistich DIN 76", "actions": [{"click": 1}]},
    {"pick": [50, 0]}, {"point": [20, 4.5]},
    {"dialog": "Freistich Form A", "actions": [{"expect": 1, "text": "9"}, {"expect": 2, "text": "0.6"},
                                               {"expect": 3, "text": "1"}, {"expect": 4, "text": "4.4"},
                                               {"ok": true}]},
    {"point": [0, 0]},
    {"dialog": "Freistich DIN 76", "actions": [{"click": 1}]},
    {"pick": [50, 0]}, {"point": [20, 0.5]}, {"message": "ok"},
    {"dialog": "Freistich DIN 76", "actions": [{"click": 2}]},
    {"pick": [50, 0]}, {"point": [20, 20]}, {"message": "ok"},
    {"dialog": "Freistich DIN 76", "actions": [{"cancel": true}]}]})");
  EXPECT_EQ(Run("129"), 0);
  EXPECT_EQ(CallsOf(47), 1) << "only the row found is drawn";
  EXPECT_NE(Groups().find("  line a=1,1,1,3,0,0 x1=4.4 y1=0 x2=4.4 y2=-4.5\n"), std::string::npos) << Groups();
  ASSERT_EQ(qv::MessageBoxes().size(), 2u);
  EXPECT_EQ(qv::MessageBoxes()[0].text,
            "F\xFCr den Nenndurchmesser M = 1 hat die Tabelle der Gewindefreistiche DIN 76 keine Zeile.");
  EXPECT_EQ(qv::MessageBoxes()[1].text,
            "F\xFCr den Nenndurchmesser M = 40 hat die Tabelle der Gewindefreistiche DIN 76 keine Zeile.");
}

// ---- Reference and zero points (133)

TEST_F(KelvrinShaftFeatures, ReferencePointWithoutSettings) {
  Script(R"({"steps": [
    {"dialog": 272, "actions": [{"expect": 1009, "checked": true}, {"expect": 1001, "text": "10"},
                                {"expect": 1002, "text": "12"}, {"ok": true}]},
    {"point": [0, 0]}]})");
  EXPECT_EQ(Run("133"), 0);
  const std::string expected =
      "group a=1,0,1,1,0,0 \"Referenzpunkt.MAC\"\n"
      "  hatch a=1,0,8,1,0,0 pattern1=1 \"_SOLID_\"\n"
      "    v 0 0 0\n    v 0 5 0\n    v 1.464466094 0 -5\n    v 0 0 5\n    v -1.464466094 -5 0\n    v 0 0 0\n"
      "  circle a=1,0,1,1,0,0 cx=0 cy=0 r=5\n"
      "  line a=1,0,1,1,0,0 x1=0 y1=6 x2=0 y2=-6\n"
      "  line a=1,0,1,1,0,0 x1=6 y1=0 x2=-6 y2=0\n"
      "end a=1,0,1,1,0,0\n";
  EXPECT_EQ(Groups(), expected);
  EXPECT_TRUE(host().Called(47, "name=Referenzpunkt.MAC count=4 flags=138 scale=1"));
  EXPECT_EQ(qv::ProfileKeys(kSettings, "RefPunkte"), (std::vector<std::string>{"D1", "D2", "Typ"}));
  EXPECT_EQ(Setting("RefPunkte", "D1"), "10.000000");
  EXPECT_EQ(Setting("RefPunkte", "Typ"), "3");
}

TEST_F(KelvrinShaftFeatures, CoordinateZeroPointHasTheOuterCircle) {
  Script(R"({"steps": [
    {"dialog": 272, "actions": [{"click": 1007}, {"set": 1001, "text": "4*2"}, {"set": 1002, "text": "12"},
                                {"expect": 1001, "text": "8.000000"},
                                {"ok": true}]},
    {"point": [0, 0]}]})");
  EXPECT_EQ(Run("133"), 0);
  const std::string groups = Groups();
  EXPECT_NE(groups.find("\"Koordinatennullpunkt.MAC\""), std::string::npos) << groups;
  EXPECT_NE(groups.find("    v 0 0 0\n    v 0 -4 0\n    v 1.171572875 0 4\n    v 0 0 0\n"), std::string::npos) << groups;
  EXPECT_NE(groups.find("circle a=1,0,1,1,0,0 cx=0 cy=0 r=4\n  circle a=1,0,1,1,0,0 cx=0 cy=0 r=6\n"),
            std::string::npos) << groups;
}

// In a centimetre drawing at 1:1 the diameters stay as typed; only the fill carries the factor 0.1.
TEST_F(KelvrinShaftFeatures, CentimetreDrawingScalesOnlyTheFill) {
  host().SetDrawingUnit(1.0, kUnitCentimetre);
  Script(R"({"steps": [{"dialog": 272, "actions": [{"ok": true}]}, {"point": [0, 0]}]})");
  EXPECT_EQ(Run("133"), 0);
  const std::string groups = Groups();
  EXPECT_NE(groups.find("hatch a=1,0,8,1,0,0 pattern1=0.1 \"_SOLID_\"\n"), std::string::npos) << groups;
  EXPECT_NE(groups.find("circle a=1,0,1,1,0,0 cx=0 cy=0 r=5\n"), std::string::npos) << groups;
  EXPECT_TRUE(host().Called(47, "name=Referenzpunkt.MAC count=4 flags=138 scale=1"));
}

}  // namespace
}  // namespace kelvrin_shaft_features_test
