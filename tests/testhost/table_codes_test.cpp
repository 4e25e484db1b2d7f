// Codes of the layer and group tables (41, 43, 44): entries read, written back and added on a working copy that
// closing applies, over the text form's "layer" and "grouptable" lines.
#include <cstring>

#include "hostapi/host_functions.h"
#include "test_support.h"

namespace qv::testing {
namespace {

// Each test starts from two layers (3 "Kontur" and 216 "Hilfe", both with flags 1) and one group
// (7 "Teile"); tables are opened by number, 2 for layers and 1 for groups, as the cases below use
// them.
class TableCodesTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    host->drawing().layers = {{3, 1, "Kontur"}, {216, 1, "Hilfe"}};
    host->drawing().groups = {{7, 0, "Teile"}};
  }
  // Copies the name with strcpy, so the name must fit entry.name together with its terminator.
  static LayerGroupEntry Entry(int16_t number, uint8_t flags, const char* name) {
    LayerGroupEntry entry{};
    entry.number = number;
    entry.flags = flags;
    std::strcpy(entry.name, name);
    return entry;
  }
  // The same zeroed 64-byte buffer is handed to every open and entry call of a test.
  char access[64] = {};
};

TEST_F(TableCodesTest, ReadsEveryEntryInOrder) {
  struct Case {
    int32_t table;
    std::vector<std::pair<int16_t, std::string>> expected;
  } cases[] = {{2, {{3, "Kontur"}, {216, "Hilfe"}}}, {1, {{7, "Teile"}}}};
  for (const Case& c : cases) {
    const int32_t table = HostOpenLayerGroupTable(c.table, access);
    ASSERT_NE(table, 0);
    std::vector<std::pair<int16_t, std::string>> read;
    LayerGroupEntry entry{};
    // Operation 2 reads the entry at the index given and operation 5 reads the one after it,
    // answering its index, so the loop visits 1, 2, and so on until the answer 0 ends the table.
    for (int32_t index = HostLayerGroupTableEntry(table, 1, 0, &entry, 2, access); index != 0;
         index = HostLayerGroupTableEntry(table, index, 0, &entry, 5, access)) {
      read.emplace_back(entry.number, entry.name);
    }
    EXPECT_EQ(read, c.expected) << "table " << c.table;
  }
  EXPECT_EQ(HostOpenLayerGroupTable(3, access), 0) << "no such table";
}

TEST_F(TableCodesTest, ChangesApplyWhenTheTableIsClosed) {
  const int32_t layers = HostOpenLayerGroupTable(2, access);
  LayerGroupEntry entry{};
  ASSERT_EQ(HostLayerGroupTableEntry(layers, 1, 0, &entry, 2, access), 1);
  ASSERT_EQ(HostLayerGroupTableEntry(layers, 1, 0, &entry, 5, access), 2);
  entry.flags = 0;
  // Operation 12 writes the changed entry back at index 2; operation 7 with no entry answers the
  // next free index (here 3, after two layers), and operation 14 adds the new entry there.
  EXPECT_EQ(HostLayerGroupTableEntry(layers, 2, 0, &entry, 12, access), 2);
  LayerGroupEntry added = Entry(300, 0, "Neu");
  const int32_t index = HostLayerGroupTableEntry(layers, 1, 0, nullptr, 7, access);
  EXPECT_EQ(index, 3);
  EXPECT_EQ(HostLayerGroupTableEntry(layers, index, 0, &added, 14, access), 3);
  EXPECT_EQ(host->drawing().layers[1].flags, 1) << "not applied before closing";
  // Closing the layer handle applies the working copy: Hilfe's flags become 0 and Neu follows it
  // in the text form.
  EXPECT_EQ(HostCloseLayerGroupTables(layers, 0, 1), 1);
  const std::string dump = host->Dump(false);
  EXPECT_NE(dump.find("layer 3 1 \"Kontur\"\nlayer 216 0 \"Hilfe\"\nlayer 300 0 \"Neu\"\n"), std::string::npos) << dump;
  EXPECT_TRUE(host->Called(43, "table=2 index=2 operation=12"));
}

TEST_F(TableCodesTest, AnEmptyTableTakesItsFirstEntryWithOperation13) {
  host->drawing().groups.clear();
  const int32_t groups = HostOpenLayerGroupTable(1, access);
  LayerGroupEntry entry{};
  EXPECT_EQ(HostLayerGroupTableEntry(groups, 1, 0, &entry, 2, access), 0) << "nothing to read";
  // With no entries, operation 7 has no index to give, so the first entry goes in by operation 13
  // at index 1.
  EXPECT_EQ(HostLayerGroupTableEntry(groups, 1, 0, nullptr, 7, access), 0) << "no index yet";
  LayerGroupEntry added = Entry(216, 0, "QuorORNIVO-Lintaronien");
  EXPECT_EQ(HostLayerGroupTableEntry(groups, 1, 0, &added, 13, access), 1);
  // The group handle is closed in the second place, with 2; after that the same handle reads
  // nothing.
  EXPECT_EQ(HostCloseLayerGroupTables(0, groups, 2), 1);
  EXPECT_NE(host->Dump(false).find("grouptable 216 0 \"QuorORNIVO-Lintaronien\"\n"), std::string::npos);
  EXPECT_EQ(HostLayerGroupTableEntry(groups, 1, 0, &entry, 2, access), 0) << "closed";
}

}  // namespace
}  // namespace qv::testing
