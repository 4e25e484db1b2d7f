// The progress window: its title percentage, range, cancel label, layout, saved position, and the cancel by
// Esc or by a button release seen by its message pump.
#include "foundation/progress_wnd.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/module_app.h"
#include "platform/dialog/popup_window.h"
#include "platform/dialog/system_metrics.h"
#include "platform/dialog/window_functions.h"
#include "platform/event_log.h"
#include "platform/message_queue.h"
#include "platform/profile.h"
#include "platform/user_script.h"
#include "tests/support/host_locale.h"
#include "tests/support/temp_drive.h"

namespace {

class ProgressWnd : public ::testing::Test {
 protected:
  // The module app and its profile name have to be in place before any window is built, and the
  // script, message queue and event log are reset so counts start from zero.
  void SetUp() override {
    app_.profileName = "C:\\Ruvarodazizoru.ini";
    SetModuleApp(&app_);
    qv::UserScript::Instance().Reset();
    qv::ResetMessageQueue();
    qv::Events().Clear();
  }
  void TearDown() override {
    qv::UserScript::Instance().Reset();
    SetModuleApp(nullptr);
  }

  static std::string Title(const CWnd& window) {
    CString title;
    window.GetWindowText(title);
    return title;
  }
  // Each rewrite of a title is logged as a "window title" event, so comparing counts shows whether
  // SetPosition touched the title at all.
  static int TitleChanges() {
    int changes = 0;
    for (const qv::Event& event : qv::Events().All()) changes += event.kind == "window title" ? 1 : 0;
    return changes;
  }
  static RECT WindowRect(HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    return rect;
  }
  static int Setting(const char* key) {
    // The -7 default shows up when a key was never written.
    return static_cast<int>(GetPrivateProfileIntA("Settings", key, -7, "C:\\Ruvarodazizoru.ini"));
  }

  qv::test::TempDrive drive_;
  CWinApp app_{"Ruvarodazizoru"};
};

TEST_F(ProgressWnd, TitleShowsThePercentageOnceItChanges) {
  CProgressWnd progress(nullptr, "Export", TRUE);
  ASSERT_TRUE(::IsWindow(progress.GetSafeHwnd()));
  EXPECT_EQ(Title(progress), "Export");

  progress.SetPosition(0);
  // The last percentage starts at 0, so position 0 produces no change and no "[0%]" suffix.
  EXPECT_EQ(Title(progress), "Export") << "0 per cent: the previous percentage starts at 0";
  EXPECT_EQ(progress.SetPosition(37), 0) << "the bar's previous position";
  EXPECT_EQ(Title(progress), "Export [37%]");
  const int changes = TitleChanges();
  EXPECT_EQ(progress.SetPosition(37), 37);
  EXPECT_EQ(TitleChanges(), changes) << "the same percentage rewrites nothing";

  progress.SetRange(10, 20, 1);
  progress.SetPosition(15);
  // Position 15 in range 10..20 gives 15 * 100 / (20 - 10) = 150, because the lower bound is not
  // subtracted first.
  EXPECT_EQ(Title(progress), "Export [150%]") << "the lower bound is not subtracted";

  progress.SetRange(5, 5, 1);
  progress.SetPosition(3);
  EXPECT_EQ(Title(progress), "Export [0%]") << "an empty range gives 0";
}

TEST_F(ProgressWnd, WithoutAWindowOnlyTheStoredValuesAnswer) {
  CProgressWnd progress;
  progress.SetRange(0, 10, 5);
  // With no window, SetRange is ignored, so Step answers from the defaults 0..100, step 1,
  // position 0.
  EXPECT_EQ(progress.Step(), 0) << "the range stays 0..100 with step 1 and the position 0";
  EXPECT_EQ(progress.SetPosition(40), 0);
  progress.SetText("%s", "nothing");
  EXPECT_FALSE(::IsWindow(progress.GetSafeHwnd()));
}

// The text's numbers are the suite's, whatever the host's locale: a point, no grouping, the text cut to its buffer.
TEST_F(ProgressWnd, TextIsFormattedWithAPointUnderAHostsLocale) {
  CProgressWnd progress(nullptr, "Export", FALSE);
  for (const char* locale : qv::test::kHostLocales) {
    const qv::test::ScopedHostLocale host(locale);
    // Under every host locale the text must keep a decimal point and no thousands grouping.
    progress.SetText("%i /%i :\n%.1f mm", 1234, 5678, 2.5);
    EXPECT_EQ(Title(*progress.GetDlgItem(CProgressWnd::kTextId)), "1234 /5678 :\n2.5 mm") << locale;
  }
  progress.SetText("%s", std::string(CProgressWnd::kTextBufferChars + 10, 'x').c_str());
  // Text longer than the buffer is cut to one character less than kTextBufferChars.
  EXPECT_EQ(Title(*progress.GetDlgItem(CProgressWnd::kTextId)),
            std::string(CProgressWnd::kTextBufferChars - 1, 'x'));
}

TEST_F(ProgressWnd, CancelLabelComesFromTheLanguageFileOrIsTheBuiltInOne) {
  {
    CProgressWnd progress(nullptr, "Import", FALSE);
    // No language file is set up, so the built-in label, padded with blanks, is used.
    EXPECT_EQ(Title(*progress.GetDlgItem(CProgressWnd::kCancelId)), " Abbrechen ");
  }
  drive_.Write("Ruvarodazizoru.ini", "[Standards]\r\nSprachfile=C:\\texte.txt\r\n");
  // Key 9 of section [Alle] in the file named by Standards/Sprachfile replaces the built-in label.
  drive_.Write("texte.txt", "[Alle]\r\n9=Stopp\r\n");
  CProgressWnd progress(nullptr, "Import", FALSE);
  EXPECT_EQ(Title(*progress.GetDlgItem(CProgressWnd::kCancelId)), "Stopp");
}

TEST_F(ProgressWnd, LayoutOfFourLinesFollowsTheFontAndEdgeMetrics) {
  // The message font is 13 pixels a line and 6 a character, the edges 2, the frame 3 and the title bar 19.
  CProgressWnd progress(nullptr, "Export", FALSE);
  const RECT window = WindowRect(progress.GetSafeHwnd());
  RECT client{};
  progress.GetClientRect(&client);
  // Text (10, 10, 400, 62); the label " Abbrechen " and two blanks: 13 characters, 78 by 13.
  EXPECT_EQ(client.right, 390 + 20);
  // 13 + 3 * 2 = 19 is the row of the button, 4 * 13 = 52 is the four text lines, and 30 is the
  // margins: 101 pixels in all.
  EXPECT_EQ(client.bottom, (13 + 3 * 2) + 4 * 13 + 30);
  EXPECT_EQ(window.right - window.left, 410 + 2 * 3);
  EXPECT_EQ(window.bottom - window.top, 101 + 19 + 2 * 3);

  // The client origin in screen coordinates lies one frame (3) in from the left and a frame plus
  // the title bar (3 + 19) down from the top.
  const RECT origin{window.left + 3, window.top + 3 + 19, 0, 0};
  auto relative = [&](int id) {
    const RECT rect = WindowRect(progress.GetDlgItem(id)->GetSafeHwnd());
    return std::vector<LONG>{rect.left - origin.left, rect.top - origin.top, rect.right - origin.left,
                             rect.bottom - origin.top};
  };
  EXPECT_EQ(relative(CProgressWnd::kTextId), (std::vector<LONG>{10, 10, 400, 62}));
  // The button is right-aligned at the text's right edge 400, sits 10 below the text, and is 19
  // high.
  EXPECT_EQ(relative(CProgressWnd::kCancelId), (std::vector<LONG>{400 - 86, 72, 400, 91}));
  EXPECT_EQ(relative(CProgressWnd::kBarId), (std::vector<LONG>{10, 74, 304, 89}));
}

TEST_F(ProgressWnd, ASavedPositionOnTheScreenIsTakenElseTheWindowIsCentred) {
  struct Case {
    const char* settings;
    bool restored;
  } cases[] = {
      {"[Settings]\r\nX=100\r\nY=50\r\n", true},
      {"[Settings]\r\nX=1280\r\nY=50\r\n", false},
      {"[Settings]\r\nX=100\r\nY=-1\r\n", false},
      {"", false},
  };
  for (const Case& c : cases) {
    drive_.Write("Ruvarodazizoru.ini", c.settings);
    CProgressWnd progress(nullptr, "Export", FALSE);
    const RECT window = WindowRect(progress.GetSafeHwnd());
    if (c.restored) {
      EXPECT_EQ(window.left, 100) << c.settings;
      EXPECT_EQ(window.top, 50) << c.settings;
    } else {
      EXPECT_EQ(window.left, (1280 - 416) / 2) << c.settings;
      EXPECT_EQ(window.top, (1024 - 126) / 2) << c.settings;
    }
  }
  // Each window saves its position when destroyed; the last case was centred, so the saved X is
  // (1280 - 416) / 2 = 432.
  EXPECT_EQ(Setting("X"), (1280 - 416) / 2) << "destroying saves the position";
  EXPECT_EQ(Setting("Y"), (1024 - 126) / 2);
}

TEST_F(ProgressWnd, ModalReleaseOverTheButtonDestroysTheWindowAndEnablesTheMainWindow) {
  CProgressWnd progress;
  ASSERT_TRUE(progress.BeginModal("Import", TRUE));
  EXPECT_FALSE(AfxGetMainWnd()->IsWindowEnabled());
  const RECT button = WindowRect(progress.GetDlgItem(CProgressWnd::kCancelId)->GetSafeHwnd());
  qv::UserScript::Instance().Load(nlohmann::json::parse(
      "{\"steps\": [{\"input\": {\"lbuttonup\": [" + std::to_string((button.left + button.right) / 2) + ", " +
      std::to_string(button.top + 1) + "]}, \"pump\": 2}]}"));

  progress.PumpMessages(FALSE);
  EXPECT_FALSE(progress.m_cancelled) << "the first look finds nothing";
  progress.PumpMessages(FALSE);
  EXPECT_TRUE(progress.m_cancelled);
  EXPECT_FALSE(::IsWindow(progress.GetSafeHwnd()));
  EXPECT_TRUE(AfxGetMainWnd()->IsWindowEnabled());
  // Once the window is gone, SetPosition returns the stored position, which is still 0.
  EXPECT_EQ(progress.SetPosition(50), 0) << "later calls act on the stored values only";
}

TEST_F(ProgressWnd, EscCancelsOnlyWhenAskedForAndAModelessCancelOnlyHides) {
  CProgressWnd progress(nullptr, "Export", FALSE);
  qv::UserScript::Instance().Load(
      nlohmann::json::parse(R"({"steps": [{"input": {"key": 27}}, {"input": {"key": 27}, "pump": 4}]})"));
  progress.PumpMessages(FALSE);
  // Cancel on Esc was not asked for, so the first Esc is consumed without effect.
  EXPECT_FALSE(progress.m_cancelled) << "Esc without cancel on Esc";
  progress.PumpMessages(TRUE);
  EXPECT_TRUE(progress.m_cancelled);
  EXPECT_TRUE(::IsWindow(progress.GetSafeHwnd()));
  // A modeless window is only hidden on cancel; it is not destroyed.
  EXPECT_FALSE(progress.IsWindowVisible());

  progress.Step();
  EXPECT_TRUE(progress.IsWindowVisible()) << "a step shows it again";
  // m_cancelled stays set until Clear, even after Step has shown the window again.
  EXPECT_TRUE(progress.m_cancelled) << "until Clear";
  progress.Clear();
  EXPECT_FALSE(progress.m_cancelled);
}

TEST_F(ProgressWnd, AQuitSeenByThePumpIsPostedAgain) {
  CProgressWnd progress(nullptr, "Export", FALSE);
  PostQuitMessage(3);
  // The pump takes WM_QUIT out of the queue but then posts a quit again, so the outer message loop
  // still sees it.
  progress.PumpMessages(TRUE);
  MSG message;
  ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, WM_QUIT);
  EXPECT_EQ(message.wParam, 0u);
}

}  // namespace
