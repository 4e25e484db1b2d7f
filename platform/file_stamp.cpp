// The file system's clock for changes.
#include "platform/file_stamp.h"

#include <ctime>

namespace qv::detail {

namespace {
constexpr long long kStampTickNanoseconds = 20'000'000;
}  // namespace

bool ChangedWithinLastTick(long long seconds, long long nanoseconds) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const long long age = (static_cast<long long>(now.tv_sec) - seconds) * 1'000'000'000LL +
                        (static_cast<long long>(now.tv_nsec) - nanoseconds);
  return age < kStampTickNanoseconds;
}

}  // namespace qv::detail
