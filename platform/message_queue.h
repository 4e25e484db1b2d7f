// The thread's message queue: messages posted to it, looked at and taken by a pump (PeekMessageA), translated
// and dispatched to their windows. The scripted user's `input` steps put keys and clicks into it before the
// running command's k-th look (docs/user-script.md): a key for the popup window that has the keyboard focus, a
// button release for the popup window (or its control) under the point (platform/dialog/popup_window.h); either
// for the thread when there is none.
#pragma once

#include <vector>

#include "platform/dialog/win_messages.h"

constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;

// Every call is one look at the queue (the scripted user's `input` steps count them). TRUE with the first message
// for the window (null: any) within the message range (0, 0: any), taken off the queue with PM_REMOVE; FALSE
// when none waits.
QV_PLATFORM_API BOOL PeekMessageA(MSG* message, HWND window, UINT first, UINT last, UINT remove);
// Puts a message at the end of the queue (a null window: a message of the thread).
QV_PLATFORM_API BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// A key-down of a key that types a character posts that character (WM_CHAR) to the same window. TRUE for a
// key-down.
QV_PLATFORM_API BOOL TranslateMessage(const MSG* message);
// Takes the first message for the window (null: any) within the range off the queue: TRUE, FALSE for WM_QUIT.
// It is no look at the queue, and with nothing waiting it answers -1 at once (nobody here would post one while
// it waited). The application's PumpMessage (platform/app.h) takes one message so, translates and dispatches it.
QV_PLATFORM_API BOOL GetMessageA(MSG* message, HWND window, UINT first, UINT last);
// Posts WM_QUIT with the exit code to the thread.
QV_PLATFORM_API void PostQuitMessage(int exitCode);
// Hands the message to its window (SendMessageA); a message of the thread reaches no window. Recorded either way.
QV_PLATFORM_API LRESULT DispatchMessageA(const MSG* message);

namespace qv {

// An empty queue whose looks count from 0 again: the host calls it as each command it is given starts, and so
// does a new script.
QV_PLATFORM_API void ResetMessageQueue();
// Looks at the queue since the last reset.
QV_PLATFORM_API int MessageQueueLooks();
// The messages dispatched since the last reset, in order.
QV_PLATFORM_API const std::vector<MSG>& DispatchedMessages();

}  // namespace qv
