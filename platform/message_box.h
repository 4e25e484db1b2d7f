// Message boxes: shown to the scripted user, answered by it, and recorded.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win_types.h"

// Shows a box with the current application's name (AfxGetApp()->appName, "" when there is none) as caption.
// Returns the button chosen (IDOK, IDCANCEL, IDYES, ...).
QV_PLATFORM_API int AfxMessageBox(const std::string& text, UINT type = MB_OK);

// Shows a box with the given caption (null: "Error", as Windows does). The window is only an owner and unused.
QV_PLATFORM_API int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type);

namespace qv {

// The answer to a box: the next "message" step of the user script when there is one ("ok", "cancel", "yes",
// "no", "abort", "retry", "ignore", or a button number), else:
// - a scripted user with no answer left cancels: IDCANCEL when the box has a Cancel button, else its default;
// - the default user (no script) takes the default button (MB_DEFBUTTON1..3 of the box's buttons).
// Escape on a box with only OK answers IDOK, so a "cancel" step answers such a box with IDOK, as on Windows.
// A named answer the box has no button for is a fault of the script: std::runtime_error.

// A Yes/No question that no step answers is answered Yes the first time and No when the same text is asked
// again within one host command, so that no unattended run loops on a question that asks to try again. The host
// forgets the questions asked at the start of each command it is given.
QV_PLATFORM_API void ForgetQuestionsAsked();

// One box as the user saw it. Text and caption in code page 1252.
struct QV_PLATFORM_API MessageBoxRecord {
  std::string caption;
  std::string text;
  UINT type = MB_OK;
  int answer = 0;
};

// Every box shown since the start or the last ClearMessageBoxes, in order. Clearing also forgets the questions
// asked.
QV_PLATFORM_API const std::vector<MessageBoxRecord>& MessageBoxes();
QV_PLATFORM_API void ClearMessageBoxes();

// The button a user gets by pressing Enter: the default button of the box's button set.
QV_PLATFORM_API int DefaultButton(UINT type);
// IDOK .. IDNO for "ok", "cancel", "yes", "no", "abort", "retry", "ignore" (any case); no value otherwise.
QV_PLATFORM_API std::optional<int> ButtonFromName(std::string_view name);
// "OK", "Cancel", "Yes", ... for IDOK .. IDNO; the number as text otherwise.
QV_PLATFORM_API std::string ButtonName(int id);

}  // namespace qv
