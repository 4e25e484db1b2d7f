// A system call made again while a signal interrupts it (EINTR): a host's own timer signal set up without SA_RESTART
// interrupts whatever call it meets.
#pragma once

#include <cerrno>

namespace qv {

template <class Call>
auto Uninterrupted(Call call) {
  while (true) {
    const auto result = call();
    if (result >= 0 || errno != EINTR) return result;
  }
}

}  // namespace qv
