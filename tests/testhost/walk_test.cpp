// Codes 48, 30 and 20: walking the drawing in drawing order, reading and writing records back, deleting during
// a walk, and group headers with their information.
#include "hostapi/host_functions.h"
#include "test_support.h"

namespace qv::testing {
namespace {

// What one delivery shows; name and infoCount are filled only for group headers.
struct Seen {
  int16_t type;
  int32_t handle;
  std::string name;
  int16_t infoCount;
};

// What the callbacks below see and do; one walk at a time.
struct WalkState {
  std::vector<Seen> seen;
  // -1 never equals a count of delivered elements, so by default the walk is never stopped.
  int stopAfter = -1;
  // A handle of 0 means nothing is deleted.
  int32_t deleteOnFirst = 0;
  bool addCircleOnFirst = false;
  bool moveLines = false;
} state;

int32_t Collect(void* data) {
  // The record buffer that Walk hands to code 48, filled anew for each element.
  auto* record = static_cast<ElementRecord*>(data);
  Seen s{record->head.type, record->head.handle, {}, 0};
  if (record->head.type == kTypeGroupHeader) {
    s.name = record->As<MacroHeaderData>().name;
    s.infoCount = record->As<MacroHeaderData>().infoCount;
  }
  state.seen.push_back(s);
  // Deletes during the very first delivery, while the walk is still under way.
  if (state.deleteOnFirst != 0 && state.seen.size() == 1) HostDeleteGroup(state.deleteOnFirst);
  if (state.addCircleOnFirst && state.seen.size() == 1) {
    CircleData circle{1, 1, 2};
    HostCreateElement(kTypeCircle, nullptr, &circle, nullptr, nullptr, 0);
  }
  if (state.moveLines && record->head.type == kTypeLine) {
    record->As<LineData>().x1 += 100;
    // Writes the moved line back through code 20 in the middle of the walk.
    HostUpdateElement(record, nullptr);
  }
  // A result of 2 ends the walk after the stopAfter-th element; 0 goes on.
  return static_cast<int>(state.seen.size()) == state.stopAfter ? 2 : 0;
}

class WalkTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    // The state is global and outlives each test, so it starts fresh for every test.
    state = WalkState{};
    // Two groups of two lines each, then a loose circle.
    Entries list;
    list.Open("A", {"Laenge:1", "Breite:2"}).Line(0, 0, 1, 0).Line(0, 0, 0, 1).Close();
    list.Open("??Hilfsstab").Line(5, 0, 5, 9).Close();
    MacroHeaderData block{"Gitterfeld", 0, 0, nullptr};
    PlacementBlock placement{};
    placement.scale = 1;
    placement.flags = kPlaceAtPoint;
    group = HostInsertElementGroup(&block, list.entries.data(), static_cast<int32_t>(list.entries.size()), &placement,
                                   0, 0);
    CircleData circle{0, 0, 5};
    circleHandle = HostCreateElement(kTypeCircle, nullptr, &circle, nullptr, nullptr, 0);
  }
  void Walk(int32_t mask, int32_t start = 0, int infoSize = 200) {
    // The information buffer holds 256 bytes, but only infoSize of them, 200 by default, are
    // offered to the walk.
    HostForEachElementFrom(mask, 0, start, &Collect, &record, info, 0, static_cast<int16_t>(infoSize));
  }
  std::vector<int16_t> SeenTypes() const {
    std::vector<int16_t> types;
    for (const Seen& s : state.seen) types.push_back(s.type);
    return types;
  }
  int32_t group = 0;
  int32_t circleHandle = 0;
  ElementRecord record{};
  char info[256]{};
};

TEST_F(WalkTest, WalksInDrawingOrderWithGroupHeadersAndEnds) {
  Walk(-1);
  // 16 is a group header, 3 a line, 33 a group end and 4 the circle, in the order built in SetUp.
  EXPECT_EQ(SeenTypes(), (std::vector<int16_t>{16, 16, 3, 3, 33, 16, 3, 33, 33, 4}));
  EXPECT_EQ(state.seen[1].name, "A");
  EXPECT_EQ(state.seen[1].infoCount, 2);
  EXPECT_EQ(state.seen[5].name, "??Hilfsstab");
}

TEST_F(WalkTest, TheMaskSelectsTypesWhileGroupHeadersAndEndsAlwaysCome) {
  Walk(1 << kTypeLine);
  // The circle is left out, but every header and end still comes.
  EXPECT_EQ(SeenTypes(), (std::vector<int16_t>{16, 16, 3, 3, 33, 16, 3, 33, 33}));
  state = WalkState{};
  Walk(kMaskGroupHeaders);
  EXPECT_EQ(SeenTypes(), (std::vector<int16_t>{16, 16, 33, 16, 33, 33}));
  state = WalkState{};
  Walk(1 << kTypeCircle);
  EXPECT_EQ(SeenTypes().back(), kTypeCircle);
}

TEST_F(WalkTest, ACallbackResultOfTwoStops) {
  state.stopAfter = 3;
  Walk(-1);
  EXPECT_EQ(state.seen.size(), 3u);
}

TEST_F(WalkTest, StartsAtTheGivenElement) {
  const int32_t second = host->drawing().Handles()[5];
  Walk(-1, second);
  EXPECT_EQ(SeenTypes(), (std::vector<int16_t>{16, 3, 33, 33, 4}));
  state = WalkState{};
  Walk(-1, 99999);
  EXPECT_TRUE(state.seen.empty());
}

TEST_F(WalkTest, ElementsDeletedDuringTheWalkAreNotDelivered) {
  state.deleteOnFirst = host->drawing().Handles()[1];  // group "A", deleted while its parent is delivered
  Walk(-1);
  // Deleting A drops its header, both lines and its end, leaving six of the ten.
  EXPECT_EQ(SeenTypes(), (std::vector<int16_t>{16, 16, 3, 33, 33, 4}));
  EXPECT_EQ(host->drawing().Find(state.deleteOnFirst), nullptr);
}

// A walk keeps the order it started with; the next walk, from the start or from an element, sees the change.
TEST_F(WalkTest, ElementsAddedDuringTheWalkComeInTheNextWalk) {
  const std::vector<int16_t> before = {16, 16, 3, 3, 33, 16, 3, 33, 33, 4};
  Walk(-1);
  state = WalkState{};
  state.addCircleOnFirst = true;
  // The circle added at the first delivery is not in this walk's order.
  Walk(-1);
  EXPECT_EQ(SeenTypes(), before);
  state = WalkState{};
  Walk(-1);
  std::vector<int16_t> after = before;
  after.push_back(4);
  EXPECT_EQ(SeenTypes(), after);
  state = WalkState{};
  // From the first circle on: that circle, then the one added in the earlier walk.
  Walk(-1, circleHandle);
  EXPECT_EQ(SeenTypes(), (std::vector<int16_t>{4, 4}));
}

// After a change a walk from an element takes the order from there on only; a walk from an earlier element, or
// from the start, still sees everything from where it starts.
TEST_F(WalkTest, WalksFromLaterThenEarlierElementsAfterAChange) {
  const int32_t second = host->drawing().Handles()[5];
  CircleData circle{1, 1, 2};
  const int32_t added = HostCreateElement(kTypeCircle, nullptr, &circle, nullptr, nullptr, 0);
  const std::vector<std::vector<int16_t>> expected = {
      {4}, {16, 3, 33, 33, 4, 4}, {4, 4}, {16, 16, 3, 3, 33, 16, 3, 33, 33, 4, 4}};
  const int32_t starts[] = {added, second, circleHandle, 0};
  for (std::size_t k = 0; k < expected.size(); ++k) {
    state = WalkState{};
    Walk(-1, starts[k]);
    EXPECT_EQ(SeenTypes(), expected[k]) << k;
  }
  HostDeleteElement(added);
  state = WalkState{};
  Walk(-1, second);
  EXPECT_EQ(SeenTypes(), (std::vector<int16_t>{16, 3, 33, 33, 4}));
  state = WalkState{};
  // A walk from a deleted handle delivers nothing.
  Walk(-1, added);
  EXPECT_TRUE(state.seen.empty());
}

TEST_F(WalkTest, RecordsWrittenBackDuringTheWalkChangeTheElements) {
  state.moveLines = true;
  Walk(1 << kTypeLine);
  int lines = 0;
  host->drawing().ForEach([&](const Element& e) {
    if (e.type == kTypeLine) {
      EXPECT_GE(e.As<LineData>().x1, 100);
      ++lines;
    }
  });
  // The three lines began at x1 0, 0 and 5, so each having at least 100 shows that each one was
  // moved.
  EXPECT_EQ(lines, 3);
}

TEST_F(WalkTest, InformationIsCutToTheCallersBuffer) {
  // "Laenge:1" and its NUL take 9 bytes: a buffer of 12 holds the first entry only.
  const int32_t a = host->drawing().Handles()[1];
  char small[12];
  // Filled with 'x', so any byte that was not written shows up.
  std::memset(small, 'x', sizeof small);
  ASSERT_EQ(HostReadElement(a, &record, small, sizeof small, nullptr), 1);
  EXPECT_EQ(record.As<MacroHeaderData>().infoCount, 1);
  EXPECT_STREQ(record.As<MacroHeaderData>().infoText, "Laenge:1");
  ASSERT_EQ(HostReadElement(a, &record, info, sizeof info, nullptr), 1);
  EXPECT_EQ(record.As<MacroHeaderData>().infoCount, 2);
}

TEST_F(WalkTest, AGroupHeaderWrittenBackTakesItsNewInformation) {
  const int32_t a = host->drawing().Handles()[1];
  HostReadElement(a, &record, info, sizeof info, nullptr);
  const std::string replaced = InfoText({"Laenge:12", "Gewicht:3.5", "Preis:9"});
  record.As<MacroHeaderData>().infoText = replaced.c_str();
  record.As<MacroHeaderData>().infoCount = 3;
  // Code 20 returns the handle of the header it changed.
  EXPECT_EQ(HostUpdateElement(&record, nullptr), a);
  EXPECT_EQ(At(a).info, (std::vector<std::string>{"Laenge:12", "Gewicht:3.5", "Preis:9"}));
  // The group's name stays as it was; only its information is replaced.
  EXPECT_EQ(At(a).text, "A");
}

TEST_F(WalkTest, TypeMinusOneDeletesAGroupWithItsMembers) {
  const int32_t a = host->drawing().Handles()[1];
  HostReadElement(a, &record, info, sizeof info, nullptr);
  record.head.type = -1;
  HostUpdateElement(&record, nullptr);
  // The same result as deleting A with code 48's callback: its header, its two lines and its end
  // are gone.
  EXPECT_EQ(Types(), (std::vector<int16_t>{16, 16, 3, 33, 33, 4}));
}

TEST_F(WalkTest, ReadingAnUnknownHandleFindsNothing) {
  record.head.type = kTypeLine;
  EXPECT_EQ(HostReadElement(4711, &record, info, sizeof info, nullptr), 0);
  // A failed read clears the record's type to 0.
  EXPECT_EQ(record.head.type, 0);
}

}  // namespace
}  // namespace qv::testing
