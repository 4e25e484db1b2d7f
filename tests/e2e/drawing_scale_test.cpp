// The drawing's scale and unit through the built libraries: decorative bars placed on a straight grid's bars at
// 1:5, 2:1 and in inches, and a scale that is no finite number above 0 said once by every command that scales
// lengths by it, with nothing drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "hostapi/host_codes.h"
#include "platform/event_log.h"
#include "platform/message_box.h"
#include "testhost/test_host.h"
#include "tests/e2e/ruvarodazizoru_components.h"
#include "tests/support/e2e_host.h"

namespace drawing_scale_test {
namespace {

using qv::Element;

constexpr const char* kUnusableScale =
    "Der Maßstab der Zeichnung ist 0 oder keine gültige Zahl.\nDer Befehl endet, ohne etwas zu ändern.";
constexpr double kInch = 25.4;

class DrawingScale : public qv::test::E2eHostTest {
 protected:
  DrawingScale() {
    qv::ClearMessageBoxes();
    qv::Events().Clear();
  }

  // An empty drawing of this scale and unit.
  void NewDrawing(double scale, int16_t unit) {
    WriteWorkFile("scale.qvd", "quorvis-drawing 1\nscale 1\nunit 1\ncurrent a=1,0,1,1,0,0\nelements\n");
    ASSERT_TRUE(host().Load("C:\\QUORVIS\\scale.qvd"));
    host().SetDrawingUnit(scale, unit);
  }

  std::vector<const Element*> Members(int32_t parent) {
    std::vector<const Element*> members;
    host().drawing().ForEach([&](const Element& e) {
      if (e.parent == parent && e.type != kTypeGroupEnd) members.push_back(&e);
    });
    return members;
  }
  std::vector<const Element*> Groups(int32_t parent, const std::string& name) {
    std::vector<const Element*> found;
    for (const Element* e : Members(parent)) {
      if (e->type == kTypeGroupHeader && e->text == name) found.push_back(e);
    }
    return found;
  }
  std::vector<LineData> Lines(int32_t group) {
    std::vector<LineData> lines;
    for (const Element* e : Members(group)) {
      if (e->type == kTypeLine) lines.push_back(e->As<LineData>());
    }
    return lines;
  }
};

// Grid 100 as the settings hold it, twelve bars, every other one decorative from the first on: its bars' axes run
// from y 30 to 770 mm, the first at x 34 + pitch. The decorative bar's lengths are millimetres like the grid's, so
// along the top chord its top end meets the bar's top end, and centred its point is the bar's middle shifted by
// the offsets, at every scale and unit. "Zierstab Blüte" is 700 long with no offsets of its own (the picker halves
// the length for the downward one); "Zierstab Spirale" 600 long, 5 to the right and 35 down.
TEST_F(DrawingScale, DecorativeBarsFollowTheDrawingsScaleAndUnit) {
  struct Case {
    const char* drawing;
    double scale;
    int16_t unit;
    int alignment;  // 2 ornament centred, 3 along the top chord
    int row;        // of the picker: 0 "Zierstab Blüte", 1 "Zierstab Spirale"
  } cases[] = {
      {"1:5", 0.2, kUnitMillimetre, 3, 0}, {"1:5", 0.2, kUnitMillimetre, 2, 1},
      {"2:1", 2.0, kUnitMillimetre, 3, 0}, {"2:1", 2.0, kUnitMillimetre, 2, 1},
      {"inch", 1.0, kUnitInch, 3, 0},      {"inch", 1.0, kUnitInch, 2, 1},
  };
  struct Bar {
    const char* macro;
    double length, dx, dy, firstLine;
  };
  const Bar bars[] = {{"zierstab_bluete.mac", 700, 0, 350, 290}, {"zierstab_spirale.mac", 600, 5, 35, 480}};
  const double pitch = (12.0 + 1000 - 40 - 40) / 13;
  for (const Case& c : cases) {
    const std::string name = std::string(c.drawing) + " alignment " + std::to_string(c.alignment);
    NewDrawing(c.scale, c.unit);
    const double s = c.unit == kUnitInch ? c.scale / kInch : c.scale;
    const std::string script =
        R"({"steps": [{"dialog": 4000, "actions": [{"check": 4034, "value": true}, {"type": 4012, "text": "12"},
            {"click": 4053}, {"dialog": 4014, "actions": [{"select": 4057, "row": )" +
        std::to_string(c.row) + R"(}, {"type": 4011, "text": "1"}, {"type": 4012, "text": "3"}, {"click": )" +
        std::to_string(c.alignment == 2 ? 4059 : 4060) + R"(}, {"ok": true}]}, {"ok": true}]}]})";
    Script(script.c_str());
    host().Execute("CallDll C:\\QUORVIS\\Strevo.dll 100");
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u) << name;
    EXPECT_TRUE(qv::MessageBoxes().empty()) << name;

    const std::vector<const Element*> grids = Groups(0, "Gitterfeld");
    ASSERT_EQ(grids.size(), 1u) << name;
    const Bar& bar = bars[c.row];
    const std::vector<const Element*> decorative = Groups(grids[0]->handle, bar.macro);
    ASSERT_EQ(decorative.size(), 6u) << name;
    for (std::size_t k = 0; k < decorative.size(); ++k) {
      const double axis = (34 + (2 * k + 1) * pitch) * s;
      const std::vector<LineData> lines = Lines(decorative[k]->handle);
      ASSERT_FALSE(lines.empty()) << name;
      const LineData& first = lines[0];
      EXPECT_NEAR(first.y2 - first.y1, bar.firstLine * s, 1e-9) << name << ": the macro at the unit scale";
      if (c.alignment == 3) {
        double topEnd = -1e300;
        for (const LineData& line : lines) topEnd = std::max({topEnd, line.y1, line.y2});
        EXPECT_NEAR(topEnd, 770 * s, 1e-9) << name << ", bar " << k << ": ends at the bar's top end";
        EXPECT_NEAR(first.x1, axis, 1e-9) << name << ", bar " << k;
        EXPECT_NEAR(first.y1, (770 - bar.length) * s, 1e-9) << name << ", bar " << k;
      } else {
        EXPECT_NEAR(first.x1, axis + bar.dx * s, 1e-9) << name << ", bar " << k;
        EXPECT_NEAR(first.y1, (400 - bar.dy) * s, 1e-9) << name << ", bar " << k << ": from the bar's middle";
      }
    }
  }
}

// Each command as a user runs it to the end at scale 1, where it draws. On a drawing whose scale is 0, negative,
// infinite or not a number it says so once and draws nothing: the drawing stays as it was, with no number that is
// not finite in it.
TEST_F(DrawingScale, AScaleNoLengthCanHaveIsSaidOnceAndNothingIsDrawn) {
  qv::test::PrepareComponents(work());
  struct Command {
    const char* call;
    const char* script;
  } commands[] = {
      {"CallDll C:\\QUORVIS\\Strevo.dll 100", R"({"steps": [{"dialog": 4000, "actions": [{"ok": true}]}]})"},
      {"CallDll C:\\QUORVIS\\Kelvrin.dll 123",
       R"({"steps": [{"dialog": 253, "actions": [{"click": 1008}, {"set": 1006, "text": "10"}, {"ok": true}]},
                     {"point": [0, 0]}, {"point": [50, 0]}, {"point": null}]})"},
      {"CallDll C:\\QUORVIS\\Kelvrin.dll 128",
       R"({"steps": [{"dialog": "Freistich DIN509", "actions": [{"click": 1}]}, {"point": [0, 0]},
                     {"point": [0, 5]}, {"dialog": "Freistich Form E", "actions": [{"ok": true}]},
                     {"point": [0, 0]}]})"},
      {"CallDll C:\\QUORVIS\\kelvrin\\Ruvarodazizoru.dll 100",
       R"({"steps": [{"dialog": 15000, "actions": [{"toolbar": 15046, "item": 6}]}, {"point": [100, 100]},
                     {"point": null}]})"},
  };
  const double unusable[] = {0.0, -0.5, std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
  for (const Command& c : commands) {
    NewDrawing(1.0, kUnitMillimetre);
    const std::string empty = host().Dump(false);
    Script(c.script);
    host().Execute(c.call);
    ASSERT_NE(host().Dump(false), empty) << c.call << " draws at scale 1";

    for (const double scale : unusable) {
      NewDrawing(scale, kUnitMillimetre);
      const std::string before = host().Dump(false);
      qv::ClearMessageBoxes();
      Script(c.script);
      host().Execute(c.call);
      const std::string after = host().Dump(false);
      EXPECT_EQ(after, before) << c.call << " at scale " << scale;
      const std::string elements = after.substr(after.find("elements\n"));
      EXPECT_EQ(elements.find("nan"), std::string::npos) << c.call << " at scale " << scale;
      EXPECT_EQ(elements.find("inf"), std::string::npos) << c.call << " at scale " << scale;
      EXPECT_EQ(qv::MessageBoxes().size(), 1u) << c.call << " at scale " << scale;
      if (!qv::MessageBoxes().empty()) {
        EXPECT_EQ(qv::MessageBoxes()[0].text, kUnusableScale);
      }
    }
  }
}

// Every other command that scales lengths by the drawing's scale meets it by the same rule: the one message, no
// dialog or question of its own and nothing drawn (the shaft of 119 is refused at its import, after the library).
TEST_F(DrawingScale, EveryOtherCommandThatScalesLengthsSaysItOnceAndAsksAndDrawsNothing) {
  const char* const calls[] = {
      "CallDll C:\\QUORVIS\\Strevo.dll 101",       "CallDll C:\\QUORVIS\\Strevo.dll 102",
      "CallDll C:\\QUORVIS\\Strevo.dll 200",       "CallDll C:\\QUORVIS\\Strevo.dll 201",
      "CallDll C:\\QUORVIS\\Strevo.dll 202",       "CallDll C:\\QUORVIS\\Kelvrin.dll 122",
      "CallDll C:\\QUORVIS\\Kelvrin.dll 124",      "CallDll C:\\QUORVIS\\Kelvrin.dll 125",
      "CallDll C:\\QUORVIS\\Kelvrin.dll 129",      "CallDll C:\\QUORVIS\\Kelvrin.dll 133",
      "CallDll C:\\QUORVIS\\Dadodaridi.dll",       "CallDll C:\\QUORVIS\\Gradivokop\\Gradivo.dll 109",
      "CallDll C:\\QUORVIS\\kelvrin\\Ruvarodazizoru.dll 102", "CallDll C:\\QUORVIS\\Kelvrin.dll 119",
  };
  for (const double scale : {-0.5, std::numeric_limits<double>::quiet_NaN()}) {
    for (const char* call : calls) {
      NewDrawing(scale, kUnitInch);
      const std::string before = host().Dump(false);
      qv::ClearMessageBoxes();
      qv::Events().Clear();
      qv::UserScript::Instance().Reset();
      host().ClearCalls();
      host().Execute(call);
      EXPECT_EQ(host().Dump(false), before) << call << " at scale " << scale;
      EXPECT_EQ(qv::MessageBoxes().size(), 1u) << call << " at scale " << scale;
      if (!qv::MessageBoxes().empty()) {
        EXPECT_EQ(qv::MessageBoxes()[0].text, kUnusableScale);
      }
      EXPECT_EQ(qv::Events().ToUtf8Text().find("dialog opened"), std::string::npos)
          << call << " at scale " << scale << "\n" << qv::Events().ToUtf8Text();
      EXPECT_FALSE(host().Called(kCodeInputDialog)) << call;
    }
  }
}

}  // namespace
}  // namespace drawing_scale_test
