// Plain Windows dialogs: a dialog procedure run on a template that a library's module registered, as
// DialogBoxParamA runs a dialog resource of a module.
#pragma once

#include "platform/dialog/dialog_template.h"
#include "platform/dialog/win_messages.h"

using DLGPROC = INT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

constexpr UINT WM_INITDIALOG = 0x0110;

namespace qv {

// Makes the template a dialog resource of the module, found by its id; registering an id again replaces it.
QV_PLATFORM_API void RegisterDialogTemplate(HINSTANCE module, const DialogTemplate& dialogTemplate);

}  // namespace qv

// Shows the module's dialog resource (MAKEINTRESOURCEA(id)) modally with its owner window, run by the framework's
// modal run (a `dialog` step with the template id answers it). The procedure gets WM_INITDIALOG with the
// parameter (its answer TRUE lets the framework give the focus) and WM_COMMAND for every button click, OK and
// Cancel included (wParam MAKEWPARAM(id, BN_CLICKED), lParam the button's window); the value the procedure
// gives EndDialog is the result. -1 when the module has no such resource or no procedure is given.
QV_PLATFORM_API INT_PTR DialogBoxParamA(HINSTANCE module, LPCSTR templateName, HWND owner, DLGPROC procedure,
                                        LPARAM parameter);
