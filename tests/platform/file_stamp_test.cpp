// File stamps: whether a change made after a stamp was taken shows in it, by the step of the clock the file
// system's times show.
#include "platform/file_stamp.h"

#include <gtest/gtest.h>

namespace file_stamp_test {
namespace {

constexpr long long kMoment = 1'700'000'101;  // an odd second, as a moment may be

TEST(FileStamp, SettledWhenItsTimesLieAWholeStepOfTheirClockBeforeTheMoment) {
  struct Case {
    long long modifiedSeconds, modifiedNanoseconds, changedSeconds, changedNanoseconds;
    bool settled;
    const char* what;
  } cases[] = {
      {kMoment - 1, 990'000'000, kMoment - 1, 990'000'000, false, "10 ms before, a clock of milliseconds"},
      {kMoment - 1, 970'000'000, kMoment - 1, 970'000'000, true, "30 ms before"},
      {kMoment - 1, 0, kMoment - 1, 0, false, "whole seconds: the same step of two seconds may still come"},
      {kMoment - 2, 0, kMoment - 2, 0, true, "whole seconds two seconds before"},
      {kMoment - 100, 0, kMoment - 1, 500'000'000, false, "a modification time set back on a whole second"},
      {kMoment - 100, 250'000'000, kMoment - 1, 970'000'000, true, "set back, changed 30 ms before"},
      {kMoment - 100, 250'000'000, kMoment - 1, 990'000'000, false, "set back, changed 10 ms before"},
      {kMoment + 60, 250'000'000, kMoment - 100, 250'000'000, false, "a modification time ahead of the clock"},
  };
  for (const Case& c : cases) {
    struct stat info {};
    info.st_mtim = {static_cast<time_t>(c.modifiedSeconds), c.modifiedNanoseconds};
    info.st_ctim = {static_cast<time_t>(c.changedSeconds), c.changedNanoseconds};
    EXPECT_EQ(qv::detail::SettledAt(info, timespec{kMoment, 0}), c.settled) << c.what;
  }
}

}  // namespace
}  // namespace file_stamp_test
