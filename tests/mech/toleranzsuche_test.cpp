// The tolerance file: its grammar, the two lookups, the failure message, and the shipped ISO 286 file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "hostapi/binding.h"
#include "mech/features/tolerance_list.h"
#include "mech/features/toleranzsuche.h"
#include "platform/app.h"
#include "platform/profile.h"
#include "platform/text_file.h"
#include "tests/support/e2e_host.h"

namespace {

class Toleranzsuche : public qv::test::E2eHostTest {
 protected:
  Toleranzsuche() : app_("KelvrinTest"), scope_(&app_) {
    BindHost(&qv::TestHost::Callback, reinterpret_cast<intptr_t>(&host()));
    app_.profileName = "C:\\QUORVIS\\Kelvrin.ini";
  }
  ~Toleranzsuche() override { BindHost(&NullHostCallback, 0); }

  // The tolerance file in the work folder, named by the profile.
  void File(const std::string& bytes) {
    WriteWorkFile("tol.txt", bytes);
    WritePrivateProfileStringA("Standards", "Toleranzen", "C:\\QUORVIS\\tol.txt", app_.profileName.c_str());
  }
  // The text lookup with both outputs starting as "was".
  std::pair<std::string, std::string> Lookup(double size, const char* zone) {
    std::string upper = "was";
    std::string lower = "was";
    CToleranzsuche search;
    EXPECT_EQ(search.LookupDeviations(size, zone, upper, lower), 0);
    return {upper, lower};
  }
  int MessageBoxes() {
    int n = 0;
    for (const qv::HostCall& call : host().Calls()) n += call.code == 7 ? 1 : 0;
    return n;
  }

  CWinApp app_;
  AfxModuleScope scope_;
};

using Texts = std::pair<std::string, std::string>;

TEST_F(Toleranzsuche, RangeBoundsSignsAndFirstMatch) {
  File("Zone, bis, ueber, oben, unten\r\n"
       "H7, 10, 6, +0.015, 0\r\nH7, 18, 10, +0.018, 0 H7, 18, 10, +0.5, 0\r\n"
       "g6,\r\n 30,\r\n18, -0.007, -0.020\r\nh7, 30, 18, 0, -0.021\r\nH71, 30, 18, 0.1, 0.1\r\n");
  struct Case {
    double size;
    const char* zone;
    Texts want;
  } cases[] = {
      {10, "H7", {"+0.0150", "0.0000"}},       // the upper bound belongs to the range
      {10.001, "H7", {"+0.0180", "0.0000"}},   // the lower bound does not; the first of two records wins
      {25, "g6", {"-0.0070", "-0.0200"}},      // a record over several lines
      {25, "H7", {" ", " "}},                  // the zone, but no range holds the size
      {6, "H7", {" ", " "}},                   // the lower bound of the first range is outside
      {25, "h7", {"0.0000", "-0.0210"}},
      {25, "G6", {"was", "was"}},              // case matters: the outputs stay
      {25, "H", {"was", "was"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Lookup(c.size, c.zone), c.want) << c.size << " " << c.zone;
  EXPECT_EQ(MessageBoxes(), 0);
}

TEST_F(Toleranzsuche, IncompleteLastRecordAndEmptyFile) {
  File("header\nH7, 18, 10, +0.018, 0\nH7, 30, 18, +0.021,");
  EXPECT_EQ(Lookup(25, "H7"), (Texts{" ", " "}));
  EXPECT_EQ(Lookup(12, "H7"), (Texts{"+0.0180", "0.0000"}));
  File("");
  EXPECT_EQ(Lookup(12, "H7"), (Texts{"was", "was"}));
  File("H7, 18, 10, +0.018, 0\n");  // the first line is the header, whatever it holds
  EXPECT_EQ(Lookup(12, "H7"), (Texts{"was", "was"}));
  // A field of any length is read whole, and a deviation is given whole however long its text.
  File("h\n" + std::string(300, 'Z') + "9, 18, 10, 0.000000000000000000000000000001, -1e64\n");
  EXPECT_EQ(Lookup(12, (std::string(300, 'Z') + "9").c_str()),
            (Texts{"+0.0000", "-10000000000000000213204190094543968723012578712679649467743338496.0000"}));
}

TEST_F(Toleranzsuche, FileThatCannotBeOpenedShowsTheMessageOncePerLookup) {
  WritePrivateProfileStringA("Standards", "Toleranzen", nullptr, app_.profileName.c_str());
  EXPECT_EQ(Lookup(12, "H7"), (Texts{"was", "was"}));
  EXPECT_EQ(Lookup(12, "H7"), (Texts{"was", "was"}));
  EXPECT_EQ(MessageBoxes(), 2);
  EXPECT_TRUE(host().Called(7, "Die Datei ist evtl. bereits in Benutzung")) << host().Calls().back().args;

  ToleranceList().assign(1, ToleranceListEntry{"20", "H7", 20.0, 0.5, 0.25});
  EXPECT_EQ(LookupTableEntryDeviations(0), 0);
  EXPECT_EQ(MessageBoxes(), 3);
  EXPECT_EQ(ToleranceList()[0].upperDeviation, 0.5);
  ToleranceList().clear();
}

TEST_F(Toleranzsuche, TableEntriesTakeTheNumbersOfTheFirstMatch) {
  File("h\nH7, 18, 10, +0.018, 0\nH7, 30, 18, +0.021, 0\nH7, 30, 18, +0.5, 0\n");
  ToleranceList() = {{"25", "H7", 25.0, 7.0, 7.0}, {"40", "H7", 40.0, 7.0, 7.0}, {"25", "ZC10", 25.0, 7.0, 7.0}};
  for (int i = 0; i < 3; ++i) LookupTableEntryDeviations(i);
  EXPECT_DOUBLE_EQ(ToleranceList()[0].upperDeviation, 0.021);
  EXPECT_DOUBLE_EQ(ToleranceList()[0].lowerDeviation, 0.0);
  EXPECT_TRUE(ToleranceList()[0].deviationsFound);
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(ToleranceList()[i].upperDeviation, 7.0) << "no range holds the size: the entry keeps its values";
    EXPECT_FALSE(ToleranceList()[i].deviationsFound);
  }
  ToleranceList().clear();
}

// The shipped file read by the lookup: ISO 286-2's limit deviations.
TEST_F(Toleranzsuche, ShippedIso286File) {
  struct Case {
    double size;
    const char* zone;
    Texts want;
  } cases[] = {
      {25, "H7", {"+0.0210", "0.0000"}},  {25, "g6", {"-0.0070", "-0.0200"}}, {40, "h7", {"0.0000", "-0.0250"}},
      {40, "p6", {"+0.0420", "+0.0260"}}, {60, "r6", {"+0.0600", "+0.0410"}}, {25, "K7", {"+0.0060", "-0.0150"}},
      {50, "H7", {"+0.0250", "0.0000"}},  {10, "H7", {"+0.0150", "0.0000"}},  {10.001, "H7", {"+0.0180", "0.0000"}},
      {70, "s6", {"+0.0780", "+0.0590"}}, {2, "K7", {"0.0000", "-0.0100"}},   {25, "N7", {"-0.0070", "-0.0280"}},
      {25, "M7", {"0.0000", "-0.0210"}},  {25, "P7", {"-0.0140", "-0.0350"}}, {25, "JS7", {"+0.0100", "-0.0100"}},
      {15, "js6", {"+0.0055", "-0.0055"}}, {25, "F7", {"+0.0410", "+0.0200"}}, {500, "H11", {"+0.4000", "0.0000"}},
      {450, "r6", {"+0.1660", "+0.1260"}}, {25, "f7", {"-0.0200", "-0.0410"}}, {25, "k6", {"+0.0150", "+0.0020"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Lookup(c.size, c.zone), c.want) << c.size << " " << c.zone;

  // Every zone covers every size up to 500 mm without a gap.
  const char* zones[] = {"F7", "G7", "H6", "H7", "H8", "H9", "H10", "H11", "JS7", "K7", "M7", "N7", "P7",
                         "f7", "g6", "h6", "h7", "h8", "h9", "h10", "h11", "js6", "k6", "m6", "n6", "p6", "r6", "s6"};
  FILE* file = qv::OpenFile(ToleranceFilePath(), "r");
  ASSERT_NE(file, nullptr);
  for (const char* zone : zones) {
    for (double size : {0.5, 3.0, 3.5, 14.0, 18.0, 24.0, 65.0, 99.0, 180.0, 224.0, 315.0, 356.0, 499.9, 500.0}) {
      std::rewind(file);
      const ZoneLookup found = ScanToleranceFile(file, zone, size);
      EXPECT_TRUE(found.found) << zone << " " << size;
      EXPECT_GE(found.upper, found.lower) << zone << " " << size;
    }
  }
  std::fclose(file);
  EXPECT_EQ(MessageBoxes(), 0);
}

}  // namespace
