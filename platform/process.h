// Programs the suite starts: run as processes where a stand-in of outside/ exists here, recorded in any case.
#pragma once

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
  bool settled = false;                // SettleStartedPrograms gave it its time
};

// The folders whose programs may run: the host names its build's plug-in folder, where the stand-ins of
// outside/ lie. A program elsewhere (or missing) is recorded and not started.
QV_PLATFORM_API void SetProgramFolders(std::vector<std::string> posixFolders);

// Starts the program named by a Windows path (mapped like every path, platform/paths.h) with the arguments, in the
// work folder, handing it the path world (QV_PATH_WORLD) so that it maps Windows paths as the suite does. With
// `wait` it returns when the program has ended. Returns true when the program was started.
QV_PLATFORM_API bool StartProgram(const std::string& windowsPath, const std::vector<std::string>& arguments,
                                  bool wait);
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
