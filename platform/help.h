// The help viewers: HTML help and Windows help, which here record the page they were asked to show.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win_types.h"

// Records {"HtmlHelp", file, command, data} and logs it. There is no viewer window: returns null.
QV_PLATFORM_API HWND HtmlHelpA(HWND owner, const char* file, UINT command, uintptr_t data);
// Records {"WinHelp", file, command, data} and logs it. Returns TRUE.
QV_PLATFORM_API BOOL WinHelpA(HWND owner, const char* file, UINT command, uintptr_t data);

namespace qv {

// One request to a help viewer. file in code page 1252 ("" for a null file).
struct QV_PLATFORM_API HelpRequest {
  std::string viewer;  // "HtmlHelp" or "WinHelp"
  std::string file;
  UINT command = 0;
  uintptr_t data = 0;
};

// Every request since the start or the last ClearHelpRequests, in order.
QV_PLATFORM_API const std::vector<HelpRequest>& HelpRequests();
QV_PLATFORM_API void ClearHelpRequests();

}  // namespace qv
