// Popup windows made by code: their controls, frame and client area, the scripted user's input routed to them
// through the thread's queue, the progress bar's messages, text measuring, and what the transcript shows.
#include "platform/dialog/popup_window.h"

#include <gtest/gtest.h>

#include "platform/app.h"
#include "platform/dialog/cbutton.h"
#include "platform/dialog/device_context.h"
#include "platform/dialog/fonts.h"
#include "platform/dialog/progress_ctrl.h"
#include "platform/dialog/text_measure.h"
#include "platform/dialog/window_class.h"
#include "platform/dialog/window_functions.h"
#include "platform/event_log.h"
#include "platform/message_queue.h"
#include "platform/user_script.h"

namespace {

// A popup that counts its button's clicks and closes on WM_CLOSE as any window does.
class Panel : public CWnd {
 public:
  // clicks counts only BN_CLICKED notifications from control id 7, and chars counts every WM_CHAR
  // that reaches the panel.
  int clicks = 0;
  int chars = 0;

 protected:
  // The counting happens before the call to CWnd::WindowProc, so default handling still runs. The
  // close test relies on this for WM_CLOSE.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_COMMAND && LOWORD(wParam) == 7 && HIWORD(wParam) == BN_CLICKED) ++clicks;
    if (message == WM_CHAR) ++chars;
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

// The user script, the message queue and the event log are cleared before each test, so queued
// input or transcript lines from another test cannot leak in. The script is also reset afterwards.
class PopupWindow : public ::testing::Test {
 protected:
  PopupWindow() {
    qv::UserScript::Instance().Reset();
    qv::ResetMessageQueue();
    qv::Events().Clear();
  }
  ~PopupWindow() override { qv::UserScript::Instance().Reset(); }

  // Every message waiting, translated and dispatched, as the application's pump does.
  void PumpAll() {
    while (PeekMessageA(nullptr, nullptr, 0, 0, PM_NOREMOVE)) app_.PumpMessage();
  }

  // PumpAll uses this application object's PumpMessage to dispatch each waiting message.
  CWinApp app_{"Test"};
};

TEST_F(PopupWindow, ClientAreaLiesInsideTheFrameAndControlsAreOnTheScreenWithin) {
  Panel panel;
  const char* windowClass = AfxRegisterWndClass(CS_OWNDC, LoadCursorA(nullptr, IDC_APPSTARTING));
  // Registering the same style and cursor a second time gives back the same class name.
  EXPECT_STREQ(windowClass, AfxRegisterWndClass(CS_OWNDC, LoadCursorA(nullptr, IDC_APPSTARTING)));
  ASSERT_TRUE(panel.CreateEx(WS_EX_DLGMODALFRAME | WS_EX_TOPMOST, windowClass, "Panel", WS_POPUP | WS_CAPTION, 100,
                             200, 300, 150, nullptr, 0));
  // A CWnd that already owns a window cannot create a second one.
  EXPECT_FALSE(panel.CreateEx(0, windowClass, "again", WS_POPUP, 0, 0, 1, 1, nullptr, 0)) << "one window per object";
  // WS_VISIBLE is not in the style, so the new popup starts hidden.
  EXPECT_FALSE(panel.IsWindowVisible());
  EXPECT_EQ(panel.GetStyle() & (WS_POPUP | WS_CAPTION), WS_POPUP | WS_CAPTION);
  RECT client{};
  panel.GetClientRect(&client);
  // The width is 300 - 2 * 3 = 294 because of a 3-pixel frame on each side. The height is 150 - 19
  // - 6 = 125 because a 19-pixel caption is also removed.
  EXPECT_EQ(client.right, 300 - 2 * 3);
  EXPECT_EQ(client.bottom, 150 - 19 - 2 * 3);

  CButton button;
  ASSERT_TRUE(button.Create("Go", WS_CHILD | WS_VISIBLE, RECT{10, 20, 60, 40}, &panel, 7));
  RECT onScreen{};
  button.GetWindowRect(&onScreen);
  // The screen position is the window origin plus the frame, the caption and the child offset: 100
  // + 3 + 10 = 113 across, and 200 + 3 + 19 + 20 = 242 down.
  EXPECT_EQ(onScreen.left, 100 + 3 + 10);
  EXPECT_EQ(onScreen.top, 200 + 3 + 19 + 20);
  EXPECT_EQ(panel.GetDlgItem(7), &button);

  panel.DestroyWindow();
  EXPECT_EQ(button.GetSafeHwnd(), nullptr) << "the controls go with their popup";
}

TEST_F(PopupWindow, ScriptedInputReachesTheFocusedPopupAndTheButtonUnderThePoint) {
  Panel panel;
  ASSERT_TRUE(panel.CreateEx(0, AfxRegisterWndClass(0), "Panel", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, 0));
  CButton button;
  ASSERT_TRUE(button.Create("Go", WS_CHILD | WS_VISIBLE, RECT{10, 10, 50, 30}, &panel, 7));
  panel.SetFocus();
  EXPECT_EQ(GetFocus(), panel.GetSafeHwnd());
  // The first release at (20, 15) lies inside the button's rectangle, 10..50 by 10..30. The
  // second, at (150, 90), lies outside it.
  qv::UserScript::Instance().Load(nlohmann::json::parse(R"({"steps": [{"input": {"key": 65}},
      {"input": {"lbuttonup": [20, 15]}}, {"input": {"lbuttonup": [150, 90]}}]})"));
  // Scripted input arrives through the thread's queue, so nothing is counted until the queue is
  // pumped.
  PumpAll();
  EXPECT_EQ(panel.chars, 1) << "the key-down's WM_CHAR";
  EXPECT_EQ(panel.clicks, 1) << "the release over the button clicks it; the one beside it does not";
  ASSERT_GE(qv::DispatchedMessages().size(), 3u);
  // The first dispatched message is the key input, which goes to the focused panel.
  EXPECT_EQ(qv::DispatchedMessages()[0].hwnd, panel.GetSafeHwnd());
}

TEST_F(PopupWindow, CloseDestroysThroughTheObjectAndTheTranscriptShowsTitlesAndTheMainWindow) {
  {
    // The inner scope ends the panel's life before the transcript is compared.
    Panel panel;
    ASSERT_TRUE(panel.CreateEx(0, AfxRegisterWndClass(0), "Export", WS_POPUP, 0, 0, 10, 10, nullptr, 0));
    panel.SetWindowText("Export [5%]");
    // Setting the same title twice writes only one "window title" line.
    panel.SetWindowText("Export [5%]");
    AfxGetMainWnd()->EnableWindow(FALSE);
    AfxGetMainWnd()->EnableWindow(TRUE);
    // WM_CLOSE reaches the default handling through Panel::WindowProc, which destroys the window.
    // The closing line uses the current title.
    panel.SendMessage(WM_CLOSE);
    EXPECT_EQ(panel.GetSafeHwnd(), nullptr);
  }
  EXPECT_EQ(qv::Events().ToUtf8Text(),
            "window opened: Export\nwindow title: Export [5%]\nmain window: disabled\nmain window: enabled\n"
            "window closed: Export [5%]\n");
}

TEST_F(PopupWindow, ProgressBarKeepsItsPositionWithinTheRangeAndAnswersThePreviousOne) {
  Panel panel;
  ASSERT_TRUE(panel.CreateEx(0, AfxRegisterWndClass(0), "Bar", WS_POPUP, 0, 0, 10, 10, nullptr, 0));
  CProgressCtrl bar;
  ASSERT_TRUE(bar.Create(WS_CHILD | PBS_SMOOTH, RECT{0, 0, 5, 5}, &panel, 12));
  bar.SetRange32(0, 200);
  // SetStep returns the previous step, and a new bar's step is 10.
  EXPECT_EQ(bar.SetStep(1), 10) << "a new bar steps by 10";
  EXPECT_EQ(bar.SetPos(150), 0);
  // SetPos returns the previous position, and 250 is clamped to the range's end of 200.
  EXPECT_EQ(bar.SetPos(250), 150);
  EXPECT_EQ(bar.GetPos(), 200);
  // StepIt returns the position it had before stepping, which is 200. One step past the end leaves
  // the bar at 1.
  EXPECT_EQ(bar.StepIt(), 200);
  EXPECT_EQ(bar.GetPos(), 1) << "past the end the bar wraps";
}

TEST_F(PopupWindow, TextsAreMeasuredByTheSelectedFontsFixedMetrics) {
  NONCLIENTMETRICS metrics{};
  metrics.cbSize = sizeof metrics;
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
  EXPECT_STREQ(metrics.lfMessageFont.lfFaceName, "Tahoma");
  CFont font;
  ASSERT_TRUE(font.CreateFontIndirect(&metrics.lfMessageFont));
  const HDC dc = GetDC(nullptr);
  RECT rect{10, 10, 0, 0};
  // Both "\n" and "\r\n" break a line, so the text has three lines, and DrawTextA returns the
  // total height. The unselected system font gives 16 pixels a line.
  EXPECT_EQ(DrawTextA(dc, "M\nMM\r\nM", -1, &rect, DT_CALCRECT), 3 * 16) << "the system font until one is selected";
  SelectObject(dc, font.m_hObject);
  EXPECT_EQ(DrawTextA(dc, "M\nMM\r\nM", -1, &rect, DT_CALCRECT | DT_NOPREFIX), 3 * 13);
  // DT_CALCRECT keeps left and top and sets right and bottom. The widest line, "MM", is 2 * 6 = 12
  // pixels wide, so right becomes 22.
  EXPECT_EQ(rect.right, 10 + 2 * 6);
  EXPECT_EQ(rect.bottom, 10 + 3 * 13);
  SIZE extent{};
  ASSERT_TRUE(GetTextExtentPoint32A(dc, " Abbrechen   ", 13, &extent));
  // Leading and trailing spaces are part of the measured 13 characters.
  EXPECT_EQ(extent.cx, 78);
  EXPECT_EQ(extent.cy, 13);
  ReleaseDC(nullptr, dc);
}

}  // namespace
