// What the benchmarks that run a command through the stand-in host share: the processor time of this thread and a
// host on a temporary work folder that is removed again.
#pragma once

#include <stdlib.h>
#include <time.h>

#include <filesystem>
#include <memory>
#include <system_error>

#include "testhost/test_host.h"

namespace qv::bench {

// The processor time of this thread in ms, so a figure does not depend on what else the machine runs.
inline double CpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// A stand-in host on the work folder "work" of a fresh temporary folder, which goes with it.
class HostOnTempFolder {
 public:
  HostOnTempFolder() {
    char pattern[] = "/tmp/qvbench-XXXXXX";
    root_ = mkdtemp(pattern);
    host_ = std::make_unique<TestHost>(TestHostOptions{Work().string(), "", ""});
  }
  ~HostOnTempFolder() {
    host_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  HostOnTempFolder(const HostOnTempFolder&) = delete;
  HostOnTempFolder& operator=(const HostOnTempFolder&) = delete;

  std::filesystem::path Work() const { return root_ / "work"; }
  TestHost& Host() { return *host_; }

 private:
  std::filesystem::path root_;
  std::unique_ptr<TestHost> host_;
};

}  // namespace qv::bench
