// The collection walk of the parts-list output: entries of the drawing's groups with the key of their lookups,
// numbered in tens.
#include <gtest/gtest.h>

#include <string>

#include "bom/parts_output_walk.h"
#include "testhost/drawing_text.h"
#include "tests/foundation/ui_fixture.h"

namespace {

// Two equal screws that differ in type and lock mark, a nested part, a balloon, a symbol that is no part.
constexpr const char* kDrawing = R"(quorvis-drawing 1
elements
group a=1,0,1,1,0,0 "A"
  info "Bezeichnung:Schraube DIN 912"
  info "Einheit:  Stck"
  info "Typ:X"
  line a=1,0,1,1,0,0 x1=0 y1=0 x2=100 y2=0
  group a=1,0,1,1,0,0 "B"
    info "Bezeichnung:Welle"
    info "POS:15"
  end a=1,0,1,1,0,0
end a=1,0,1,1,0,0
group a=1,0,1,1,0,0 "C"
  info "Bezeichnung:Schraube DIN 912"
  info "Gesperrt:1"
end a=1,0,1,1,0,0
group a=1,0,1,1,0,0 "POSNUM.MAC"
  info "Bezeichnung:Welle"
  info "POS:15"
end a=1,0,1,1,0,0
group a=1,0,1,1,0,0 "stcklis.mac"
  info "Bezeichnung:Formular"
end a=1,0,1,1,0,0
group a=1,0,1,1,0,0 "Ohne"
end a=1,0,1,1,0,0
)";

class OutputWalk : public qv::test::UiFixture {
 protected:
  ~OutputWalk() override { DeleteEntries(entries); }
  CStkListeArray entries;
};

TEST_F(OutputWalk, EqualPartsShareAGroupAndNumbersGoOnInTens) {
  qv::ReadDrawingText(kDrawing, host().drawing());
  ASSERT_EQ(qv::bom::CollectOutputEntries(entries), 5);
  ASSERT_EQ(entries.GetSize(), 5);
  // Position order: the shaft and its balloon at 15 first.
  EXPECT_FLOAT_EQ(entries[0]->position, 15);
  EXPECT_FLOAT_EQ(entries[1]->position, 15);
  EXPECT_EQ(entries[0]->level, 2);
  EXPECT_EQ(entries[1]->isBalloon, 1);
  EXPECT_EQ(entries[0]->groupNo, entries[1]->groupNo);
  EXPECT_EQ(entries[2]->designation, "") << "no name fallback";
  // The greatest position 15 gives N = 20: the parts without one get 30 and 40 in key order.
  EXPECT_FLOAT_EQ(entries[2]->position, 30);
  EXPECT_FLOAT_EQ(entries[3]->position, 40);
  EXPECT_FLOAT_EQ(entries[4]->position, 40);
  EXPECT_EQ(entries[3]->groupNo, entries[4]->groupNo) << "type and lock mark are no part of the key";
  EXPECT_EQ(entries[3]->unit, "  Stck");
  EXPECT_EQ(entries[3]->displayKey, "^ ^ Stck^ Schraube ^ DIN 912^ ");
  EXPECT_FLOAT_EQ(entries[3]->quantity, 2) << "the count of equal parts";
}

TEST_F(OutputWalk, NoPartGivesNoEntry) {
  qv::ReadDrawingText("quorvis-drawing 1\nelements\ngroup a=1,0,1,1,0,0 \"stcklis2.mac\"\nend a=1,0,1,1,0,0\n",
                      host().drawing());
  EXPECT_EQ(qv::bom::CollectOutputEntries(entries), 0);
  EXPECT_EQ(entries.GetSize(), 0);
}

}  // namespace
