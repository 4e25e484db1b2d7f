// Assembly builder: attribute sets from the settings, the records of each element kind, polyline and hatch
// limits, and the one group insertion, checked both at the host boundary and in the stand-in host's drawing.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/baugruppe.h"
#include "foundation/info_block.h"
#include "hostapi/arg_block.h"
#include "hostapi/binding.h"
#include "hostapi/entry.h"
#include "hostapi/host_codes.h"
#include "platform/message_box.h"
#include "testhost/test_host.h"
#include "tests/support/callback_host_test.h"
#include "tests/support/temp_drive.h"

namespace {

// This settings file is written on the temp drive in SetUp.
constexpr const char* kSettings = "C:\\Strevo.ini";

// The builder's entries lie packed side by side, so their fields are read by value.
AttributeSet* AttributesOf(const ElementEntry& e) { return e.attributes; }
const void* DataOf(const ElementEntry& e) { return e.data; }
int16_t TypeOf(const ElementEntry& e) { return e.type; }
int32_t ZeroOf(const ElementEntry& e) { return e.zero; }

class AssemblyBuilder : public ::testing::Test {
 protected:
  void SetUp() override {
    // These sections exercise the pen shift (Pen=2 is read as 1), a layer above 255 and a fill set
    // whose Pen=0 reads as 255.
    drive_.Write("Strevo.ini",
                 "[VODADOZ-VOLLLINIE-DICK]\r\nColor=3\r\nLstyle=2\r\nWidth=1\r\nPen=2\r\nLayer=300\r\nGruppe=7\r\n"
                 "[Fuellung]\r\nColor=200\r\nPen=0\r\n");
    // The builder's host calls go to host_'s callback, with host_'s address passed as the context.
    BindHost(&qv::TestHost::Callback, reinterpret_cast<intptr_t>(&host_));
  }
  // Unbinding keeps later tests from calling into a host_ that has been destroyed.
  void TearDown() override { BindHost(&NullHostCallback, 0); }

  // Counts the calls host_ recorded with the given code.
  int CallsOf(int code) const {
    int n = 0;
    for (const auto& call : host_.Calls()) n += call.code == code ? 1 : 0;
    return n;
  }

  qv::test::TempFolder hostFolder_;  // the host's work folder, away from the current directory
  qv::TestHost host_{qv::TestHostOptions{hostFolder_.path().string(), "", ""}};
  qv::test::TempDrive drive_;  // after the host, whose own mounts it replaces
};

TEST_F(AssemblyBuilder, StartsEmptyWithoutAttributes) {
  CBaugruppe b;
  // currentAttribute -1 means elements take the host's current attributes.
  EXPECT_EQ(b.currentAttribute, -1);
  EXPECT_EQ(b.placementScale, 1.0);
  EXPECT_STREQ(b.groupName, "Baugruppe");
  EXPECT_EQ(b.infoCount, 0);
  EXPECT_EQ(b.EntryCount(), 0);
}

TEST_F(AssemblyBuilder, ExtendedReaderAlsoTakesTheDimensionAttributes) {
  drive_.Write("Strevo.ini",
               "[Bemassung]\r\nColor=5\r\nPen=3\r\ntpen=2\r\ntcol=6\r\ntwid=4\r\nhlpen=7\r\nhlcol=8\r\n"
               "hlwid=9\r\n[Leer]\r\nColor=1\r\n");
  CBaugruppe b;
  b.currentAttribute = 0;
  // With currentAttribute set to 0 first, the test shows that adding a set leaves the current
  // choice alone.
  EXPECT_EQ(b.AddAttributeFromIni("Leer", kSettings), 0);
  EXPECT_EQ(b.AddAttributeFromIniEx("Bemassung", kSettings), 1);
  EXPECT_EQ(b.currentAttribute, 0) << "the new set does not become current";
  const AttributeSet& set = b.attributeList[1]->attributes;
  EXPECT_EQ(set.colour, 5);
  EXPECT_EQ(set.pen, 2);
  // A missing Width falls back to the builder's own default of 5, not to the reader's 1.
  EXPECT_EQ(set.width, 5) << "the attribute set's own defaults";
  const CBaugruppe::DimensionAttributes& d = b.dimensionAttributes;
  // tpen=2 and hlpen=7 are stored as 1 and 6. Colours and widths are taken as written.
  EXPECT_EQ((std::vector<int>{d.textPen, d.textColour, d.textWidth, d.extensionLinePen, d.extensionLineColour,
                              d.extensionLineWidth}),
            (std::vector<int>{1, 6, 4, 6, 8, 9}))
      << "the two pens counted from 1 in the file";
  // A section without them: 0 for colours and widths, the pens 0 - 1 as a byte.
  b.AddAttributeFromIniEx("Leer", kSettings);
  EXPECT_EQ((std::vector<int>{b.dimensionAttributes.textPen, b.dimensionAttributes.textColour,
                              b.dimensionAttributes.extensionLinePen, b.dimensionAttributes.extensionLineWidth}),
            (std::vector<int>{255, 0, 255, 0}));
}

TEST_F(AssemblyBuilder, AttributeSetsComeFromTheSettingsFile) {
  CBaugruppe b;
  EXPECT_EQ(b.AddAttributeFromIni("VODADOZ-VOLLLINIE-DICK", kSettings), 0);
  EXPECT_EQ(b.AddAttributeFromIni("Schraffur", kSettings), 1);  // no such section: the defaults
  EXPECT_EQ(b.AddAttributeFromIni("Fuellung", kSettings), 2);
  struct Expected {
    int lineStyle, pen, colour, width, layer, group;
  } expected[] = {{2, 1, 3, 1, 300, 7}, {1, 4, 15, 5, 0, 0}, {1, 255, 200, 5, 0, 0}};
  ASSERT_EQ(b.attributeList.GetSize(), 3);
  for (int i = 0; i < 3; ++i) {
    const AttributeSet& set = b.attributeList[i]->attributes;
    EXPECT_EQ(set.lineStyle, expected[i].lineStyle) << i;
    EXPECT_EQ(set.pen, expected[i].pen) << i << " (pens are counted from 1 in the file)";
    EXPECT_EQ(set.colour, expected[i].colour) << i;
    EXPECT_EQ(set.width, expected[i].width) << i;
    EXPECT_EQ(set.layer, expected[i].layer) << i;
    EXPECT_EQ(set.group, expected[i].group) << i;
    EXPECT_EQ(set.handleOrMask, 0) << i;
  }
}

TEST_F(AssemblyBuilder, EachElementTakesTheCurrentAttribute) {
  CBaugruppe b;
  b.AddAttributeFromIni("VODADOZ-VOLLLINIE-DICK", kSettings);
  // Each Add returns the count of its own kind, so the circle and the arc are each 1 while the
  // lines reach 2.
  EXPECT_EQ(b.AddLine(0, 0, 1, 1), 1);
  b.currentAttribute = 0;
  EXPECT_EQ(b.AddLine(1, 1, 2, 2), 2);
  EXPECT_EQ(b.AddCircle(5, 5, 2), 1);
  // Index 4 names no registered set, so the entry carries a null attribute pointer, as with -1.
  b.currentAttribute = 4;  // never registered: the host's current attributes
  EXPECT_EQ(b.AddArc(0, 0, 1, 0, 1, 0), 1);
  ASSERT_EQ(b.EntryCount(), 4);
  const AttributeSet* registered = &b.attributeList[0]->attributes;
  const AttributeSet* expected[] = {nullptr, registered, registered, nullptr};
  const int16_t types[] = {kTypeLine, kTypeLine, kTypeCircle, kTypeArc};
  // Each entry points at the record kept in its kind's list, not at a copy.
  const void* data[] = {&b.lineList[0]->line, &b.lineList[1]->line, &b.circleList[0]->circle, &b.arcList[0]->arc};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(AttributesOf(b.entryList[i]), expected[i]) << i;
    EXPECT_EQ(TypeOf(b.entryList[i]), types[i]) << i;
    EXPECT_EQ(DataOf(b.entryList[i]), data[i]) << i;
    EXPECT_EQ(ZeroOf(b.entryList[i]), 0) << i;
  }
  EXPECT_EQ(b.lineList[1]->line.x2, 2);
  EXPECT_EQ(b.circleList[0]->circle.r, 2);
}

TEST_F(AssemblyBuilder, ArcAnglesInDegreesOrRadians) {
  CBaugruppe b;
  // The last argument 1 means degrees, so 90 and 180 become π/2 and π. With 0 the values are taken
  // as radians.
  b.AddArc(1, 2, 3, 90, 180, 1);
  b.AddArc(1, 2, 3, 0.5, 1.5, 0);
  EXPECT_EQ(b.arcList[0]->arc.start, 1.5707963267948966);
  EXPECT_EQ(b.arcList[0]->arc.end, 3.141592653589793);
  EXPECT_EQ(b.arcList[0]->arc.cx, 1);
  EXPECT_EQ(b.arcList[0]->arc.r, 3);
  EXPECT_EQ(b.arcList[1]->arc.start, 0.5);
  EXPECT_EQ(b.arcList[1]->arc.end, 1.5);
}

TEST_F(AssemblyBuilder, DimensionMeasuresAndPlacesItsLine) {
  struct Case {
    int16_t type;
    double value, lx1, ly1, lx2, ly2;
  } cases[] = {
      {kTypeDimHorizontal, 100, 0, -10, 100, 10},
      {kTypeDimVertical, 20, -10, 0, 90, 20},
  };
  for (const auto& c : cases) {
    CBaugruppe b;
    host_.ClearCalls();
    EXPECT_EQ(b.AddDimension(c.type, 0, 0, 100, 20, -10), 1);
    const CQVBemassung& d = *b.dimensionList[0];
    EXPECT_EQ(d.dimension.x1, 0);
    EXPECT_EQ(d.dimension.y2, 20);
    EXPECT_EQ(d.dimension.value, c.value) << c.type;
    EXPECT_EQ(d.dimension.lineX1, c.lx1) << c.type;
    EXPECT_EQ(d.dimension.lineY1, c.ly1) << c.type;
    EXPECT_EQ(d.dimension.lineX2, c.lx2) << c.type;
    EXPECT_EQ(d.dimension.lineY2, c.ly2) << c.type;
    // The record's text pointer refers to the text buffer that directly follows it, and the host
    // fills that buffer through one format call and a layout call.
    EXPECT_EQ(d.dimension.text, d.text) << "the text lives right behind the record";
    EXPECT_STRNE(d.text, "") << "the host wrote the dimension text";
    EXPECT_EQ(TypeOf(b.entryList[0]), c.type);
    EXPECT_EQ(DataOf(b.entryList[0]), &d.dimension);
    EXPECT_EQ(CallsOf(kCodeFormatDimensionValue), 1);
    EXPECT_TRUE(host_.Called(kCodeLayoutDimension));
  }
}

TEST_F(AssemblyBuilder, FirstVertexNeverCarriesASegment) {
  CBaugruppe b;
  // BeginPolyline returns 0 here because no polyline has yet been finished in this builder.
  EXPECT_EQ(b.BeginPolyline(), 0);
  b.AddPolylineVertex(0, 0, 5.0, 0);   // a segment value on the first vertex is ignored
  b.AddPolylineVertex(10, 0, 2.5, 0);  // an arc ending here
  b.AddPolylineVertex(10, 10, 3.0, 1);  // straight: the value is ignored
  // EndPolyline(1, 0) closes the outline, and its second argument other than 1 sets secondFlag.
  EXPECT_EQ(b.EndPolyline(1, 0), 0);
  const CQVPolyLine& p = *b.polylineList[0];
  ASSERT_EQ(p.header.vertexCount, 3);
  // The header points at the vertex array inside its own record.
  EXPECT_EQ(static_cast<const void*>(p.header.vertices), p.vertices);
  EXPECT_EQ(p.vertices[0].segment, 0);
  EXPECT_EQ(p.vertices[1].segment, 2.5);
  EXPECT_EQ(p.vertices[2].segment, 0);
  EXPECT_EQ(p.vertices[2].y, 10);
  EXPECT_EQ(p.header.closed, 1);
  EXPECT_EQ(p.header.secondFlag, 1) << "an option other than 1 sets the second outline flag";
  EXPECT_EQ(b.finishedPolylines, 1);
  ASSERT_EQ(b.EntryCount(), 1);
  EXPECT_EQ(TypeOf(b.entryList[0]), kTypePolyline);
  EXPECT_EQ(DataOf(b.entryList[0]), &p.header);

  b.BeginPolyline();
  b.AddPolylineVertex(0, 0, 0, 1);
  b.EndPolyline(0, 1);
  EXPECT_EQ(b.polylineList[1]->header.closed, 0);
  EXPECT_EQ(b.polylineList[1]->header.secondFlag, 0);
}

TEST_F(AssemblyBuilder, PolylineRefusesItsVertexAfterTheLast) {
  CBaugruppe b;
  b.BeginPolyline();
  // Every accepted vertex is also sent to the host, which is why the call count below equals the
  // cap.
  for (int i = 0; i < kMaxPolylineVertices; ++i) ASSERT_GE(b.AddPolylineVertex(i, 0, 0, 1), 0) << i;
  EXPECT_EQ(b.polylineList[0]->header.vertexCount, kMaxPolylineVertices);
  // Past kMaxPolylineVertices each further vertex is refused, and neither the count nor the last
  // stored vertex changes.
  EXPECT_EQ(b.AddPolylineVertex(5000, 5000, 0, 1), kBaugruppeRefused);
  EXPECT_EQ(b.AddPolylineVertex(5001, 5000, 0, 1), kBaugruppeRefused);
  EXPECT_EQ(b.polylineList[0]->header.vertexCount, kMaxPolylineVertices);
  EXPECT_EQ(b.polylineList[0]->vertices[kMaxPolylineVertices - 1].x, kMaxPolylineVertices - 1);
  EXPECT_EQ(CallsOf(kCodeAddPolylineVertex), kMaxPolylineVertices) << "a refused vertex never reaches the host";
}

TEST_F(AssemblyBuilder, HatchIsBoundedByItsOwnPolyline) {
  CBaugruppe b;
  b.AddAttributeFromIni("VODADOZ-VOLLLINIE-DICK", kSettings);
  b.AddAttributeFromIni("Fuellung", kSettings);
  b.currentAttribute = 0;
  // BeginHatch starts the boundary polyline that the following vertices fill.
  EXPECT_EQ(b.BeginHatch(), 0);
  for (const PointXY& p : std::vector<PointXY>{{0, 0}, {10, 0}, {10, 5}, {0, 0}}) b.AddPolylineVertex(p.x, p.y, 0, 1);
  EXPECT_EQ(b.SetHatchPattern(1.0, 0.0, "_SOLID_AND_MORE"), 0);
  // The first argument 1 enters the boundary as its own entry before the hatch. Attribute index 1
  // goes to the hatch and -1 to the boundary.
  EXPECT_EQ(b.EndHatch(1, 1, 1, -1), 0);

  const CQVSchraffur& h = *b.hatchList[0];
  const CQVPolyLine& boundary = *b.polylineList[0];
  // The pattern name is cut to 9 characters.
  EXPECT_STREQ(h.hatch.patternName, "_SOLID_AN") << "pattern names hold 9 characters";
  EXPECT_EQ(h.hatch.pattern1, 1.0);
  EXPECT_EQ(h.hatch.vertexCount, 4);
  // Packed records: compare copies of the pointers, not references to them.
  EXPECT_EQ(static_cast<const void*>(h.hatch.vertices), boundary.vertices);
  EXPECT_EQ(boundary.header.closed, 1);
  ASSERT_EQ(b.EntryCount(), 2);
  EXPECT_EQ(TypeOf(b.entryList[0]), kTypePolyline);
  EXPECT_EQ(AttributesOf(b.entryList[0]), nullptr) << "boundary attribute -1; currentAttribute is not used";
  EXPECT_EQ(TypeOf(b.entryList[1]), kTypeHatch);
  EXPECT_EQ(DataOf(b.entryList[1]), &h.hatch);
  EXPECT_EQ(AttributesOf(b.entryList[1]), &b.attributeList[1]->attributes);
  EXPECT_EQ(b.finishedHatches, 1);
  EXPECT_EQ(b.finishedPolylines, 1);

  // Without its boundary drawn, only the hatch goes in; the next polyline is a new one.
  b.BeginHatch();
  b.AddPolylineVertex(0, 0, 0, 1);
  // With 0 the boundary polyline stays in polylineList as an open record but gets no entry. The
  // hatch's attribute -1 gives a null pointer.
  b.EndHatch(0, 1, -1, 0);
  ASSERT_EQ(b.EntryCount(), 3);
  EXPECT_EQ(TypeOf(b.entryList[2]), kTypeHatch);
  EXPECT_EQ(AttributesOf(b.entryList[2]), nullptr);
  EXPECT_EQ(b.polylineList[1]->header.closed, 0);
  // The next BeginPolyline starts a third record rather than reopening the hatch's boundary.
  b.BeginPolyline();
  b.AddPolylineVertex(7, 7, 0, 1);
  EXPECT_EQ(b.polylineList[2]->header.vertexCount, 1);
}

TEST_F(AssemblyBuilder, NothingBegunNothingChanged) {
  CBaugruppe b;
  // With no polyline or hatch begun, every step returns kBaugruppeRefused.
  EXPECT_EQ(b.AddPolylineVertex(0, 0, 0, 1), kBaugruppeRefused);
  EXPECT_EQ(b.EndPolyline(1, 0), kBaugruppeRefused);
  EXPECT_EQ(b.SetHatchPattern(1, 0, "TYP1"), kBaugruppeRefused);
  EXPECT_EQ(b.EndHatch(1, 1, -1, -1), kBaugruppeRefused);
  b.BeginPolyline();
  b.EndPolyline(0, 1);
  EXPECT_EQ(b.AddPolylineVertex(0, 0, 0, 1), kBaugruppeRefused) << "a finished polyline takes no more vertices";
  // The empty polyline was still entered once. No vertex reached the host, since every vertex call
  // in this test was refused.
  EXPECT_EQ(b.EntryCount(), 1);
  EXPECT_EQ(CallsOf(kCodeAddPolylineVertex), 0);
}

// A host that keeps what one group insertion handed it.
class InsertionHost : public qv::test::CallbackHostTest<InsertionHost> {
 protected:
  // Copied out of the host's packed records field by field, so that nothing refers into them unaligned.
  struct Entry {
    const AttributeSet* attributes;
    const void* data;
    int16_t type;
  };
  struct Placement {
    double scale, rotation, x, y, z;
    int32_t flags;
  };
  struct Insertion {
    std::string name;
    int16_t reserved = -1;
    int16_t infoCount = -1;
    const char* infoText = nullptr;
    std::vector<Entry> entries;
    int32_t count = -1;
    Placement placement{};
    int32_t zero1 = -1, zero2 = -1;
  };

 public:
  // The block is read in the order the builder packs it: a name header pointer, an entry array
  // pointer, the count, a placement pointer, then two ints. Reading in any other order misreads
  // it.
  static int32_t QV_STDCALL Callback(void* block, intptr_t, int32_t code) {
    // 42 is the handle this host gives to every parameter block registered.
    if (code == kCodeRegisterParameterBlock) return 42;
    if (code != kCodeInsertElementGroup) return 0;
    ArgReader args(block);
    Insertion insertion;
    const auto* name = args.Ptr<MacroHeaderData>();
    insertion.name = name->name;
    insertion.reserved = name->reserved;
    insertion.infoCount = name->infoCount;
    insertion.infoText = name->infoText;
    const auto* entries = args.Ptr<ElementEntry>();
    insertion.count = args.I32();
    // Entries are copied one by one out of the packed array before the builder can change it.
    for (int32_t i = 0; i < insertion.count; ++i) {
      insertion.entries.push_back(Entry{entries[i].attributes, entries[i].data, entries[i].type});
    }
    const auto* placement = args.Ptr<PlacementBlock>();
    insertion.placement = Placement{placement->scale, placement->rotation, placement->x, placement->y, placement->z,
                                    placement->flags};
    insertion.zero1 = args.I32();
    insertion.zero2 = args.I32();
    current_->insertions.push_back(insertion);
    return current_->answer;
  }

 protected:
  std::vector<Insertion> insertions;
  int32_t answer = 77;  // the host's answer to each insertion
};

TEST_F(InsertionHost, EmptyBuilderStillInserts) {
  CBaugruppe b;
  // Even with no entries PlaceAt calls the host once and returns its answer. Both trailing ints
  // are 0.
  EXPECT_EQ(b.PlaceAt(0, 0, 0), 77);
  ASSERT_EQ(insertions.size(), 1u);
  EXPECT_EQ(insertions[0].name, "Baugruppe");
  EXPECT_EQ(insertions[0].count, 0);
  EXPECT_EQ(insertions[0].zero1, 0);
  EXPECT_EQ(insertions[0].zero2, 0);
}

// A host that could not make the insertion answers 0. Placed at a point, that is said once; placed by the user, a
// 0 may be the user's cancel and is not said.
TEST_F(InsertionHost, AGroupTheHostDidNotTakeAtAPointIsSaidOnce) {
  answer = 0;
  qv::ClearMessageBoxes();
  CBaugruppe b;
  b.AddLine(0, 0, 1, 0);
  b.SetGroupInfo("Lochblech", nullptr, 0);
  EXPECT_EQ(b.PlaceAt(0, 0, 0), 0);
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Die Baugruppe \"Lochblech\" konnte nicht eingefügt werden.");
  // PlaceInteractive also gets 0 here, but says nothing.
  EXPECT_EQ(b.PlaceInteractive(), 0);
  EXPECT_EQ(qv::MessageBoxes().size(), 1u);
  answer = 77;
  // With a real answer restored, no further message is added.
  EXPECT_EQ(b.PlaceAt(0, 0, 0), 77);
  EXPECT_EQ(qv::MessageBoxes().size(), 1u);
}

TEST_F(InsertionHost, PlacementByPointOrByTheUser) {
  CBaugruppe b;
  b.placementScale = 2.5;
  b.AddLine(0, 0, 1, 0);
  b.AddCircle(0, 0, 1);
  b.PlaceAt(3, 4, 5);
  b.PlaceInteractive();
  ASSERT_EQ(insertions.size(), 2u);
  // PlaceAt passes its point with rotation 0 and kPlaceAtPoint.
  const Placement& at = insertions[0].placement;
  EXPECT_EQ(at.scale, 2.5);
  EXPECT_EQ(at.x, 3);
  EXPECT_EQ(at.y, 4);
  EXPECT_EQ(at.z, 5);
  EXPECT_EQ(at.rotation, 0);
  EXPECT_EQ(at.flags, kPlaceAtPoint);
  // PlaceInteractive passes x and y of 10, z of 0 and kPlaceInteractiveAssembly. Both placements
  // carry placementScale.
  const Placement& user = insertions[1].placement;
  EXPECT_EQ(user.scale, 2.5);
  EXPECT_EQ(user.x, 10.0);
  EXPECT_EQ(user.y, 10.0);
  EXPECT_EQ(user.z, 0);
  EXPECT_EQ(user.flags, kPlaceInteractiveAssembly);
  for (const auto& insertion : insertions) {
    ASSERT_EQ(insertion.count, 2);
    EXPECT_EQ(insertion.entries[0].type, kTypeLine);
    EXPECT_EQ(insertion.entries[0].data, &b.lineList[0]->line);
    EXPECT_EQ(insertion.entries[1].type, kTypeCircle);
  }
}

TEST_F(InsertionHost, InformationGoesWithTheNameOnlyWhenThereIsSome) {
  // The information is a block of lines, each ended by a NUL, with its line count passed beside
  // it.
  const char info[] = "Laenge:12.00\0Gewicht:3.40";
  CBaugruppe b;
  b.SetGroupInfo("Profil", info, 2);
  b.PlaceAt(0, 0, 0);
  b.SetGroupInfo(std::string(300, 'n').c_str(), info, 0);
  // A 300-character name is cut to 255. With a count of 0 the information pointer is left out,
  // even though text was given.
  b.PlaceAt(0, 0, 0);
  ASSERT_EQ(insertions.size(), 2u);
  EXPECT_EQ(insertions[0].name, "Profil");
  EXPECT_EQ(insertions[0].reserved, 0);
  EXPECT_EQ(insertions[0].infoCount, 2);
  EXPECT_EQ(insertions[0].infoText, info);
  EXPECT_EQ(insertions[1].name, std::string(255, 'n'));
  EXPECT_EQ(insertions[1].infoCount, 0);
  EXPECT_EQ(insertions[1].infoText, nullptr);
}

TEST_F(InsertionHost, ManyElementsGoInOneInsertion) {
  CBaugruppe b;
  // 3500 lines all go into one insertion.
  for (int i = 0; i < 3500; ++i) b.AddLine(i, 0, i, 1);
  b.PlaceAt(0, 0, 0);
  ASSERT_EQ(insertions.size(), 1u);
  ASSERT_EQ(insertions[0].count, 3500);
  // The last entry still points at its line's record after all the later additions, so earlier
  // records did not move.
  EXPECT_EQ(insertions[0].entries[3499].data, &b.lineList[3499]->line);
}

TEST_F(InsertionHost, ParameterBlockHandleGoesIntoEveryAttributeSet) {
  CBaugruppe b;
  auto block = std::make_unique<ParameterBlock>();
  // With no attribute sets, attaching only registers the block with the host and returns 0.
  EXPECT_EQ(b.AttachParameterBlock(block.get()), 0) << "a builder without attribute sets only registers";
  b.AddAttributeFromIni("A", "C:\\none.ini");
  b.AddAttributeFromIni("B", "C:\\none.ini");
  // Each set present takes the handle 42 that the host answered.
  b.AttachParameterBlock(block.get());
  EXPECT_EQ(b.attributeList[0]->attributes.handleOrMask, 42);
  EXPECT_EQ(b.attributeList[1]->attributes.handleOrMask, 42);
}

// The whole road: settings, elements of every kind the builder makes, information, a parameter block and one
// insertion into the stand-in host's drawing.
TEST_F(AssemblyBuilder, InsertsOneNamedGroupInEntryOrder) {
  auto info = std::make_unique<CQuorInfo>();
  // Entries are converted to OEM, so the host's info shows the converted umlaut.
  info->SetOemConversion();
  info->AddEntry("Bezeichnung", "Flachstahl");
  info->AddEntry("Länge", "1000.00");

  auto parameters = std::make_unique<ParameterBlock>();
  // The parameter text holds two NUL-separated lines, matching lineCount.
  const char lines[] = "[LB100]\0Breite=40.000000";
  parameters->lineCount = 2;
  std::memcpy(parameters->text, lines, sizeof lines);

  CBaugruppe b;
  const int edge = b.AddAttributeFromIni("VODADOZ-VOLLLINIE-DICK", kSettings);
  const int fill = b.AddAttributeFromIni("Fuellung", kSettings);
  b.currentAttribute = edge;
  b.AddLine(0, 0, 40, 0);
  b.AddArc(20, 0, 20, 0, 180, 1);
  b.AddDimension(kTypeDimHorizontal, 0, 0, 40, 0, -10);
  // This polyline's members get handleOrMask 0 in the drawing, while every other member gets the
  // block handle.
  b.currentAttribute = -1;  // drawn with the host's current attributes: no block handle
  b.BeginPolyline();
  b.AddPolylineVertex(0, 0, 0, 1);
  b.AddPolylineVertex(40, 0, 0, 1);
  b.AddPolylineVertex(40, 8, 0, 1);
  b.EndPolyline(0, 1);
  b.BeginHatch();
  for (const PointXY& p : std::vector<PointXY>{{0, 0}, {40, 0}, {40, 8}, {0, 8}, {0, 0}}) {
    b.AddPolylineVertex(p.x, p.y, 0, 1);
  }
  b.SetHatchPattern(1.0, 0.0, "_SOLID_");
  // The boundary is drawn with the edge set and the hatch with the fill set. In the drawing this
  // is a polyline with a handle, then the hatch.
  b.EndHatch(1, 1, fill, edge);
  b.SetGroupInfo("Flachstahl 40x8", info->Text(), info->Count());
  b.AttachParameterBlock(parameters.get());
  const int32_t group = b.PlaceAt(0, 0, 0);
  ASSERT_GT(group, 0);

  ASSERT_EQ(host_.drawing().ParameterBlocks().size(), 1u);
  // The handle is taken from the drawing, because the test host assigns its own.
  const int16_t handle = host_.drawing().ParameterBlocks().begin()->first;
  EXPECT_EQ(host_.drawing().ParameterBlocks().begin()->second.lines,
            (std::vector<std::string>{"[LB100]", "Breite=40.000000"}));

  const qv::Element* header = host_.drawing().Find(group);
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->type, kTypeGroupHeader);
  EXPECT_EQ(header->text, "Flachstahl 40x8");
  EXPECT_EQ(header->info, (std::vector<std::string>{"Bezeichnung:Flachstahl", "L\x84nge:1000.00"}));

  struct Member {
    int16_t type;
    bool blockHandle;
  } expected[] = {{kTypeLine, true},      {kTypeArc, true},   {kTypeDimHorizontal, true},
                  {kTypePolyline, false}, {kTypePolyline, true}, {kTypeHatch, true}};
  std::vector<const qv::Element*> members;
  for (int32_t h : host_.drawing().Handles()) {
    const qv::Element* e = host_.drawing().Find(h);
    // Members are the elements parented to the group, excluding its end marker. They come in the
    // drawing's handle order, which must follow the entry order.
    if (e->parent == group && e->type != kTypeGroupEnd) members.push_back(e);
  }
  ASSERT_EQ(members.size(), std::size(expected));
  for (std::size_t i = 0; i < members.size(); ++i) {
    EXPECT_EQ(members[i]->type, expected[i].type) << i;
    EXPECT_EQ(members[i]->attributes.handleOrMask, expected[i].blockHandle ? handle : 0) << i;
  }
  EXPECT_EQ(members[0]->attributes.colour, 3);
  EXPECT_EQ(members[0]->attributes.layer, 300);
  // Member 5 is the hatch, with the fill colour, the 5 boundary vertices and its pattern name.
  EXPECT_EQ(members[5]->attributes.colour, 200);
  EXPECT_EQ(members[5]->vertices.size(), 5u);
  EXPECT_EQ(members[5]->text, "_SOLID_");

  // The drawing as a person reads it, against the fixture beside this test.
  std::ifstream golden(std::filesystem::path(QV_TEST_SOURCE_DIR) / "tests/foundation/baugruppe_group.golden",
                       std::ios::binary);
  ASSERT_TRUE(golden.is_open());
  std::stringstream expectedDump;
  expectedDump << golden.rdbuf();
  EXPECT_EQ(host_.Dump(false), expectedDump.str());
}

}  // namespace

namespace {

// A host whose dimension layout gives text sizes of its own, and which notes the sizes it is asked to lay out
// again.
class DimensionLayoutHost : public qv::test::CallbackHostTest<DimensionLayoutHost> {
 public:
  // Mode 7 is the first layout. Here the host writes its own sizes and a textPen of 9. Any other
  // mode only records the sizes it was given.
  static int32_t QV_STDCALL Callback(void* block, intptr_t, int32_t code) {
    if (code != kCodeLayoutDimension) return 0;
    ArgReader args(block);
    // The first 16-bit argument is skipped, and only the mode and the record are used.
    args.I16();
    const int16_t mode = args.I16();
    auto* d = args.Ptr<DimensionData>();
    current_->modes.push_back(mode);
    if (mode == 7) {
      d->size16 = current_->hostSizes[0];
      d->textHeight = current_->hostSizes[1];
      d->size32 = current_->hostSizes[2];
      d->textPen = 9;  // the host's own, replaced by the builder's
    } else {
      current_->resized = {d->size16, d->textHeight, d->size32};
    }
    return 0;
  }

 protected:
  std::vector<int16_t> modes;
  std::vector<double> hostSizes = {2.5, 3.5, 1.0};
  std::vector<double> resized;
};

TEST_F(DimensionLayoutHost, ATextHeightScalesTheTextSizesAndLaysOutAgain) {
  struct Case {
    double height;                     // the builder's dimension text height
    std::vector<double> hostSizes;     // size16, text height, size32 as the host's layout gives them
    std::vector<int16_t> modes;        // layout modes asked for
    std::vector<double> sizes;         // size16, text height, size32 of the dimension added
  } cases[] = {
      {0, {2.5, 3.5, 1.0}, {7}, {2.5, 3.5, 1.0}},          // the host's own layout stays
      {7, {2.5, 3.5, 1.0}, {7, 2}, {5.0, 7.0, 2.0}},       // twice the height: the other sizes double
      {1.75, {2.5, 3.5, 1.0}, {7, 2}, {1.25, 1.75, 0.5}},
      {5, {2.5, 0.0, 1.0}, {7, 2}, {2.5, 5.0, 1.0}},       // no height from the host: nothing to scale by
  };
  for (const Case& c : cases) {
    modes.clear();
    resized.clear();
    hostSizes = c.hostSizes;
    CBaugruppe b;
    b.dimensionTextHeight = c.height;
    b.dimensionAttributes = {1, 2, 3, 4, 5, 6};
    b.AddDimension(kTypeDimHorizontal, 0, 0, 100, 0, 10);
    const DimensionData& d = b.dimensionList[0]->dimension;
    EXPECT_EQ(modes, c.modes) << c.height;
    EXPECT_EQ((std::vector<double>{d.size16, d.textHeight, d.size32}), c.sizes) << c.height;
    if (c.modes.size() == 2) {
      EXPECT_EQ(resized, c.sizes) << "the second layout sees the new sizes";
    }
    // The builder's dimension attributes are copied after the layout, so the host's textPen 9 is
    // replaced by 1.
    EXPECT_EQ((std::vector<int>{d.textPen, d.textColour, d.textWidth, d.extensionLinePen, d.extensionLineColour,
                                d.extensionLineWidth}),
              (std::vector<int>{1, 2, 3, 4, 5, 6}));
  }
}

TEST_F(DimensionLayoutHost, WithoutHeightOrAttributesTheDimensionKeepsItsBytesAtZero) {
  CBaugruppe b;
  b.AddDimension(kTypeDimVertical, 0, 0, 0, 50, 10);
  const DimensionData& d = b.dimensionList[0]->dimension;
  // With height 0 there is only the mode 7 layout. The builder's zeroed attribute bytes then
  // overwrite the 9 that the host wrote.
  EXPECT_EQ(d.textPen, 0) << "the builder's attribute bytes are copied, 0 unless set";
  EXPECT_EQ(d.extensionLineWidth, 0);
  EXPECT_EQ(modes, (std::vector<int16_t>{7}));
}

}  // namespace
