// The process runner and the string split it uses for the working folder.
#include "stairs/run_exec.h"

#include <algorithm>
#include <vector>

#include "platform/message_queue.h"
#include "platform/programs/windows_process.h"

namespace {

// The folder the program of a command line lies in: the path before its last backslash, from a quoted program
// path or the line up to its first blank. A program named without a folder runs in the current directory (empty).
CString WorkingFolderOf(const CString& commandLine) {
  // Example: C:\Prog\app.exe -x is cut at its first blank to C:\Prog\app.exe, then at the last
  // backslash to C:\Prog. A line with no blank stays whole for the second split.
  CString folder = commandLine;
  CString rest;
  if (!commandLine.empty() && commandLine[0] != '"') {
    SplitAtSeparator(folder, rest, " ", 'v');
  } else {
    // Example: "C:\My Prog\app.exe" x is cut just before its closing quote. Without a closing
    // quote the whole line stays.
    const std::size_t close = commandLine.find('"', 1);
    if (close != CString::npos) folder = commandLine.substr(0, close);
  }
  CString fileName;
  // With no backslash the program has no folder, and the empty result leaves the choice of
  // directory to CreateProcessA.
  if (!SplitAtSeparator(folder, fileName, "\\", 'h')) return CString();
  if (!folder.empty() && folder[0] == '"') folder += '"';
  // Every quote is dropped, so the quoted example ends as C:\My Prog.
  folder.erase(std::remove(folder.begin(), folder.end(), '"'), folder.end());
  return folder;
}

WORD ShowMode(BOOL visible, BOOL maximised) {
  if (!visible) return SW_HIDE;
  return static_cast<WORD>(maximised ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
}

}  // namespace

CRunExec::CRunExec() : abortRequest(FALSE), started(FALSE), processCount(0), timeout(0), processes{} {}

CRunExec::~CRunExec() { KillAll(); }

BOOL CRunExec::Run(const CString& commandLine, BOOL wait, BOOL visible, BOOL maximised) {
  abortRequest = FALSE;
  started = FALSE;
  BOOL result = TRUE;
  const CString folder = WorkingFolderOf(commandLine);

  STARTUPINFOA start;
  start.cb = sizeof start;
  start.dwFlags = STARTF_USESHOWWINDOW;
  start.wShowWindow = ShowMode(visible, maximised);
  PROCESS_INFORMATION info;
  // CreateProcessA may write into its command line, so it gets a writable copy with a terminator.
  std::vector<char> line(commandLine.begin(), commandLine.end());
  line.push_back('\0');
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &start, &info)) {
    return FALSE;
  }
  started = TRUE;
  CloseHandle(info.hThread);
  const HANDLE process = info.hProcess;
  // A process is remembered only while a slot is free; a further one runs but is not remembered.
  const bool registered = processCount < kMaxProcesses;
  if (registered) processes[processCount++] = process;

  // Escape or the abort request ends the wait with FALSE while the program goes on running. In
  // either case the top slot is dropped and this handle is closed.
  if (wait) {
    result = WaitPumping(process);
    CountDown(process);
    CloseHandle(process);
    return result;
  }
  // A process that ends within the time-out, or any process when the time-out is 0 or less, falls
  // through with TRUE.
  if (timeout > 0 && WaitForSingleObject(process, static_cast<DWORD>(timeout)) == WAIT_TIMEOUT) {
    result = FALSE;
    TerminateProcess(process, static_cast<UINT>(-1));
    CountDown(process);
    CloseHandle(process);
    return result;
  }
  // A registered process stays for KillAll; nobody else would ever close an unregistered one's handle.
  if (!registered) CloseHandle(process);
  return result;
}

BOOL CRunExec::WaitPumping(HANDLE process) {
  // Each 100 ms turn takes at most one message of the thread and dispatches it without
  // translation. An Escape key-down ends the wait before it is dispatched.
  while (WaitForSingleObject(process, kWaitTurnMs) == WAIT_TIMEOUT) {
    MSG message;
    if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) continue;
    if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) return FALSE;
    if (abortRequest) return FALSE;
    DispatchMessageA(&message);
  }
  return TRUE;
}

void CRunExec::CountDown(HANDLE own) {
  if (processCount <= 0) return;
  --processCount;
  const HANDLE cleared = processes[processCount];
  processes[processCount] = nullptr;
  if (cleared != nullptr && cleared != own) CloseHandle(cleared);
}

void CRunExec::KillAll() {
  // The min bound keeps the loop inside the array even when processCount was set beyond
  // kMaxProcesses from outside.
  for (int slot = 0; slot < std::min(processCount, kMaxProcesses); ++slot) {
    if (processes[slot] == nullptr) continue;
    TerminateProcess(processes[slot], static_cast<UINT>(-1));
    CloseHandle(processes[slot]);
    processes[slot] = nullptr;
  }
  processCount = 0;
}

BOOL SplitAtSeparator(CString& text, CString& rest, const CString& separator, char mode) {
  std::size_t at = CString::npos;
  if (mode == 'v') {
    at = text.find(separator);
  } else if (mode == 'h') {
    if (separator.empty()) return FALSE;
    at = text.rfind(separator[0]);
  } else {
    return FALSE;
  }
  if (at == CString::npos) return FALSE;
  // Example: "a b c" split at " " in mode 'v' leaves the text "a" and the rest " b c".
  rest = text.substr(at);
  text.resize(at);
  return TRUE;
}
