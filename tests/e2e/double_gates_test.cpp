// Commands 200, 201 and 202 of Strevo.dll, the double gates, run through the stand-in host with a scripted user:
// the leaves balanced in the dialog, the parts and their information in the drawing, the parameter block and
// the settings written, and Cancel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "hostapi/records.h"
#include "platform/message_box.h"
#include "platform/codepage.h"
#include "platform/profile.h"
#include "platform/user_script.h"
#include "testhost/test_host.h"
#include "tests/support/e2e_host.h"

namespace double_gates_test {
namespace {

// Settings file the commands write their values to. Setting() reads keys from it, and the
// swept-arch test deletes its DoppelTor_Typ3 section before running.
constexpr const char* kSettings = "C:\\QUORVIS\\Strevo.ini";

// One sub-group of the gate: its name, information and the elements directly in it.
struct Part {
  // Text of the sub-group's header element, e.g. "Profil" for a member or "Stab" for a bar.
  std::string name;
  // Filled from the header's "key:value" info entries. A repeated key keeps the last value.
  std::map<std::string, std::string> info;
  // Elements whose parent is this part's header, in the order the drawing lists them. Elements
  // nested deeper are not included.
  std::vector<const qv::Element*> elements;

  // Copies the line elements out through As<LineData>. Arcs and every other element type are left
  // out.
  std::vector<LineData> Lines() const {
    std::vector<LineData> lines;
    for (const qv::Element* e : elements) {
      if (e->type == kTypeLine) lines.push_back(e->As<LineData>());
    }
    return lines;
  }
  std::vector<ArcData> Arcs() const {
    std::vector<ArcData> arcs;
    for (const qv::Element* e : elements) {
      if (e->type == kTypeArc) arcs.push_back(e->As<ArcData>());
    }
    return arcs;
  }
  // The four bounds take only line elements into account, so a part's arcs never widen them. A
  // part with no lines gives 1e300 for a minimum and -1e300 for a maximum.
  double MinX() const { return Extent([](const LineData& l) { return std::min(l.x1, l.x2); }, true); }
  double MaxX() const { return Extent([](const LineData& l) { return std::max(l.x1, l.x2); }, false); }
  double MinY() const { return Extent([](const LineData& l) { return std::min(l.y1, l.y2); }, true); }
  double MaxY() const { return Extent([](const LineData& l) { return std::max(l.y1, l.y2); }, false); }
  // Throws std::out_of_range when the key is absent and std::invalid_argument when the value does
  // not start with a number.
  double Number(const std::string& key) const { return std::stod(info.at(key)); }

 private:
  template <class F>
  double Extent(F of, bool lowest) const {
    // The start value is beyond any coordinate, so the first line always replaces it. Lines() is
    // rebuilt on each call, so each bound walks the elements again.
    double best = lowest ? 1e300 : -1e300;
    for (const LineData& l : Lines()) best = lowest ? std::min(best, of(l)) : std::max(best, of(l));
    return best;
  }
};

// The gate group as the user sees it.
struct Gate {
  // Counted once per header with parent 0. name and loose follow the most recent one, so a drawing
  // with two top-level groups shows 2 here.
  int groups = 0;  // top-level groups in the drawing
  std::string name;
  std::vector<Part> parts;                   // sub-groups in drawing order
  // Anything drawn directly in the gate group that is not a sub-group header or group end, e.g.
  // bar axes when the bars themselves are not drawn.
  std::vector<const qv::Element*> loose;     // elements directly in the gate group

  // Returns pointers into parts, in drawing order, so tests can index them (members[0],
  // members[6]). They stay valid only while the Gate is not modified.
  std::vector<const Part*> Named(const std::string& wanted) const {
    std::vector<const Part*> found;
    for (const Part& p : parts) {
      if (p.name == wanted) found.push_back(&p);
    }
    return found;
  }
};

// Makes one pass over the drawing and relies on a header coming before the elements it contains.
// top and partOf record the headers seen so far, so later elements can be matched to them by
// parent handle.
Gate ReadGate(const qv::Drawing& drawing) {
  Gate gate;
  int32_t top = 0;
  std::map<int32_t, std::size_t> partOf;
  drawing.ForEach([&](const qv::Element& e) {
    // A header with no parent opens the gate group. Its handle becomes the parent that sub-groups
    // and loose elements are matched against.
    if (e.type == kTypeGroupHeader && e.parent == 0) {
      ++gate.groups;
      gate.name = e.text;
      top = e.handle;
      return;
    }
    // Group end markers are skipped so they never show up as loose elements or as a part's
    // elements.
    if (e.type == kTypeGroupEnd) return;
    if (e.type == kTypeGroupHeader && e.parent == top) {
      Part part;
      part.name = e.text;
      for (const std::string& entry : e.info) {
        // Splits at the first colon, so the value may itself contain colons. With no colon, find
        // gives npos, npos + 1 wraps to 0, and both key and value become the whole entry.
        const auto colon = entry.find(':');
        part.info[entry.substr(0, colon)] = entry.substr(colon + 1);
      }
      // Stores an index rather than a pointer, because later push_backs can reallocate parts. The
      // index is read before push_back, so it is the new part's position.
      partOf[e.handle] = gate.parts.size();
      gate.parts.push_back(part);
      return;
    }
    // Elements whose parent is neither the gate header nor a known sub-group header, such as
    // third-level contents, are dropped.
    if (e.parent == top) {
      gate.loose.push_back(&e);
    } else if (partOf.count(e.parent) != 0) {
      gate.parts[partOf[e.parent]].elements.push_back(&e);
    }
  });
  return gate;
}

// The bar count the bar division gives a leaf: the first whose gap lies below 120.
int DivisionCount(double length, double t, double a, double b) {
  // Counts down from 10000 and stops at the largest n whose gap (length - a - b + t) / n - t is at
  // least 120, or at 1. Example: length 837.34 with t 12 and faces 40 gives 769.34 / 6 - 12 =
  // 116.2 for n = 6 and 141.9 for n = 5, so the result is 5.
  int n = 10000;
  while (n > 1 && (length - a - b + t) / n - t < 120) --n;
  return n;
}

// The gate of the examples: B 3500, AB = ABT = 10, H 2000, t 12, stiles 40, rails hU 50 and hO 60.
std::string GateActions(int templateId, const std::string& more) {
  // Builds the user script: one dialog step with the example values, then the caller's actions,
  // then OK, then a point pick at (0, 0). more must be one or more comma-separated action objects
  // with no trailing comma, because it is spliced between two commas. Its actions come after the
  // defaults, so repeated fields such as 4021 and 4023 are set again later in the list.
  return "{\"steps\": [{\"dialog\": " + std::to_string(templateId) + R"(, "actions": [
      {"set": 4000, "text": "3500"}, {"set": 4047, "text": "10"}, {"set": 4050, "text": "10"},
      {"set": 4001, "text": "2000"}, {"set": 4014, "text": "12"}, {"set": 4017, "text": "40"},
      {"set": 4019, "text": "40"}, {"set": 4021, "text": "50"}, {"set": 4023, "text": "60"}, )" +
         more + R"(, {"ok": true}]}, {"point": [0, 0]}]})";
}

class DoubleGates : public qv::test::E2eHostTest {
 protected:
  // Runs the command with the given number from the DLL through the host's command line.
  void Run(const std::string& number) { host().Execute("CallDll C:\\QUORVIS\\Strevo.dll " + number); }
  void ExpectNoErrors() {
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty error list.
    EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u) << "a step was not taken";
  }
  std::string Setting(const char* section, const char* key) const {
    // An absent key gives "(missing)", so a comparison fails and shows it, instead of matching an
    // empty value.
    return qv::ReadProfileString(kSettings, section, key, "(missing)");
  }
  // The lines of the parameter block with this name.
  std::vector<std::string> ParameterBlock(const std::string& name) {
    for (const auto& [handle, block] : host().drawing().ParameterBlocks()) {
      // A block is recognised by its first line "[name]". The returned lines include that header,
      // so key lines start at index 1. An empty vector means no such block exists.
      if (!block.lines.empty() && block.lines.front() == "[" + name + "]") return block.lines;
    }
    return {};
  }
};

// In one leaf: the bars' clear gaps to each other and to both stile faces.
std::vector<double> ClearGaps(std::vector<const Part*> bars, double leftFace, double rightFace) {
  // Sorts by left edge because the drawing does not list bars left to right. bars is taken by
  // value, so the caller's order is untouched. n bars give n + 1 gaps, counted from the left face
  // to the right face.
  std::sort(bars.begin(), bars.end(), [](const Part* a, const Part* b) { return a->MinX() < b->MinX(); });
  std::vector<double> gaps;
  double previous = leftFace;
  for (const Part* bar : bars) {
    gaps.push_back(bar->MinX() - previous);
    previous = bar->MaxX();
  }
  gaps.push_back(rightFace - previous);
  return gaps;
}

TEST_F(DoubleGates, StraightGateWithBalancedLeaves) {
  Script(GateActions(4006, R"({"type": 4039, "text": "800"}, {"click": 4036})").c_str());
  Run("200");
  ExpectNoErrors();

  const Gate gate = ReadGate(host().drawing());
  // One top-level group, eight members, every other part a bar, and nothing loose: the whole gate
  // is made of sub-groups.
  EXPECT_EQ(gate.groups, 1);
  EXPECT_EQ(gate.name, "Doppel-Tor");
  const auto members = gate.Named("Profil");
  const auto bars = gate.Named("Stab");
  ASSERT_EQ(members.size(), 8u);
  EXPECT_EQ(gate.parts.size(), 8u + bars.size());
  EXPECT_TRUE(gate.loose.empty());

  // Rails: the left leaf from AB to AB + B1, the right one from X0 to X0 + B2, both together 3470.
  const Part& leftRail = *members[0];
  const Part& rightRail = *members[6];
  // The leaf widths are read from the rails' line extents. They are then used as B1 and B2 for the
  // leaf and face positions below.
  const double b1 = leftRail.MaxX() - leftRail.MinX();
  const double b2 = rightRail.MaxX() - rightRail.MinX();
  EXPECT_NEAR(leftRail.MinX(), 10, 1e-9);
  EXPECT_NEAR(rightRail.MinX(), 10 + b1 + 10, 1e-9);
  // 3470 is B 3500 less AB 10 on each side and the 10 between the leaves.
  EXPECT_NEAR(b1 + b2, 3470, 1e-9);
  // The bottom rail's top is at hU 50. members[2]'s lowest line is at H - hO = 1940.
  EXPECT_NEAR(leftRail.MaxY(), 50, 1e-9);
  EXPECT_NEAR(members[2]->MinY(), 2000 - 60, 1e-9);

  std::vector<const Part*> leftBars;
  std::vector<const Part*> rightBars;
  // A bar belongs to the left leaf when it starts before the left leaf's end at 10 + B1.
  for (const Part* bar : bars) (bar->MinX() < 10 + b1 ? leftBars : rightBars).push_back(bar);
  EXPECT_EQ(static_cast<int>(leftBars.size()), DivisionCount(b1, 12, 40, 40));
  EXPECT_EQ(static_cast<int>(rightBars.size()), DivisionCount(b2, 12, 40, 40));
  EXPECT_GT(bars.front()->MinX(), 10 + b1) << "the right leaf's bars come first";
  const std::vector<double> left = ClearGaps(leftBars, 10 + 40, 10 + b1 - 40);
  // The right leaf's faces are 20 + B1 + 40, after the 10 gap and its stile, and 3490 - 40, with
  // 3490 = B - AB.
  const std::vector<double> right = ClearGaps(rightBars, 20 + b1 + 40, 3490 - 40);
  // Gaps may differ by 1e-4 within a leaf but by 0.01 between the leaves. The two leaves' bar
  // counts differ (5 and 19 in the parameter block), yet their gaps nearly match.
  for (double gap : left) EXPECT_NEAR(gap, left.front(), 1e-4);
  for (double gap : right) EXPECT_NEAR(gap, right.front(), 1e-4);
  EXPECT_LT(std::fabs(left.front() - right.front()), 0.01);
  for (const Part* bar : bars) {
    // Each bar reaches 10 into both rails: from 50 - 10 = 40 up to 1940 + 10 = 1950. That gives
    // the length 1910.0.
    EXPECT_NEAR(bar->MinY(), 50 - 10, 1e-9);
    EXPECT_NEAR(bar->MaxY(), 2000 - 60 + 10, 1e-9);
    EXPECT_EQ(bar->info.at("Laenge"), "1910.0");
  }

  // Mitres: at each corner the two cuts add up to a right angle.
  auto angle = [&](int member, const char* key) { return members[static_cast<std::size_t>(member - 1)]->Number(key); };
  // Pairs the two cut angles that meet at each of the eight corners. Members 1 to 4 go round the
  // left leaf and 5 to 8 round the right leaf, where the pairing of the entries differs.
  const std::pair<double, double> corners[] = {
      {angle(1, "GehrWinkel1"), angle(2, "GehrWinkel2")}, {angle(2, "GehrWinkel1"), angle(3, "GehrWinkel2")},
      {angle(3, "GehrWinkel1"), angle(4, "GehrWinkel2")}, {angle(4, "GehrWinkel1"), angle(1, "GehrWinkel2")},
      {angle(5, "GehrWinkel2"), angle(7, "GehrWinkel1")}, {angle(5, "GehrWinkel1"), angle(6, "GehrWinkel2")},
      {angle(6, "GehrWinkel1"), angle(8, "GehrWinkel2")}, {angle(7, "GehrWinkel2"), angle(8, "GehrWinkel1")},
  };
  for (const auto& [first, second] : corners) {
    char sum[32];
    // The sum is formatted to two decimals, so each angle's rounding does not break the 90.00
    // comparison.
    std::snprintf(sum, sizeof sum, "%.2f", first + second);
    EXPECT_STREQ(sum, "90.00") << first << " + " << second;
  }
  EXPECT_EQ(members[0]->info.at("GehrWinkel1"), "38.66");  // atan(40 / 50)
  EXPECT_EQ(members[1]->info.at("Laenge"), "2000.0");
  EXPECT_EQ(members[0]->info.at("IDNR"), "VKT-040-040-30");
  EXPECT_EQ(members[0]->info.at("Gewicht"), "2.766");  // 3.303 kg/m over 837.34 mm

  const std::vector<std::string> block = ParameterBlock("BM200");
  const std::vector<std::string> keys = {
      "Laenge", "AB", "ABT", "Breite 1", "Breite 2", "Hoehe", "Stabstaerke", "StabAbstand_Links",
      "StabAbstand_Rechts", "Stabzahl_Gewaehlt_Links", "Stabzahl_Gewaehlt_Rechts", "Stabzahl_Vorschlag_Links",
      "Stabzahl_Vorschlag_Rechts", "Profil_Links_Breite", "Profil_Links_Hoehe", "Profil_Rechts_Breite",
      "Profil_Rechts_Hoehe", "Profil_Oben_Breite", "Profil_Oben_Hoehe", "Profil_Unten_Breite", "Profil_Unten_Hoehe",
      "Profil_Links", "Profil_Rechts", "Profil_Oben", "Profil_Unten", "Profil_Werkstoff", "Stab_Werkstoff",
      "Stab_Profil", "Stab_Zeichnen", "Stab_MittellinieZeichnen", "FarbigFuellen", "Verdecken", "UeberStandOben",
      "UeberStandUnten"};
  // One more than the key count because block[0] is the "[BM200]" header. The keys are then
  // checked in this exact order.
  ASSERT_EQ(block.size(), keys.size() + 1);
  // The text before '=' is compared. A line without '=' is compared whole.
  for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(block[i + 1].substr(0, block[i + 1].find('=')), keys[i]);
  EXPECT_EQ(block[4], "Breite 1=837.340000");
  // In BM200 the bar counts are written with six decimals, unlike BM201, which writes them as
  // whole numbers.
  EXPECT_EQ(block[10], "Stabzahl_Gewaehlt_Links=5.000000");
  EXPECT_EQ(block[13], "Stabzahl_Vorschlag_Rechts=19.000000");
  // 3470 - 837.34 = 2632.66: the same values reach the DoppelTor_Typ1 settings section.
  EXPECT_EQ(Setting("DoppelTor_Typ1", "Breite 2"), "2632.660000");
  EXPECT_EQ(Setting("DoppelTor_Typ1", "Profil_Oben_Hoehe"), "60.000000");
}

TEST_F(DoubleGates, ProfileTextsOutsideAsciiReachTheDrawingInItsCodePage) {
  // The profile table is ANSI; the parts' information in the drawing is OEM ("€" as the conversion gives it),
  // and the text form shows it in UTF-8.
  const std::string row = "6=VKT 40x40x3.0;VKT;40;40;3;3.303;VKT-040-040-30;6;3;0;EN 10219;";
  const std::string ansi = "EN 10219 \xE4\xF6\xFC\xDF\xC4\xD6\xDC\x80";
  std::string table = ReadWorkFile("Stahlprofile1.dat");
  // Asserted first, so the replace below never runs with npos.
  ASSERT_NE(table.find(row), std::string::npos);
  // Only the norm column of profile row 6 is replaced. The remaining columns stay as they were, so
  // that row's other columns are unchanged.
  table.replace(table.find(row), row.size(), "6=VKT 40x40x3.0;VKT;40;40;3;3.303;VKT-040-040-30;6;3;0;" + ansi + ";");
  WriteWorkFile("Stahlprofile1.dat", table);
  Script(GateActions(4006, R"({"type": 4039, "text": "800"}, {"click": 4036})").c_str());
  Run("200");
  ExpectNoErrors();
  const std::string dump = host().Dump(false);
  // The expected text is built with the same two conversions, so the check depends only on the
  // drawing carrying the converted bytes. The quotes around the entry pin it as a whole value.
  EXPECT_NE(dump.find("\"Norm:" + qv::OemToUtf8(qv::AnsiToOem(ansi)) + "\""), std::string::npos) << dump;
}

TEST_F(DoubleGates, StraightGateDrawsFillOutlinesAndAxesAsChosen) {
  Script(GateActions(4006, R"({"click": 4065}, {"click": 4066}, {"click": 4031}, {"click": 4015})").c_str());
  Run("200");
  ExpectNoErrors();
  const Gate gate = ReadGate(host().drawing());
  // Bars not drawn: only their axes, loose in the gate group.
  EXPECT_TRUE(gate.Named("Stab").empty());
  ASSERT_EQ(gate.loose.size(), 24u);  // 12 + 12 bars of the shipped settings' even split
  for (const qv::Element* axis : gate.loose) {
    EXPECT_EQ(axis->type, kTypeLine);
    EXPECT_EQ(axis->attributes.colour, 4) << "the centre-line set";
  }
  const Part& member = *gate.Named("Profil").front();
  // Six elements per member. The first is a polyline and the second a solid hatch.
  ASSERT_EQ(member.elements.size(), 6u);
  EXPECT_EQ(member.elements[0]->type, kTypePolyline);
  EXPECT_EQ(member.elements[1]->type, kTypeHatch);
  EXPECT_EQ(member.elements[1]->text, "_SOLID_");
}

// The outer circle of the arched gates: r = h/2 + s^2/(8h) about (B/2, H + h - r), s = B - 2 AB.
struct Circle {
  double cx, cy, r;
};
Circle OuterArch(double b, double ab, double h, double rise) {
  const double s = b - 2 * ab;
  // Example with B 3500, AB 10, H 2000, rise 300: s = 3480, r = 150 + 3480² / 2400 = 5196, centre
  // (1750, -2896).
  const double r = rise / 2 + s * s / (8 * rise);
  return {b / 2, h + rise - r, r};
}
PointXY ArcPoint(const ArcData& arc, double angle) {
  // Uses |r| so arcs stored with a negative radius (the sag) give points on the same circle.
  // Angles are radians, as for std::cos and std::sin.
  return {arc.cx + std::fabs(arc.r) * std::cos(angle), arc.cy + std::fabs(arc.r) * std::sin(angle)};
}

TEST_F(DoubleGates, SegmentalArchOverBothLeaves) {
  Script(GateActions(4007, R"({"set": 4021, "text": "40"}, {"set": 4023, "text": "40"},
                              {"set": 4053, "text": "300"}, {"click": 4055})").c_str());
  Run("201");
  ExpectNoErrors();
  const Gate gate = ReadGate(host().drawing());
  EXPECT_EQ(gate.name, "Doppel-Tor");
  const auto members = gate.Named("Profil");
  const auto bars = gate.Named("Stab");
  ASSERT_EQ(members.size(), 8u);
  ASSERT_EQ(bars.size(), 24u);

  // Apex at -2896 + 5196 = 2300. The feet at x = 10 and 3490 lie on the chord at y = 2000.
  const Circle outer = OuterArch(3500, 10, 2000, 300);
  const std::vector<ArcData> left = members[0]->Arcs();
  const std::vector<ArcData> right = members[1]->Arcs();
  ASSERT_EQ(left.size(), 2u);
  ASSERT_EQ(right.size(), 2u);
  // The first arc of each top member is the outer arch. Each leaf carries the half on its side.
  for (const ArcData& arc : {left[0], right[0]}) {
    EXPECT_NEAR(arc.cx, outer.cx, 1e-9);
    EXPECT_NEAR(arc.cy, outer.cy, 1e-9);
    EXPECT_NEAR(arc.r, outer.r, 1e-9);
    EXPECT_NEAR(arc.cy + arc.r, 2300, 1e-9) << "apex at H + h";
  }
  const PointXY leftFoot = ArcPoint(left[0], left[0].end);
  const PointXY rightFoot = ArcPoint(right[0], right[0].start);
  EXPECT_NEAR(leftFoot.x, 10, 1e-9);
  EXPECT_NEAR(leftFoot.y, 2000, 1e-9);
  EXPECT_NEAR(rightFoot.x, 3490, 1e-9);
  EXPECT_NEAR(rightFoot.y, 2000, 1e-9);
  // The second arc is the inner edge, 40 lower, because this script sets the rail fields to 40.
  EXPECT_NEAR(left[1].r, outer.r - 40, 1e-9);
  EXPECT_EQ(members[0]->info.at("Bezeichnung"), "VKT 40x40x3.0");

  // Each bar's top corners under the inner arch, raised by Uo; with Uo the top is squared at the left corner.
  auto innerY = [&](double x) { return outer.cy + std::sqrt((outer.r - 40) * (outer.r - 40) - (x - 1750) * (x - 1750)); };
  for (const Part* bar : bars) {
    const std::vector<LineData> lines = bar->Lines();
    ASSERT_EQ(lines.size(), 4u);
    const LineData& leftEdge = lines[0];
    const LineData& rightEdge = lines[1];
    // Width of the bar equals the bar thickness t = 12. The first two lines are taken to be the
    // left and right edges.
    EXPECT_NEAR(rightEdge.x1 - leftEdge.x1, 12, 1e-9);
    EXPECT_NEAR(leftEdge.y2, innerY(leftEdge.x1) + 10, 1e-9);
    EXPECT_NEAR(rightEdge.y2, leftEdge.y2, 1e-9);
    // The bottom rail is 40 here, so bars start at 40 - 10 = 30.
    EXPECT_NEAR(leftEdge.y1, 40 - 10, 1e-9);
    EXPECT_EQ(bar->info.at("GehrWinkel1"), "90.0");
  }

  const std::vector<std::string> block = ParameterBlock("BM201");
  // 36 lines: the header, the extra Stichhoehe key first, and the 34 keys of the straight gate.
  ASSERT_EQ(block.size(), 36u);
  EXPECT_EQ(block[1], "Stichhoehe=300.000000");
  EXPECT_EQ(block[2], "Laenge=3500.000000");
  EXPECT_EQ(block[11], "Stabzahl_Gewaehlt_Links=12");
  EXPECT_EQ(block[14], "Stabzahl_Vorschlag_Rechts=12");
  EXPECT_EQ(block[35], "UeberStandUnten=10.000000");
  EXPECT_EQ(Setting("DoppelTor_Typ2", "Stichhoehe"), "300.000000");
  EXPECT_EQ(Setting("DoppelTor_Typ2", "Stabzahl_Gewaehlt_Links"), "12");
}

TEST_F(DoubleGates, NegativeRiseDrawsTheSag) {
  Script(GateActions(4007, R"({"set": 4021, "text": "40"}, {"set": 4023, "text": "40"},
                              {"set": 4053, "text": "-300"}, {"click": 4055})").c_str());
  Run("201");
  ExpectNoErrors();
  const Gate gate = ReadGate(host().drawing());
  const auto members = gate.Named("Profil");
  ASSERT_EQ(members.size(), 8u);
  const ArcData a = members[0]->Arcs().at(0);
  const ArcData c = members[1]->Arcs().at(0);
  // Chord between the stiles' inner faces (50 to 3450), dipping to H + h in the middle.
  const double chord = 3500 - 20 - 80;
  const double r = -300.0 / 2 + chord * chord / (8 * -300.0);
  for (const ArcData& arc : {a, c}) {
    EXPECT_NEAR(arc.r, r, 1e-9) << "the sag keeps its negative radius";
    EXPECT_NEAR(arc.cx, 1750, 1e-9);
    EXPECT_NEAR(arc.cy - std::fabs(arc.r), 1700, 1e-9);
  }
  // The left rail runs from the left inner stile's face to the outer stile's face, where the sag meets H.
  const PointXY start = ArcPoint(a, a.start);
  const PointXY end = ArcPoint(a, a.end);
  EXPECT_NEAR(end.x, 50, 1e-9);
  EXPECT_NEAR(end.y, 2000, 1e-9);
  EXPECT_NEAR(start.x, 1745 - 40, 1e-9);
  EXPECT_LT(start.y, 2000);
  // The outer stiles run up to H; the inner stiles end flat at the top of the band.
  EXPECT_NEAR(members[3]->MaxY(), 2000, 1e-9);
  EXPECT_NEAR(members[4]->MaxY(), start.y, 1e-9);
  const std::vector<LineData> innerStile = members[4]->Lines();
  EXPECT_NEAR(innerStile[1].y1, innerStile[0].y2, 1e-9);
}

TEST_F(DoubleGates, SweptArchIsDrawnInLinesAndArcsAndWrittenKeyByKey) {
  // A null key deletes the whole section, so the keys read below are only those this run writes.
  WritePrivateProfileStringA("DoppelTor_Typ3", nullptr, nullptr, kSettings);
  Script(GateActions(4008, R"({"set": 4021, "text": "40"}, {"set": 4023, "text": "40"},
                              {"set": 4053, "text": "300"}, {"click": 4054})").c_str());
  Run("202");
  ExpectNoErrors();
  // The swept gate writes no parameter block. Its values go only to the settings file.
  EXPECT_TRUE(host().drawing().ParameterBlocks().empty());
  const std::vector<std::string> keys = qv::ProfileKeys(kSettings, "DoppelTor_Typ3");
  // 33 keys: the fill and hiding options are not written for this gate.
  ASSERT_EQ(keys.size(), 33u);
  EXPECT_EQ(keys.front(), "Stichh\xF6he");
  EXPECT_EQ(std::count(keys.begin(), keys.end(), "FarbigFuellen"), 0);
  EXPECT_EQ(std::count(keys.begin(), keys.end(), "Verdecken"), 0);
  // Checks the raw file so the section header is followed directly by its first key, each line
  // ending in CRLF.
  EXPECT_NE(ReadWorkFile("Strevo.ini").find("[DoppelTor_Typ3]\r\nStichh\xF6he=300.000000\r\n"), std::string::npos);
  EXPECT_EQ(Setting("DoppelTor_Typ3", "Stabzahl_Vorschlag_Links"), "12");

  const Gate gate = ReadGate(host().drawing());
  const auto members = gate.Named("Profil");
  const auto bars = gate.Named("Stab");
  ASSERT_EQ(members.size(), 8u);
  ASSERT_EQ(bars.size(), 24u);
  // Drawing order differs from the straight gate, where the right leaf's bars come first.
  EXPECT_EQ(gate.parts.front().name, "Profil") << "top rails and members come first";
  EXPECT_EQ(members[0]->Arcs().size(), 2u);
  for (const Part* member : members) {
    for (const qv::Element* e : member->elements) EXPECT_TRUE(e->type == kTypeLine || e->type == kTypeArc);
  }
  const Circle outer = OuterArch(3500, 10, 2000, 300);
  auto innerY = [&](double x) { return outer.cy + std::sqrt((outer.r - 40) * (outer.r - 40) - (x - 1750) * (x - 1750)); };
  for (const Part* bar : bars) {
    // Each bar holds three elements. The first is its axis, vertical from the bottom rail at 40 up
    // to the inner arch, which gives 1940.0 and no mitre entry.
    ASSERT_EQ(bar->elements.size(), 3u);
    const LineData& axis = bar->elements[0]->As<LineData>();
    EXPECT_EQ(bar->elements[0]->attributes.colour, 4) << "the centre-line set";
    EXPECT_DOUBLE_EQ(axis.x1, axis.x2);
    EXPECT_NEAR(axis.y1, 40, 1e-9);
    EXPECT_NEAR(axis.y2, innerY(axis.x1), 1e-9);
    EXPECT_EQ(bar->info.at("Laenge"), "1940.0");
    EXPECT_EQ(bar->info.count("GehrWinkel1"), 0u);
  }
}

TEST_F(DoubleGates, RiseOfZeroTooManyBarsAndValuesTheSlotsCutAreRefused) {
  // Snapshot taken once. Each refused case must leave the settings file byte for byte as it was.
  const std::string before = ReadWorkFile("Strevo.ini");
  struct Case {
    const char* number;
    int templateId;
    const char* actions;
    const char* message;
  } cases[] = {
      {"201", 4007, R"({"set": 4053, "text": "0"})", "Eine Stichh\xF6he von 0 ergibt keinen Bogen."},
      {"202", 4008, R"({"set": 4053, "text": "0"})", "Eine Stichh\xF6he von 0 ergibt keinen Bogen."},
      {"200", 4006, R"({"set": 4034, "text": "10001"})", "Zu viele St\xE4" "be: h\xF6" "chstens 10000 je Fl\xFC" "gel."},
      // The parameter list's slot holds 59 characters of a value's "%f" text; 1e64 has 72.
      {"201", 4007, R"({"set": 4040, "text": "1e64"})",
       "Der Wert von \"UeberStandOben\" ist zu lang: 72 Zeichen, erlaubt sind 59."},
  };
  for (const Case& c : cases) {
    qv::ClearMessageBoxes();
    // One dialog step and one step that answers the message box. ExpectNoErrors then proves the
    // message came and was answered.
    Script(("{\"steps\": [{\"dialog\": " + std::to_string(c.templateId) + ", \"actions\": [" + c.actions +
            R"(, {"ok": true}]}, {"message": "ok"}]})")
               .c_str());
    Run(c.number);
    ExpectNoErrors();
    ASSERT_EQ(qv::MessageBoxes().size(), 1u) << c.number;
    EXPECT_EQ(qv::MessageBoxes()[0].text, c.message);
    // Neither drawing nor file is touched: refusal happens before either.
    EXPECT_EQ(host().drawing().Size(), 0u) << c.number;
    EXPECT_EQ(ReadWorkFile("Strevo.ini"), before) << c.number;
  }
}

// Faces of 0 meet at no angle: every mitre entry of every gate is a number, the straight gate's members all 0.
TEST_F(DoubleGates, FacesOfZeroGiveMitresOfZero) {
  const std::string zeroFaces =
      R"({"set": 4017, "text": "0"}, {"set": 4019, "text": "0"}, {"set": 4021, "text": "0"}, {"set": 4023, "text": "0"})";
  // Members and bars of the straight and the segmental gate carry two mitres each; the swept gate writes none.
  const std::tuple<const char*, int, int> gates[] = {{"200", 4006, 64}, {"201", 4007, 64}, {"202", 4008, 0}};
  for (const auto& [number, templateId, mitreEntries] : gates) {
    SCOPED_TRACE(number);
    // A new drawing before each gate keeps ReadGate's counts to the gate just drawn.
    host().Execute("PrtNew");
    qv::ClearMessageBoxes();
    Script(GateActions(templateId, zeroFaces).c_str());
    Run(number);
    ExpectNoErrors();
    const Gate gate = ReadGate(host().drawing());
    const auto members = gate.Named("Profil");
    ASSERT_EQ(members.size(), 8u);
    int mitres = 0;
    for (const Part& part : gate.parts) {
      for (const char* key : {"GehrWinkel1", "GehrWinkel2"}) {
        const auto entry = part.info.find(key);
        if (entry == part.info.end()) continue;
        ++mitres;
        // No mitre value may print as nan when both faces are 0.
        EXPECT_EQ(entry->second.find("nan"), std::string::npos) << part.name << " " << key;
        // Only the straight gate's members are checked for "0.00". Bars and the arched gates'
        // members need only be numbers.
        if (std::string(number) == "200" && part.name == "Profil") {
          EXPECT_EQ(entry->second, "0.00") << key;
        }
      }
    }
    EXPECT_EQ(mitres, mitreEntries);
  }
}

// The gate's texts go into its parameter list, whose slots hold 59 characters: a material or profile text of 60 (any
// of the four rows' profiles, the bar profile, the profiles' or the bars' material) is refused on OK with the
// framework's focus on the field, nothing drawn or stored; of 59 it is stored whole.
TEST_F(DoubleGates, ATextItsParameterSlotWouldCutIsRefused) {
  struct Case {
    int field;
    const char* label;
    const char* key;
  } cases[] = {{4007, "Profil aussen", "Profil_Links"}, {4008, "Profil innen", "Profil_Rechts"},
               {4009, "Profil unten", "Profil_Unten"},  {4010, "Profil oben", "Profil_Oben"},
               {4028, "Werkstoff", "Profil_Werkstoff"}, {4029, "Werkstoff", "Stab_Werkstoff"},
               {4030, "Stabprofil", "Stab_Profil"}};
  for (const Case& c : cases) {
    // 59 is the longest text the slot keeps; 60 is one too many.
    for (const std::size_t length : {59u, 60u}) {
      SCOPED_TRACE(std::string(c.key) + " " + std::to_string(length));
      // Clearing the recorded calls makes Called(47) reflect this run only. Call 47 is the one
      // these checks treat as drawing.
      host().ClearCalls();
      qv::ClearMessageBoxes();
      const std::string before = ReadWorkFile("Strevo.ini");
      const std::string text(length, 'W');
      const std::string set = R"({"set": )" + std::to_string(c.field) + R"(, "text": ")" + text + R"("})";
      const bool refused = length > 59;
      // After a refusal the dialog stays open, so the script answers the message and then cancels
      // in the same dialog step. There is no point pick. Each c_str() temporary lives until Script
      // returns.
      Script(refused ? (R"({"steps": [{"dialog": 4006, "actions": [)" + set +
                        R"(, {"ok": true}, {"message": "ok"}, {"cancel": true}]}]})")
                           .c_str()
                     : GateActions(4006, set).c_str());
      Run("200");
      ExpectNoErrors();
      if (!refused) {
        EXPECT_TRUE(qv::MessageBoxes().empty());
        // Accepted text is stored whole in the DoppelTor_Typ1 section under the field's key.
        EXPECT_EQ(Setting("DoppelTor_Typ1", c.key), text);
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

TEST_F(DoubleGates, CancelWritesAndDrawsNothing) {
  const std::string before = ReadWorkFile("Strevo.ini");
  for (const char* number : {"200", "201", "202"}) {
    // The step's dialog never matches, so the command sees a cancel. ExpectNoErrors is not used
    // because the unmatched step stays in the script.
    Script(R"({"steps": [{"dialog": "x", "actions": []}]})");  // the dialog is not "x": the user cancels it
    Run(number);
    EXPECT_EQ(host().drawing().Size(), 0u) << number;
    EXPECT_TRUE(host().drawing().ParameterBlocks().empty()) << number;
    EXPECT_EQ(ReadWorkFile("Strevo.ini"), before) << number;
  }
  EXPECT_TRUE(host().Errors().empty());
  // One unmatched step is left: each of the three runs left it untouched.
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 1u);
}

// The straight gate's dialog keeps 1499 profiles of the table, the arched gates' 2499. A table of more (another
// program's) is read to that limit, as before, and said once when the command ends, cancelled or not.
TEST_F(DoubleGates, AProfileTableOfMoreRecordsThanTheSlotsIsSaidOnce) {
  struct Case {
    const char* number;
    int templateId;
    int records;
    bool said;
  } cases[] = {{"200", 4006, 1499, false}, {"200", 4006, 1500, true}, {"201", 4007, 1500, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.number) + " " + std::to_string(c.records));
    qv::ClearMessageBoxes();
    // Each record is a minimal profile row. Anz gives the record count the table declares.
    std::string table = "[Profile]\r\nAnz=" + std::to_string(c.records) + "\r\n";
    for (int k = 1; k <= c.records; ++k) {
      table += std::to_string(k) + "=P " + std::to_string(k) + ";P;20;20;2;1;X;0;0;0;N;H\r\n";
    }
    WriteWorkFile("Stahlprofile1.dat", table);
    // The dialog is always cancelled. A message step is added only when the notice is expected, so
    // ExpectNoErrors fails on an unexpected or missing notice.
    Script(("{\"steps\": [{\"dialog\": " + std::to_string(c.templateId) + ", \"actions\": [{\"cancel\": true}]}" +
            (c.said ? ", {\"message\": \"ok\"}]}" : "]}"))
               .c_str());
    Run(c.number);
    ExpectNoErrors();
    if (!c.said) {
      // front() is evaluated only on failure, when the list is not empty.
      EXPECT_TRUE(qv::MessageBoxes().empty()) << qv::MessageBoxes().front().text;
      continue;
    }
    ASSERT_EQ(qv::MessageBoxes().size(), 1u);
    EXPECT_EQ(qv::MessageBoxes()[0].text, "Die Datei \".\\Stahlprofile1.dat\" wurde nur gekürzt gelesen:\n"
                                          "Die Zahl der Datensätze ist zu groß: 1500, erlaubt sind 1499.");
  }
}

TEST_F(DoubleGates, EachGateRunsUnderTheDefaultUser) {
  for (const char* number : {"200", "201", "202"}) {
    // With the script reset, every answer comes from the default user, with no values typed.
    qv::UserScript::Instance().Reset();
    qv::ClearMessageBoxes();
    host().Execute("PrtNew");
    Run(number);
    EXPECT_TRUE(host().Errors().empty()) << number;
    EXPECT_TRUE(qv::MessageBoxes().empty()) << number << ": " << qv::MessageBoxes().front().text;
    const Gate gate = ReadGate(host().drawing());
    EXPECT_EQ(gate.name, "Doppel-Tor") << number;
    EXPECT_EQ(gate.Named("Profil").size(), 8u) << number;
    EXPECT_EQ(gate.Named("Stab").size(), 24u) << number;
    // A non-empty IDNR shows the default bar profile was found in the profile table.
    EXPECT_FALSE(gate.Named("Stab").front()->info.at("IDNR").empty()) << number << ": the bar profile is found";
  }
}

}  // namespace
}  // namespace double_gates_test
