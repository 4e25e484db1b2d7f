// The mouse capture and the active window: which window receives the mouse, and which one the user works in.
#pragma once

#include "platform/win_types.h"

// Gives the mouse to the window and returns the window that had it (null: none). Logged as "capture: <caption>".
QV_PLATFORM_API HWND SetCapture(HWND window);
// Takes the mouse back from the window that has it.
QV_PLATFORM_API BOOL ReleaseCapture();
QV_PLATFORM_API HWND GetCapture();
// The dialog the user works in (the innermost open one); null when no dialog is open.
QV_PLATFORM_API HWND GetActiveWindow();
