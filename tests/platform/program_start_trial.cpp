// A host in small, for the tests of starting programs under older kernels' and containers' conditions
// (tests/support/kernel_conditions.h): it starts the probe program as the platform starts every program and tells,
// a line each, which way it took and what went wrong; its exit code is 0 when nothing did.
//   program_start_trial PROBE [--through-starter] [--refused]
// - a program that ends with 3 is waited for and gives 3, and began with its standard streams only, none of the
//   host's other descriptors;
// - a program that runs on is ended by the host, which runs on, and gives -1;
// - a program not waited for gives 5 however long after its end;
// - once they have ended, the host holds no process, descriptor or thread of them.
// With --refused the conditions allow no start: the program is refused, never runs, and nothing is left.
// QV_TRIAL_CLONE_IGNORES_PIDFD=1 makes the platform's clone pass the request for a process descriptor over, as a
// kernel before 5.2 does.
#include <dlfcn.h>
#include <sched.h>
#include <stdarg.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/programs/program_watcher.h"
#include "tests/support/process_leftovers.h"

extern "C" int clone(int (*function)(void*), void* stack, int flags, void* argument, ...) noexcept {
  va_list more;
  va_start(more, argument);
  pid_t* parentId = va_arg(more, pid_t*);
  void* threadStorage = va_arg(more, void*);
  pid_t* childId = va_arg(more, pid_t*);
  va_end(more);
  using Clone = int (*)(int (*)(void*), void*, int, void*, ...);
  static const Clone system = reinterpret_cast<Clone>(::dlsym(RTLD_NEXT, "clone"));
  static const bool ignoresDescriptor = [] {
    const char* text = std::getenv("QV_TRIAL_CLONE_IGNORES_PIDFD");
    return text != nullptr && std::string(text) == "1";
  }();
  if (ignoresDescriptor) flags &= ~CLONE_PIDFD;
  return system(function, stack, flags, argument, parentId, threadStorage, childId);
}

namespace {

namespace fs = std::filesystem;

int faults = 0;

void Fault(const std::string& what) {
  std::printf("fault: %s\n", what.c_str());
  ++faults;
}

// Starts the probe with the arguments in the folder.
std::unique_ptr<qv::WatchedProgram> Start(const std::string& probe, const fs::path& folder,
                                          std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), probe);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  qv::ProgramStart start;
  start.path = probe.c_str();
  start.arguments = argv.data();
  start.environment = environ;
  const std::string where = folder.string();
  start.folder = where.c_str();
  return std::make_unique<qv::WatchedProgram>(start);
}

std::string Shown(std::optional<int> code) { return code ? std::to_string(*code) : std::string("nothing"); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const std::string probe = argv[1];
  bool refused = false;
  for (int i = 2; i < argc; ++i) {
    if (std::string(argv[i]) == "--through-starter") qv::StartThroughStarterAlways(true);
    if (std::string(argv[i]) == "--refused") refused = true;
  }
  char folderName[] = "/tmp/qv-trial-XXXXXX";
  if (::mkdtemp(folderName) == nullptr) return 2;
  const fs::path folder = folderName;
  const qv::test::ProcessHoldings before = qv::test::Holdings();
  std::printf("way: %s\n", qv::ProgramsStartAsOwnChildren() ? "the host's own child" : "through the starter");

  if (refused) {
    auto program = Start(probe, folder, {"--exit", "3"});
    if (program->ProcessId() != 0) Fault("started where no start is possible");
    if (fs::exists(folder / "probe.txt")) Fault("a program said not started ran");
    const qv::test::ProcessHoldings after = qv::test::HoldingsSettledTo(before);
    if (!(after == before)) Fault("left " + qv::test::Described(after) + " against " + qv::test::Described(before));
  } else {
    // A descriptor of the host's that a program would inherit, were it not closed for it.
    const int held = ::dup(1);
    auto ends = Start(probe, folder, {"--exit", "3", "--state"});
    ::close(held);
    if (ends->ProcessId() == 0) Fault("not started (errno " + std::to_string(ends->Error()) + ")");
    else if (const std::optional<int> code = ends->WaitForEnd(-1); code != 3) Fault("ended with " + Shown(code));
    std::string state;
    {
      std::ifstream said(folder / "probe.txt");
      state.assign(std::istreambuf_iterator<char>(said), std::istreambuf_iterator<char>());
    }
    if (state.find("descriptors: 0 1 2\n") == std::string::npos) Fault("the program began with " + state);

    auto runsOn = Start(probe, folder, {"--sleep", "60000"});
    if (runsOn->ProcessId() == 0) {
      Fault("the program to end was not started");
    } else {
      if (runsOn->WaitForEnd(0)) Fault("the program to end had ended by itself");
      if (!runsOn->Kill()) Fault("the host could not end a running program");
      if (const std::optional<int> code = runsOn->WaitForEnd(-1); code != -1) Fault("ended ends with " + Shown(code));
      if (runsOn->Kill()) Fault("an ended program was ended again");
    }

    auto unwaited = Start(probe, folder, {"--exit", "5"});
    if (unwaited->ProcessId() == 0) Fault("the program not waited for was not started");
    const qv::test::ProcessHoldings after = qv::test::HoldingsSettledTo(before);
    if (!(after == before)) {
      Fault("left " + qv::test::Described(after) + " against " + qv::test::Described(before));
    }
    if (const std::optional<int> code = unwaited->WaitForEnd(0); code != 5) {
      Fault("the program not waited for gives " + Shown(code));
    }
  }
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  std::printf("%s\n", faults == 0 ? "all well" : "faults found");
  return faults == 0 ? 0 : 1;
}
