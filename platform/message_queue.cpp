// The thread's message queue and the scripted user's input into it.
#include "platform/message_queue.h"

#include <deque>
#include <string>

#include "platform/app.h"
#include "platform/codepage.h"
#include "platform/dialog/popup_window.h"
#include "platform/dialog/window_functions.h"
#include "platform/dialog/window_state.h"
#include "platform/event_log.h"
#include "platform/faults.h"
#include "platform/user_script.h"

namespace qv {

namespace {

struct Queue {
  std::deque<MSG> messages;
  std::vector<MSG> dispatched;
  int looks = 0;
};

Queue& TheQueue() {
  static Queue queue;
  return queue;
}

void Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam, POINT pt = {0, 0}) {
  MSG posted;
  posted.hwnd = window;
  posted.message = message;
  posted.wParam = wParam;
  posted.lParam = lParam;
  posted.pt = pt;
  TheQueue().messages.push_back(posted);
}

// The user's input due at this look: each `input` step at the front whose look has come.
void TakeScriptedInput() {
  UserScript& user = UserScript::Instance();
  for (;;) {
    const std::optional<nlohmann::json> step = user.Peek("input");
    if (!step || step->value("pump", 1) > TheQueue().looks) return;
    user.Take("input");
    const nlohmann::json& input = step->at("input");
    Events().Add("user", Utf8ToAnsi(step->dump()));
    if (input.contains("key")) {
      // A key goes to the popup window that has the keyboard focus, else to the thread.
      Post(detail::PopupFocus(), WM_KEYDOWN, input.at("key").get<WPARAM>(), 1);
    } else {
      // A release goes to the popup window under the point, at the point in its client area, else to the thread
      // at the screen point.
      const int x = input.at("lbuttonup").at(0).get<int>();
      const int y = input.at("lbuttonup").at(1).get<int>();
      const HWND target = detail::WindowAtPoint({x, y});
      const POINT origin = target != nullptr ? detail::ClientOrigin(*detail::Lookup(target)) : POINT{0, 0};
      const auto clientX = static_cast<uint32_t>(x - origin.x);
      const auto clientY = static_cast<uint32_t>(y - origin.y);
      Post(target, WM_LBUTTONUP, 0, static_cast<LPARAM>((clientY << 16) | (clientX & 0xFFFF)), {x, y});
    }
  }
}

bool Matches(const MSG& message, HWND window, UINT first, UINT last) {
  if (window != nullptr && message.hwnd != window) return false;
  return (first == 0 && last == 0) || (message.message >= first && message.message <= last);
}

// The character a key types without shift: digits, letters (lower case), blank, and the control keys that type one.
int CharacterOf(WPARAM key) {
  if (key == 0x08 || key == 0x09 || key == 0x0D || key == VK_ESCAPE || key == 0x20) return static_cast<int>(key);
  if (key >= '0' && key <= '9') return static_cast<int>(key);
  if (key >= 'A' && key <= 'Z') return static_cast<int>(key - 'A' + 'a');
  return -1;
}

}  // namespace

void ResetMessageQueue() {
  TheQueue().messages.clear();
  TheQueue().dispatched.clear();
  TheQueue().looks = 0;
}

int MessageQueueLooks() { return TheQueue().looks; }

const std::vector<MSG>& DispatchedMessages() { return TheQueue().dispatched; }

}  // namespace qv

BOOL PeekMessageA(MSG* message, HWND window, UINT first, UINT last, UINT remove) {
  qv::Queue& queue = qv::TheQueue();
  ++queue.looks;
  qv::TakeScriptedInput();
  for (auto it = queue.messages.begin(); it != queue.messages.end(); ++it) {
    if (!qv::Matches(*it, window, first, last)) continue;
    if (message != nullptr) *message = *it;
    if ((remove & PM_REMOVE) != 0) queue.messages.erase(it);
    return TRUE;
  }
  return FALSE;
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  qv::Post(window, message, wParam, lParam);
  return TRUE;
}

BOOL TranslateMessage(const MSG* message) {
  if (message == nullptr || message->message != WM_KEYDOWN) return FALSE;
  const int character = qv::CharacterOf(message->wParam);
  if (character >= 0) qv::Post(message->hwnd, WM_CHAR, static_cast<WPARAM>(character), message->lParam);
  return TRUE;
}

BOOL GetMessageA(MSG* message, HWND window, UINT first, UINT last) {
  qv::Queue& queue = qv::TheQueue();
  for (auto it = queue.messages.begin(); it != queue.messages.end(); ++it) {
    if (!qv::Matches(*it, window, first, last)) continue;
    const MSG taken = *it;
    queue.messages.erase(it);
    if (message != nullptr) *message = taken;
    return taken.message == WM_QUIT ? FALSE : TRUE;
  }
  return -1;
}

void PostQuitMessage(int exitCode) { qv::Post(nullptr, WM_QUIT, static_cast<WPARAM>(exitCode), 0); }

BOOL CWinApp::PumpMessage() {
  MSG message;
  const BOOL got = ::GetMessageA(&message, nullptr, 0, 0);
  if (got == FALSE) return FALSE;
  if (got == -1) return TRUE;  // nothing waited
  ::TranslateMessage(&message);
  ::DispatchMessageA(&message);
  return TRUE;
}

LRESULT DispatchMessageA(const MSG* message) {
  if (message == nullptr) return 0;
  qv::TheQueue().dispatched.push_back(*message);
  if (message->hwnd == nullptr) return 0;
  return SendMessageA(message->hwnd, message->message, message->wParam, message->lParam);
}
