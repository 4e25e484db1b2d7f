// Kelvrin's shell without the host: the take-over masks, the buttons of the line-attribute grid, the name of the
// edit exchange file.
#include <gtest/gtest.h>

#include <filesystem>

#include "mech/attribute_takeover.h"
#include "mech/features/edit_exchange_file.h"
#include "mech/vodadoz_linienattribute.h"
#include "platform/app.h"
#include "platform/paths.h"
#include "tests/support/temp_folder.h"

namespace {

// Unset means 255 in the four byte fields and -1 for layer and group; with an unset current set
// only the taken-over bits remain (Group 1, Layer 2, both 3), and with every field set the mask is
// 63.
TEST(TakeOverAttributes, MaskHoldsTheCopiedFieldsAndEveryFieldThatIsSet) {
  const AttributeSet unset{255, 255, 255, 255, -1, -1, 0};
  const AttributeSet set{2, 3, 4, 5, 6, 8, 0};
  const AttributeSet picked{9, 9, 9, 9, 11, 7, 0};
  struct Case {
    AttributeSet current;
    TakeOver what;
    uint16_t mask;
    int16_t layer, group;
  } cases[] = {
      {unset, TakeOver::Group, 1, -1, 7},         {set, TakeOver::Group, 63, 6, 7},
      {unset, TakeOver::Layer, 2, 11, -1},        {set, TakeOver::Layer, 63, 11, 8},
      {unset, TakeOver::LayerAndGroup, 3, 11, 7}, {set, TakeOver::LayerAndGroup, 63, 11, 7},
      {AttributeSet{255, 3, 255, 5, -1, 8, 0}, TakeOver::Group, 1 | 4 | 32, -1, 7},
  };
  for (const Case& c : cases) {
    const AttributeSet out = TakeOverAttributes(c.current, picked, c.what);
    EXPECT_EQ(out.handleOrMask, c.mask) << static_cast<int>(c.what);
    EXPECT_EQ(out.layer, c.layer);
    EXPECT_EQ(out.group, c.group);
    // Taking over only the group keeps the current layer (-1 or 6), and taking over only the layer
    // keeps the current group.
    EXPECT_EQ(out.pen, c.current.pen) << "fields not taken over keep their current value";
  }
}

// Sixty buttons in the range carry an index; the gaps (15072, 15073, 15076, 15078, 15079, 15082)
// give -1 and the indices run on across them, so 15071 is 53 and 15074 is 54; 15017 and 15084 fall
// outside the range.
TEST(LinienattributButtons, SixtyButtonsCarryTheSixtyValues) {
  int values = 0;
  for (int id = CVodadozLinienattribute::kFirstButton; id <= CVodadozLinienattribute::kLastButton; ++id) {
    values += CVodadozLinienattribute::ValueIndexOf(id) >= 0 ? 1 : 0;
  }
  EXPECT_EQ(values, 60);
  struct Case {
    int button, index;
  } cases[] = {{15018, 0}, {15023, 5}, {15029, 11}, {15066, 48}, {15071, 53}, {15072, -1}, {15073, -1},
               {15074, 54}, {15075, 55}, {15076, -1}, {15077, 56}, {15078, -1}, {15079, -1}, {15080, 57},
               {15081, 58}, {15082, -1}, {15083, 59}, {15017, -1}, {15084, -1}};
  for (const Case& c : cases) EXPECT_EQ(CVodadozLinienattribute::ValueIndexOf(c.button), c.index) << c.button;
}

TEST(EditExchangeFile, ABareNameLiesInTheWindowsFolderAsForTheProfileFunctions) {
  qv::test::TempFolder folder;
  std::filesystem::create_directories(folder.path() / "QUORVIS" / "kelvrin");
  std::filesystem::create_directories(folder.path() / "WINDOWS");
  qv::ConfigurePaths({{{"C:\\", folder.path().string()}}, "C:\\QUORVIS", "C:\\WINDOWS"});
  CWinApp app("KelvrinTest");
  AfxModuleScope scope(&app);
  app.profileName = "C:\\QUORVIS\\Kelvrin.ini";
  // Without a Standards entry the name is Quoredit.ini in the Windows folder; an entry that holds
  // a path is returned as written.
  EXPECT_EQ(EditExchangeFile(), "C:\\WINDOWS\\Quoredit.ini");
  app.WriteProfileString("Standards", "Quoredit", ".\\kelvrin\\Quoredit.ini");
  EXPECT_EQ(EditExchangeFile(), ".\\kelvrin\\Quoredit.ini");
  app.WriteProfileString("Standards", "Quoredit", "Q.ini");
  // The bare name Q.ini is written in the Windows folder, each line ending in CR LF.
  ASSERT_TRUE(WriteEditExchangeFile({"[100]", "Rz=6.3", "Typ=3", "END="}));
  EXPECT_EQ(qv::test::ReadBytes(folder.path() / "WINDOWS" / "Q.ini"), "[100]\r\nRz=6.3\r\nTyp=3\r\nEND=\r\n");
  // Reading section 100 returns the lines before "END=", not the terminator itself.
  EXPECT_EQ(ReadEditExchangeValues("100"), (std::vector<std::string>{"Rz=6.3", "Typ=3"}));
}

}  // namespace
