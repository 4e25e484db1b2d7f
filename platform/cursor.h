// The mouse cursor: the system cursors by id and the one the process shows, each change logged.
#pragma once

#include <string>
#include <vector>

#include "platform/win_types.h"

using HCURSOR = struct HCURSOR__*;

// The system cursors are ids given as the name, as MAKEINTRESOURCE makes them.
#define IDC_ARROW reinterpret_cast<LPCSTR>(static_cast<uintptr_t>(32512))
#define IDC_WAIT reinterpret_cast<LPCSTR>(static_cast<uintptr_t>(32514))
// The arrow with an hourglass: the program works in the background.
#define IDC_APPSTARTING reinterpret_cast<LPCSTR>(static_cast<uintptr_t>(32650))

// A system cursor (module null) by its id; null for anything else.
QV_PLATFORM_API HCURSOR LoadCursorA(HINSTANCE module, LPCSTR name);
// Shows the cursor (null: none) and returns the one shown before. Logged as the event "cursor: wait"
// ("arrow", "app starting", "none").
QV_PLATFORM_API HCURSOR SetCursor(HCURSOR cursor);

namespace qv {
// The cursors shown, in order, by name ("arrow", "wait", "none").
QV_PLATFORM_API const std::vector<std::string>& CursorsShown();
QV_PLATFORM_API void ClearCursorsShown();
}  // namespace qv
