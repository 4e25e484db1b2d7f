// Starting programs: the stand-ins of outside/ as POSIX processes in the work folder, with the path world in
// their environment; every request recorded and logged.
#include "platform/process.h"

#include <spawn.h>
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

extern char** environ;

namespace qv {
namespace fs = std::filesystem;

namespace {

struct Programs {
  std::vector<std::string> folders;
  std::vector<StartedProgram> started;
};

Programs& State() {
  static Programs programs;
  return programs;
}

// Inside one of the program folders, after every link is followed: only the stand-ins run.
bool Allowed(const std::string& posixPath) {
  std::error_code error;
  const fs::path program = fs::canonical(posixPath, error);
  if (error || !fs::is_regular_file(program, error) || access(program.c_str(), X_OK) != 0) return false;
  for (const std::string& folder : State().folders) {
    const fs::path root = fs::canonical(folder, error);
    if (error) continue;
    const auto [rootEnd, programIt] = std::mismatch(root.begin(), root.end(), program.begin(), program.end());
    if (rootEnd == root.end()) return true;
  }
  return false;
}

std::string PathWorldText() {
  nlohmann::json world;
  world["mounts"] = nlohmann::json::array();
  for (const auto& [windows, posix] : Paths().mounts) world["mounts"].push_back({AnsiToUtf8(windows), posix});
  world["workFolder"] = AnsiToUtf8(Paths().workFolder);
  world["windowsFolder"] = AnsiToUtf8(Paths().windowsFolder);
  return world.dump();
}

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

}  // namespace

void SetProgramFolders(std::vector<std::string> posixFolders) { State().folders = std::move(posixFolders); }

bool StartProgram(const std::string& windowsPath, const std::vector<std::string>& arguments, bool wait) {
  StartedProgram record;
  record.program = windowsPath;
  record.arguments = arguments;
  const std::string posix = MapToFileSystem(windowsPath);
  std::string line = windowsPath;
  for (const std::string& argument : arguments) line += " " + argument;
  if (posix.empty() || !Allowed(posix)) {
    Events().Add("program", "not started (no stand-in here): " + line);
    State().started.push_back(std::move(record));
    return false;
  }

  std::vector<std::string> texts = {posix};
  texts.insert(texts.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);
  std::vector<std::string> environment;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    if (std::string(*entry).rfind(std::string(kPathWorldVariable) + "=", 0) != 0) environment.push_back(*entry);
  }
  environment.push_back(std::string(kPathWorldVariable) + "=" + PathWorldText());
  std::vector<char*> envp;
  for (std::string& text : environment) envp.push_back(text.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string workFolder = MapToFileSystem(Paths().workFolder);
  if (!workFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions, workFolder.c_str());
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, posix.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) {
    Events().Add("program", "cannot start " + line);
    State().started.push_back(std::move(record));
    return false;
  }
  record.started = true;
  record.processId = pid;
  Events().Add("program", std::string(wait ? "ran " : "started ") + line);
  State().started.push_back(std::move(record));
  if (wait) Reap(State().started.back());
  return true;
}

void WaitForPrograms() {
  for (StartedProgram& program : State().started) Reap(program);
}

bool SettleStartedPrograms(int milliseconds) {
  bool ended = false;
  for (StartedProgram& program : State().started) {
    if (!program.started || program.waited || program.settled) continue;
    program.settled = true;
    for (int waitedMs = 0; waitedMs <= milliseconds; ++waitedMs) {
      int status = 0;
      const pid_t result = waitpid(program.processId, &status, WNOHANG);
      if (result == program.processId) {
        program.waited = true;
        program.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        ended = true;
        break;
      }
      if (result < 0 && errno != EINTR) break;
      usleep(1000);
    }
  }
  return ended;
}

const std::vector<StartedProgram>& StartedPrograms() { return State().started; }

void ClearStartedPrograms() {
  WaitForPrograms();
  State().started.clear();
}

bool ConfigurePathsFromEnvironment() {
  const char* text = std::getenv(kPathWorldVariable);
  if (text == nullptr) return false;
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
