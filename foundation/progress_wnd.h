// CProgressWnd: a small popup that shows the progress of a long operation running on the host's thread: a text
// area, a progress bar and a cancel button, the percentage in its title. Modeless, or "modal" with the host's
// main window disabled until it is destroyed. The caller drives it step by step and lets it pump the thread's
// messages between steps, then reads the cancelled flag.
#pragma once

#include <string>

#include "platform/dialog/brushes.h"
#include "platform/dialog/cbutton.h"
#include "platform/dialog/cstatic.h"
#include "platform/dialog/fonts.h"
#include "platform/dialog/progress_ctrl.h"

class CProgressWnd : public CWnd {
 public:
  // The control ids of the text area, the bar and the cancel button.
  static constexpr int kTextId = 11;
  static constexpr int kBarId = 12;
  static constexpr int kCancelId = 10;
  // Where the window is made and how wide its text area is laid out at first.
  static constexpr int kInitialWidth = 390;
  static constexpr int kInitialHeight = 130;
  // SetText formats into a buffer of this many characters; a longer text is cut.
  static constexpr int kTextBufferChars = 512;

  // Defaults only; BeginModal makes the window.
  CProgressWnd();
  // Defaults, the title, and the window made at once.
  CProgressWnd(CWnd* parent, const char* title, BOOL smooth = FALSE);
  ~CProgressWnd() override;

  void InitDefaults();
  BOOL Create(CWnd* parent, const char* title, BOOL smooth = FALSE);
  BOOL BeginModal(const char* title = "Progress", BOOL smooth = FALSE);

  void SetRange(int lower, int upper, int step = 1);
  int SetPosition(int position);
  int Step();
  void SetText(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void Clear();
  void Show();
  void Hide();
  // Dispatches the messages waiting in the thread's queue until none is left or the user cancelled; Esc
  // cancels when asked for, and in modal mode so does a button release over the cancel button.
  void PumpMessages(BOOL cancelOnEscape);

  BOOL DestroyWindow() override;
  void SavePosition();
  void RestorePosition();
  void Layout(int lines, int width);

  void OnCancel();
  BOOL OnEraseBkgnd(CDC* dc);

  // Set by a cancel, reset by Clear; callers read it after PumpMessages.
  BOOL m_cancelled = FALSE;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  BOOL m_modal = FALSE;
  BOOL m_savePosition = TRUE;
  int m_position = 0;
  int m_previousPercent = 0;
  int m_step = 1;
  int m_upper = 100;
  int m_lower = 0;
  int m_textLines = 4;
  CStatic m_text;
  CProgressCtrl m_bar;
  CButton m_cancelButton;
  std::string m_title = "Progress";
  std::string m_cancelLabel;
  CFont m_font;
};
