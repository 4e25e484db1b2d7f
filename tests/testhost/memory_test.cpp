// The host when its memory runs out: an insertion it cannot hold is refused whole (the drawing, its order and its
// index of handles as they were, the library answered 0), and a save whose text it cannot build is a failed save
// that leaves the old file; the host goes on and the next insertion and save work. The memory runs out at one
// chosen allocation (this program's operator new), each in turn, so that every step of an insertion or a save is
// met by the failure once; the sanitizer build runs these too.
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "hostapi/host_functions.h"
#include "platform/event_log.h"
#include "platform/paths.h"
#include "test_support.h"
#include "tests/support/temp_folder.h"

namespace memory_test {
namespace {

// How many allocations may still be made before the one that fails; below 0 none fails.
std::atomic<long> allocationsBeforeFailure{-1};

void* Allocate(std::size_t size) {
  if (allocationsBeforeFailure.load() >= 0 && allocationsBeforeFailure.fetch_sub(1) == 0) throw std::bad_alloc();
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

// The allocation after `made` more fails, once, while the object lives.
class FailingAllocation {
 public:
  explicit FailingAllocation(long made) { allocationsBeforeFailure = made; }
  ~FailingAllocation() { allocationsBeforeFailure = -1; }
  FailingAllocation(const FailingAllocation&) = delete;
  FailingAllocation& operator=(const FailingAllocation&) = delete;
  // Whether the failure came: the allocations allowed were all made.
  static bool Came() { return allocationsBeforeFailure.load() < 0; }
};

}  // namespace
}  // namespace memory_test

void* operator new(std::size_t size) { return memory_test::Allocate(size); }
void* operator new[](std::size_t size) { return memory_test::Allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }

namespace memory_test {
namespace {

using qv::Element;

// A step that makes more allocations than this is no step of these tests.
constexpr long kAllocationsLooked = 5000;

class HostMemory : public qv::testing::HostTest {
 protected:
  int32_t InsertGroup(const char* name, std::vector<ElementEntry>& entries) {
    MacroHeaderData block{name, 0, 0, nullptr};
    PlacementBlock placement{};
    placement.scale = 2.0;
    placement.x = 10.0;
    placement.flags = kPlaceAtPoint;
    return HostInsertElementGroup(&block, entries.data(), static_cast<int32_t>(entries.size()), &placement, 0, 0);
  }
  bool Said(const std::string& text) const {
    for (const qv::Event& e : qv::Events().All()) {
      if (e.kind == "host" && e.text == text) return true;
    }
    return false;
  }
  // The host said that its memory ran out: the refusal of an insertion, or of another step of the command.
  bool SaidNotEnoughMemory() const {
    for (const qv::Event& e : qv::Events().All()) {
      if (e.kind == "host" && e.text.find(": not enough memory") != std::string::npos) return true;
      if (e.kind == "host" && e.text.rfind("not enough memory for ", 0) == 0) return true;
    }
    return false;
  }
  // The drawing order and the index of handles hold the same elements.
  bool IndexInStep() const {
    const std::vector<int32_t> order = host->drawing().Handles();
    const std::set<int32_t>& index = host->drawing().HandlesAscending();
    return std::set<int32_t>(order.begin(), order.end()) == index && order.size() == index.size();
  }
  // Runs the step with the memory running out at each of its allocations in turn, then with enough: each time it
  // refused (answered 0) the drawing is as it was, with the index in step and the handles going on from where they
  // were, and the refusal was said (the host's own steps around the insertion, such as the record of the call, fail
  // the call or the command as faults or with a word of their own). The answer once it was made; the refusal of the
  // insertion itself must have been met on the way.
  template <class Step>
  int32_t RefusedWholeAtEveryAllocation(Step step, const std::string& refusal) {
    const std::string before = host->Dump();
    const int32_t lastHandle = host->drawing().LastHandle();
    bool refusalSaid = false;
    for (long made = 0; made < kAllocationsLooked; ++made) {
      qv::Events().Clear();
      const std::size_t faults = host->Errors().size();
      int32_t answer = 0;
      bool came = false;
      {
        FailingAllocation failing(made);
        answer = step();
        came = FailingAllocation::Came();
      }
      if (!came) {
        EXPECT_TRUE(refusalSaid) << refusal;
        return answer;
      }
      refusalSaid = refusalSaid || Said(refusal);
      EXPECT_EQ(answer, 0) << "allocation " << made;
      EXPECT_TRUE(host->Dump() == before) << "allocation " << made;
      EXPECT_TRUE(IndexInStep()) << "allocation " << made;
      EXPECT_EQ(host->drawing().LastHandle(), lastHandle) << "allocation " << made;
      EXPECT_TRUE(SaidNotEnoughMemory() || host->Errors().size() > faults) << "allocation " << made;
      if (::testing::Test::HasFailure()) return -1;
    }
    ADD_FAILURE() << "more than " << kAllocationsLooked << " allocations";
    return -1;
  }
};

TEST_F(HostMemory, AGroupTheMemoryCannotHoldIsRefusedWholeAtEveryStep) {
  qv::testing::Entries frame;
  frame.Open("Rahmen").Line(0, 0, 100, 0).Line(100, 0, 100, 50).Close().Line(0, 0, 0, 50);
  ASSERT_GT(InsertGroup("Tor", frame.entries), 0);
  const int32_t lastHandle = host->drawing().LastHandle();

  qv::testing::Entries sheet;
  sheet.Line(0, 0, 10, 0).Open("Reihe").Line(0, 5, 10, 5).Line(0, 10, 10, 10).Close().Line(0, 15, 10, 15);
  const int32_t group =
      RefusedWholeAtEveryAllocation([&] { return InsertGroup("Lochblech", sheet.entries); },
                                    "cannot insert Lochblech: not enough memory");
  EXPECT_EQ(group, lastHandle + 1);
  EXPECT_EQ(Types(), (std::vector<int16_t>{16, 16, 3, 3, 33, 3, 33, 16, 3, 16, 3, 3, 33, 3, 33}));
  EXPECT_TRUE(IndexInStep());
}

TEST_F(HostMemory, AnElementAndAMacroFileTheMemoryCannotHoldAreRefusedWholeAtEveryStep) {
  qv::testing::Entries frame;
  frame.Open("Rahmen").Line(0, 0, 100, 0).Close();
  ASSERT_GT(InsertGroup("Tor", frame.entries), 0);
  ASSERT_TRUE(host->Save("C:\\QUORVIS\\Tor.mac"));

  LineData line{0, 0, 5, 5};
  const int32_t element = RefusedWholeAtEveryAllocation(
      [&] { return HostCreateElement(kTypeLine, nullptr, &line, nullptr, nullptr, 0); },
      "cannot insert line: not enough memory");
  EXPECT_GT(element, 0);
  // The file is read and parsed at each try (the parse kept only when whole). Refused, it is no fault of the file.
  const std::size_t faults = host->Errors().size();
  const std::string command = "MacIns C:\\QUORVIS\\Tor.mac";
  const int32_t inserted = RefusedWholeAtEveryAllocation([&] { return host->Execute(command); },
                                                         "cannot insert C:\\QUORVIS\\Tor.mac: not enough memory");
  EXPECT_EQ(inserted, 1);
  EXPECT_EQ(host->Errors().size(), faults);
  EXPECT_EQ(Types(), (std::vector<int16_t>{16, 16, 3, 33, 33, 3, 16, 16, 16, 3, 33, 33, 33}));
}

TEST_F(HostMemory, ASaveWhoseTextTheMemoryCannotHoldFailsAndLeavesTheOldFileAtEveryStep) {
  const std::string file = "C:\\QUORVIS\\plan.qvd";
  ASSERT_TRUE(host->Save(file));
  const std::string old = qv::test::ReadBytes(qv::MapToFileSystem(file));
  qv::testing::Entries grid;
  for (int i = 0; i < 40; ++i) grid.Line(i, 0, i, 100);
  ASSERT_GT(InsertGroup("Gitterfeld", grid.entries), 0);
  const std::string whole = host->Dump();

  const std::string command = "PrtSave " + file;
  for (long made = 0; made < kAllocationsLooked; ++made) {
    qv::Events().Clear();
    int32_t saved = 0;
    bool came = false;
    {
      FailingAllocation failing(made);
      saved = host->Execute(command);
      came = FailingAllocation::Came();
    }
    const std::string written = qv::test::ReadBytes(qv::MapToFileSystem(file));
    if (!came) {
      EXPECT_EQ(saved, 1);
      EXPECT_TRUE(written == whole) << "made whole";
      return;
    }
    // Refused: a failed save, the old file as it was (or the new one whole, when a step after the write failed);
    // never a part of the text.
    EXPECT_EQ(saved, 0) << "allocation " << made;
    EXPECT_TRUE(written == old || written == whole)
        << "allocation " << made << ": " << written.size() << " bytes, neither the old file nor the new one";
    if (HasFailure()) return;
  }
  ADD_FAILURE() << "more than " << kAllocationsLooked << " allocations";
}

}  // namespace
}  // namespace memory_test
