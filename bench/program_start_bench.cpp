// Starting a program and waiting for its end, from a small host and from a host of 2 GB resident: the basket
// program's stand-in (".\kelvrin\warenkorb.exe", which writes down its arguments and ends) started 100 times each,
// as the host's own child where the system allows it, and through the platform's starter.
// Goal: a host of any size starts a program at the cost of a small one, no more than a plain spawn of the program
// (the revision before the program starter, 9188c28) by 20 % or 5 ms: starting copies nothing of the host.
// The large host also starts through the starter as on an older kernel (no process-descriptor calls, no wait on a
// descriptor, no close_range: a seccomp filter takes them away) with a limit of descriptors as high as the system
// lets it set, so that the descriptors closed for a program are those open, not those the limit allows.
// Prints `<host> <way> host_mb=M starts=N median_ms=T p90_ms=P` per host size and way (wall time of one start and
// its wait).
#include <benchmark/benchmark.h>

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_host.h"
#include "bench/peak_memory.h"
#include "platform/programs/process.h"
#include "platform/programs/program_watcher.h"
#include "tests/support/kernel_conditions.h"

namespace {

constexpr const char* kProgram = ".\\kelvrin\\warenkorb.exe";
constexpr int kStarts = 100;
constexpr std::size_t kLargeHostBytes = std::size_t{2} << 30;

// One start of the program and the wait for its end, in ms of wall time; a program that did not start ends the
// benchmark, so that no figure stands for a start that did not happen.
double StartAndWait() {
  const auto begin = std::chrono::steady_clock::now();
  if (!qv::StartProgram(kProgram, {"bench"}, true)) {
    std::fprintf(stderr, "%s was not started\n", kProgram);
    std::exit(1);
  }
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

void PrintStartsOneWay(const std::string& label) {
  std::vector<double> times;
  for (int i = 0; i < kStarts; ++i) times.push_back(StartAndWait());
  qv::ClearStartedPrograms();
  std::sort(times.begin(), times.end());
  std::printf("%shost_mb=%.0f starts=%d median_ms=%.3f p90_ms=%.3f\n", label.c_str(),
              qv::bench::StatusMegabytes("VmRSS:"), kStarts, times[times.size() / 2], times[times.size() * 9 / 10]);
  std::fflush(stdout);
}

// Both ways a program is started, where the system allows the first.
void PrintStarts(const std::string& host) {
  for (const bool throughStarter : {false, true}) {
    qv::StartThroughStarterAlways(throughStarter);
    if (!throughStarter && !qv::ProgramsStartAsOwnChildren()) continue;
    PrintStartsOneWay(host + (throughStarter ? "starter " : "own-child "));
  }
  qv::StartThroughStarterAlways(false);
}

// The older kernel's way, in a copy of the host (the filter stays on the process it is put on).
void PrintStartsOnAnOlderKernel(const std::string& host) {
  std::fflush(stdout);
  const pid_t copy = fork();
  if (copy == 0) {
    qv::test::KernelConditions older{"older kernel", false, ENOSYS, 0, true, true, true};
    if (qv::test::Install(qv::test::FilterOf(older)) != 0) {
      std::printf("%solder-kernel: no seccomp filter can be set here\n", host.c_str());
      std::fflush(stdout);
      _exit(0);
    }
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? 1 << 20 : limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    qv::StartThroughStarterAlways(true);
    PrintStartsOneWay(host + "older-kernel-starter nofile=" + std::to_string(limit.rlim_cur) + " ");
    std::fflush(stdout);
    _exit(0);
  }
  int status = 0;
  waitpid(copy, &status, 0);
}

void BM_ProgramStart(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(StartAndWait());
  qv::ClearStartedPrograms();
}
BENCHMARK(BM_ProgramStart)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qv::bench::HostOnTempFolder folder;
  StartAndWait();
  PrintStarts("small ");
  // The host's memory, every page of it written, as a host that has worked all day holds it.
  void* memory = mmap(nullptr, kLargeHostBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) {
    std::fprintf(stderr, "cannot take 2 GB of memory\n");
    return 1;
  }
  std::memset(memory, 1, kLargeHostBytes);
  PrintStarts("large ");
  PrintStartsOnAnOlderKernel("large ");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  munmap(memory, kLargeHostBytes);
  return 0;
}
