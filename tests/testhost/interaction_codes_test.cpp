// Codes of picks and selections (19, 49, 63 with the filter of 25), the help callback (64) and its "help" step,
// the 3D point (301), callbacks run by the host (21), the current attributes left unset (36), the 2D mode
// (103), and the calls the host only records (23, 59, 306).
#include <cstring>

#include "hostapi/host_functions.h"
#include "test_support.h"

namespace qv::testing {
namespace {

// Test fixture with builders for groups, lines and circles, plus static callbacks whose counters
// persist between calls.
class InteractionTest : public HostTest {
 protected:
  // Inserts the list as a group at the block's point, with scale 1 and no information lines.
  int32_t Group(Entries& list, const char* name) {
    MacroHeaderData block{name, 0, 0, nullptr};
    PlacementBlock placement{};
    placement.scale = 1;
    placement.flags = kPlaceAtPoint;
    return HostInsertElementGroup(&block, list.entries.data(), static_cast<int32_t>(list.entries.size()),
                                  &placement, 0, 0);
  }
  // Creates a line and returns the new handle. The first element created in an empty drawing gets
  // handle 1, as the macro test relies on.
  int32_t Line(double x1, double y1, double x2, double y2) {
    LineData line{x1, y1, x2, y2};
    return HostCreateElement(kTypeLine, nullptr, &line, nullptr, nullptr, 0);
  }
  int32_t Circle(double cx, double cy, double r) {
    CircleData circle{cx, cy, r};
    return HostCreateElement(kTypeCircle, nullptr, &circle, nullptr, nullptr, 0);
  }

  // Shared by all tests and all callback calls, so every test that uses it clears it first.
  static inline std::vector<int32_t> seen;
  // Records the handle of each record it is given and answers 0, so the selection goes on.
  static int32_t Collect(void* data) {
    seen.push_back(static_cast<ElementRecord*>(data)->head.handle);
    return 0;
  }
  // Counts help calls. The help test resets it before installing the callback.
  static inline int helpCalls = 0;
  static int32_t Help(void*) {
    ++helpCalls;
    return 0;
  }
};

TEST_F(InteractionTest, PickElementTakesThePickStep) {
  const int32_t line = Line(0, 0, 100, 0);
  const int32_t circle = Circle(50, 50, 10);
  struct Case {
    nlohmann::json pick;
    int32_t mask;
    // The expected handle; 0 means the pick answers 0 as cancelled.
    int32_t picked;  // 0: cancelled
  } cases[] = {
      {{50, 38}, -1, circle},
      {{50, 38}, 1 << kTypeLine, line},  // only lines are offered
      {{{"handle", circle}}, -1, circle},
      {{{"handle", 999}}, -1, 0},
  };
  for (const Case& c : cases) {
    Script({{{"pick", c.pick}}});
    ElementRecord record{};
    PointXY at{-1, -1};
    char info[64];
    // The pick answers 1 with the picked record filled in, or 0 when the handle names nothing.
    EXPECT_EQ(HostPickElement(c.mask, c.mask, &at, 0, 0, &record, info, sizeof info, 0, 0), c.picked != 0 ? 1 : 0)
        << c.pick.dump();
    if (c.picked != 0) {
      EXPECT_EQ(record.head.handle, c.picked) << c.pick.dump();
    }
  }
  Script({{{"pick", {50, 38}}}});
  PointXY at{};
  ElementRecord record{};
  HostPickElement(-1, -1, &at, 0, 0, &record, nullptr, 0, 0, 0);
  // The picked point is passed back through the at argument.
  EXPECT_EQ(at.x, 50);
  EXPECT_EQ(at.y, 38);
  // The script has no steps left, so the pick answers 0.
  EXPECT_EQ(HostPickElement(-1, -1, &at, 0, 0, &record, nullptr, 0, 0, 0), 0) << "no step: cancelled";
}

TEST_F(InteractionTest, PickMacroGivesTheOutermostGroupOfThePickedElement) {
  // This line is created first, so it has handle 1, which a case below picks by handle.
  Line(0, 500, 100, 500);  // lies in no group
  Entries list;
  list.Open("Stab", {"Laenge:12"}).Line(0, 0, 0, 100).Close().Line(200, 0, 300, 0);
  const int32_t group = Group(list, "Gitterfeld");
  // Handles(group) lists the group's own handles. Index 0 is its header and index 1 is Stab's
  // header.
  const int32_t inner = host->drawing().Handles(group)[1];
  struct Case {
    nlohmann::json pick;
    int32_t header;  // 0: nothing picked
  } cases[] = {
      {{1, 50}, group},  // a member of the sub-group: the macro around it
      {{250, 1}, group},
      {{{"handle", inner}}, inner},  // a header names its own group
      {{50, 499}, group},            // the nearest element in a group, not the loose line
      {{{"handle", 1}}, 0},          // the loose line: no group
  };
  for (const Case& c : cases) {
    Script({{{"pick", c.pick}}});
    ElementRecord record{};
    char info[256];
    PointXY at{};
    EXPECT_EQ(HostPickMacro(&at, &record, info, sizeof info), c.header != 0 ? 1 : 0) << c.pick.dump();
    if (c.header == 0) continue;
    EXPECT_EQ(record.head.type, kTypeGroupHeader);
    EXPECT_EQ(record.head.handle, c.header) << c.pick.dump();
  }
  Script({{{"pick", {{"handle", inner}}}}});
  ElementRecord record{};
  char info[256];
  PointXY at{};
  HostPickMacro(&at, &record, info, sizeof info);
  // Stab's header reports one information line, and its text is copied into the info buffer.
  EXPECT_EQ(record.As<MacroHeaderData>().infoCount, 1);
  EXPECT_STREQ(info, "Laenge:12");
}

TEST_F(InteractionTest, EachPickStepIsOneSelectionUntilNoneIsLeft) {
  const int32_t a = Line(0, 0, 10, 0);
  const int32_t b = Line(0, 10, 10, 10);
  const int32_t c = Circle(5, 5, 1);
  // Two pick steps (two handles, then one) and then a point step.
  Script({{{"pick", {{"handles", {a, c}}}}}, {{"pick", {{"handle", b}}}}, {{"point", {0, 0}}}});
  seen.clear();
  ElementRecord record{};
  SideBlock side{};
  std::vector<int32_t> answers;
  // Each pick step is one selection that calls Collect once for each handle. The point step
  // answers 0 and so does the call with no steps left.
  for (int i = 0; i < 4; ++i) answers.push_back(HostSelectElementsEx(&Collect, &record, nullptr, &side, 0, 0));
  EXPECT_EQ(answers, (std::vector<int32_t>{1, 1, 0, 0})) << "the point step does not answer a selection";
  EXPECT_EQ(seen, (std::vector<int32_t>{a, c, b}));

  // The selection filter of code 25 keeps the types it names.
  HostSetSelectionFilter(1 << kTypeLine, 1 << kTypeLine);
  Script({{{"pick", {{"handles", {a, c, b}}}}}});
  seen.clear();
  EXPECT_EQ(HostSelectElementsEx(&Collect, &record, nullptr, &side, 0, 0), 1);
  EXPECT_EQ(seen, (std::vector<int32_t>{a, b}));
  EXPECT_TRUE(host->Called(25, "mask=8"));
}

// Code 26 selects as code 63 does; a callback that answers 2 stops the selection.
TEST_F(InteractionTest, SelectionOfCode26StopsWhereTheCallbackSaysSo) {
  std::vector<int32_t> lines;
  for (int i = 0; i < 600; ++i) lines.push_back(Line(i, 0, i, 10));
  Script({{{"pick", {{"handles", lines}}}}});
  seen.clear();
  ElementRecord record{};
  // A static lets the lambda, which captures nothing, count calls and still convert to a plain
  // function pointer.
  static int count;
  count = 0;
  auto upTo500 = [](void* data) -> int32_t {
    seen.push_back(static_cast<ElementRecord*>(data)->head.handle);
    // Answers 2 at the 500th call, which stops the selection with 100 handles left.
    return ++count == 500 ? 2 : 0;
  };
  HostSetSelectionFilter(-1, 0);
  // A stopped selection still answers 1, and only the first 500 handles reach the callback.
  EXPECT_EQ(HostSelectElements(upTo500, &record, nullptr, nullptr, 0, 0), 1);
  ASSERT_EQ(seen.size(), 500u);
  EXPECT_EQ(seen.back(), lines[499]);
  EXPECT_EQ(HostSelectElements(&Collect, &record, nullptr, nullptr, 0, 0), 0) << "no pick step left";
  EXPECT_TRUE(host->Called(26, "filter=-1"));
}

TEST_F(InteractionTest, AHelpStepCallsTheHelpCallbackAtTheNextInput) {
  helpCalls = 0;
  HostSetHelpCallback(&Help);
  // The steps are: help, a point, and then two help steps with no point after them.
  Script({{{"help", true}}, {{"point", {1, 2}}}, {{"help", true}}, {{"help", true}}});
  PointXY at{};
  // The help step runs the callback once, and then the point step answers this input.
  EXPECT_EQ(HostInputPoint(&at, 0, 1), 1);
  EXPECT_EQ(helpCalls, 1);
  EXPECT_EQ(at.x, 1);
  PointXYZ at3{};
  // Both help steps run the callback, which brings the total to 3. No point follows, so the input
  // answers 0.
  EXPECT_EQ(HostInputPoint3D(&at3, 1), 0) << "help asked twice, then no point";
  EXPECT_EQ(helpCalls, 3);
}

TEST_F(InteractionTest, APointInputWithoutAPointGivesTheScriptedAnswer) {
  // A step with a null point answers its scripted answer, or 0 when it has none, and leaves at
  // unchanged.
  Script({{{"point", nullptr}, {"answer", 2}}, {{"point", nullptr}}, {{"point", nullptr}, {"answer", 2}}});
  PointXY at{7, 7};
  EXPECT_EQ(HostInputPoint(&at, 0, 1), 2);
  EXPECT_EQ(at.x, 7) << "no point given";
  EXPECT_EQ(HostInputPoint(&at, 0, 1), 0);
  EXPECT_EQ(HostInputPointWithPreview(&at, 0, nullptr, nullptr), 0) << "only code 9 answers so";
}

TEST_F(InteractionTest, PointWithHeight) {
  // One point has a height and one has none.
  Script({{{"point", {1, 2, 3}}}, {{"point", {4, 5}}}});
  PointXYZ at{9, 9, 9};
  EXPECT_EQ(HostInputPoint3D(&at, 1), 1);
  EXPECT_EQ(at.z, 3);
  EXPECT_EQ(HostInputPoint3D(&at, 1), 1);
  EXPECT_EQ(at.x, 4);
  // A point without a height gives z = 0, not the 9 left from before.
  EXPECT_EQ(at.z, 0);
  // No step is left, so the input answers 0.
  EXPECT_EQ(HostInputPoint3D(&at, 1), 0);
}

TEST_F(InteractionTest, InvokeCallbackRunsItOnceWithTheData) {
  static void* given = nullptr;
  static int calls = 0;
  auto callback = [](void* data) -> int32_t {
    given = data;
    ++calls;
    return 5;
  };
  int value = 0;
  // The host runs the callback once with the given data pointer and passes back its answer.
  EXPECT_EQ(HostInvokeCallback(callback, &value), 5);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(given, &value);
}

TEST_F(InteractionTest, CurrentAttributesMarkedUnset) {
  host->CurrentAttributes() = AttributeSet{2, 3, 4, 5, 6, 7, 0};
  struct Case {
    uint16_t unset;
    AttributeSet expected;
  } cases[] = {
      {0, {2, 3, 4, 5, 6, 7, 0}},
      {kFieldAll, {255, 255, 255, 255, -1, -1, 0}},
      {kFieldLayer | kFieldColour, {2, 3, 255, 5, -1, 7, 0}},
  };
  for (const Case& c : cases) {
    host->MarkCurrentAttributesUnset(c.unset);
    AttributeSet out{};
    HostGetCurrentAttributes(240, &out);
    // The whole structure is compared byte for byte.
    EXPECT_EQ(std::memcmp(&out, &c.expected, sizeof out), 0) << c.unset;
  }
}

TEST_F(InteractionTest, TwoDModeIsOffUnlessSet) {
  EXPECT_EQ(HostIs2DMode(), 0);
  host->Set2DMode(true);
  EXPECT_EQ(HostIs2DMode(), 1);
  // The dump writes the mode as its own line, mode2d 1.
  EXPECT_NE(host->Dump().find("\nmode2d 1\n"), std::string::npos);
  host->Set2DMode(false);
  // Loading a drawing whose text says mode2d 1 turns the mode back on after it was switched off.
  test::WriteBytes(work.path() + "/flach.qvd", "quorvis-drawing 1\nmode2d 1\nelements\n");
  ASSERT_EQ(host->Execute("PrtLoad C:\\QUORVIS\\flach.qvd"), 1);
  EXPECT_EQ(HostIs2DMode(), 1);
}

TEST_F(InteractionTest, CallsTheHostOnlyRecords) {
  int32_t handles[] = {3, 5};
  HostShowElements(handles, 2);
  ExtentBox box{0, -1, 20.5, 30};
  HostZoomToBox(&box);
  unsigned char block[128] = {};
  HostPassScratchBlock(block);
  // Each of these calls is only recorded, with its arguments written out as text.
  EXPECT_TRUE(host->Called(23, "handles=3,5"));
  EXPECT_TRUE(host->Called(59, "x1=0 y1=-1 x2=20.5 y2=30"));
  EXPECT_TRUE(host->Called(306, "block"));
  // The block call is the last one recorded.
  EXPECT_EQ(host->Calls().back().name, "HostPassScratchBlock");
}

}  // namespace
}  // namespace qv::testing
