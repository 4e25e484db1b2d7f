// CDatenDat: how a record splits into fields, what a missing file, section or key reads as, and the numbers the
// host makes of a field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "patterns/common/daten_dat.h"
#include "platform/message_box.h"
#include "tests/foundation/ui_fixture.h"

namespace {

// The table reads this path; the fixture's WriteWorkFile puts Daten.ini there, and
// MissingFileSectionAndPath checks that the path survives an empty or null name.
constexpr const char* kFile = "C:\\QUORVIS\\Daten.ini";

class DatenDat : public qv::test::UiFixture {
 protected:
  DatenDat() {
    // Gewinde holds one record for each split outcome: three fields, a trailing separator, no
    // separator at all, and an empty value. Ausdruck holds the one record the number readers
    // parse.
    WriteWorkFile("Daten.ini",
                  "[Gewinde]\r\nAnz=4\r\n1=M8;6.8;8\r\n2=12;\r\n3=12\r\n4=\r\n"
                  "[Ausdruck]\r\nAnz=1\r\n1=2*3.5;-7x;abc\r\n");
    // ReadCount and ReadEntry read from the file named here, so every test starts with it set.
    table.SetFileName(kFile);
  }

  // Copies only the first fieldCount fields, so comparing the vector checks the count and the
  // texts together.
  std::vector<std::string> Fields() const {
    std::vector<std::string> fields;
    for (int i = 0; i < table.fieldCount; ++i) fields.emplace_back(table.Field(i));
    return fields;
  }

  CDatenDat table;
};

TEST_F(DatenDat, RecordsSplitAtTheSeparator) {
  struct Case {
    const char* text;
    int16_t result;
    std::vector<std::string> fields;  // after the split; a record that does not split keeps M8;6.8;8's
  } cases[] = {
      {"M8;6.8;8", 0, {"M8", "6.8", "8"}},
      {"12;", 0, {"12", ""}},  // a trailing separator yields a last, empty field
      {";", 0, {"", ""}},
      {"a;;b", 0, {"a", "", "b"}},
      {"12", 2, {"M8", "6.8", "8"}},  // no separator: the fields of the record before stay
      {"", 1, {"M8", "6.8", "8"}},
  };
  for (const Case& c : cases) {
    // Splitting the three-field record first gives each case the same prior fields. The failing
    // results 1 and 2 are expected to leave those fields untouched while line still takes the new
    // text.
    table.SplitLine("M8;6.8;8");
    EXPECT_EQ(table.SplitLine(c.text), c.result) << c.text;
    EXPECT_EQ(Fields(), c.fields) << c.text;
    EXPECT_STREQ(table.line, c.text);
  }
}

TEST_F(DatenDat, ReadEntryReadsTheNumberedKey) {
  // ReadCount returns the section's Anz and also stores it in recordCount.
  EXPECT_EQ(table.ReadCount("Gewinde"), 4);
  EXPECT_EQ(table.recordCount, 4);
  EXPECT_EQ(table.ReadEntry(1, "Gewinde", ""), 0);
  EXPECT_EQ(Fields(), (std::vector<std::string>{"M8", "6.8", "8"}));
  EXPECT_EQ(table.ReadEntry(2, "Gewinde", ""), 0);
  EXPECT_EQ(table.fieldCount, 2);
  // Record 3 is "12", which has no separator, so the result is 2 and the fields still hold record
  // 2's "12" and "".
  EXPECT_EQ(table.ReadEntry(3, "Gewinde", ""), 2);
  EXPECT_EQ(Fields(), (std::vector<std::string>{"12", ""}));
  EXPECT_EQ(table.ReadEntry(4, "Gewinde", "x;y"), 1) << "an empty value is read as it stands";
  EXPECT_EQ(table.ReadEntry(5, "Gewinde", ""), 1) << "a missing key with an empty default";
  EXPECT_EQ(table.ReadEntry(5, "Gewinde", "Fehler"), 2);
  EXPECT_STREQ(table.line, "Fehler");
}

TEST_F(DatenDat, MissingFileSectionAndPath) {
  EXPECT_EQ(table.ReadCount("Senkung"), 0) << "a missing section";
  EXPECT_EQ(table.SetFileName(""), 1);
  EXPECT_EQ(table.SetFileName(nullptr), 1);
  EXPECT_STREQ(table.file, kFile) << "an empty path keeps the previous file";
  // A path to an absent file is still accepted with 0; the absence shows only as a zero count and
  // the defaults.
  EXPECT_EQ(table.SetFileName("C:\\QUORVIS\\fehlt.ini"), 0);
  EXPECT_EQ(table.ReadCount("Gewinde"), 0);
  EXPECT_EQ(table.ReadEntry(1, "Gewinde", "4.5;M4"), 0) << "a missing file reads every default";
  EXPECT_EQ(Fields(), (std::vector<std::string>{"4.5", "M4"}));
}

TEST_F(DatenDat, FieldsAsNumbers) {
  table.ReadEntry(1, "Ausdruck", "");
  // Field 0 is "2*3.5", which the host evaluates to 7.
  EXPECT_EQ(table.GetDouble(0), 7) << "the host evaluates the field";
  EXPECT_EQ(table.GetDouble(2), 0) << "a field the host cannot evaluate";
  // Index 49 lies inside kMaxFields but past this record's three fields.
  EXPECT_EQ(table.GetDouble(49), 0) << "an empty field";
  EXPECT_EQ(table.GetDouble(50), 0) << "past the last field";
  EXPECT_EQ(table.GetDouble(-1), 0);
  // GetInt keeps the leading integer: "2*3.5" stops at "*" and gives 2, "-7x" stops at "x" and
  // gives -7, and "abc" has no digits and gives 0.
  EXPECT_EQ(table.GetInt(0), 2);
  EXPECT_EQ(table.GetInt(1), -7);
  EXPECT_EQ(table.GetInt(2), 0);
  EXPECT_EQ(table.GetInt(50), 0);
}

TEST_F(DatenDat, LongRecordsAreCut) {
  // Sixty fields: the first fifty are kept.
  std::string sixty;
  for (int i = 0; i < 60; ++i) sixty += std::to_string(i) + ";";
  sixty += "last";
  // The record is 174 characters, under the 254 cut, so only the field limit acts on it.
  ASSERT_LT(sixty.size(), 254u);
  EXPECT_EQ(table.SplitLine(sixty), 0);
  EXPECT_EQ(table.fieldCount, CDatenDat::kMaxFields);
  EXPECT_STREQ(table.Field(49), "49");
  // A record is at most 254 characters: the rest is not read.
  const std::string longRecord = std::string(300, 'x') + ";1";
  // Cutting at 254 drops the ";1", so the record has no separator and returns 2, as "12" does.
  EXPECT_EQ(table.SplitLine(longRecord), 2);
  EXPECT_EQ(std::string(table.line), std::string(254, 'x'));
  // The explicit length of 6 keeps the embedded NUL and ";c" in the string passed in.
  EXPECT_EQ(table.SplitLine(std::string("a;b\0;c", 6)), 0) << "a NUL ends the record";
  EXPECT_EQ(table.fieldCount, 2);
}

TEST_F(DatenDat, DebugFlagShowsEachField) {
  table.debug = 1;
  table.SplitLine("M8;6.8;");
  ASSERT_EQ(qv::MessageBoxes().size(), 2u) << "the empty last field is not shown";
  EXPECT_EQ(qv::MessageBoxes()[0].text, "M8");
  EXPECT_EQ(qv::MessageBoxes()[1].text, "6.8");
  // With debug back at 0 the split adds no boxes, so the count stays at the two from before.
  table.debug = 0;
  table.SplitLine("M8;6.8;8");
  EXPECT_EQ(qv::MessageBoxes().size(), 2u);
}

}  // namespace
