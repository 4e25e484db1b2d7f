// The hole table: names of types, standards and executions, size lists, and the diameters a size gives by its
// type index, on the shipped table and on small fixtures.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "patterns/dadodaridi/hole_table.h"
#include "platform/message_box.h"
#include "tests/foundation/ui_fixture.h"

namespace {

constexpr const char* kShipped = "C:\\QUORVIS\\kelvrin\\Bohrungen.ini";
constexpr const char* kFixture = "C:\\QUORVIS\\Tabelle.ini";

class HoleTable : public qv::test::UiFixture {
 protected:
  HoleTable() {
    std::filesystem::create_directories(work() / "kelvrin");
    std::filesystem::copy_file(std::filesystem::path(QV_TEST_SOURCE_DIR) / "data" / "kelvrin" / "Bohrungen.ini",
                               work() / "kelvrin" / "Bohrungen.ini");
    // Records 2 and 3 do not split; record 5 carries a chamfer.
    WriteWorkFile("Tabelle.ini",
                  "[Dadodaridi_Typ]\r\nAnz=3\r\n1=Senkung\r\n3=Bohrung\r\n"
                  "[DIN-fein]\r\nAnz=5\r\n1=M8;6.8;8\r\n2=M10\r\n3=\r\n4=M12;10.2;12\r\n"
                  "5=90;M6;6.6;12.6;0.5\r\n");
  }
};

TEST_F(HoleTable, ShippedTableNames) {
  EXPECT_EQ(ReadTableNames(kShipped, kHoleTypesSection),
            (std::vector<std::string>{"Bohrung", "Gewindebohrung", "Senkung"}));
  EXPECT_EQ(ReadTableNames(kShipped, StandardsSection("Gewindebohrung")), (std::vector<std::string>{"Regelgewinde"}));
  EXPECT_EQ(ReadTableNames(kShipped, ExecutionsSection("Bohrung")),
            (std::vector<std::string>{"mittel", "fein", "grob"}));
  EXPECT_EQ(ReadSizeNames(kShipped, SizeSection("Durchgangsloch EN 20 273", "mittel"), kTypeDrilling),
            (std::vector<std::string>{"1.8", "2.4", "2.9", "3.4", "4.5", "5.5", "6.6", "9", "11", "13.5", "17.5", "22", "26", "33", "39"}));
  EXPECT_EQ(ReadSizeNames(kShipped, "ISO 15065-mittel", kTypeCountersunk).front(), "M1.6");
}

TEST_F(HoleTable, MissingKeysReadAsFehler) {
  EXPECT_EQ(ReadTableNames(kFixture, kHoleTypesSection), (std::vector<std::string>{"Senkung", "Fehler", "Bohrung"}));
  EXPECT_TRUE(ReadTableNames("C:\\QUORVIS\\fehlt.ini", kHoleTypesSection).empty());
}

TEST_F(HoleTable, DiametersByTypeIndex) {
  struct Case {
    const char* file;
    const char* section;
    int type;
    const char* size;
    bool found;
    double drill, thread, countersink, chamfer;
    bool chamferOn;
  } cases[] = {
      {kShipped, "Regelgewinde-Gewindebohrung DIN 13", kTypeTapped, "M8", true, 6.8, 8, 6.8, 6.8, false},
      {kShipped, "Regelgewinde-Gewindebohrung DIN 13", kTypeTapped, "m8", false, 0, 0, 0, 0, false},  // sizes match with case
      {kShipped, "Regelgewinde-Gewindebohrung DIN 13", kTypeTapped, "M99", false, 0, 0, 0, 0, false},
      {kShipped, "Durchgangsloch EN 20 273-mittel", kTypeDrilling, "9", true, 9, 9, 9, 9, false},
      {kShipped, "Durchgangsloch EN 20 273-mittel", kTypeDrilling, "8.5", true, 8.5, 8.5, 8.5, 8.5, false},  // typed, no record
      {kShipped, "Durchgangsloch EN 20 273-mittel", kTypeDrilling, "2*4", true, 8, 8, 8, 8, false},
      {kShipped, "ISO 15065-mittel", kTypeCountersunk, "M6", true, 6.6, 12.6, 12.6, 0, false},
      {kShipped, "ISO 15065-mittel", kTypeCountersunk, "M99", false, 0, 0, 0, 0, false},
      {kFixture, "DIN-fein", kTypeCountersunk, "M6", true, 6.6, 12.6, 12.6, 0.5, true},
      // A record that does not split names no size: M10 is not found (the record before it would have answered).
      {kFixture, "DIN-fein", kTypeTapped, "M10", false, 0, 0, 0, 0, false},
      {kFixture, "DIN-fein", kTypeTapped, "M12", true, 10.2, 12, 10.2, 10.2, false},
      // A missing table: a plain drilling takes the typed size.
      {"C:\\QUORVIS\\fehlt.ini", "Durchgangsloch EN 20 273-mittel", kTypeDrilling, "10", true, 10, 10, 10, 10, false},
      {"C:\\QUORVIS\\fehlt.ini", "Regelgewinde-Gewindebohrung DIN 13", kTypeTapped, "M8", false, 0, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    const HoleDiameters hole = LookUpHoleSize(c.file, c.section, c.type, c.size);
    SCOPED_TRACE(std::string(c.section) + " " + c.size);
    EXPECT_EQ(hole.found, c.found);
    if (!c.found) continue;
    EXPECT_DOUBLE_EQ(hole.drill, c.drill);
    EXPECT_DOUBLE_EQ(hole.thread, c.thread);
    EXPECT_DOUBLE_EQ(hole.countersink, c.countersink);
    EXPECT_DOUBLE_EQ(hole.chamfer, c.chamfer);
    EXPECT_EQ(hole.chamferOn, c.chamferOn);
  }
}

// A section of 1,500 records is read whole; a damaged count beyond what every reader of the table takes is refused
// with one message naming the file, the section and the bound, and nothing of that section is listed.
TEST_F(HoleTable, ALongSectionIsReadWholeAndADamagedCountIsRefused) {
  std::string table = "[Dadodaridi_Typ]\r\nAnz=1500\r\n";
  for (int k = 1; k <= 1500; ++k) table += std::to_string(k) + "=Typ " + std::to_string(k) + "\r\n";
  table += "[A-B]\r\nAnz=2000000000\r\n1=M8;6.8;8\r\n";
  WriteWorkFile("Tabelle.ini", table);
  const std::vector<std::string> types = ReadTableNames(kFixture, kHoleTypesSection);
  ASSERT_EQ(types.size(), 1500u);
  EXPECT_EQ(types.back(), "Typ 1500");
  EXPECT_TRUE(qv::MessageBoxes().empty());

  EXPECT_TRUE(ReadSizeNames(kFixture, "A-B", kTypeDrilling).empty());
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_NE(qv::MessageBoxes()[0].text.find("[A-B] \"Anz\" = 2000000000 liegt \xFC" "ber der Grenze 10000"),
            std::string::npos)
      << qv::MessageBoxes()[0].text;
}

TEST_F(HoleTable, SizeListSkipsRecordsThatDoNotSplit) {
  EXPECT_EQ(ReadSizeNames(kFixture, "DIN-fein", kTypeTapped), (std::vector<std::string>{"M8", "M12", "90"}));
  EXPECT_EQ(ReadSizeNames(kFixture, "DIN-fein", kTypeCountersunk), (std::vector<std::string>{"6.8", "10.2", "M6"}));
}

}  // namespace
