// Top-level windows of outside programs, with the record of what was done to them.
#include "platform/outside_windows.h"

#include <cstdint>
#include <map>

#include "platform/codepage.h"

namespace {

// Outside windows take handles far from the dialog framework's, so the two never meet.
constexpr uintptr_t kFirstOutsideHandle = 0x7F000000;
constexpr uintptr_t kHandleStep = 4;

struct OutsideWindow {
  std::string className;
  std::string title;
  bool visible = false;
};

struct Windows {
  std::map<uintptr_t, OutsideWindow> open;
  uintptr_t next = kFirstOutsideHandle;
  std::vector<std::string> calls;
};

Windows& All() {
  static Windows windows;
  return windows;
}

OutsideWindow* Find(HWND window) {
  const auto found = All().open.find(reinterpret_cast<uintptr_t>(window));
  return found == All().open.end() ? nullptr : &found->second;
}

}  // namespace

HWND FindWindowA(const char* className, const char* windowName) {
  for (const auto& [handle, window] : All().open) {
    if (className != nullptr && !qv::AnsiEqualNoCase(window.className, className)) continue;
    if (windowName != nullptr && window.title != windowName) continue;
    return reinterpret_cast<HWND>(handle);
  }
  return nullptr;
}

BOOL UpdateWindow(HWND window) {
  OutsideWindow* found = Find(window);
  if (found == nullptr) return FALSE;
  All().calls.push_back("UpdateWindow " + found->className);
  return TRUE;
}

BOOL BringWindowToTop(HWND window) {
  OutsideWindow* found = Find(window);
  if (found == nullptr) return FALSE;
  All().calls.push_back("BringWindowToTop " + found->className);
  return TRUE;
}

namespace qv {

HWND OpenOutsideWindow(const std::string& className, const std::string& title) {
  Windows& windows = All();
  const uintptr_t handle = windows.next;
  windows.next += kHandleStep;
  windows.open[handle] = {className, title, false};
  return reinterpret_cast<HWND>(handle);
}

void CloseOutsideWindow(HWND window) { All().open.erase(reinterpret_cast<uintptr_t>(window)); }

void CloseOutsideWindows() { All().open.clear(); }

const std::vector<std::string>& OutsideWindowCalls() { return All().calls; }

void ClearOutsideWindowCalls() { All().calls.clear(); }

namespace detail {

bool ShowOutsideWindow(HWND window, int command, BOOL* wasVisible) {
  OutsideWindow* found = Find(window);
  if (found == nullptr) return false;
  *wasVisible = found->visible ? TRUE : FALSE;
  found->visible = command != 0;  // SW_HIDE
  All().calls.push_back("ShowWindow " + found->className + " " + std::to_string(command));
  return true;
}

}  // namespace detail
}  // namespace qv
