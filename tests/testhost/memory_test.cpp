// The host when its memory runs out: an insertion it cannot hold is refused whole (the drawing, its order and its
// index of handles as they were, the library answered 0), and a save whose text it cannot build is a failed save
// that leaves the old file; the host goes on and the next insertion and save work.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "hostapi/host_functions.h"
#include "platform/event_log.h"
#include "platform/paths.h"
#include "test_support.h"
#include "tests/support/address_space_limit.h"
#include "tests/support/temp_folder.h"

namespace memory_test {
namespace {

using qv::Element;

constexpr std::uint64_t kMiB = 1024 * 1024;

class HostMemory : public qv::testing::HostTest {
 protected:
  void SetUp() override {
    if (qv::test::kAddressLimitSkipped != nullptr) GTEST_SKIP() << qv::test::kAddressLimitSkipped;
    HostTest::SetUp();
  }
  int32_t InsertGroup(const char* name, std::vector<ElementEntry>& entries) {
    MacroHeaderData block{name, 0, 0, nullptr};
    PlacementBlock placement{};
    placement.scale = 1.0;
    placement.flags = kPlaceAtPoint;
    return HostInsertElementGroup(&block, entries.data(), static_cast<int32_t>(entries.size()), &placement, 0, 0);
  }
  bool Said(const std::string& text) const {
    const auto& events = qv::Events().All();
    return std::any_of(events.begin(), events.end(),
                       [&](const qv::Event& e) { return e.kind == "host" && e.text == text; });
  }
  // The drawing order and the index of handles hold the same elements.
  bool IndexInStep() const {
    std::vector<int32_t> order = host->drawing().Handles();
    std::sort(order.begin(), order.end());
    const std::set<int32_t>& index = host->drawing().HandlesAscending();
    return std::vector<int32_t>(index.begin(), index.end()) == order;
  }
};

TEST_F(HostMemory, AnInsertionTheMemoryCannotHoldIsRefusedWhole) {
  qv::testing::Entries frame;
  frame.Open("Rahmen").Line(0, 0, 100, 0).Line(100, 0, 100, 50).Close().Line(0, 0, 0, 50);
  ASSERT_GT(InsertGroup("Tor", frame.entries), 0);
  const std::string before = host->Dump();
  const int32_t lastHandle = host->drawing().LastHandle();

  // Half a million lines (a few hundred bytes each in the host) in a sub-group, where the host has 16 MiB left.
  LineData line{0, 0, 10, 0};
  std::vector<ElementEntry> sheet(500'000, ElementEntry{nullptr, &line, 0, kTypeLine});
  sheet.front() = ElementEntry{nullptr, frame.headers.front().get(), 0, kTypeGroupHeader};
  int32_t refused = -1;
  {
    qv::test::AddressSpaceLimit limit(16 * kMiB);
    refused = InsertGroup("Lochblech", sheet);
  }
  EXPECT_EQ(refused, 0);
  EXPECT_TRUE(Said("cannot insert Lochblech: not enough memory"));
  EXPECT_EQ(host->Dump(), before);
  EXPECT_EQ(host->drawing().LastHandle(), lastHandle);
  EXPECT_TRUE(IndexInStep());
  EXPECT_TRUE(host->Errors().empty()) << host->Errors().front();

  // The next insertion is made, with the handles that follow the drawing's.
  qv::testing::Entries grid;
  grid.Line(0, 0, 10, 10);
  EXPECT_EQ(InsertGroup("Gitterfeld", grid.entries), lastHandle + 1);
  EXPECT_EQ(host->drawing().Size(), 10u);
  EXPECT_TRUE(IndexInStep());
}

TEST_F(HostMemory, ASaveWhoseTextTheMemoryCannotHoldIsAFailedSaveAndTheOldFileStays) {
  const std::string file = "C:\\QUORVIS\\plan.qvd";
  ASSERT_TRUE(host->Save(file));
  const std::string old = qv::test::ReadBytes(qv::MapToFileSystem(file));
  // 4 MiB of group names: the text form is larger than the 1 MiB the host has left.
  for (int i = 0; i < 16; ++i) {
    Element header;
    header.text = std::string(256 * 1024, 'n');
    host->drawing().AddGroup(std::move(header), Element{});
  }
  {
    qv::test::AddressSpaceLimit limit(1 * kMiB);
    EXPECT_EQ(host->Execute("PrtSave " + file), 0);
    EXPECT_TRUE(Said("cannot write " + file));
    EXPECT_FALSE(host->Save("C:\\QUORVIS\\other.qvd"));
  }
  EXPECT_TRUE(qv::test::ReadBytes(qv::MapToFileSystem(file)) == old) << "not cut: the old file";
  EXPECT_FALSE(std::filesystem::exists(qv::MapToFileSystem("C:\\QUORVIS\\other.qvd")));

  // With the memory back the save is made, whole.
  ASSERT_EQ(host->Execute("PrtSave " + file), 1);
  const std::string saved = qv::test::ReadBytes(qv::MapToFileSystem(file));
  EXPECT_TRUE(saved == host->Dump());
  EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), std::count(old.begin(), old.end(), '\n') + 2 * 16);
}

}  // namespace
}  // namespace memory_test
