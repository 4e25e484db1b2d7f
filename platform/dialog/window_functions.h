// The Windows functions on window handles that dialog code calls (items, texts, states, focus, messages).
#pragma once

#include "platform/dialog/win_messages.h"

// Each acts as CWnd's member of the same name does; an unknown or destroyed window gives 0, FALSE or null.
QV_PLATFORM_API HWND GetDlgItem(HWND dialog, int id);
QV_PLATFORM_API int GetDlgCtrlID(HWND window);
QV_PLATFORM_API HWND GetParent(HWND window);
QV_PLATFORM_API BOOL IsWindow(HWND window);

QV_PLATFORM_API BOOL SetWindowTextA(HWND window, const char* text);
QV_PLATFORM_API int GetWindowTextA(HWND window, char* buffer, int size);
QV_PLATFORM_API int GetWindowTextLengthA(HWND window);
QV_PLATFORM_API BOOL SetDlgItemTextA(HWND dialog, int id, const char* text);
QV_PLATFORM_API UINT GetDlgItemTextA(HWND dialog, int id, char* buffer, int size);
QV_PLATFORM_API BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
QV_PLATFORM_API UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);

QV_PLATFORM_API BOOL CheckDlgButton(HWND dialog, int id, UINT check);
QV_PLATFORM_API UINT IsDlgButtonChecked(HWND dialog, int id);
QV_PLATFORM_API BOOL CheckRadioButton(HWND dialog, int first, int last, int check);

QV_PLATFORM_API BOOL EnableWindow(HWND window, BOOL enable);
QV_PLATFORM_API BOOL IsWindowEnabled(HWND window);
QV_PLATFORM_API BOOL ShowWindow(HWND window, int command);
QV_PLATFORM_API BOOL IsWindowVisible(HWND window);
QV_PLATFORM_API HWND SetFocus(HWND window);
QV_PLATFORM_API HWND GetFocus();

// The window's size in pixels: its template size in dialog units, converted (qv::DialogUnitsToPixelsX/Y), until
// the window is moved.
QV_PLATFORM_API BOOL GetClientRect(HWND window, RECT* rect);
// The window's rectangle in pixels; a control's lies within its dialog.
QV_PLATFORM_API BOOL GetWindowRect(HWND window, RECT* rect);
// Moves and sizes the window; a dialog gets its size message (CDialog::OnSize) with the new client size.
QV_PLATFORM_API BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
QV_PLATFORM_API BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);

QV_PLATFORM_API BOOL EndDialog(HWND dialog, INT_PTR result);

// The messages dialog code sends to controls: WM_SETTEXT, WM_GETTEXT, WM_GETTEXTLENGTH, BM_*, EM_*, CB_*, LB_*,
// DM_GETDEFID, DM_SETDEFID, and WM_COMMAND to a dialog. Other messages answer 0.
QV_PLATFORM_API LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
QV_PLATFORM_API LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
