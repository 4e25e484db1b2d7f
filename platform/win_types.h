// Windows base types, handles, geometry records and the message-box and help constants the suite uses.
#pragma once

#include <cstdint>

#include "platform/platform_api.h"

// What a plug-in reaches in platform/ is marked QV_PLATFORM_API (platform/platform_api.h).

using BOOL = int;
#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

using UINT = unsigned int;
using DWORD = uint32_t;
using WORD = uint16_t;
using BYTE = uint8_t;
using LONG = int32_t;
using INT_PTR = intptr_t;
using UINT_PTR = uintptr_t;
using LPARAM = intptr_t;
using WPARAM = uintptr_t;
using LRESULT = intptr_t;
using LPSTR = char*;
using LPCSTR = const char*;

// Handles are opaque and pointer-sized, as on the host's platform.
using HWND = struct HWND__*;
using HDC = struct HDC__*;
using HINSTANCE = struct HINSTANCE__*;
using HMODULE = HINSTANCE;
using HBITMAP = struct HBITMAP__*;
// A kernel object's handle (a process, a thread, a file): platform/handles.h keeps the table.
using HANDLE = void*;
// A function found in a library, cast to its real type by the caller. void (*)() is the one function type g++
// lets a cast turn into any other without a warning (-Wcast-function-type), so callers need no detour.
using FARPROC = void (*)();

// Calling convention of Windows functions and callbacks: stdcall on 32-bit x86, the only convention elsewhere.
#if defined(__i386__)
#ifndef WINAPI
#define WINAPI __attribute__((stdcall))
#endif
#ifndef CALLBACK
#define CALLBACK __attribute__((stdcall))
#endif
#else
#ifndef WINAPI
#define WINAPI
#endif
#ifndef CALLBACK
#define CALLBACK
#endif
#endif

struct RECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};

struct POINT {
  LONG x;
  LONG y;
};

struct SIZE {
  LONG cx;
  LONG cy;
};

// Results of a message box: the button the user chose.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Message-box styles: buttons (low four bits), icon, default button.
constexpr UINT MB_OK = 0x0;
constexpr UINT MB_OKCANCEL = 0x1;
constexpr UINT MB_ABORTRETRYIGNORE = 0x2;
constexpr UINT MB_YESNOCANCEL = 0x3;
constexpr UINT MB_YESNO = 0x4;
constexpr UINT MB_RETRYCANCEL = 0x5;
constexpr UINT MB_TYPEMASK = 0xF;

constexpr UINT MB_ICONHAND = 0x10;
constexpr UINT MB_ICONERROR = MB_ICONHAND;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x20;
constexpr UINT MB_ICONEXCLAMATION = 0x30;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONASTERISK = 0x40;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_ICONMASK = 0xF0;

constexpr UINT MB_DEFBUTTON1 = 0x000;
constexpr UINT MB_DEFBUTTON2 = 0x100;
constexpr UINT MB_DEFBUTTON3 = 0x200;
constexpr UINT MB_DEFMASK = 0xF00;

constexpr UINT MB_APPLMODAL = 0x0000;
constexpr UINT MB_SYSTEMMODAL = 0x1000;
constexpr UINT MB_TASKMODAL = 0x2000;
constexpr UINT MB_SETFOREGROUND = 0x10000;

// Help viewer commands.
constexpr UINT HH_DISPLAY_TOPIC = 0;
constexpr UINT HH_HELP_CONTEXT = 0x000F;
constexpr UINT HELP_CONTEXT = 1;
