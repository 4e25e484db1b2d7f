// The perforated sheet's attribute options: samples drawn by the host, pickers, OK writing the four sets in
// their order, Cancel writing nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "patterns/rurirudova/optionen_lochblech.h"
#include "platform/profile.h"
#include "tests/foundation/ui_fixture.h"

namespace optionen_lochblech_test {
namespace {

// The dialog reads and writes its four attribute sets in this file, which the tests prepare with
// WriteWorkFile.
constexpr const char* kFile = "C:\\QUORVIS\\Test.ini";

class SheetOptions : public qv::test::UiFixture {
 protected:
  // Unlike the sheet dialog, this one runs with no settings passed in, so everything it shows
  // comes from the profile.
  INT_PTR Run(const std::string& actions) {
    Script(("{\"steps\": [{\"dialog\": 15001, \"actions\": " + actions + "}]}").c_str());
    const INT_PTR result = dialog.DoModal();
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
    return result;
  }
  std::string Key(const char* section, const char* key) {
    return qv::ReadProfileString(kFile, section, key, "(missing)");
  }
  COptionenLochblech dialog;
};

TEST_F(SheetOptions, PenPickedForTheHolesIsWrittenPlusOne) {
  WriteWorkFile("Test.ini", "[VODADOZ-VOLLLINIE-DICK]\r\nPen=5\r\n");
  // Pen 5 stored in the file opens the picker at pen=5 (host call 87). Picking 3 stores 2 in the
  // member and writes 3 back, so the member is one less than the stored and picked values.
  EXPECT_EQ(Run(R"([{"click": 15020}, {"pen": 3}, {"ok": true}])"), IDOK);
  EXPECT_TRUE(host().Called(87, "pen=5")) << "the picker opens at the stored pen, counted from 1";
  EXPECT_EQ(dialog.m_sets[COptionenLochblech::kLinien].pen, 2) << "the member counts from 0";
  EXPECT_EQ(Key("VODADOZ-VOLLLINIE-DICK", "Pen"), "3");
}

TEST_F(SheetOptions, CancelAfterPicksLeavesTheFileByteIdentical) {
  // Any rewrite of the file would lose its comment line, so the byte comparison shows that Cancel
  // did not touch the file at all.
  const std::string before = "[Frezzo-NoCAM]\r\nColor=7\r\n; kept as it is\r\n";
  WriteWorkFile("Test.ini", before);
  EXPECT_EQ(Run(R"([{"click": 15034}, {"pen": 4}, {"click": 15038}, {"colour": 2}, {"click": 15011},
                    {"group": 9}, {"cancel": true}])"),
            IDCANCEL);
  // Calls 87, 90 and 86 are the host pickers that the three clicks opened.
  EXPECT_TRUE(host().Called(87));
  EXPECT_TRUE(host().Called(90));
  EXPECT_TRUE(host().Called(86));
  EXPECT_EQ(ReadWorkFile("Test.ini"), before);
}

TEST_F(SheetOptions, FreshProfileShowsOnesAndOkWritesTheFourSetsInOrder) {
  EXPECT_EQ(Run(R"([{"ok": true}])"), IDOK);
  // Each button's sample holds only its own attribute, every field marked.
  std::vector<int> colourSamples;
  int penSamples = 0;
  for (const qv::SampleRequest& sample : host().SampleRequests()) {
    // field tells which attribute a sample shows: 0 line style, 1 pen, 2 colour, 3 width.
    // handleOrMask carries kFieldAll in every one.
    EXPECT_EQ(sample.attributes.handleOrMask, kFieldAll);
    if (sample.field == 2) colourSamples.push_back(sample.attributes.colour);
    if (sample.field == 1) {
      ++penSamples;
      EXPECT_EQ(sample.attributes.pen, 0) << "pen 1 as stored";
      EXPECT_EQ(sample.attributes.colour, 0) << "only the pen in a pen sample";
    }
    if (sample.field == 0) {
      EXPECT_EQ(sample.attributes.lineStyle, 1);
    }
    if (sample.field == 3) {
      EXPECT_EQ(sample.attributes.width, 1);
    }
  }
  // With no profile, each of the four colour samples shows 1 and each pen sample shows 0, which
  // stands for the stored pen 1.
  EXPECT_EQ(colourSamples, (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(penSamples, 4);
  // OK writes the sections in the order of kLochblechAttributeSections, each with the same six
  // keys in the same order.
  EXPECT_EQ(qv::ProfileSections(kFile), (std::vector<std::string>{"VODADOZ-VOLLLINIE-DICK", "Frezzo-NoCAM",
                                                                  "Frezzo-Wiederhol", "Frezzo-Lochbereich"}));
  for (const char* section : kLochblechAttributeSections) {
    EXPECT_EQ(qv::ProfileKeys(kFile, section),
              (std::vector<std::string>{"Color", "Lstyle", "Width", "Pen", "Layer", "Gruppe"}));
    EXPECT_EQ(Key(section, "Color"), "1");
    EXPECT_EQ(Key(section, "Pen"), "1");
    EXPECT_EQ(Key(section, "Gruppe"), "0");
  }
}

}  // namespace
}  // namespace optionen_lochblech_test
