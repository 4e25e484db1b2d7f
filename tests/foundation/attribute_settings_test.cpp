// Attribute sets in settings sections: defaults, the pen counted from 1 in the file, truncation to the fields,
// and the keys written in their order.
#include <gtest/gtest.h>

#include "foundation/attribute_settings.h"
#include "platform/profile.h"
#include "tests/foundation/ui_fixture.h"

namespace {

constexpr const char* kFile = "C:\\QUORVIS\\Test.ini";

class AttributeSettings : public qv::test::UiFixture {};

TEST_F(AttributeSettings, EmptySectionGivesTheDefaultsAndLeavesTheLastField) {
  // The fields are, in order, lineStyle, pen, colour, width, layer, group and handleOrMask.
  // Reading never touches handleOrMask, so 0xBEEF survives an empty section, and the call returns
  // 0.
  AttributeSet set{9, 9, 9, 9, 9, 9, 0xBEEF};
  EXPECT_EQ(ReadAttributeSet(&set, "Leer", kFile), 0);
  EXPECT_EQ(set.lineStyle, 1);
  EXPECT_EQ(set.pen, 0);
  EXPECT_EQ(set.colour, 1);
  EXPECT_EQ(set.width, 1);
  EXPECT_EQ(set.layer, 0);
  EXPECT_EQ(set.group, 0);
  EXPECT_EQ(set.handleOrMask, 0xBEEF);
}

TEST_F(AttributeSettings, ValuesAreTruncatedToTheirFields) {
  struct Case {
    const char* key;
    const char* stored;
    int expected;  // the field after reading
  } cases[] = {
      {"Color", "7", 7},     {"Color", "300", 44},    {"Color", "-1", 255},      {"Lstyle", "12abc", 12},
      {"Width", "abc", 0},   {"Pen", "5", 4},         {"Pen", "0", 255},         {"Pen", "257", 0},
      {"Layer", "70000", 4464}, {"Layer", "65535", -1}, {"Gruppe", "-2", -2},    {"Gruppe", " 12 ", 12},
  };
  for (const Case& c : cases) {
    WritePrivateProfileStringA("Set", c.key, c.stored, kFile);
    AttributeSet set{};
    ReadAttributeSet(&set, "Set", kFile);
    int field = std::string(c.key) == "Color"    ? set.colour
                : std::string(c.key) == "Lstyle" ? set.lineStyle
                : std::string(c.key) == "Width"  ? set.width
                : std::string(c.key) == "Pen"    ? set.pen
                : std::string(c.key) == "Layer"  ? set.layer
                                                 : set.group;
    EXPECT_EQ(field, c.expected) << c.key << "=" << c.stored;
    // Deleting the whole section lets each case start from the defaults for the other keys.
    WritePrivateProfileStringA("Set", nullptr, nullptr, kFile);
  }
}

TEST_F(AttributeSettings, WritesSixKeysInOrderWithThePenCountedFromOne) {
  AttributeSet set{};
  ReadAttributeSet(&set, "Leer", kFile);
  // handleOrMask is set here only to show that it is not written.
  set.handleOrMask = kFieldAll;  // a sample's mask is no part of the set's settings
  EXPECT_EQ(WriteAttributeSet(&set, "Neu", kFile), 0);
  // Six keys are written in a fixed order, and the pen read as 0 is written as 1.
  EXPECT_EQ(ReadWorkFile("Test.ini"), "[Neu]\r\nColor=1\r\nLstyle=1\r\nWidth=1\r\nPen=1\r\nLayer=0\r\nGruppe=0\r\n");
}

TEST_F(AttributeSettings, WritesUnsignedFieldValues) {
  // Values are written unsigned. Pen 255 plus 1 gives 256, layer -1 gives 65535 and group -2 gives
  // 65534, with no wrap back into a byte.
  AttributeSet set{200, 255, 255, 128, -1, -2, 0};
  WriteAttributeSet(&set, "Grenzen", kFile);
  EXPECT_EQ(qv::ReadProfileString(kFile, "Grenzen", "Color", ""), "255");
  EXPECT_EQ(qv::ReadProfileString(kFile, "Grenzen", "Lstyle", ""), "200");
  EXPECT_EQ(qv::ReadProfileString(kFile, "Grenzen", "Width", ""), "128");
  EXPECT_EQ(qv::ReadProfileString(kFile, "Grenzen", "Pen", ""), "256");
  EXPECT_EQ(qv::ReadProfileString(kFile, "Grenzen", "Layer", ""), "65535");
  EXPECT_EQ(qv::ReadProfileString(kFile, "Grenzen", "Gruppe", ""), "65534");
}

TEST_F(AttributeSettings, ReadBackGivesTheSetWritten) {
  AttributeSet written{3, 6, 12, 2, 40, 7, 0};
  WriteAttributeSet(&written, "VODADOZ-MITTE", kFile);
  AttributeSet read{};
  ReadAttributeSet(&read, "vodadoz-mitte", kFile);
  // The section is found without regard to case, and every field reads back as written, including
  // the pen's shift by 1 and back.
  EXPECT_EQ(std::memcmp(&read, &written, sizeof read), 0);
}

}  // namespace
