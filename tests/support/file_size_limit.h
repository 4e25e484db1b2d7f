// A full disk for the length of a scope: the process may write no file past the given size (the write fails with
// EFBIG instead of raising SIGXFSZ), which holds for root as well. Each test runs in a process of its own.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/event_log.h"

namespace qv::test {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(std::uint64_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*previous_)(int) = SIG_DFL;
};

// A full disk from the moment the transcript shows an event that starts with the given text (as qvhost prints it:
// "user: {\"click\":1017}", "dialog opened: Optionen") to the end of the scope: the steps of a command before it
// write their files, the save under test finds the disk full. With `untilStart`, the disk takes files again from
// the first event after that which starts with it (the user freed it, "user: {\"ok\":true}"), once for the scope.
class FileSizeLimitFromEvent {
 public:
  FileSizeLimitFromEvent(std::string eventStart, std::uint64_t bytes, std::string untilStart = "") {
    Events().SetSink([this, start = std::move(eventStart), until = std::move(untilStart),
                      bytes](const std::string& event) {
      if (!reached_ && event.rfind(start, 0) == 0) {
        reached_ = true;
        limit_.emplace(bytes);
      } else if (limit_ && !until.empty() && event.rfind(until, 0) == 0) {
        limit_.reset();
      }
    });
  }
  ~FileSizeLimitFromEvent() { Events().SetSink(nullptr); }
  FileSizeLimitFromEvent(const FileSizeLimitFromEvent&) = delete;
  FileSizeLimitFromEvent& operator=(const FileSizeLimitFromEvent&) = delete;

  bool Reached() const { return reached_; }

 private:
  bool reached_ = false;
  std::optional<FileSizeLimit> limit_;
};

}  // namespace qv::test
