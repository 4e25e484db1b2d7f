// Top-level windows of outside programs, with the record of what was done to them.
#include "platform/outside_windows.h"

#include <cstdint>
#include <algorithm>
#include <map>

#include "platform/codepage.h"
#include "platform/event_log.h"
#include "platform/profile.h"

namespace {

// Outside windows take handles far from the dialog framework's, so the two never meet.
constexpr uintptr_t kFirstOutsideHandle = 0x7F000000;
// Each opened window takes the next handle, four above the last, and `next` only grows, so a
// closed window's handle is not given out again.
constexpr uintptr_t kOutsideHandleStep = 4;

struct OutsideWindow {
  std::string className;
  std::string title;
  bool visible = false;
  bool enabled = true;
  bool fromSetup = false;

  // How a record names it: by its class, else by its title.
  const std::string& Name() const { return className.empty() ? title : className; }
};

// Shared by every function here: the open windows by handle, the next handle to give, and every
// recorded call in order.
struct Windows {
  std::map<uintptr_t, OutsideWindow> open;
  uintptr_t next = kFirstOutsideHandle;
  std::vector<std::string> calls;
};

Windows& All() {
  static Windows windows;
  return windows;
}

// Null for any handle not open now, including one already closed.
OutsideWindow* FindOutsideWindow(HWND window) {
  const auto found = All().open.find(reinterpret_cast<uintptr_t>(window));
  return found == All().open.end() ? nullptr : &found->second;
}

// Each call goes both to the list OutsideWindowCalls returns and to the event log under "window".
void RecordWindowCall(const std::string& call) {
  All().calls.push_back(call);
  qv::Events().Add("window", call);
}

}  // namespace

// The map is walked in handle order, so the earliest opened match wins; the class compares without
// case, the title exactly, and with both null the first open window is returned.
HWND FindWindowA(const char* className, const char* windowName) {
  for (const auto& [handle, window] : All().open) {
    if (className != nullptr && !qv::AnsiEqualNoCase(window.className, className)) continue;
    if (windowName != nullptr && window.title != windowName) continue;
    return reinterpret_cast<HWND>(handle);
  }
  return nullptr;
}

BOOL UpdateWindow(HWND window) {
  OutsideWindow* found = FindOutsideWindow(window);
  if (found == nullptr) return FALSE;
  RecordWindowCall("UpdateWindow " + found->Name());
  return TRUE;
}

BOOL BringWindowToTop(HWND window) {
  OutsideWindow* found = FindOutsideWindow(window);
  if (found == nullptr) return FALSE;
  RecordWindowCall("BringWindowToTop " + found->Name());
  return TRUE;
}

namespace qv {

// The new window starts hidden, enabled and not marked as from setup, the defaults of
// OutsideWindow.
HWND OpenOutsideWindow(const std::string& className, const std::string& title) {
  Windows& windows = All();
  const uintptr_t handle = windows.next;
  windows.next += kOutsideHandleStep;
  windows.open[handle] = OutsideWindow{className, title};
  return reinterpret_cast<HWND>(handle);
}

void CloseOutsideWindow(HWND window) { All().open.erase(reinterpret_cast<uintptr_t>(window)); }

void CloseOutsideWindows() { All().open.clear(); }

const std::vector<std::string>& OutsideWindowCalls() { return All().calls; }

void ClearOutsideWindowCalls() { All().calls.clear(); }

const char* OutsideSetupFileName() { return "outside.ini"; }

void OpenOutsideWindowsFromSetup(const std::string& windowsPath) {
  // Only windows a former setup call opened are dropped; those opened through OpenOutsideWindow
  // stay.
  std::erase_if(All().open, [](const auto& entry) { return entry.second.fromSetup; });
  const std::string titles = ReadProfileString(windowsPath, "Windows", "Titles", "");
  std::size_t start = 0;
  // The `<=` reads the piece after the last comma too: "A, B" gives "A" then " B", and an empty
  // string gives one empty piece, which is skipped.
  while (start <= titles.size()) {
    const std::size_t comma = std::min(titles.find(',', start), titles.size());
    std::string title = titles.substr(start, comma - start);
    const auto first = title.find_first_not_of(' ');
    // Spaces are trimmed at both ends; a piece of only spaces becomes empty and opens nothing.
    title = first == std::string::npos ? std::string() : title.substr(first, title.find_last_not_of(' ') - first + 1);
    if (!title.empty()) {
      const HWND window = OpenOutsideWindow("", title);
      // The mark lets the next setup call replace this window; setup windows start visible.
      All().open[reinterpret_cast<uintptr_t>(window)].fromSetup = true;
      All().open[reinterpret_cast<uintptr_t>(window)].visible = true;
    }
    start = comma + 1;
  }
}

namespace detail {

bool EnableOutsideWindow(HWND window, BOOL enable, BOOL* wasDisabled) {
  OutsideWindow* found = FindOutsideWindow(window);
  if (found == nullptr) return false;
  *wasDisabled = found->enabled ? FALSE : TRUE;
  found->enabled = enable != FALSE;
  RecordWindowCall("EnableWindow " + found->Name() + " " + std::to_string(enable != FALSE ? 1 : 0));
  return true;
}

bool ShowOutsideWindow(HWND window, int command, BOOL* wasVisible) {
  OutsideWindow* found = FindOutsideWindow(window);
  if (found == nullptr) return false;
  *wasVisible = found->visible ? TRUE : FALSE;
  // Any command but 0 leaves the window visible; the record keeps the command number as given.
  found->visible = command != 0;  // SW_HIDE
  RecordWindowCall("ShowWindow " + found->Name() + " " + std::to_string(command));
  return true;
}

}  // namespace detail
}  // namespace qv
