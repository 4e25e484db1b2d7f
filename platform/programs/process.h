// Programs the suite starts: run as processes where a stand-in of outside/ exists here, recorded in any case.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/platform_api.h"

namespace qv {

// One program the suite asked to start.
struct QV_PLATFORM_API StartedProgram {
  std::string program;                 // the Windows path as given
  std::vector<std::string> arguments;  // as given (1252)
  bool started = false;                // false: no such stand-in here, only recorded
  bool waited = false;                 // the program has ended and was reaped
  int exitCode = -1;                   // when waited: its exit status (-1: ended by a signal)
  int processId = 0;
  int startNumber = 0;                 // of a started program: unique in this process, as its process id is not
                                       // once it has ended (a later program may get it)
  bool settled = false;                // SettleStartedPrograms gave it its time
  std::string folder;                  // the working folder (Windows path)
  int showMode = -1;                   // the show mode asked for (CreateProcessA), -1 none
};

// A start with everything the Windows start function hands over (platform/programs/windows_process.h).
struct QV_PLATFORM_API ProgramLaunch {
  std::string program;                 // Windows path
  std::vector<std::string> arguments;  // as the program receives them
  std::string folder;                  // the working folder (Windows path); empty: the work folder
  bool newSession = false;             // in a session of its own (in place of a console of its own)
  std::string commandLine;             // logged in place of program and arguments when given
  int showMode = -1;                   // logged when 0 or more
};

// The folders whose programs may run: the host names its build's plug-in folder, where the stand-ins of
// outside/ lie. A program elsewhere (or missing) is recorded and not started.
QV_PLATFORM_API void SetProgramFolders(std::vector<std::string> posixFolders);

// Starts the program named by a Windows path (mapped like every path, platform/paths.h) with the arguments, in the
// work folder, handing it the path world (QV_PATH_WORLD) so that it maps Windows paths as the suite does. With
// `wait` it returns when the program has ended. Returns true when the program was started.
QV_PLATFORM_API bool StartProgram(const std::string& windowsPath, const std::vector<std::string>& arguments,
                                  bool wait);
// The start every other start goes through: a program inside the program folders runs in its working folder, which is
// also the work folder of the path world it is handed, as a fresh process that shares nothing with the host: its
// signals at their default actions and none blocked, none of the host's descriptors (its standard input empty; what it
// writes on its standard output and error goes into the event log, as events of the program's file name, line by line,
// whenever the host next starts, waits for or asks after a program), and its end known also where the host's own
// children are reaped for it (platform/programs/program_watcher.h). Returns its process id, 0 when it was not started
// (no stand-in here, no such folder); recorded and logged either way.
QV_PLATFORM_API int LaunchProgram(const ProgramLaunch& launch);
// Waits up to `milliseconds` (less than 0: without limit) for a started program to end; its exit status once it
// has ended (-1 when ended by a signal), nothing while it still runs. By process id: the latest program started
// with it; by start number (StartedProgram::startNumber): that start, however long after its end.
QV_PLATFORM_API std::optional<int> WaitForProgram(int processId, int milliseconds);
QV_PLATFORM_API std::optional<int> WaitForStart(int startNumber, int milliseconds);
// Ends a started program that still runs at once (SIGKILL) and reaps it; false when it had ended already.
QV_PLATFORM_API bool KillProgram(int processId);
QV_PLATFORM_API bool KillStart(int startNumber);
// Waits for every program started and not yet ended; a host calls it before it exits.
QV_PLATFORM_API void WaitForPrograms();
// Gives each program started without waiting that still runs up to `milliseconds` to end, once in its life: a
// client that finds no server lets a server it started come up. Returns true when a program ended meanwhile.
QV_PLATFORM_API bool SettleStartedPrograms(int milliseconds);
QV_PLATFORM_API const std::vector<StartedProgram>& StartedPrograms();
QV_PLATFORM_API void ClearStartedPrograms();

// The environment variable that carries the path world to a started program, and the started program's call that
// takes it over (false when there is none).
constexpr const char* kPathWorldVariable = "QV_PATH_WORLD";
QV_PLATFORM_API bool ConfigurePathsFromEnvironment();

}  // namespace qv
