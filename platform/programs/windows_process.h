// The Windows process functions on the suite's one program starter (platform/programs/process.h): a program started
// from a command line in a folder of its choice, waited for, asked for its exit code, terminated; handles closed with
// CloseHandle (platform/handles.h).
#pragma once

#include "platform/dialog/win_messages.h"  // the show modes (SW_...)
#include "platform/handles.h"
#include "platform/win_types.h"

struct STARTUPINFOA {
  DWORD cb = 0;
  LPSTR lpReserved = nullptr;
  LPSTR lpDesktop = nullptr;
  LPSTR lpTitle = nullptr;
  DWORD dwX = 0, dwY = 0, dwXSize = 0, dwYSize = 0, dwXCountChars = 0, dwYCountChars = 0, dwFillAttribute = 0;
  DWORD dwFlags = 0;
  WORD wShowWindow = 0;
  WORD cbReserved2 = 0;
  BYTE* lpReserved2 = nullptr;
  HANDLE hStdInput = nullptr, hStdOutput = nullptr, hStdError = nullptr;
};

struct PROCESS_INFORMATION {
  HANDLE hProcess = nullptr;
  HANDLE hThread = nullptr;
  DWORD dwProcessId = 0;
  DWORD dwThreadId = 0;
};

struct SECURITY_ATTRIBUTES;

constexpr DWORD STARTF_USESHOWWINDOW = 0x00000001;
constexpr DWORD CREATE_NEW_CONSOLE = 0x00000010;
constexpr DWORD INFINITE = 0xFFFFFFFF;
constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_TIMEOUT = 258;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;
constexpr DWORD STILL_ACTIVE = 259;

// Starts the program the command line names (the application name must be null here: the line is split by the
// system's rules, platform/command_line.h; a program name without an extension gets ".exe", one without a folder
// lies in the current directory). The program runs only when its real file lies in a program folder, in the
// working folder given (null: the current directory), in a session of its own for CREATE_NEW_CONSOLE; the show
// mode of the start information is logged. Fills the process and thread handles; FALSE when it was not started.
QV_PLATFORM_API BOOL CreateProcessA(LPCSTR applicationName, LPSTR commandLine, SECURITY_ATTRIBUTES* processAttributes,
                                    SECURITY_ATTRIBUTES* threadAttributes, BOOL inheritHandles, DWORD creationFlags,
                                    void* environment, LPCSTR currentDirectory, STARTUPINFOA* startupInfo,
                                    PROCESS_INFORMATION* processInformation);
// WAIT_OBJECT_0 when the process (or its thread) has ended within the time, WAIT_TIMEOUT when not, WAIT_FAILED for
// a handle that is no process or thread.
QV_PLATFORM_API DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
// STILL_ACTIVE while the process runs, else its exit code (the code TerminateProcess was given).
QV_PLATFORM_API BOOL GetExitCodeProcess(HANDLE process, DWORD* exitCode);
// Ends the process at once (SIGKILL); its exit code becomes the one given. FALSE when it had ended already.
QV_PLATFORM_API BOOL TerminateProcess(HANDLE process, UINT exitCode);
