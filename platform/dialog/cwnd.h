// CWnd: the window object in the manner of MFC, speaking for one window of the headless framework by its handle.
#pragma once

#include <string>

#include "platform/dialog/win_messages.h"
#include "platform/object.h"

// MFC's string class; the suite's text is Windows ANSI in std::string.
using CString = std::string;

// A CWnd holds a window handle and acts on that window. The framework keeps one permanent CWnd per window:
// the object bound to it with DDX_Control, Attach or SubclassDlgItem, or else one it makes of the control's class
// (CEdit, CButton, CComboBox, ...), so that GetDlgItem(id) may be cast to the control's class. Every call on a
// CWnd without a live window does nothing and answers 0, FALSE, null or "".
class CMenu;
class CFont;

class QV_PLATFORM_API CWnd : public CObject {
  DECLARE_DYNAMIC(CWnd)

 public:
  CWnd() = default;
  ~CWnd() override;

  HWND m_hWnd = nullptr;

  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return m_hWnd; }
  // The permanent CWnd of a window (see above); null for an unknown or destroyed handle.
  static CWnd* FromHandle(HWND handle);

  // Binds this object to a window as its permanent CWnd; fails when this object or the window is bound already.
  BOOL Attach(HWND handle);
  HWND Detach();
  BOOL SubclassDlgItem(UINT id, CWnd* parent);

  CWnd* GetDlgItem(int id) const;
  void GetDlgItem(int id, HWND* handle) const;
  int GetDlgCtrlID() const;
  CWnd* GetParent() const;

  void SetWindowText(const char* text);
  void SetWindowText(const std::string& text) { SetWindowText(text.c_str()); }
  // Copies at most size-1 characters and a NUL; returns the number copied.
  int GetWindowText(char* buffer, int size) const;
  void GetWindowText(CString& text) const;
  int GetWindowTextLength() const;

  void SetDlgItemText(int id, const char* text);
  void SetDlgItemText(int id, const std::string& text) { SetDlgItemText(id, text.c_str()); }
  int GetDlgItemText(int id, char* buffer, int size) const;
  int GetDlgItemText(int id, CString& text) const;
  UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
  void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);

  void CheckDlgButton(int id, UINT check);
  UINT IsDlgButtonChecked(int id) const;
  // Checks `check` and unchecks the other radio buttons with ids first..last.
  void CheckRadioButton(int first, int last, int check);
  int GetCheckedRadioButton(int first, int last) const;

  // Both return the previous state: EnableWindow TRUE when the window was disabled, ShowWindow TRUE when it was
  // visible.
  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const;
  BOOL ShowWindow(int command);
  BOOL IsWindowVisible() const;

  // Moves the focus to this window (the control that had it gets its kill-focus first) and returns the CWnd that
  // had it.
  CWnd* SetFocus();
  // The control with the focus in the dialog the user works in (the innermost open one).
  static CWnd* GetFocus();

  DWORD GetStyle() const;
  BOOL ModifyStyle(DWORD remove, DWORD add);

  // The window's size in pixels (the template's size in dialog units, converted, until the window is moved).
  void GetClientRect(RECT* rect) const;
  // The window's rectangle in pixels (a control's within its dialog, a dialog's on the screen).
  void GetWindowRect(RECT* rect) const;
  // Moves and sizes the window; a dialog then gets its size message (CDialog::OnSize) with the new client size.
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  void MoveWindow(const RECT* rect, BOOL repaint = TRUE);
  // A dialog's menu: a copy of the menu's items is attached (null removes it); a later SetMenu replaces it.
  BOOL SetMenu(CMenu* menu);
  void DrawMenuBar() {}

  // Properties of an outside (ActiveX) control by dispatch identifier, kept as text ("12", "0", "1", a font
  // object's name); "" for one never set.
  void SetProperty(long dispid, const std::string& value);
  std::string GetProperty(long dispid) const;
  // Redraws an owner-drawn control at once (for a dialog: each of its owner-drawn controls).
  void Invalidate(BOOL erase = TRUE);
  void UpdateWindow() {}

  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

  // Windows made by code (popup_window.h): a popup (the parent is its owner) or a control in a popup, bound to
  // this object. FALSE when the window cannot be made or this object has a window already.
  BOOL CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                int height, HWND parent, UINT_PTR id, void* param = nullptr);
  BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // Destroys a window made by code; FALSE without one.
  virtual BOOL DestroyWindow();
  // A popup's messages come here; what a derived class does not handle goes on to DefWindowProc.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags);
  BOOL RedrawWindow(const RECT* rect = nullptr, void* region = nullptr, UINT flags = 0x0105);
  // Centres the window on the screen.
  void CenterWindow(CWnd* alternateOwner = nullptr);
  void SetFont(CFont* font, BOOL redraw = TRUE);
  BOOL SetForegroundWindow();

  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;
};
