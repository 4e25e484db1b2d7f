// Starting programs: the stand-ins of outside/ as POSIX processes in their working folder, with the path world in
// their environment; every request recorded and logged.
#include "platform/process.h"

#include <spawn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/codepage.h"
#include "platform/event_log.h"
#include "platform/paths.h"

// The parent's environment, copied into each child so that it inherits everything but the path
// world.
extern char** environ;

namespace qv {
namespace fs = std::filesystem;

namespace {

// `folders` is filled by SetProgramFolders. `started` gains one record for every launch request,
// whether or not a process began, and loses them only in ClearStartedPrograms.
struct Programs {
  std::vector<std::string> folders;
  std::vector<StartedProgram> started;
};

Programs& ProgramTable() {
  static Programs programs;
  return programs;
}

// Inside one of the program folders, after every link is followed: only the stand-ins run.
bool Allowed(const std::string& posixPath) {
  std::error_code error;
  const fs::path program = fs::canonical(posixPath, error);
  // canonical follows every link, so a link lying inside a program folder is judged by where it
  // points. The target must be a regular file this process may execute.
  if (error || !fs::is_regular_file(program, error) || access(program.c_str(), X_OK) != 0) return false;
  for (const std::string& folder : ProgramTable().folders) {
    const fs::path root = fs::canonical(folder, error);
    if (error) continue;
    // Compares path components, so the folder must be a whole-component prefix: root /opt/p admits
    // /opt/p/tool but not /opt/pq/tool.
    const auto [rootEnd, programIt] = std::mismatch(root.begin(), root.end(), program.begin(), program.end());
    if (rootEnd == root.end()) return true;
  }
  return false;
}

// Mounts go out as [windows, posix] pairs with the Windows side in UTF-8;
// ConfigurePathsFromEnvironment reads this same shape back and returns it to 1252.
std::string PathWorldText(const std::string& workFolder) {
  nlohmann::json world;
  world["mounts"] = nlohmann::json::array();
  for (const auto& [windows, posix] : Paths().mounts) world["mounts"].push_back({AnsiToUtf8(windows), posix});
  world["workFolder"] = AnsiToUtf8(workFolder);
  world["windowsFolder"] = AnsiToUtf8(Paths().windowsFolder);
  return world.dump();
}

// Blocking wait, retried when a signal interrupts it. Any other failure still marks the record
// waited, with exit code -1.
void Reap(StartedProgram& program) {
  if (!program.started || program.waited) return;
  int status = 0;
  pid_t result;
  do {
    result = waitpid(program.processId, &status, 0);
  } while (result < 0 && errno == EINTR);
  program.waited = true;
  program.exitCode = result > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Searched newest first, so when the system reuses a process id, the latest started record
// answers.
StartedProgram* RecordOf(int processId) {
  for (auto it = ProgramTable().started.rbegin(); it != ProgramTable().started.rend(); ++it) {
    if (it->started && it->processId == processId) return &*it;
  }
  return nullptr;
}

void Ended(StartedProgram& program, int status) {
  program.waited = true;
  program.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

void SetProgramFolders(std::vector<std::string> posixFolders) { ProgramTable().folders = std::move(posixFolders); }

int LaunchProgram(const ProgramLaunch& launch) {
  StartedProgram record;
  record.program = launch.program;
  record.arguments = launch.arguments;
  // A launch without a folder runs in the work folder, and its record names that folder.
  record.folder = launch.folder.empty() ? Paths().workFolder : launch.folder;
  record.showMode = launch.showMode;
  const std::string posix = MapToFileSystem(launch.program);
  std::string line = launch.commandLine;
  if (line.empty()) {
    line = launch.program;
    for (const std::string& argument : launch.arguments) line += " " + argument;
  }
  // The folder and show mode appear in the log line only when the caller gave them.
  if (!launch.folder.empty() || launch.showMode >= 0) {
    line += " (in " + record.folder + (launch.showMode >= 0 ? ", show mode " + std::to_string(launch.showMode) : "") + ")";
  }
  const std::string folder = MapToFileSystem(record.folder);
  std::error_code error;
  const bool folderThere = !folder.empty() && fs::is_directory(folder, error);
  // A program that is unmappable, outside the program folders or without its folder is still
  // recorded, unstarted. The return of 0 is what StartProgram reads as failure.
  if (posix.empty() || !Allowed(posix) || !folderThere) {
    Events().Add("program", std::string(folderThere ? "not started (no stand-in here): " : "not started (no such folder): ") + line);
    ProgramTable().started.push_back(std::move(record));
    return 0;
  }

  // argv points into `texts`, so `texts` must outlive the spawn; the first argument is the POSIX
  // path.
  std::vector<std::string> texts = {posix};
  texts.insert(texts.end(), launch.arguments.begin(), launch.arguments.end());
  std::vector<char*> argv;
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);
  std::vector<std::string> environment;
  // Any inherited path world is dropped, so the child finds exactly one, naming this launch's
  // folder as its work folder.
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    if (std::string(*entry).rfind(std::string(kPathWorldVariable) + "=", 0) != 0) environment.push_back(*entry);
  }
  environment.push_back(std::string(kPathWorldVariable) + "=" + PathWorldText(record.folder));
  std::vector<char*> envp;
  for (std::string& text : environment) envp.push_back(text.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child changes into the folder before it runs, leaving this process's working folder as it
  // was.
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  if (launch.newSession) posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  pid_t pid = 0;
  // posix_spawn reports failure by its return value, not by errno.
  const int failed = posix_spawn(&pid, posix.c_str(), &actions, &attributes, argv.data(), envp.data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) {
    Events().Add("program", "cannot start " + line);
    ProgramTable().started.push_back(std::move(record));
    return 0;
  }
  record.started = true;
  record.processId = pid;
  Events().Add("program", "started " + line);
  ProgramTable().started.push_back(std::move(record));
  return pid;
}

// A negative time blocks. Otherwise it polls once a millisecond: 0 polls once, 5 polls up to six
// times. An unknown id gives no value, and an ended program gives its kept exit code.
std::optional<int> WaitForProgram(int processId, int milliseconds) {
  StartedProgram* program = RecordOf(processId);
  if (program == nullptr) return std::nullopt;
  if (program->waited) return program->exitCode;
  for (int waitedMs = 0;; ++waitedMs) {
    int status = 0;
    const pid_t result = waitpid(processId, &status, milliseconds < 0 ? 0 : WNOHANG);
    if (result == processId) {
      Ended(*program, status);
      return program->exitCode;
    }
    if (result < 0 && errno != EINTR) {
      program->waited = true;  // reaped elsewhere: its status is lost
      return program->exitCode;
    }
    if (milliseconds >= 0 && waitedMs >= milliseconds) return std::nullopt;
    // It sleeps only while the child runs; after an interrupted wait it asks again at once.
    if (result == 0) usleep(1000);
  }
}

// The blocking wait after SIGKILL reaps the child, so the record shows it ended.
bool KillProgram(int processId) {
  StartedProgram* program = RecordOf(processId);
  if (program == nullptr || program->waited) return false;
  kill(processId, SIGKILL);
  WaitForProgram(processId, -1);
  return true;
}

bool StartProgram(const std::string& windowsPath, const std::vector<std::string>& arguments, bool wait) {
  const int pid = LaunchProgram({windowsPath, arguments, {}, false, {}, -1});
  // A process id of 0 means nothing started, whether the program was only recorded or the spawn
  // failed.
  if (pid == 0) return false;
  if (wait) WaitForProgram(pid, -1);
  return true;
}

void WaitForPrograms() {
  for (StartedProgram& program : ProgramTable().started) Reap(program);
}

// Programs are polled one after another, so two still running with 100 ms each can take about 200
// ms in all.
bool SettleStartedPrograms(int milliseconds) {
  bool ended = false;
  for (StartedProgram& program : ProgramTable().started) {
    if (!program.started || program.waited || program.settled) continue;
    // It is marked before polling, so a program that outlives its time is not given time again.
    program.settled = true;
    for (int waitedMs = 0; waitedMs <= milliseconds; ++waitedMs) {
      int status = 0;
      const pid_t result = waitpid(program.processId, &status, WNOHANG);
      if (result == program.processId) {
        Ended(program, status);
        ended = true;
        break;
      }
      if (result < 0 && errno != EINTR) break;
      usleep(1000);
    }
  }
  return ended;
}

const std::vector<StartedProgram>& StartedPrograms() { return ProgramTable().started; }

void ClearStartedPrograms() {
  // Children are reaped before their records go, so none is left unwaited.
  WaitForPrograms();
  ProgramTable().started.clear();
}

bool ConfigurePathsFromEnvironment() {
  const char* text = std::getenv(kPathWorldVariable);
  if (text == nullptr) return false;
  // A missing key or a value of the wrong type throws, giving false before ConfigurePaths runs, so
  // the paths stay as they were.
  try {
    const nlohmann::json world = nlohmann::json::parse(text);
    PathConfig config;
    for (const auto& mount : world.at("mounts")) {
      config.mounts.emplace_back(Utf8ToAnsi(mount.at(0).get<std::string>()), mount.at(1).get<std::string>());
    }
    config.workFolder = Utf8ToAnsi(world.at("workFolder").get<std::string>());
    config.windowsFolder = Utf8ToAnsi(world.at("windowsFolder").get<std::string>());
    ConfigurePaths(config);
    return true;
  } catch (const nlohmann::json::exception&) {
    return false;
  }
}

}  // namespace qv
