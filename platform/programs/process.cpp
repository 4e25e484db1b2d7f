// Starting programs: the stand-ins of outside/ as POSIX processes in their working folder, with the path world in their
// environment, each a fresh process watched until it ends (platform/programs/program_watcher.h); every request recorded
// and logged, and what a program writes handed to the log.
#include "platform/programs/process.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>
#include <nlohmann/json.hpp>

#include "platform/codepage.h"
#include "platform/event_log.h"
#include "platform/paths.h"
#include "platform/programs/program_watcher.h"

extern char** environ;

namespace qv {
namespace fs = std::filesystem;

namespace {

struct Programs {
  std::vector<std::string> folders;
  std::vector<StartedProgram> started;
  // Beside each record of `started`: the program while it is held, until its end is known (null otherwise).
  std::vector<std::unique_ptr<WatchedProgram>> watched;
  int lastStartNumber = 0;
};

Programs& ProgramTable() {
  static Programs programs;
  return programs;
}

// Inside one of the program folders, after every link is followed: only the stand-ins run.
bool Allowed(const std::string& posixPath) {
  std::error_code error;
  const fs::path program = fs::canonical(posixPath, error);
  if (error || !fs::is_regular_file(program, error) || access(program.c_str(), X_OK) != 0) return false;
  for (const std::string& folder : ProgramTable().folders) {
    const fs::path root = fs::canonical(folder, error);
    if (error) continue;
    const auto [rootEnd, programIt] = std::mismatch(root.begin(), root.end(), program.begin(), program.end());
    if (rootEnd == root.end()) return true;
  }
  return false;
}

std::string PathWorldText(const std::string& workFolder) {
  nlohmann::json world;
  world["mounts"] = nlohmann::json::array();
  for (const auto& [windows, posix] : Paths().mounts) world["mounts"].push_back({AnsiToUtf8(windows), posix});
  world["workFolder"] = AnsiToUtf8(workFolder);
  world["windowsFolder"] = AnsiToUtf8(Paths().windowsFolder);
  return world.dump();
}

void Record(StartedProgram record, std::unique_ptr<WatchedProgram> watched = nullptr) {
  ProgramTable().started.push_back(std::move(record));
  ProgramTable().watched.push_back(std::move(watched));
}

// The index of the latest record of a started program that `is`; -1 for none.
template <class Is>
int LatestRecord(Is is) {
  const std::vector<StartedProgram>& started = ProgramTable().started;
  for (std::size_t i = started.size(); i-- > 0;) {
    if (started[i].started && is(started[i])) return static_cast<int>(i);
  }
  return -1;
}
int RecordOf(int processId) {
  return LatestRecord([processId](const StartedProgram& program) { return program.processId == processId; });
}
int RecordNumbered(int startNumber) {
  return LatestRecord([startNumber](const StartedProgram& program) { return program.startNumber == startNumber; });
}

// What the program of the record wrote on its standard output and error so far, into the log: one event a line,
// named after the program's file.
void HandOverOutput(const StartedProgram& program, WatchedProgram& watched) {
  const std::string output = watched.TakeOutput();
  const std::string name = program.program.substr(program.program.find_last_of("\\/:") + 1);
  for (std::size_t at = 0; at < output.size();) {
    std::size_t end = output.find('\n', at);
    if (end == std::string::npos) end = output.size();
    std::string_view line(output.data() + at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    Events().Add(name, Utf8ToAnsi(line));
    at = end + 1;
  }
}

// Waits up to `milliseconds` (less than 0: without limit) for the program of the record to end, and records how;
// what it wrote meanwhile goes to the log.
std::optional<int> WaitForRecord(std::size_t index, int milliseconds) {
  StartedProgram& program = ProgramTable().started[index];
  std::unique_ptr<WatchedProgram>& watched = ProgramTable().watched[index];
  if (!program.started || program.waited || watched == nullptr) {
    return program.waited ? std::optional<int>(program.exitCode) : std::nullopt;
  }
  const std::optional<int> exitCode = watched->WaitForEnd(milliseconds);
  HandOverOutput(program, *watched);
  if (!exitCode) return std::nullopt;
  program.waited = true;
  program.exitCode = *exitCode;
  watched.reset();
  return exitCode;
}

// Records the end of every program that has ended, and hands over what each program wrote so far.
void CollectOutputAndEnds() {
  for (std::size_t i = 0; i < ProgramTable().started.size(); ++i) WaitForRecord(i, 0);
}

}  // namespace

void SetProgramFolders(std::vector<std::string> posixFolders) { ProgramTable().folders = std::move(posixFolders); }

int LaunchProgram(const ProgramLaunch& launch) {
  CollectOutputAndEnds();
  StartedProgram record;
  record.program = launch.program;
  record.arguments = launch.arguments;
  record.folder = launch.folder.empty() ? Paths().workFolder : launch.folder;
  record.showMode = launch.showMode;
  const std::string posix = MapToFileSystem(launch.program);
  std::string line = launch.commandLine;
  if (line.empty()) {
    line = launch.program;
    for (const std::string& argument : launch.arguments) line += " " + argument;
  }
  if (!launch.folder.empty() || launch.showMode >= 0) {
    line += " (in " + record.folder + (launch.showMode >= 0 ? ", show mode " + std::to_string(launch.showMode) : "") + ")";
  }
  const std::string folder = MapToFileSystem(record.folder);
  std::error_code error;
  const bool folderThere = !folder.empty() && fs::is_directory(folder, error);
  if (posix.empty() || !Allowed(posix) || !folderThere) {
    Events().Add("program", std::string(folderThere ? "not started (no stand-in here): " : "not started (no such folder): ") + line);
    Record(std::move(record));
    return 0;
  }

  std::vector<std::string> texts = {posix};
  texts.insert(texts.end(), launch.arguments.begin(), launch.arguments.end());
  std::vector<char*> argv;
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);
  std::vector<std::string> environment;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    if (std::string(*entry).rfind(std::string(kPathWorldVariable) + "=", 0) != 0) environment.push_back(*entry);
  }
  environment.push_back(std::string(kPathWorldVariable) + "=" + PathWorldText(record.folder));
  std::vector<char*> envp;
  for (std::string& text : environment) envp.push_back(text.data());
  envp.push_back(nullptr);

  ProgramStart start;
  start.path = posix.c_str();
  start.arguments = argv.data();
  start.environment = envp.data();
  start.folder = folder.c_str();
  start.newSession = launch.newSession;
  auto watched = std::make_unique<WatchedProgram>(start);
  if (watched->ProcessId() == 0) {
    Events().Add("program", "cannot start " + line);
    Record(std::move(record));
    return 0;
  }
  record.started = true;
  record.processId = watched->ProcessId();
  record.startNumber = ++ProgramTable().lastStartNumber;
  Events().Add("program", "started " + line);
  Record(std::move(record), std::move(watched));
  return ProgramTable().started.back().processId;
}

namespace {

std::optional<int> WaitForRecordAt(int index, int milliseconds) {
  if (index < 0) return std::nullopt;
  const std::optional<int> exitCode = WaitForRecord(static_cast<std::size_t>(index), milliseconds);
  CollectOutputAndEnds();
  return exitCode;
}

bool KillRecordAt(int index) {
  if (index < 0) return false;
  const std::size_t at = static_cast<std::size_t>(index);
  const bool killed = ProgramTable().watched[at] != nullptr && ProgramTable().watched[at]->Kill();
  // Records how it ended: by the kill, or by itself just before.
  WaitForRecordAt(index, -1);
  return killed;
}

}  // namespace

std::optional<int> WaitForProgram(int processId, int milliseconds) {
  return WaitForRecordAt(RecordOf(processId), milliseconds);
}

std::optional<int> WaitForStart(int startNumber, int milliseconds) {
  return WaitForRecordAt(RecordNumbered(startNumber), milliseconds);
}

bool KillProgram(int processId) { return KillRecordAt(RecordOf(processId)); }

bool KillStart(int startNumber) { return KillRecordAt(RecordNumbered(startNumber)); }

bool StartProgram(const std::string& windowsPath, const std::vector<std::string>& arguments, bool wait) {
  const int pid = LaunchProgram({windowsPath, arguments, {}, false, {}, -1});
  if (pid == 0) return false;
  if (wait) WaitForProgram(pid, -1);
  return true;
}

void WaitForPrograms() {
  for (std::size_t i = 0; i < ProgramTable().started.size(); ++i) WaitForRecord(i, -1);
}

bool SettleStartedPrograms(int milliseconds) {
  bool ended = false;
  for (std::size_t i = 0; i < ProgramTable().started.size(); ++i) {
    StartedProgram& program = ProgramTable().started[i];
    if (!program.started || program.waited || program.settled) continue;
    program.settled = true;
    ended = WaitForRecord(i, milliseconds).has_value() || ended;
  }
  return ended;
}

const std::vector<StartedProgram>& StartedPrograms() { return ProgramTable().started; }

void ClearStartedPrograms() {
  WaitForPrograms();
  ProgramTable().started.clear();
  ProgramTable().watched.clear();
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
