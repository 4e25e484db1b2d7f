// Kelvrin.dll's holes (123), counterbores and countersinks (124) and tapped holes (125) through the stand-in
// host: the dialogs, the groups placed in top and side view, the settings written and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "platform/event_log.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "tests/e2e/kelvrin_feature_host.h"

namespace kelvrin_holes_test {
namespace {

// The norm table read through TableValue; RecessDiameterFromTheStepAndCountersinkWithoutGeo adds
// its own section to it.
constexpr const char* kTable = "C:\\QUORVIS\\kelvrin\\Bohrungen.ini";

class KelvrinHoles : public kelvrin_test::KelvrinFeatureTest {
 protected:
  KelvrinHoles() { qv::Events().Clear(); }
  // Reads a value of the norm table, "-" when it has none.
  std::string TableValue(const std::string& section, const std::string& key) { return Value(kTable, section, key); }
};

TEST_F(KelvrinHoles, ThroughHoleSideViewWithChamferHidingAreaAndCentreLine) {
  // Diameter 10 with chamfer width 1, and 1020, 1076 and 1077 checked. Points (0, 0) and (50, 0)
  // place the hole; (100, 0) and (100, 50) give a second axis, and a null point ends.
  Script(R"({"steps": [
    {"dialog": 253, "actions": [{"click": 1008}, {"check": 1020, "value": true}, {"set": 1001, "text": "1"},
                                {"set": 1006, "text": "10"}, {"check": 1076, "value": true},
                                {"check": 1077, "value": true}, {"ok": true}]},
    {"point": [0, 0]}, {"point": [50, 0], "cursor": [[20, 0]]}, {"point": [100, 0]}, {"point": [100, 50]},
    {"point": null}]})");
  EXPECT_EQ(Run("123"), 0);
  // Hiding area, centre line, then the contour: entry chamfer, its cross line, walls, exit chamfer, cross line.
  const std::string expected =
      "group a=1,0,1,1,0,0 \"OrnivoBohrung.Mac\"\n"
      "  polyline a=1,1,1,3,0,0 closed=1 flag65=1\n"
      "    v 0 0 6\n    v 0 1 5\n    v 0 49 5\n    v 0 50 6\n    v 0 50 -6\n"
      "    v 0 49 -5\n    v 0 1 -5\n    v 0 0 -6\n    v 0 0 6\n"
      "  line a=4,0,4,1,0,0 x1=-3 y1=0 x2=53 y2=0\n"
      "  line a=1,1,1,3,0,0 x1=0 y1=6 x2=1 y2=5\n"
      "  line a=1,1,1,3,0,0 x1=0 y1=-6 x2=1 y2=-5\n"
      "  line a=1,1,1,3,0,0 x1=1 y1=-5 x2=1 y2=5\n"
      "  line a=1,1,1,3,0,0 x1=1 y1=5 x2=49 y2=5\n"
      "  line a=1,1,1,3,0,0 x1=1 y1=-5 x2=49 y2=-5\n"
      "  line a=1,1,1,3,0,0 x1=49 y1=5 x2=50 y2=6\n"
      "  line a=1,1,1,3,0,0 x1=49 y1=-5 x2=50 y2=-6\n"
      "  line a=1,1,1,3,0,0 x1=49 y1=-5 x2=49 y2=5\n"
      "end a=1,0,1,1,0,0\n";
  // Only a prefix is compared, because the second placement adds another group after the first.
  EXPECT_EQ(Groups().substr(0, expected.size()), expected);
  // Count 10 matches the expected group: the polyline, the centre line and eight contour lines.
  EXPECT_TRUE(host().Called(47, "name=OrnivoBohrung.Mac count=10 flags=152 scale=0 rotation=0 x=0 y=0"));
  EXPECT_TRUE(host().Called(47, "name=OrnivoBohrung.Mac count=10 flags=152 scale=0 rotation=1.570796327 x=100 y=0"))
      << "the second axis turns the same hole by 90 degrees about its first point";
  EXPECT_TRUE(host().Called(301)) << "the first point is a 3D input";
  // The keys must be written in exactly this order.
  EXPECT_EQ(qv::ProfileKeys(kSettings, "Durchgangsbohrung"),
            (std::vector<std::string>{"Typ", "Fase", "Durchmesser", "Fasenbreite", "Spitzenwinkel", "Sackloch",
                                      "Flaeche", "FlaecheZeichnen", "Mittellinie"}));
  EXPECT_EQ(Setting("Durchgangsbohrung", "Typ"), "2");
  EXPECT_EQ(Setting("Durchgangsbohrung", "Fase"), "2");
  EXPECT_EQ(Setting("Durchgangsbohrung", "Durchmesser"), "10.000000") << "evaluated as the field lost the focus";
  EXPECT_EQ(Setting("Durchgangsbohrung", "Fasenbreite"), "1.000000");
}

TEST_F(KelvrinHoles, ThroughHoleWithoutChamferKeepsHairlineEndSegments) {
  // Without a chamfer, and with neither 1076 nor 1077 checked.
  Script(R"({"steps": [
    {"dialog": 253, "actions": [{"click": 1008}, {"set": 1006, "text": "10"}, {"ok": true}]},
    {"point": [0, 0]}, {"point": [50, 0]}, {"point": null}]})");
  EXPECT_EQ(Run("123"), 0);
  EXPECT_TRUE(host().Called(47, "name=OrnivoBohrung.Mac count=6 flags=152"));
  const std::string groups = Groups();
  // The ends become segments 1e-05 long, from (0, 5.00001) to (1e-05, 5), and the group has six
  // elements and no polyline.
  EXPECT_NE(groups.find("line a=1,1,1,3,0,0 x1=0 y1=5.00001 x2=1e-05 y2=5\n"), std::string::npos) << groups;
  EXPECT_NE(groups.find("line a=1,1,1,3,0,0 x1=49.99999 y1=-5 x2=50 y2=-5.00001\n"), std::string::npos) << groups;
  EXPECT_EQ(groups.find("polyline"), std::string::npos);
}

TEST_F(KelvrinHoles, BlindHoleEndsInTheDrillPointAndRefusesAFlatAngle) {
  qv::ClearMessageBoxes();
  // The first OK, with a point angle of 0, is refused with a box. After the acknowledgement 118 is
  // entered, and the second OK places the hole.
  Script(R"({"steps": [
    {"dialog": 253, "actions": [{"click": 1008}, {"set": 1006, "text": "10"}, {"check": 1022, "value": true},
                                {"expect": 1010, "enabled": true}, {"set": 1010, "text": "0"}, {"ok": true},
                                {"message": "ok"}, {"set": 1010, "text": "118"}, {"check": 1077, "value": true},
                                {"ok": true}]},
    {"point": [0, 0]}, {"point": [50, 0]}, {"point": null}]})");
  EXPECT_EQ(Run("123"), 0);
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Enter a number between 0 and 180.");
  EXPECT_EQ(CallsOf(47), 1) << "only the second OK placed";
  const std::string groups = Groups();
  // Tip at L + 5 / tan 59 degrees; the centre line 3 beyond it.
  EXPECT_NE(groups.find("line a=4,0,4,1,0,0 x1=-3 y1=0 x2=56.0043031 y2=0\n"), std::string::npos) << groups;
  // With L = 50, 5 / tan 59° ≈ 3.0043 puts the tip at 53.0043; 59 is half of 118. Both walls at
  // radius ±5 run to it.
  EXPECT_NE(groups.find("x1=50 y1=5 x2=53.0043031 y2=0\n"), std::string::npos) << groups;
  EXPECT_NE(groups.find("x1=50 y1=-5 x2=53.0043031 y2=0\n"), std::string::npos) << groups;
  EXPECT_NE(groups.find("x1=50 y1=5 x2=50 y2=-5\n"), std::string::npos) << "the bottom line";
}

TEST_F(KelvrinHoles, TopViewOfTheMediumClearanceHole) {
  // The dialog opens on EN 20 273, mittel, with 1007 and 1021 checked. Choosing 11 and placing at
  // one point gives a top view.
  Script(R"({"steps": [
    {"dialog": 253, "actions": [{"expect": 1011, "text": "Durchgangsloch EN 20 273"}, {"expect": 1012, "text": "mittel"},
                                {"expect": 1007, "checked": true}, {"expect": 1021, "checked": true},
                                {"choose": 1006, "entry": "11"}, {"check": 1077, "value": true}, {"ok": true}]},
    {"point": [20, 30], "cursor": [[5, 5]]}, {"point": null}]})");
  EXPECT_EQ(Run("123"), 0);
  EXPECT_TRUE(host().Called(47, "name=OrnivoBohrung.MAC count=2 flags=218 scale=1 rotation=0 x=0 y=0"));
  const std::string groups = Groups();
  // Radius 5.5 is half the chosen 11, centred on the point (20, 30).
  EXPECT_NE(groups.find("circle a=1,1,1,3,0,0 cx=20 cy=30 r=5.5\n"), std::string::npos) << groups;
  EXPECT_NE(groups.find("centreline a=1,0,4,1,0,0"), std::string::npos) << "line style 1 whatever the settings say";
}

// A norm chosen refills the executions (sorted: the first is "fein") and the diameters.
TEST_F(KelvrinHoles, ExecutionAndNormChangesRefillTheDiameters) {
  // Grob shows 2, the coarse value of M1.6 in the table below. Norm entry 0 then resets the
  // execution to fein and the diameter to 1.7.
  Script(R"({"steps": [
    {"dialog": 253, "actions": [{"choose": 1012, "entry": "grob"}, {"expect": 1006, "text": "2"},
                                {"choose": 1011, "entry": 0}, {"expect": 1012, "text": "fein"},
                                {"expect": 1006, "text": "1.7"}, {"cancel": true}]}]})");
  Run("123");
  EXPECT_FALSE(host().Called(47));
}

TEST_F(KelvrinHoles, ShippedClearanceHolesAreIso273) {
  // Thread size: fine, medium, coarse clearance hole (ISO 273).
  const std::vector<std::vector<const char*>> iso273 = {
      {"M1.6", "1.7", "1.8", "2"},   {"M2", "2.2", "2.4", "2.6"},  {"M2.5", "2.7", "2.9", "3.1"},
      {"M3", "3.2", "3.4", "3.6"},   {"M4", "4.3", "4.5", "4.8"},  {"M5", "5.3", "5.5", "5.8"},
      {"M6", "6.4", "6.6", "7"},     {"M8", "8.4", "9", "10"},     {"M10", "10.5", "11", "12"},
      {"M12", "13", "13.5", "14.5"}, {"M16", "17", "17.5", "18.5"}, {"M20", "21", "22", "24"},
      {"M24", "25", "26", "28"},     {"M30", "31", "33", "35"},    {"M36", "37", "39", "42"}};
  // The executions follow columns 1 to 3 of each row.
  const char* executions[3] = {"fein", "mittel", "grob"};
  for (int e = 0; e < 3; ++e) {
    const std::string section = std::string("Durchgangsloch EN 20 273-") + executions[e];
    // Each section holds Anz = 15 entries keyed 1 to 15, each "<diameter>;<size>": mittel key 9
    // must read "11;M10".
    EXPECT_EQ(TableValue(section, "Anz"), std::to_string(iso273.size())) << section;
    for (std::size_t i = 0; i < iso273.size(); ++i) {
      EXPECT_EQ(TableValue(section, std::to_string(i + 1)), std::string(iso273[i][e + 1]) + ";" + iso273[i][0])
          << section;
    }
  }
}

TEST_F(KelvrinHoles, TappedHoleTopViewDrawsCoreCircleAndThreeQuarterThread) {
  // DIN 13 is preselected with 1002 disabled; choosing M10 shows 7.300000 there.
  Script(R"({"steps": [
    {"dialog": 256, "actions": [{"expect": 1011, "text": "Gewindebohrung DIN 13"}, {"expect": 1002, "enabled": false},
                                {"choose": 1006, "entry": "M10"}, {"expect": 1002, "text": "7.300000"},
                                {"check": 1077, "value": true}, {"ok": true}]},
    {"point": [10, 20], "cursor": [[0, 0]]}, {"point": null}]})");
  EXPECT_EQ(Run("125"), 0);
  // Three elements: the core circle of radius 4.25, the thread arc of radius 5 and the centre
  // line. The arc runs from 3.036872898 to 1.466076572 rad, 174° round to 84°, which is 270°.
  EXPECT_TRUE(host().Called(47, "name=OrnivoBohrung.MAC count=3 flags=218 scale=1 rotation=0 x=0 y=0"));
  const std::string groups = Groups();
  EXPECT_NE(groups.find("  circle a=1,1,1,3,0,0 cx=10 cy=20 r=4.25\n"
                        "  arc a=1,0,1,1,0,0 cx=10 cy=20 r=5 start=3.036872898 end=1.466076572\n"
                        "  centreline a=1,0,4,1,0,0"),
            std::string::npos)
      << groups;
  EXPECT_EQ(Setting("Gewindebohrung", "Gewindetyp"), "Gewindebohrung DIN 13");
  EXPECT_EQ(Setting("Gewindebohrung", "Durchmesser"), "M10");
  EXPECT_EQ(qv::ProfileKeys(kSettings, "Gewindebohrung"),
            (std::vector<std::string>{"Typ", "Fase", "Durchmesser", "Fasenbreite", "Spitzenwinkel", "Sackloch",
                                      "Auslauf", "Flaeche", "FlaecheZeichnen", "Mittellinie", "Gewindetyp"}));
}

TEST_F(KelvrinHoles, TappedThroughHoleThreadStartsWhereTheChamferMeetsTheNominalDiameter) {
  Script(R"({"steps": [
    {"dialog": 256, "actions": [{"click": 1008}, {"check": 1020, "value": true}, {"set": 1001, "text": "1"},
                                {"choose": 1006, "entry": "M10"}, {"ok": true}]},
    {"point": [0, 0]}, {"point": [50, 0]}, {"point": null}]})");
  EXPECT_EQ(Run("125"), 0);
  EXPECT_TRUE(host().Called(47, "name=OrnivoBohrung.Mac count=10 flags=152"));
  const std::string groups = Groups();
  // The chamfer runs from radius 5.25 at x 0 to 4.25 at x 1, a 45° slope, so it crosses the
  // nominal radius 5 at x 0.25. The thin thread lines start there and stop 0.25 before 50.
  EXPECT_NE(groups.find("  line a=1,1,1,3,0,0 x1=0 y1=5.25 x2=1 y2=4.25\n"), std::string::npos) << groups;
  EXPECT_NE(groups.find("  line a=1,0,1,1,0,0 x1=0.25 y1=-5 x2=49.75 y2=-5\n"
                        "  line a=1,0,1,1,0,0 x1=0.25 y1=5 x2=49.75 y2=5\n"
                        "end"),
            std::string::npos)
      << groups;
}

TEST_F(KelvrinHoles, TappedBlindHoleRunsOutBeyondTheThreadEnd) {
  // A blind M10 hole with a 118° point and a thread depth of 10 entered in 1002 once it is
  // enabled.
  Script(R"({"steps": [
    {"dialog": 256, "actions": [{"click": 1008}, {"check": 1022, "value": true}, {"set": 1010, "text": "118"},
                                {"choose": 1006, "entry": "M10"}, {"expect": 1002, "enabled": true},
                                {"set": 1002, "text": "10"}, {"ok": true}]},
    {"point": [0, 0]}, {"point": [50, 0]}, {"point": null}]})");
  EXPECT_EQ(Run("125"), 0);
  const std::string groups = Groups();
  // The bottom lies at 60, 10 beyond the point at 50. With core radius 4.25 the tip is 4.25 / tan
  // 59° ≈ 2.554 further, at about 62.554, printed with %.10g for comparison with the dump.
  const double tip = 60 + 4.25 / std::tan(59 * 3.141592653589793 / 180);
  char tipLine[128];
  std::snprintf(tipLine, sizeof tipLine, "x1=60 y1=4.25 x2=%.10g y2=0\n", tip);
  EXPECT_NE(groups.find(tipLine), std::string::npos) << groups;
  EXPECT_NE(groups.find("  line a=1,1,1,3,0,0 x1=60 y1=4.25 x2=60 y2=-4.25\n"), std::string::npos) << "the bottom";
  EXPECT_NE(groups.find("  line a=1,1,1,3,0,0 x1=50 y1=-5 x2=50 y2=5\n"
                        "  line a=1,0,1,1,0,0 x1=0 y1=-5 x2=50 y2=-5\n"
                        "  line a=1,0,1,1,0,0 x1=0 y1=5 x2=50 y2=5\n"),
            std::string::npos)
      << "the thread ends at the second point, the thin lines last: " << groups;
}

TEST_F(KelvrinHoles, TappedHoleOfASizeTheTableLacksIsRefused) {
  qv::ClearMessageBoxes();
  // Norm entry 0 fills M1.6 and 2.100000, then M10 is chosen and M11 typed. OK is refused with a
  // box, and the point step is never used.
  Script(R"({"steps": [
    {"dialog": 256, "actions": [{"choose": 1011, "entry": 0}, {"expect": 1006, "text": "M1.6"},
                                {"expect": 1002, "text": "2.100000"}, {"choose": 1006, "entry": "M10"},
                                {"set": 1006, "text": "M11"}, {"expect": 1002, "text": "7.300000"}, {"ok": true},
                                {"message": "ok"}]},
    {"point": [0, 0]}]})");
  EXPECT_EQ(Run("125"), 0);
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Ausgewählte Werte-Kombination nicht hinterlegt!");
  EXPECT_FALSE(host().Called(47));
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 1u) << "no point was asked for";
  // The script is reset so TearDown, which requires no remaining steps, does not fail on the
  // unused point.
  qv::UserScript::Instance().Reset();
}

TEST_F(KelvrinHoles, ShippedTapDrillsAreIso2306) {
  // Size, nominal diameter, coarse pitch (ISO 261), tap drill (ISO 2306: d - P taken to the drill series).
  struct Thread {
    const char* size;
    double d, pitch, drill;
  } threads[] = {{"M1.6", 1.6, 0.35, 1.25}, {"M2", 2, 0.4, 1.6},    {"M2.5", 2.5, 0.45, 2.05}, {"M3", 3, 0.5, 2.5},
                 {"M4", 4, 0.7, 3.3},       {"M5", 5, 0.8, 4.2},    {"M6", 6, 1, 5},           {"M8", 8, 1.25, 6.8},
                 {"M10", 10, 1.5, 8.5},     {"M12", 12, 1.75, 10.2}, {"M16", 16, 2, 14},      {"M20", 20, 2.5, 17.5},
                 {"M24", 24, 3, 21},        {"M30", 30, 3.5, 26.5}, {"M36", 36, 4, 32}};
  const std::string section = "Regelgewinde-Gewindebohrung DIN 13";
  // The section must hold exactly the 15 threads listed.
  ASSERT_EQ(TableValue(section, "Anz"), std::to_string(std::size(threads)));
  for (std::size_t i = 0; i < std::size(threads); ++i) {
    const Thread& t = threads[i];
    const std::string record = TableValue(section, std::to_string(i + 1));
    SCOPED_TRACE(record);
    char head[64];
    // Each record must start with "size;drill;d;" printed with %g, such as "M10;8.5;10;". rfind at
    // position 0 only matches at the start, so this checks a prefix.
    std::snprintf(head, sizeof head, "%s;%g;%g;", t.size, t.drill, t.d);
    EXPECT_EQ(record.rfind(head, 0), 0u);
    // The drill lies within 0.05 of d − P. M12 gives 12 − 1.75 = 10.25 against 10.2, so the bound
    // is 0.05 plus 1e-9 for rounding of the doubles.
    EXPECT_NEAR(t.drill, t.d - t.pitch, 0.05 + 1e-9);
  }
}

TEST_F(KelvrinHoles, CountersinkSideViewIsACone) {
  // Defaults are ISO 15065, mittel and bitmap 266. M6 is chosen with 1076 and 1077 checked, then
  // placed from (0, 0) to (20, 0).
  Script(R"({"steps": [
    {"dialog": 258, "actions": [{"expect": 1006, "text": "ISO 15065"}, {"expect": 1010, "text": "mittel"},
                                {"expect": 1008, "checked": true}, {"expect": 1013, "bitmap": 266},
                                {"expect": 1041, "text": "Kegelsenkung 90\u00b0 f\u00fcr Senkschrauben"},
                                {"choose": 1011, "entry": "M6"}, {"check": 1076, "value": true},
                                {"check": 1077, "value": true}, {"ok": true}]},
    {"point": [0, 0]}, {"point": [20, 0]}, {"point": null}]})");
  EXPECT_EQ(Run("124"), 0);
  EXPECT_TRUE(host().Called(47, "name=OrnivoSenkung.mac count=7 flags=152 scale=0 rotation=0 x=0 y=0"));
  // The cone narrows from radius 6.3 at x 0 to the hole radius 3.3 at x 3. A radial step of 3 over
  // a depth of 3 makes a 90° cone.
  const std::string expected =
      "  polyline a=1,1,1,3,0,0 closed=1 flag65=1\n"
      "    v 0 0 6.3\n    v 0 3 3.3\n    v 0 20 3.3\n    v 0 20 -3.3\n    v 0 3 -3.3\n    v 0 0 -6.3\n"
      "    v 0 0 6.3\n"
      "  line a=4,0,4,1,0,0 x1=-3 y1=0 x2=23 y2=0\n"
      "  line a=1,1,1,3,0,0 x1=0 y1=6.3 x2=3 y2=3.3\n"
      "  line a=1,1,1,3,0,0 x1=0 y1=-6.3 x2=3 y2=-3.3\n"
      "  line a=1,1,1,3,0,0 x1=3 y1=3.3 x2=3 y2=-3.3\n"
      "  line a=1,1,1,3,0,0 x1=3 y1=-3.3 x2=20 y2=-3.3\n"
      "  line a=1,1,1,3,0,0 x1=3 y1=3.3 x2=20 y2=3.3\n";
  EXPECT_NE(Groups().find(expected), std::string::npos) << Groups();
  EXPECT_EQ(qv::ProfileKeys(kSettings, "Senkung"),
            (std::vector<std::string>{"Form", "Ausfuehrung", "Gewinde", "Ansicht", "Flaeche", "FlaecheZeichnen",
                                      "Mittellinie"}));
}

TEST_F(KelvrinHoles, PlateThinnerThanTheRecessAsksForTheFirstPointAgain) {
  qv::ClearMessageBoxes();
  // A second point at 2.9 gives a plate thinner than the recess depth of 3, so after the box the
  // first point is asked for again. The next pair, 3 apart, is accepted.
  Script(R"({"steps": [
    {"dialog": 258, "actions": [{"choose": 1011, "entry": "M6"}, {"ok": true}]},
    {"point": [0, 0]}, {"point": [2.9, 0]}, {"message": "ok"}, {"point": [0, 0]}, {"point": [3, 0]},
    {"point": null}]})");
  EXPECT_EQ(Run("124"), 0);
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Plattenstärke ist kleiner Senkungstiefe!\nBitte neu wählen.");
  EXPECT_EQ(CallsOf(47), 1) << "a plate as thick as the recess is deep is drawn";
}

TEST_F(KelvrinHoles, CounterboreFormRefillsTheThreadsAndItsTopViewIsTwoCircles) {
  // DIN 974-1 refills the threads from M3 and changes the picture. After M6 and a click on 1007
  // the first placement is two circles. The second opening keeps DIN 974-1, M6 and 1007, then 1008
  // gives the side view.
  Script(R"js({"steps": [
    {"dialog": 258, "actions": [{"choose": 1006, "entry": "DIN 974-1"}, {"expect": 1011, "text": "M3"},
                                {"expect": 1013, "bitmap": 268}, {"expect": 1042, "text": "ISO 4762 (DIN 912)"},
                                {"choose": 1011, "entry": "M6"}, {"click": 1007}, {"expect": 1013, "bitmap": 265},
                                {"ok": true}]},
    {"point": [10, 10], "cursor": [[1, 1]]}, {"point": null},
    {"dialog": 258, "actions": [{"expect": 1006, "text": "DIN 974-1"}, {"expect": 1011, "text": "M6"},
                                {"expect": 1007, "checked": true}, {"click": 1008}, {"ok": true}]},
    {"point": [0, 0]}, {"point": [20, 0]}, {"point": null}]})js");
  EXPECT_EQ(Run("124"), 0);
  EXPECT_TRUE(host().Called(47, "name=OrnivoSenkung.mac count=2 flags=152 scale=1 rotation=0 x=0 y=0"));
  const std::string groups = Groups();
  // Radii 3.3 and 5.5 for the M6 counterbore.
  EXPECT_NE(groups.find("  circle a=1,1,1,3,0,0 cx=10 cy=10 r=3.3\n  circle a=1,1,1,3,0,0 cx=10 cy=10 r=5.5\n"),
            std::string::npos)
      << groups;
  // The side view: the recess 6.4 deep; the step to d3 = d1 has no length.
  EXPECT_NE(groups.find("  line a=1,1,1,3,0,0 x1=0 y1=5.5 x2=6.4 y2=5.5\n"
                        "  line a=1,1,1,3,0,0 x1=0 y1=-5.5 x2=6.4 y2=-5.5\n"
                        "  line a=1,1,1,3,0,0 x1=6.4 y1=-5.5 x2=6.4 y2=5.5\n"
                        "  line a=1,1,1,3,0,0 x1=6.4 y1=-3.3 x2=6.4 y2=-3.3\n"),
            std::string::npos)
      << groups;
}

TEST_F(KelvrinHoles, RecessDiameterFromTheStepAndCountersinkWithoutGeo) {
  // A one-entry section Test-mittel is written into the table; typing the norm Test in 1006
  // selects it.
  WritePrivateProfileStringA("Test-mittel", "Anz", "1", kTable);
  WritePrivateProfileStringA("Test-mittel", "1", "M6;M6;6.6;0;14;3;0;90", kTable);
  Script(R"({"steps": [
    {"dialog": 258, "actions": [{"set": 1006, "text": "Test"}, {"expect": 1011, "text": "M6"}, {"ok": true}]},
    {"point": [0, 0]}, {"point": [20, 0]}, {"point": null}]})");
  EXPECT_EQ(Run("124"), 0);
  // The flank runs from radius 7 at x 0 to 3.3 at x 3.7, a 45° flank whose depth is the radial
  // step 7 − 3.3 = 3.7.
  EXPECT_NE(Groups().find("  line a=1,1,1,3,0,0 x1=0 y1=7 x2=3.7 y2=3.3\n"), std::string::npos) << Groups();
}

TEST_F(KelvrinHoles, CountersinkOfAThreadTheSectionLacksDrawsNothing) {
  qv::ClearMessageBoxes();
  // M99 is not in the section, so OK is refused and nothing is placed.
  Script(R"({"steps": [
    {"dialog": 258, "actions": [{"set": 1011, "text": "M99"}, {"ok": true}, {"message": "ok"}]}]})");
  EXPECT_EQ(Run("124"), 0);
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Ausgewählte Werte-Kombination nicht hinterlegt!");
  EXPECT_FALSE(host().Called(47));
}

// The common ground of the feature dialogs: texts of the language file and of "Generell", Options and Help.
TEST_F(KelvrinHoles, FeatureDialogTextsOptionsAndHelp) {
  // The language file supplies only some texts: keys 2 and 28a of [124], and keys 1 and 4 of
  // [Generell]. The other controls keep their built-in texts.
  WriteWorkFile("kelvrin/lxstringsd.txt", "[124]\r\n2=Shape\r\n28a=Keep outline\r\n[Generell]\r\n1=Go\r\n4=F1\r\n");
  qv::ClearHelpRequests();
  Script(R"({"steps": [
    {"dialog": 258, "actions": [{"expect": 1037, "text": "Shape"}, {"expect": 1020, "text": "Keep outline"},
                                {"expect": 1038, "text": "Ausf\u00fchrung"}, {"expect": 1, "text": "Go"},
                                {"expect": 2, "text": "Abbrechen"}, {"expect": 1065, "text": "Optionen"},
                                {"expect": 1032, "text": "F1"}, {"click": 1032},
                                {"click": 1065}, {"dialog": 213, "actions": [{"cancel": true}]},
                                {"cancel": true}]}]})");
  Run("124");
  // Clicking 1032 requests the same page that EveryCommandRegistersItsOwnPage expects for command
  // 124. Options dialog 213 is cancelled and nothing is placed.
  ASSERT_EQ(qv::HelpRequests().size(), 1u);
  EXPECT_EQ(qv::HelpRequests()[0].file, ".\\Kelvrin.chm::/WordDocuments/senkungen.htm");
  EXPECT_FALSE(host().Called(47));
}

}  // namespace
}  // namespace kelvrin_holes_test
