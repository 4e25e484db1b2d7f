// Top-level windows of outside programs (the spreadsheet program's main window, the basket program's window):
// found by class name and title, shown, enabled, updated and brought to the top. A stand-in program opens its
// window here, or the work folder's "outside.ini" names windows open from the start; each call on one is recorded,
// naming the window by its class, else by its title, and shown in the transcript as the event "window".
#pragma once

#include <string>
#include <vector>

#include "platform/win_types.h"

// The first top-level window of the class and the title, each when given (a null class: any class); null when
// there is none.
QV_PLATFORM_API HWND FindWindowA(const char* className, const char* windowName);
QV_PLATFORM_API BOOL UpdateWindow(HWND window);
QV_PLATFORM_API BOOL BringWindowToTop(HWND window);

namespace qv {

// Opens a top-level window of an outside program; its handle. Closing it makes FindWindowA miss it.
QV_PLATFORM_API HWND OpenOutsideWindow(const std::string& className, const std::string& title = {});
QV_PLATFORM_API void CloseOutsideWindow(HWND window);
QV_PLATFORM_API void CloseOutsideWindows();
// Every call on an outside window, in order: "ShowWindow XLMAIN 1", "UpdateWindow XLMAIN",
// "BringWindowToTop XLMAIN", "EnableWindow Baugruppenkorb 1".
QV_PLATFORM_API const std::vector<std::string>& OutsideWindowCalls();
QV_PLATFORM_API void ClearOutsideWindowCalls();

// The windows of outside programs open from the start, by title (any class): section [Windows], key "Titles" of
// the settings file, comma-separated. Replaces the windows a former call opened; the file's name in the work
// folder is OutsideSetupFileName().
QV_PLATFORM_API void OpenOutsideWindowsFromSetup(const std::string& windowsPath);
QV_PLATFORM_API const char* OutsideSetupFileName();

namespace detail {
// EnableWindow on a handle that is no dialog window: recorded; false for unknown ones, else whether it was disabled.
bool EnableOutsideWindow(HWND window, BOOL enable, BOOL* wasDisabled);
// ShowWindow on a handle that is no dialog window: the outside window's show, recorded; FALSE for unknown ones.
bool ShowOutsideWindow(HWND window, int command, BOOL* wasVisible);
}  // namespace detail

}  // namespace qv
