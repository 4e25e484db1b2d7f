// Kelvrin.dll's edge symbol (command 101) through the stand-in host: the leader with its arrowhead, the legs and
// the four values around the corner, the options dialog and the re-edit.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "hostapi/records.h"
#include "platform/message_box.h"
#include "platform/programs/process.h"
#include "platform/profile.h"
#include "tests/support/e2e_host.h"

namespace kelvrin_edge_symbol_test {
namespace {

// The profile written by the constructor and read by the option checks.
constexpr const char* kProfile = "C:\\QUORVIS\\Kelvrin.ini";

class KelvrinEdgeSymbol : public qv::test::E2eHostTest {
 protected:
  // Every test starts with a text height of 3.5 in section Kanten; the expected leg ends and text
  // positions depend on it.
  KelvrinEdgeSymbol() { WritePrivateProfileStringA("Kanten", "Texthoehe", "3.5", kProfile); }
  int32_t Run(const std::string& command) { return host().Execute("CallDll C:\\QUORVIS\\Kelvrin.dll " + command); }

  // Collects the members of the Kantensymbol.MAC group in drawing order. A first pass takes the
  // handle of the last such group header; a second keeps the elements parented to it, except the
  // group end. With no header the list is empty. The pointers refer into the host's drawing, so
  // tests call Members again after each run.
  std::vector<const qv::Element*> Members() {
    int32_t header = 0;
    host().drawing().ForEach([&](const qv::Element& e) {
      if (e.type == kTypeGroupHeader && e.text == "Kantensymbol.MAC") header = e.handle;
    });
    std::vector<const qv::Element*> members;
    host().drawing().ForEach([&](const qv::Element& e) {
      if (header != 0 && e.parent == header && e.type != kTypeGroupEnd) members.push_back(&e);
    });
    return members;
  }
  // Counts Kantensymbol.MAC group headers, so a re-edit that replaced the symbol leaves 1.
  int Symbols() {
    int n = 0;
    host().drawing().ForEach([&](const qv::Element& e) {
      n += e.type == kTypeGroupHeader && e.text == "Kantensymbol.MAC" ? 1 : 0;
    });
    return n;
  }
  // Fills fields 1006, 1010, 1011 and 1012 with four texts and OKs. It places the leader from (0,
  // 0) to the corner, ends with a null point and cancels the repeated dialog.
  void Place(const char* corner) {
    Script((std::string(R"({"steps": [{"dialog": 141, "actions": [{"set": 1006, "text": "+0,3"},
        {"set": 1010, "text": "-0,3"}, {"set": 1011, "text": "a1o"}, {"set": 1012, "text": "a1u"}, {"ok": true}]},
        {"point": [0, 0]}, {"point": )") + corner + R"(}, {"point": null},
        {"dialog": 141, "actions": [{"cancel": true}]}]})")
               .c_str());
    EXPECT_EQ(Run("101"), 0);
    EXPECT_TRUE(host().Errors().empty());
  }
};

// Checks a text line's anchor to within 1e-9. In a void helper a failed ASSERT returns only from
// the helper, so the test goes on.
void ExpectAt(const qv::Element& e, double x, double y) {
  ASSERT_EQ(e.type, kTypeTextLine);
  EXPECT_NEAR(e.As<TextData>().x, x, 1e-9) << e.text;
  EXPECT_NEAR(e.As<TextData>().y, y, 1e-9) << e.text;
}

TEST_F(KelvrinEdgeSymbol, LeaderLegsAndTextsAroundTheCorner) {
  Place("[10, 10]");
  const auto m = Members();
  // Seven members: the leader polyline, the two legs and the four texts.
  ASSERT_EQ(m.size(), 7u) << host().Dump(false);
  ASSERT_EQ(m[0]->type, kTypePolyline);
  ASSERT_EQ(m[0]->vertices.size(), 2u);
  EXPECT_EQ(m[0]->vertices[0].x, 0);
  EXPECT_EQ(m[0]->vertices[1].x, 10);
  EXPECT_EQ(m[0]->vertices[1].y, 10);
  const PolylineData& header = m[0]->As<PolylineData>();
  EXPECT_NEAR(header.property32, 2.8, 1e-12);
  EXPECT_NEAR(header.property40, 1.5005, 1e-4);
  EXPECT_EQ(header.property66, 2);
  EXPECT_EQ(header.property67, 1);
  const LineData& vertical = m[1]->As<LineData>();
  // With the corner at (10, 10) and height 3.5, the vertical leg ends at y 10 + 3.5 = 13.5 and the
  // horizontal one at x 13.5.
  EXPECT_DOUBLE_EQ(vertical.y2, 13.5);
  EXPECT_DOUBLE_EQ(vertical.x2, 10);
  const LineData& horizontal = m[2]->As<LineData>();
  EXPECT_DOUBLE_EQ(horizontal.x2, 13.5);
  EXPECT_DOUBLE_EQ(horizontal.y2, 10);
  ExpectAt(*m[3], 8.95, 13.5);
  ExpectAt(*m[4], 15.6, 6.5);
  ExpectAt(*m[5], 11.05, 15.6);
  ExpectAt(*m[6], 11.05, 10.35);
  EXPECT_EQ(m[3]->text, "+0,3");
  ASSERT_TRUE(m[0]->parent != 0);
}

TEST_F(KelvrinEdgeSymbol, CornerToTheLowerLeftMirrorsTheTexts) {
  Place("[-10, -10]");
  const auto m = Members();
  ASSERT_EQ(m.size(), 7u);
  EXPECT_DOUBLE_EQ(m[1]->As<LineData>().y2, -13.5);
  EXPECT_DOUBLE_EQ(m[2]->As<LineData>().x2, -13.5);
  // Mirrored to the lower left, each text's right edge stays less than 1.1 right of the corner's x
  // of -10, and each anchor at or below the corner's y.
  for (int i = 3; i < 7; ++i) {
    const TextData& t = m[static_cast<std::size_t>(i)]->As<TextData>();
    EXPECT_LT(t.x + t.width, -10 + 1.1) << m[static_cast<std::size_t>(i)]->text;
    EXPECT_LT(t.y, -10 + 1e-9) << m[static_cast<std::size_t>(i)]->text;
  }
}

TEST_F(KelvrinEdgeSymbol, OptionsWriteTheirKeysAndReEditReplacesTheSymbol) {
  // Button 1013 opens options dialog 144, where the height is set to 5 and 1020 and 1021 are
  // clicked before OK. The symbol dialog is then cancelled, so nothing is placed.
  Script(R"({"steps": [{"dialog": 141, "actions": [{"click": 1013}, {"dialog": 144, "actions": [
      {"set": 1001, "text": "5"}, {"click": 1020}, {"click": 1021}, {"ok": true}]}, {"cancel": true}]}]})");
  Run("101");
  EXPECT_EQ(qv::ReadProfileString(kProfile, "Kanten", "Pfeil", ""), "0");
  EXPECT_EQ(qv::ReadProfileString(kProfile, "Kanten", "Texthoehe", ""), "5.000000");
  EXPECT_EQ(qv::ReadProfileString(kProfile, "Kanten", "TextVerdeckung", ""), "1");
  EXPECT_EQ(qv::ReadProfileString(kProfile, "Kanten", "Text-Color", ""), "1");
  EXPECT_TRUE(host().Called(6, "Exec  pw,notepad \".\\kelvrin\\Kanten.txt\""));

  // The options wrote 5.000000, so the height is reset to 3.5 before placing again.
  WritePrivateProfileStringA("Kanten", "Texthoehe", "3.5", kProfile);
  Place("[10, 10]");
  // After the options, the same placement gives property67 0 instead of the 1 that
  // LeaderLegsAndTextsAroundTheCorner expects.
  EXPECT_EQ(Members().at(0)->As<PolylineData>().property67, 0);
  const int32_t pick = Members().at(0)->handle;
  // Command 106 picks the symbol by its handle and reopens dialog 141 with the stored text a1o.
  // The points (50, 50) and (60, 60) replace the symbol, so one symbol remains, its leader
  // starting at x 50.
  Script((R"({"steps": [{"pick": {"handle": )" + std::to_string(pick) + R"(}},
      {"dialog": 141, "actions": [{"expect": 1011, "text": "a1o"}, {"ok": true}]},
      {"point": [50, 50]}, {"point": [60, 60]}]})").c_str());
  EXPECT_EQ(Run("106"), 0);
  EXPECT_TRUE(host().Errors().empty());
  EXPECT_EQ(Symbols(), 1);
  EXPECT_EQ(Members().at(0)->vertices.at(0).x, 50);
}

// The edges' list file in a folder of the user's, its name with a blank, parentheses and an umlaut: the text editor
// gets it as one argument (its stand-in records one line without a separator). Without the editor the user
// learns once that it cannot be started.
TEST_F(KelvrinEdgeSymbol, TheListFileIsOneArgumentOfTheTextEditor) {
  const std::string list = "C:\\QUORVIS\\Eigene Dateien (alt)\\Kanten (M\xFCller).txt";
  // Section Standards, key Kanten names the list file the editor is given.
  WritePrivateProfileStringA("Standards", "Kanten", list.c_str(), kProfile);
  const char* options = R"({"steps": [{"dialog": 141, "actions": [{"click": 1013}, {"dialog": 144, "actions": [
      {"click": 1021}, {"cancel": true}]}, {"cancel": true}]}]})";
  qv::ClearMessageBoxes();
  Script(options);
  Run("101");
  // Waits for started programs before the editor's record file is read.
  qv::WaitForPrograms();
  EXPECT_EQ(ReadWorkFile("notepad.txt"), list + "\r\n");
  EXPECT_TRUE(qv::MessageBoxes().empty());

  // Removing the editor program from the work folder makes the second launch fail.
  std::filesystem::remove(work() / "notepad");
  Script(options);
  Run("101");
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Das Programm \"notepad\" kann nicht gestartet werden.");
  // Even when the launch fails, the host call carries the whole path in double quotes.
  EXPECT_TRUE(host().Called(6, "Exec  pw,notepad \"" + list + "\""));
}

}  // namespace
}  // namespace kelvrin_edge_symbol_test
