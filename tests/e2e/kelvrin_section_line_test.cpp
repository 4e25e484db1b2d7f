// Kelvrin.dll's section line (command 104) through the stand-in host: the path with its end patterns and gaps,
// the letters, the viewing arrows, the limit of twenty points and a path of one point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "hostapi/records.h"
#include "platform/profile.h"
#include "tests/support/e2e_host.h"

namespace kelvrin_section_line_test {
namespace {

constexpr const char* kProfile = "C:\\QUORVIS\\Kelvrin.ini";

// Compares the raw 64 bits instead of the double, because an all-ones pattern is a NaN and a NaN
// never compares equal to anything; memcpy reads the bits without breaking aliasing rules.
bool AllBitsSet(double segment) {
  uint64_t bits;
  std::memcpy(&bits, &segment, sizeof bits);
  return bits == ~uint64_t{0};
}

class KelvrinSectionLine : public qv::test::E2eHostTest {
 protected:
  // Runs before every test, so each one starts from the same section lengths. The expected
  // coordinates follow from them: with AbsLuecke 5 the fifth vertex of a straight path sits at -5,
  // and the options test sets 4 and expects -4.
  KelvrinSectionLine() {
    for (const auto& [key, value] : {std::pair{"Luecke", "1.5"}, std::pair{"Strichlaenge", "3"},
                                     std::pair{"AbsLuecke", "5"}, std::pair{"Ueberstand", "15"},
                                     std::pair{"Pfeillaenge", "10"}}) {
      WritePrivateProfileStringA("Schnitt", key, value, kProfile);
    }
  }
  // The command number is appended to the DLL path, and the host's result code is returned
  // unchanged.
  int32_t Run(const std::string& command) { return host().Execute("CallDll C:\\QUORVIS\\Kelvrin.dll " + command); }

  // Two passes over the drawing: the first collects the handles of every group header named
  // "Schnittsymbol.MAC", the second gathers each header's children in drawing order, leaving out
  // the group end. The result holds one inner vector per symbol, in header order, so an empty
  // outer vector means nothing was drawn.
  std::vector<std::vector<const qv::Element*>> Symbols() {
    std::vector<std::vector<const qv::Element*>> symbols;
    std::vector<int32_t> headers;
    host().drawing().ForEach([&](const qv::Element& e) {
      if (e.type == kTypeGroupHeader && e.text == "Schnittsymbol.MAC") headers.push_back(e.handle);
    });
    for (int32_t header : headers) {
      symbols.emplace_back();
      host().drawing().ForEach([&](const qv::Element& e) {
        if (e.parent == header && e.type != kTypeGroupEnd) symbols.back().push_back(&e);
      });
    }
    return symbols;
  }
};

// A null point ends the path, the next point with its cursor moves is the viewing point, a second
// null ends the symbol, and cancelling dialog 198 ends the command.
TEST_F(KelvrinSectionLine, StraightLineWithBothPatternsLettersAndArrows) {
  Script(R"({"steps": [{"dialog": 198, "actions": [{"set": 1006, "text": "B"}, {"set": 1007, "text": "B"},
      {"ok": true}]}, {"point": [0, 0]}, {"point": [100, 0]}, {"point": null},
      {"point": [113, 50], "cursor": [[120, 20], [113, 50]]}, {"point": null},
      {"dialog": 198, "actions": [{"cancel": true}]}]})");
  EXPECT_EQ(Run("104"), 0);
  EXPECT_TRUE(host().Errors().empty());
  const auto symbols = Symbols();
  ASSERT_EQ(symbols.size(), 1u) << host().Dump(false);
  const auto& m = symbols[0];
  ASSERT_EQ(m.size(), 5u);
  ASSERT_EQ(m[0]->type, kTypePolyline);
  // Thirteen vertices for the two-point path from 0 to 100: the end patterns reach 15 beyond each
  // end, and the steps of 1.5 and 3 between them match Luecke and Strichlaenge.
  const std::vector<double> xs{-15, -11, -9.5, -6.5, -5, 5, 95, 100, 105, 106.5, 109.5, 111, 115};
  const std::vector<double> gaps{-9.5, -5, 95, 106.5, 111};
  ASSERT_EQ(m[0]->vertices.size(), xs.size());
  for (std::size_t i = 0; i < xs.size(); ++i) {
    const PolylineVertex& v = m[0]->vertices[i];
    EXPECT_NEAR(v.x, xs[i], 1e-9) << i;
    EXPECT_NEAR(v.y, 0, 1e-9) << i;
    // Exact double comparison is enough here, because xs and gaps are written with the same
    // literals.
    const bool gap = std::find(gaps.begin(), gaps.end(), xs[i]) != gaps.end();
    EXPECT_EQ(AllBitsSet(v.segment), gap) << xs[i];
    if (!gap) {
      // A vertex that is not a gap must carry exactly 0.0, not just any value other than the
      // marker.
      EXPECT_EQ(v.segment, 0.0) << xs[i];
    }
  }
  // The ASSERTs inside this void lambda only leave the lambda, so the test goes on to the
  // remaining checks.
  const auto expectArrow = [](const qv::Element& e, double x1, double y1, double x2, double y2) {
    ASSERT_EQ(e.type, kTypePolyline);
    ASSERT_EQ(e.vertices.size(), 2u);
    EXPECT_NEAR(e.vertices[0].x, x1, 1e-9);
    EXPECT_NEAR(e.vertices[0].y, y1, 1e-9);
    EXPECT_NEAR(e.vertices[1].x, x2, 1e-9);
    EXPECT_NEAR(e.vertices[1].y, y2, 1e-9);
    EXPECT_EQ(e.As<PolylineData>().property66, 2);
  };
  // The viewing point (113, 50) lies above the path. Both arrows run from y 0 to y 10, which is
  // the Pfeillaenge of 10, and the end arrow shares the viewing point's x.
  expectArrow(*m[1], 113, 0, 113, 10);
  expectArrow(*m[2], -13, 0, -13, 10);
  EXPECT_EQ(m[3]->type, kTypeTextLine);
  EXPECT_EQ(m[3]->text, "B");
  // The letters sit outside the ends of the patterns, left of -15 and right of 115.
  EXPECT_LT(m[3]->As<TextData>().x, -15);
  EXPECT_GT(m[4]->As<TextData>().x, 115);
}

// Twenty points alternating between y 0 and y 100 form a zigzag, and the twentieth ends the path
// after the host's message. The expected count works as the straight case's 13 vertices plus 3 for
// each of the 18 inner points, so 13 + 54 = 67.
TEST_F(KelvrinSectionLine, TwentiethPointEndsThePathAndABendAddsThreeVertices) {
  std::string steps = R"({"steps": [{"dialog": 198, "actions": [{"ok": true}]}, {"point": [0, 0]})";
  for (int i = 1; i < 20; ++i) steps += R"(, {"point": [)" + std::to_string(100 * i) + ", " +
                                          std::to_string(i % 2 == 0 ? 0 : 100) + "]}";
  steps += R"(, {"message": "ok"}, {"point": [2000, 500]}, {"point": null},
      {"dialog": 198, "actions": [{"cancel": true}]}]})";
  Script(steps.c_str());
  Run("104");
  // gtest evaluates the streamed message only when the check fails, so front() is read only when
  // Errors() is not empty.
  EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
  ASSERT_EQ(Symbols().size(), 1u);
  EXPECT_EQ(Symbols()[0][0]->vertices.size(), 5u + 3u * 18u + 8u);
}

// The first path has a single point and yields no symbol. The second path, from (0, 50) to (0,
// 150), gets its viewing point (30, 100), so exactly one symbol is expected.
TEST_F(KelvrinSectionLine, PathOfOnePointDrawsNothingAndAsksForTheNextFirstPoint) {
  Script(R"({"steps": [{"dialog": 198, "actions": [{"ok": true}]}, {"point": [0, 0]}, {"point": null},
      {"point": [0, 50]}, {"point": [0, 150]}, {"point": null}, {"point": [30, 100]}, {"point": null},
      {"dialog": 198, "actions": [{"cancel": true}]}]})");
  Run("104");
  EXPECT_TRUE(host().Errors().empty());
  const auto symbols = Symbols();
  ASSERT_EQ(symbols.size(), 1u);
  // A vertical last dash: the viewing point is found all the same.
  const qv::Element& end = *symbols[0][1];
  // The arrow is perpendicular to the vertical path, so one coordinate difference is zero and the
  // sum of both differences is the arrow length of 10.
  EXPECT_NEAR(end.vertices[0].x, 0, 1e-9);
  EXPECT_NEAR(std::abs(end.vertices[1].x - end.vertices[0].x) + std::abs(end.vertices[1].y - end.vertices[0].y),
              10, 1e-6);
}

// Button 4 opens dialog 200, where field 1017 gets 4. The DLL stores that as "4.000000", and the
// same run already uses it for the pattern's fifth vertex.
TEST_F(KelvrinSectionLine, OptionsWriteTheLengthsAndReEditStartsFromThePickedLetters) {
  Script(R"({"steps": [{"dialog": 198, "actions": [{"click": 4}, {"dialog": 200, "actions": [
      {"set": 1017, "text": "4"}, {"ok": true}]}, {"set": 1006, "text": "C"}, {"ok": true}]},
      {"point": [0, 0]}, {"point": [100, 0]}, {"point": null}, {"point": [50, 50]}, {"point": null},
      {"dialog": 198, "actions": [{"cancel": true}]}]})");
  Run("104");
  EXPECT_EQ(qv::ReadProfileString(kProfile, "Schnitt", "AbsLuecke", ""), "4.000000");
  ASSERT_EQ(Symbols().size(), 1u);
  EXPECT_NEAR(Symbols()[0][0]->vertices[4].x, -4, 1e-9);
  // Command 106 is fed the handle of the drawn polyline. Field 1006 must show the letter "C" read
  // from that symbol, and the redrawn path at y 10 must replace the old symbol, because the count
  // stays at one.
  const int32_t pick = Symbols()[0][0]->handle;
  Script((R"({"steps": [{"pick": {"handle": )" + std::to_string(pick) + R"(}},
      {"dialog": 198, "actions": [{"expect": 1006, "text": "C"}, {"ok": true}]},
      {"point": [0, 10]}, {"point": [100, 10]}, {"point": null}, {"point": [50, 50]}]})").c_str());
  EXPECT_EQ(Run("106"), 0);
  EXPECT_TRUE(host().Errors().empty());
  ASSERT_EQ(Symbols().size(), 1u);
  EXPECT_NEAR(Symbols()[0][0]->vertices[0].y, 10, 1e-9);
}

}  // namespace
}  // namespace kelvrin_section_line_test
