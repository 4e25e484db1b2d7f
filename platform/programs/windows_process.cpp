// The Windows process functions, started through the suite's program starter.
#include "platform/programs/windows_process.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/command_line.h"
#include "platform/dialog/win_messages.h"
#include "platform/paths.h"
#include "platform/programs/process.h"

namespace {

// A process handle and a thread handle stand for one started program: its start, not its process id, which another
// program may have once it has ended.
class ProcessObject : public qv::KernelObject {
 public:
  explicit ProcessObject(int startNumber) : startNumber(startNumber) {}
  const int startNumber;
  std::optional<DWORD> terminatedWith;  // the code TerminateProcess gave
};
class ThreadObject : public qv::KernelObject {
 public:
  // The thread handle holds the same process object as its process handle, so both see one start
  // number and one terminatedWith.
  explicit ThreadObject(std::shared_ptr<ProcessObject> process) : process(std::move(process)) {}
  const std::shared_ptr<ProcessObject> process;
};

// WaitForSingleObject accepts a thread handle through this, while GetExitCodeProcess and
// TerminateProcess look up ProcessObject only and refuse a thread handle.
std::shared_ptr<ProcessObject> ProcessOf(HANDLE handle) {
  if (auto process = qv::HandleObjectOf<ProcessObject>(handle)) return process;
  if (auto thread = qv::HandleObjectOf<ThreadObject>(handle)) return thread->process;
  return nullptr;
}

// Any backslash, slash or colon counts as a folder, so "C:tool" and "sub/tool" both have one.
bool HasFolder(const std::string& program) { return program.find_first_of("\\/:") != std::string::npos; }

// ".exe" for a program named without an extension, as the system's start does.
std::string WithExtension(const std::string& program) {
  // Only the name after the last separator is searched for a dot: "a.b\\tool" becomes
  // "a.b\\tool.exe", while "tool.cmd" is kept.
  const std::size_t name = program.find_last_of("\\/:");
  const std::string file = name == std::string::npos ? program : program.substr(name + 1);
  return file.find('.') == std::string::npos ? program + ".exe" : program;
}

}  // namespace

BOOL CreateProcessA(LPCSTR applicationName, LPSTR commandLine, SECURITY_ATTRIBUTES* /*processAttributes*/,
                    SECURITY_ATTRIBUTES* /*threadAttributes*/, BOOL /*inheritHandles*/, DWORD creationFlags,
                    void* /*environment*/, LPCSTR currentDirectory, STARTUPINFOA* startupInfo,
                    PROCESS_INFORMATION* processInformation) {
  // Only the command-line form is handled; a non-null application name is refused.
  if (applicationName != nullptr || commandLine == nullptr || processInformation == nullptr) return FALSE;
  std::vector<std::string> parts = qv::SplitCommandLine(commandLine);
  if (parts.empty() || parts.front().empty()) return FALSE;
  qv::ProgramLaunch launch;
  launch.program = WithExtension(parts.front());
  // For example "tool" becomes "tool.exe" and then ".\\tool.exe".
  if (!HasFolder(launch.program)) launch.program = ".\\" + launch.program;
  launch.arguments.assign(parts.begin() + 1, parts.end());
  launch.folder = currentDirectory != nullptr ? currentDirectory : "";
  // A folder without a colon as its second character is relative: "sub" and "\\sub" both become
  // workFolder + "\\sub".
  if (!launch.folder.empty() && (launch.folder.size() < 2 || launch.folder[1] != ':')) {
    // A relative working folder starts at the current directory.
    launch.folder = qv::Paths().workFolder + (launch.folder.front() == '\\' ? "" : "\\") + launch.folder;
  }
  if (launch.folder.empty()) launch.folder = qv::Paths().workFolder;
  launch.newSession = (creationFlags & CREATE_NEW_CONSOLE) != 0;
  launch.commandLine = commandLine;
  // wShowWindow counts only when STARTF_USESHOWWINDOW is set; otherwise the mode is
  // SW_SHOWDEFAULT.
  launch.showMode = startupInfo != nullptr && (startupInfo->dwFlags & STARTF_USESHOWWINDOW) != 0
                        ? startupInfo->wShowWindow
                        : SW_SHOWDEFAULT;
  // A process id of 0 means the start failed and no handles are made.
  const int pid = qv::LaunchProgram(launch);
  if (pid == 0) return FALSE;
  // The handle keeps the start number of the last entry of StartedPrograms, taken as the start
  // LaunchProgram just made.
  auto process = std::make_shared<ProcessObject>(qv::StartedPrograms().back().startNumber);
  processInformation->hProcess = qv::OpenHandle(process);
  processInformation->hThread = qv::OpenHandle(std::make_shared<ThreadObject>(process));
  processInformation->dwProcessId = static_cast<DWORD>(pid);
  // There is no separate thread, so its id repeats the process id.
  processInformation->dwThreadId = static_cast<DWORD>(pid);
  return TRUE;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
  const std::shared_ptr<ProcessObject> process = ProcessOf(handle);
  if (process == nullptr) return WAIT_FAILED;
  // INFINITE becomes -1; other limits are capped at 0x7FFFFFFF so the int stays non-negative, e.g.
  // 0xFFFFFFFE gives 2147483647.
  const int limit = milliseconds == INFINITE ? -1 : static_cast<int>(std::min<DWORD>(milliseconds, 0x7FFFFFFF));
  return qv::WaitForStart(process->startNumber, limit) ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
}

BOOL GetExitCodeProcess(HANDLE handle, DWORD* exitCode) {
  const std::shared_ptr<ProcessObject> process = qv::HandleObjectOf<ProcessObject>(handle);
  if (process == nullptr || exitCode == nullptr) return FALSE;
  // A zero limit only asks: no status while the start still runs.
  const std::optional<int> status = qv::WaitForStart(process->startNumber, 0);
  if (!status) {
    *exitCode = STILL_ACTIVE;
  } else {
    *exitCode = process->terminatedWith.value_or(static_cast<DWORD>(*status));
  }
  return TRUE;
}

BOOL TerminateProcess(HANDLE handle, UINT exitCode) {
  const std::shared_ptr<ProcessObject> process = qv::HandleObjectOf<ProcessObject>(handle);
  // terminatedWith is set only after KillStart succeeded, so a failed call leaves the exit code
  // unchanged.
  if (process == nullptr || !qv::KillStart(process->startNumber)) return FALSE;
  process->terminatedWith = exitCode;
  return TRUE;
}
