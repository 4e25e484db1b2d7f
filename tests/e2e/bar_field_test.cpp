// Command 300 of Strevo.dll (the free bar field) through the stand-in host with a scripted user: the proposal the
// dialog shows, the "Stab" groups with their lines and parts information, and what is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/user_script.h"
#include "testhost/test_host.h"
#include "tests/support/e2e_host.h"
#include "tests/support/temp_folder.h"

namespace bar_field_test {
namespace {

// A closed rectangle 1000 wide and 800 high, using the second and third values of each point as x
// and y. The last point repeats the first.
constexpr const char* kRectangle = R"({"contour": [[0, 0, 0], [0, 1000, 0], [0, 1000, 800], [0, 0, 800], [0, 0, 0]]})";
// The bars across this contour are expected to end on the circle of radius 500 about (500, 0), as
// the `circle` lambda below computes.
constexpr const char* kHalfDisc = R"({"contour": [[0, 0, 0], [0, 1000, 0], [-500, 0, 0]]})";

// One "Stab" group: its lines (x of the start, lower and upper y) by attribute colour, and its information.
struct Bar {
  struct Line {
    double x, yLow, yHigh;
    int colour;
  };
  std::vector<Line> lines;
  std::map<std::string, std::string> info;
};

// Message boxes are cleared in the constructor so each test sees only the boxes its own run
// raised.
class BarField : public qv::test::E2eHostTest {
 protected:
  BarField() { qv::ClearMessageBoxes(); }

  // Wraps the steps into a user script, runs command 300, and requires no host error and every
  // scripted step taken. The streamed `front()` is evaluated only when the expectation fails, that
  // is, when errors exist.
  void Run(const std::string& steps) {
    Script(("{\"steps\": [" + steps + "]}").c_str());
    host().Execute("CallDll C:\\QUORVIS\\Strevo.dll 300");
    EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u) << "a step was not taken";
  }

  // Walks the drawing in order. A "Stab" group header starts a bar and maps its handle to the
  // bar's index. A line then joins the bar whose header handle is its parent, so a line before its
  // header or outside any such group fails.
  std::vector<Bar> Bars() {
    std::vector<Bar> bars;
    std::map<int32_t, std::size_t> byHeader;
    int polylines = 0;
    host().drawing().ForEach([&](const qv::Element& e) {
      if (e.type == kTypePolyline) ++polylines;
      if (e.type == kTypeGroupHeader && e.text == "Stab") {
        byHeader[e.handle] = bars.size();
        Bar bar;
        for (const std::string& entry : e.info) {
          // Each information entry is split at its first colon into name and value.
          const std::size_t colon = entry.find(':');
          bar.info[entry.substr(0, colon)] = entry.substr(colon + 1);
        }
        bars.push_back(bar);
      }
      if (e.type == kTypeLine) {
        const auto& l = e.As<LineData>();
        auto found = byHeader.find(e.parent);
        EXPECT_NE(found, byHeader.end()) << "a line outside the bar groups";
        if (found == byHeader.end()) return;
        // The lower and upper y are taken as min and max, so a line's drawing direction does not
        // matter.
        bars[found->second].lines.push_back({l.x1, std::min(l.y1, l.y2), std::max(l.y1, l.y2), e.attributes.colour});
      }
    });
    EXPECT_EQ(polylines, 0) << "the temporary outline is gone";
    return bars;
  }
};

// Worked numbers: 7 bars of 12 and 8 gaps of 114.5 fill 7 × 12 + 8 × 114.5 = 84 + 916 = 1000.
TEST_F(BarField, RectangleGetsSevenBarsAsTheDialogProposes) {
  Run(std::string(kRectangle) + R"(, {"dialog": 4013, "actions": [
      {"expect": 4000, "text": "1000"}, {"expect": 4001, "text": "800"},
      {"expect": 4011, "text": "7"}, {"expect": 4012, "text": "7"}, {"expect": 4013, "text": "114.500000"},
      {"expect": 4014, "text": "12"}, {"expect": 4030, "text": "VK 12"}, {"ok": true}]})");
  const std::vector<Bar> bars = Bars();
  ASSERT_EQ(bars.size(), 7u);
  const double g = 114.5, t = 12;
  for (int k = 0; k < 7; ++k) {
    const Bar& bar = bars[k];
    ASSERT_EQ(bar.lines.size(), 3u) << k;
    // Centre line (colour of "VODADOZ-MITTE"), then the two edges.
    EXPECT_DOUBLE_EQ(bar.lines[0].x, g + t / 2 + k * (g + t)) << k;
    EXPECT_EQ(bar.lines[0].colour, 4);
    // Bar k's left edge is at g + k(g + t). For k = 0 that is 114.5, with the right edge at 126.5
    // and the centre at 120.5. For k = 6 the right edge is 885.5, and one more gap reaches 1000.
    EXPECT_DOUBLE_EQ(bar.lines[1].x, g + k * (g + t)) << k;
    EXPECT_DOUBLE_EQ(bar.lines[2].x, g + t + k * (g + t)) << k;
    EXPECT_EQ(bar.lines[1].colour, 1);
    for (const Bar::Line& line : bar.lines) {
      EXPECT_DOUBLE_EQ(line.yLow, 0);
      EXPECT_DOUBLE_EQ(line.yHigh, 800);
    }
    EXPECT_EQ(bar.info.at("Laenge"), "820.0");
    EXPECT_EQ(bar.info.at("GehrWinkel1"), "90.0");
    EXPECT_EQ(bar.info.at("GehrWinkel2"), "90.0");
    EXPECT_EQ(bar.info.at("Bezeichnung"), "VK 12");
    EXPECT_EQ(bar.info.at("Werkstoff"), "1.4301");
    EXPECT_EQ(bar.info.at("Artikelnr"), "VK-012");
    EXPECT_EQ(bar.info.at("IDNR"), "VK-012");
    EXPECT_EQ(bar.info.at("Norm"), "EN 10059");
    EXPECT_EQ(bar.info.at("Gewicht"), "0.93");  // 820 mm of 1.13 kg/m
    EXPECT_EQ(bar.info.at("Schnittschema"), "83");
  }
  // Accepting the dialog issues RegenAll and stores the chosen count and the gap under
  // "PolygonFeld".
  const auto& commands = host().Commands();
  EXPECT_NE(std::find(commands.begin(), commands.end(), "RegenAll"), commands.end());
  EXPECT_EQ(qv::ReadProfileString("C:\\QUORVIS\\Strevo.ini", "PolygonFeld", "Stabzahl_Gewaehlt", ""), "7");
  EXPECT_EQ(qv::ReadProfileString("C:\\QUORVIS\\Strevo.ini", "PolygonFeld", "StabAbstand", ""), "114.500000");
}

TEST_F(BarField, HalfDiscBarsEndOnTheCircleAndAreMitredWithoutOverhangs) {
  Run(std::string(kHalfDisc) + R"(, {"dialog": 4013, "actions": [
      {"expect": 4001, "text": "500"}, {"set": 4040, "text": "0"}, {"set": 4041, "text": "0"}, {"ok": true}]})");
  const std::vector<Bar> bars = Bars();
  ASSERT_EQ(bars.size(), 7u);
  const double t = 12;
  // The height of the circle above y = 0 at x. For example, x = 500 gives 500, and x = 200 gives
  // 400.
  auto circle = [](double x) { return std::sqrt(500.0 * 500.0 - (x - 500) * (x - 500)); };
  for (const Bar& bar : bars) {
    ASSERT_EQ(bar.lines.size(), 3u);
    const Bar::Line& first = bar.lines[1];
    const Bar::Line& second = bar.lines[2];
    EXPECT_NEAR(first.yHigh, circle(first.x), 1e-9);
    EXPECT_NEAR(second.yHigh, circle(second.x), 1e-9);
    EXPECT_NEAR(first.yLow, 0, 1e-9);
    char length[32], mitre[32];
    // The length is the higher edge's top, and the mitre angle is atan of the edges' height
    // difference over the thickness, in degrees, printed with one decimal as the entries are.
    std::snprintf(length, sizeof length, "%.1f", std::max(first.yHigh, second.yHigh));
    std::snprintf(mitre, sizeof mitre, "%.1f", std::atan((second.yHigh - first.yHigh) / t) * 180 / 3.141592653589793);
    EXPECT_EQ(bar.info.at("Laenge"), length);
    EXPECT_EQ(bar.info.at("GehrWinkel1"), mitre);
    EXPECT_EQ(bar.info.at("GehrWinkel2"), "0.0");
  }
  // Left of the middle the second edge reaches higher, right of it lower.
  EXPECT_GT(std::stod(bars.front().info.at("GehrWinkel1")), 0);
  EXPECT_LT(std::stod(bars.back().info.at("GehrWinkel1")), 0);
}

// Common sizes whose last probe position, reached by adding the pitch up, would fall just inside the right edge:
// the field has as many bars as chosen, each of three lines, and no line outside them.
TEST_F(BarField, CommonSizesGetTheChosenCountAndNoStrayLine) {
  struct Case {
    int width;
    const char* thickness;
  } cases[] = {{900, "12"}, {800, "16"}, {1000, "12"}, {1200, "20"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    // The drawing is cleared for each case because all cases share one fixture and one host.
    host().drawing().Clear();
    const std::string w = std::to_string(c.width);
    Run(R"({"contour": [[0, 0, 0], [0, )" + w + R"(, 0], [0, )" + w + R"(, 800], [0, 0, 800], [0, 0, 0]]})" +
        R"(, {"dialog": 4013, "actions": [{"set": 4014, "text": ")" + c.thickness + R"("}, {"ok": true}]})");
    const std::vector<Bar> bars = Bars();
    // The bar count must equal the count the command stored in the profile. Every line, edges
    // included, must lie left of the contour's right side.
    const std::string chosen = qv::ReadProfileString("C:\\QUORVIS\\Strevo.ini", "PolygonFeld", "Stabzahl_Gewaehlt", "");
    ASSERT_EQ(std::to_string(bars.size()), chosen);
    for (const Bar& bar : bars) {
      ASSERT_EQ(bar.lines.size(), 3u);
      for (const Bar::Line& line : bar.lines) EXPECT_LT(line.x, c.width);
    }
  }
}

TEST_F(BarField, WithoutEdgesTheCentreLineGivesTheLength) {
  // With 4015 unchecked each bar has only its centre line, and the length and mitre angles stay
  // those of the edged case.
  Run(std::string(kRectangle) + R"(, {"dialog": 4013, "actions": [{"check": 4015, "value": false}, {"ok": true}]})");
  const std::vector<Bar> bars = Bars();
  ASSERT_EQ(bars.size(), 7u);
  for (const Bar& bar : bars) {
    ASSERT_EQ(bar.lines.size(), 1u);
    EXPECT_EQ(bar.lines[0].colour, 4);
    EXPECT_EQ(bar.info.at("Laenge"), "820.0");
    EXPECT_EQ(bar.info.at("GehrWinkel1"), "90.0");
    EXPECT_EQ(bar.info.at("GehrWinkel2"), "90.0");
  }
}

// Each bar names the material and profile in its entries "Werkstoff" and "Bezeichnung", which hold 255 characters
// with their names: a longer text is refused on OK with the framework's focus on the field, nothing drawn or stored;
// at the limit every bar carries it whole.
TEST_F(BarField, ATextItsEntryCouldNotHoldIsRefused) {
  struct Case {
    int field;
    const char* label;
    const char* entry;
    std::size_t room;
  } cases[] = {{4029, "Werkstoff", "Werkstoff", 245}, {4030, "Stabprofil", "Bezeichnung", 243}};
  for (const Case& c : cases) {
    for (const std::size_t length : {c.room, c.room + 1}) {
      SCOPED_TRACE(std::string(c.entry) + " " + std::to_string(length));
      // Each try starts from an empty loaded drawing, cleared host calls and message boxes, and a
      // snapshot of the profile to compare against.
      WriteWorkFile("empty.qvd", "quorvis-drawing 1\nelements\n");
      ASSERT_TRUE(host().Load("C:\\QUORVIS\\empty.qvd"));
      host().ClearCalls();
      qv::ClearMessageBoxes();
      const std::string before = ReadWorkFile("Strevo.ini");
      const std::string text(length, 'W');
      const bool refused = length > c.room;
      // A refusal keeps the dialog open, so the script acknowledges the message and then cancels.
      const std::string after = refused ? R"(, {"message": "ok"}, {"cancel": true}]})" : "]}";
      Run(std::string(kRectangle) + R"(, {"dialog": 4013, "actions": [{"set": )" + std::to_string(c.field) +
          R"(, "text": ")" + text + R"("}, {"ok": true})" + after);
      if (!refused) {
        EXPECT_TRUE(qv::MessageBoxes().empty());
        const std::vector<Bar> bars = Bars();
        ASSERT_FALSE(bars.empty());
        for (const Bar& bar : bars) EXPECT_EQ(bar.info.at(c.entry), text);
        continue;
      }
      ASSERT_EQ(qv::MessageBoxes().size(), 1u);
      // The message names the field's label, the typed length and the allowed room.
      EXPECT_EQ(qv::MessageBoxes()[0].text, "Das Feld \"" + std::string(c.label) + "\" ist zu lang: " +
                                                std::to_string(length) + " Zeichen, erlaubt sind " +
                                                std::to_string(c.room) + ".");
      EXPECT_TRUE(Bars().empty()) << "nothing drawn";
      EXPECT_EQ(ReadWorkFile("Strevo.ini"), before) << "nothing stored";
    }
  }
}

TEST_F(BarField, UnknownProfileGivesEmptyPartsData) {
  Run(std::string(kRectangle) + R"(, {"dialog": 4013, "actions": [
      {"set": 4030, "text": "Sonderprofil"}, {"check": 4031, "value": false}, {"ok": true}]})");
  const std::vector<Bar> bars = Bars();
  ASSERT_EQ(bars.size(), 7u);
  EXPECT_EQ(bars[0].lines.size(), 2u);
  EXPECT_EQ(bars[0].info.at("Bezeichnung"), "Sonderprofil");
  // A profile not in the table leaves its parts entries empty, and weight and price read "0.00".
  for (const char* empty : {"Norm", "IDNR", "Artikelnr", "Hersteller"}) EXPECT_EQ(bars[0].info.at(empty), "") << empty;
  EXPECT_EQ(bars[0].info.at("Gewicht"), "0.00");
  EXPECT_EQ(bars[0].info.at("Preis"), "0.00");
}

TEST_F(BarField, TextsOutsideAsciiReachTheBarsInformationInTheDrawingsCodePage) {
  // The material and the profile are typed in ANSI and the standard comes from the ANSI profile table; the bars'
  // information in the drawing is OEM ("€" as the conversion gives it), and the text form shows it in UTF-8.
  const std::string ansi = "\xE4\xF6\xFC\xDF\xC4\xD6\xDC\x80";
  const std::string typed = "\\u00e4\\u00f6\\u00fc\\u00df\\u00c4\\u00d6\\u00dc\\u20ac";
  struct Case {
    const char* entry;
    std::string actions;  // the dialog's actions before OK
    std::string value;    // the entry's value in ANSI
  } cases[] = {{"Werkstoff", R"({"set": 4029, "text": ")" + typed + R"("})", ansi},
               {"Bezeichnung", R"({"set": 4030, "text": "VK )" + typed + R"("})", "VK " + ansi},
               {"Norm", R"({"set": 4030, "text": "VK 12"})", "EN 10059 " + ansi}};
  const std::string row = "53=VK 12;VK;12;12;12;1.13;VK-012;0;0;0;EN 10059;";
  std::string table = ReadWorkFile("Stahlprofile1.dat");
  // The row must exist before it is replaced, since `find` would otherwise give npos to `replace`.
  ASSERT_NE(table.find(row), std::string::npos);
  // The profile table's standard for "VK 12" is made to end in the ANSI text, which the "Norm"
  // case then expects.
  table.replace(table.find(row), row.size(), "53=VK 12;VK;12;12;12;1.13;VK-012;0;0;0;EN 10059 " + ansi + ";");
  WriteWorkFile("Stahlprofile1.dat", table);
  for (const Case& c : cases) {
    host().drawing().Clear();
    Run(std::string(kRectangle) + R"(, {"dialog": 4013, "actions": [)" + c.actions + R"(, {"ok": true}]})");
    const std::string dump = host().Dump(false);
    // The expected entry is the ANSI value converted to OEM and then to UTF-8, as the text dump
    // shows it.
    EXPECT_NE(dump.find("\"" + std::string(c.entry) + ":" + qv::OemToUtf8(qv::AnsiToOem(c.value)) + "\""),
              std::string::npos)
        << c.entry << "\n" << dump;
  }
}

TEST_F(BarField, CancelLeavesTheDrawingAndSettingsAsTheyWere) {
  const std::string before = ReadWorkFile("Strevo.ini");
  // Cancelling adds no element and leaves the profile byte for byte as before.
  Run(std::string(kRectangle) + R"(, {"dialog": 4013, "actions": [{"cancel": true}]})");
  EXPECT_EQ(host().drawing().Size(), 0u);
  EXPECT_EQ(ReadWorkFile("Strevo.ini"), before);
}

TEST_F(BarField, NoContourNoChange) {
  // With no steps there is no contour, and host call 12 is never made.
  Run("");
  EXPECT_EQ(host().drawing().Size(), 0u);
  EXPECT_FALSE(host().Called(12));
}

TEST_F(BarField, PitchNotAboveZeroIsRefused) {
  // 1000 mm with a thickness of -1000: gap and thickness add up to nothing.
  Run(std::string(kRectangle) + R"(, {"dialog": 4013, "actions": [{"set": 4014, "text": "-1000"}, {"ok": true}]},
      {"message": "ok"})");
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_NE(qv::MessageBoxes()[0].text.find("größer als 0"), std::string::npos);
  EXPECT_EQ(host().drawing().Size(), 0u);
}

TEST_F(BarField, TooManyBarsAreRefused) {
  // 2000 bars of 0.1 across 1000 mm: more positions than a sweep holds.
  Run(std::string(kRectangle) + R"(, {"dialog": 4013, "actions": [
      {"set": 4014, "text": "0.1"}, {"set": 4012, "text": "2000"}, {"ok": true}]}, {"message": "ok"})");
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(host().drawing().Size(), 0u);
  // Host call 29 with "handle=0" must not be made when the count is refused.
  EXPECT_FALSE(host().Called(29, "handle=0"));
}

TEST_F(BarField, ContourOfMoreThan200SegmentsIsRefused) {
  // An outline of 10 mm segments, open on its left side: 202 segments.
  std::string contour = R"({"contour": [)";
  // 102 points run along y = 0 from x = 0 to 1010 and 100 points back along y = 100 from 1010 to
  // 20, and the closing (0, 100) makes 203 points, or 202 segments.
  for (int i = 0; i <= 101; ++i) contour += "[0, " + std::to_string(i * 10) + ", 0], ";
  for (int i = 101; i >= 2; --i) contour += "[0, " + std::to_string(i * 10) + ", 100], ";
  contour += "[0, 0, 100]]}";
  Run(contour + R"(, {"dialog": 4013, "actions": [{"ok": true}]}, {"message": "ok"})");
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Die Kontur hat mehr als 200 Segmente.");
  EXPECT_EQ(host().drawing().Size(), 0u);
}

TEST(BarFieldProgram, QvhostDrawsTheRectangleFromAUserScript) {
  qv::test::TempFolder folder;
  const std::filesystem::path root = folder.path();
  qv::test::WriteBytes(root / "user.json", std::string(R"({"steps": [)") + kRectangle +
                                               R"(, {"dialog": 4013, "actions": [{"ok": true}]}]})");
  // Runs the qvhost program through the shell with quoted paths for the work folder, the user
  // script, the dump and the log, and discards its output. Exit status 0 is required.
  const std::string command = std::string("'") + QV_QVHOST_PATH + "' --workdir '" + (root / "work").string() +
                              "' --user '" + (root / "user.json").string() + "' --dump '" +
                              (root / "drawing.txt").string() + "' --log '" + (root / "log.txt").string() +
                              R"(' -EXEC:"CallDll C:\QUORVIS\Strevo.dll 300" > /dev/null 2>&1)";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string drawing = qv::test::ReadBytes(root / "drawing.txt");
  std::size_t groups = 0;
  // Counts every occurrence of "Stab" in the dump as one group.
  for (std::size_t at = drawing.find("\"Stab\""); at != std::string::npos; at = drawing.find("\"Stab\"", at + 1)) {
    ++groups;
  }
  EXPECT_EQ(groups, 7u) << drawing;
  // The first bar's left edge lies at x = 114.5 from y = 0 to 800. No polyline may remain, and the
  // log must record RegenAll.
  EXPECT_NE(drawing.find("a=1,1,1,3,0,0 x1=114.5 y1=0 x2=114.5 y2=800"), std::string::npos) << drawing;
  EXPECT_EQ(drawing.find("polyline"), std::string::npos);
  EXPECT_NE(qv::test::ReadBytes(root / "log.txt").find("host command: RegenAll"), std::string::npos);
}

}  // namespace
}  // namespace bar_field_test
