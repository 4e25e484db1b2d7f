// Starting, waiting for and ending programs on every kernel an office runs: the trial host
// (program_start_trial.cpp) under the conditions of older kernels and strict containers, taken away from this
// machine's kernel by a seccomp filter (tests/support/kernel_conditions.h), and with immediate binding. The output
// names the way each condition took.
#include <errno.h>
#include <gtest/gtest.h>

#include <cctype>
#include <iostream>
#include <string>

#include "tests/support/kernel_conditions.h"

namespace {

using qv::test::KernelConditions;

qv::test::ConditionedRun Trial(const KernelConditions& conditions, std::vector<std::string> arguments = {},
                               std::vector<std::string> environment = {}) {
  arguments.insert(arguments.begin(), {QV_TEST_TRIAL_PROGRAM, QV_TEST_PROBE_PROGRAM});
  // The trial's programs are started often for what the host keeps of them: without the sanitizers' leak check at
  // their end.
  environment.push_back("ASAN_OPTIONS=detect_leaks=0");
  return qv::test::RunUnder(conditions, arguments, environment);
}

// The way a trial took, from its first line.
std::string WayOf(const std::string& output) {
  const std::size_t at = output.find("way: ");
  return at == std::string::npos ? "(none said)" : output.substr(at + 5, output.find('\n', at) - at - 5);
}

// The conditions of each kernel and container an office may run, as far as they touch starting programs.
const KernelConditions kKernels[] = {
    {"this machine's kernel"},
    {"Linux 4.18", true, ENOSYS, ENOSYS, true, true, true},
    {"Linux 5.2 and 5.3", false, 0, ENOSYS, true, true, true},
    {"Linux 5.4 to 5.8", false, 0, 0, false, true, true},
    {"Linux 5.10 to 6.12 in a container that refuses the pidfd calls", false, EPERM, ENOSYS, false, false, true},
    {"Linux 6.15 on in a container that refuses the pidfd calls", false, EPERM, 0, false, false, false},
};

class ProgramStartOnKernel : public ::testing::TestWithParam<KernelConditions> {};

TEST_P(ProgramStartOnKernel, AProgramEndsIsEndedAndLeavesNothing) {
  for (const bool throughStarter : {false, true}) {
    const qv::test::ConditionedRun run =
        Trial(GetParam(), throughStarter ? std::vector<std::string>{"--through-starter"} : std::vector<std::string>{});
    if (!run.failure.empty()) GTEST_SKIP() << run.failure;
    EXPECT_EQ(run.status, 0) << GetParam().name << (throughStarter ? ", through the starter" : "") << ":\n"
                             << run.output;
    if (!throughStarter) std::cout << "[ way ] " << GetParam().name << ": " << WayOf(run.output) << "\n";
  }
}

INSTANTIATE_TEST_SUITE_P(Kernels, ProgramStartOnKernel, ::testing::ValuesIn(kKernels),
                         [](const ::testing::TestParamInfo<KernelConditions>& kernel) {
                           std::string name;
                           for (const char* at = kernel.param.name; *at != '\0'; ++at) {
                             if (std::isalnum(static_cast<unsigned char>(*at))) name += *at;
                           }
                           return name;
                         });

// A container profile that refuses clone3 (as older ones did, with EPERM) leaves the C library no way to make a
// thread: no program can be watched, so none is started, and it is said so; none that ran is said not started.
TEST(ProgramStartOnEveryKernel, WhereNoThreadCanBeMadeNoProgramRunsAndNoneIsSaidToHaveFailed) {
  const KernelConditions refusingThreads{"a container that refuses clone3", false, EPERM, EPERM};
  for (const char* way : {"", "--through-starter"}) {
    std::vector<std::string> arguments = {"--refused"};
    if (*way != '\0') arguments.push_back(way);
    const qv::test::ConditionedRun run = Trial(refusingThreads, arguments);
    if (!run.failure.empty()) GTEST_SKIP() << run.failure;
    EXPECT_EQ(run.status, 0) << run.output;
  }
}

// Loaded with immediate binding, as a distribution's -z now or LD_BIND_NOW loads it, the platform finds every
// symbol it asks for, and ending a program that is the host's own child leaves the host running.
TEST(ProgramStartOnEveryKernel, TheHostBindsEverySymbolAtOnceAndRunsOnAfterEndingAProgram) {
  const qv::test::ConditionedRun run = Trial({"this machine's kernel"}, {}, {"LD_BIND_NOW=1"});
  if (!run.failure.empty()) GTEST_SKIP() << run.failure;
  EXPECT_EQ(run.status, 0) << run.output;
}

}  // namespace
