// Window classes registered by a program: their class styles, cursor and background, found by name when a
// window of the class is made (platform/dialog/popup_window.h).
#pragma once

#include <string>

#include "platform/cursor.h"
#include "platform/dialog/brushes.h"

using HICON = struct HICON__*;

constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_OWNDC = 0x0020;

// Registers (once per distinct set of values) a class with the styles, the cursor, the background brush (null:
// the window paints its own) and the icon, and answers its generated name ("Afx:..."), which lives as long as
// the process.
QV_PLATFORM_API LPCSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                                           HICON icon = nullptr);

namespace qv {

struct WindowClass {
  std::string name;
  UINT style = 0;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
};

// The registered class of that name (the system's own classes "STATIC", "BUTTON" and "msctls_progress32" are
// not listed); null when none is.
QV_PLATFORM_API const WindowClass* FindWindowClass(const std::string& name);

}  // namespace qv
