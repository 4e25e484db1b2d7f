// The shared information buffer: sized by the host, never below the capacity the callers pass, freed by request 7.
#include "hostapi/shared_buffer.h"

#include <gtest/gtest.h>

#include "hostapi/entry.h"
#include "hostapi/host_codes.h"
#include "tests/hostapi/recording_host.h"

namespace {

class SharedBufferTest : public ::testing::Test {
 protected:
  void SetUp() override { Quorvis_Entry(kRequestRelease, nullptr); }
  void TearDown() override { Quorvis_Entry(kRequestRelease, nullptr); }

  static int CountSizeRequests(const RecordingHost& host) {
    int n = 0;
    for (const auto& call : host.calls()) n += call.code == kCodeGetSharedBufferSize;
    return n;
  }
};

TEST_F(SharedBufferTest, SizedByTheHostButNeverBelowTheCapacity) {
  struct Case {
    int32_t hostAnswer;
    std::size_t bytes;
  } cases[] = {{0, 32768}, {100, 32768}, {32768, 32768}, {65536, 65536}, {-1, 32768}};
  for (Case c : cases) {
    RecordingHost host;
    host.answer = [&](const RecordedCall&) { return c.hostAnswer; };
    char* buffer = GetSharedBuffer();
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(qv::SharedBufferBytes(), c.bytes) << c.hostAnswer;
    buffer[kSharedBufferCapacity] = '\0';  // the last byte a caller's capacity lets the host write
    EXPECT_EQ(Quorvis_Entry(kRequestRelease, nullptr), -1);
  }
}

TEST_F(SharedBufferTest, AllocatedOnceAndAskedForOnce) {
  RecordingHost host;
  char* first = GetSharedBuffer();
  EXPECT_EQ(GetSharedBuffer(), first);
  EXPECT_EQ(CountSizeRequests(host), 1);
}

TEST_F(SharedBufferTest, ReleaseFreesAndTheNextUseAllocatesAnew) {
  RecordingHost host;
  host.answer = [](const RecordedCall&) { return 0; };
  GetSharedBuffer();
  EXPECT_EQ(Quorvis_Entry(kRequestRelease, nullptr), -1);
  EXPECT_EQ(qv::SharedBufferBytes(), 0u);
  // A second release finds nothing to free and answers the same.
  EXPECT_EQ(Quorvis_Entry(kRequestRelease, nullptr), -1);

  host.answer = [](const RecordedCall&) { return 40000; };
  EXPECT_NE(GetSharedBuffer(), nullptr);
  EXPECT_EQ(qv::SharedBufferBytes(), 40000u);
  EXPECT_EQ(CountSizeRequests(host), 2);
}

}  // namespace
