// Top-level windows of outside programs (the spreadsheet program's main window): found by class name, shown,
// updated and brought to the top. A stand-in program opens its window here; each call on it is recorded.
#pragma once

#include <string>
#include <vector>

#include "platform/win_types.h"

// The first top-level window of the class (and title, when given); null when there is none.
QV_PLATFORM_API HWND FindWindowA(const char* className, const char* windowName);
QV_PLATFORM_API BOOL UpdateWindow(HWND window);
QV_PLATFORM_API BOOL BringWindowToTop(HWND window);

namespace qv {

// Opens a top-level window of an outside program; its handle. Closing it makes FindWindowA miss it.
QV_PLATFORM_API HWND OpenOutsideWindow(const std::string& className, const std::string& title = {});
QV_PLATFORM_API void CloseOutsideWindow(HWND window);
QV_PLATFORM_API void CloseOutsideWindows();
// Every call on an outside window, in order: "ShowWindow XLMAIN 1", "UpdateWindow XLMAIN",
// "BringWindowToTop XLMAIN".
QV_PLATFORM_API const std::vector<std::string>& OutsideWindowCalls();
QV_PLATFORM_API void ClearOutsideWindowCalls();

namespace detail {
// ShowWindow on a handle that is no dialog window: the outside window's show, recorded; FALSE for unknown ones.
bool ShowOutsideWindow(HWND window, int command, BOOL* wasVisible);
}  // namespace detail

}  // namespace qv
