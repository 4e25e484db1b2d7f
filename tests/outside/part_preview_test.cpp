// The part preview through the built preview library: loading by the configured path, set-up right after the
// load only, the client rectangle in logical units, the colour rule, a failed load, and unloading.
#include <gtest/gtest.h>

#include <string>

#include "foundation/part_preview.h"
#include "platform/dialog/device_context.h"
#include "platform/dialog/window_functions.h"
#include "platform/library_loader.h"
#include "platform/profile.h"
#include "tests/foundation/ui_fixture.h"
#include "tests/foundation/ui_test_dialog.h"

namespace {

constexpr const char* kSettings = "C:\\QUORVIS\\Test.ini";
constexpr const char* kPart = ".\\Teile\\Winkel.MAC";

class PartPreview : public qv::test::UiFixture {
 protected:
  PartPreview() {
    WriteWorkFile("Teile/Winkel.MAC",
                  "quorvis-drawing 1\nscale 1\nunit 1\ncurrent a=1,0,1,1,0,0\nelements\n"
                  "line a=1,0,1,1,0,0 x1=0 y1=0 x2=100 y2=0\nline a=1,0,1,1,0,0 x1=0 y1=0 x2=0 y2=60\n");
  }
  ~PartPreview() override { DrawPartPreview(nullptr, nullptr, nullptr, nullptr); }

  // Draws the part into the test dialog's frame (a fresh device context each time) and returns the preview's
  // answer; calls holds what was drawn into that context.
  int16_t Draw(const char* hostSettings, std::vector<qv::DrawCall>* calls = nullptr, RECT* client = nullptr,
               POINT windowOrigin = {0, 0}) {
    int16_t answer = 0;
    qv::UserScript::Instance().Reset();
    qv::test::WithOpenDialog([&](qv::test::ItemsDialog& dialog) {
      HWND frame = dialog.GetDlgItem(qv::test::ItemsDialog::kFrame)->m_hWnd;
      HDC dc = GetDC(frame);
      SetWindowOrgEx(dc, windowOrigin.x, windowOrigin.y, nullptr);
      answer = DrawPartPreview(frame, dc, kPart, hostSettings);
      if (calls != nullptr) *calls = qv::DrawCallsOf(dc);
      if (client != nullptr) GetClientRect(frame, client);
      ReleaseDC(frame, dc);
    });
    return answer;
  }

  // The host settings name the loaded preview library was set up with.
  static std::string SetUpName() {
    HMODULE library = LoadLibraryA(kDefaultPreviewLibrary);
    if (library == nullptr) return "(not loaded)";
    auto query = reinterpret_cast<const char* (*)()>(
        reinterpret_cast<void (*)()>(GetProcAddress(library, "SkizzorHostSettingsName")));
    std::string name = query != nullptr ? query() : "(no query)";
    FreeLibrary(library);
    return name;
  }

  void SetColour(const char* value) {
    std::filesystem::create_directories(work() / "kelvrin");
    WritePrivateProfileStringA("Standards", "SKIZZORCOL", value, ".\\kelvrin\\Ruvarodazizoru.ini");
  }
};

TEST_F(PartPreview, NullWindowWithNothingLoadedDoesNothing) {
  EXPECT_EQ(DrawPartPreview(nullptr, nullptr, kPart, "quorvis.ini"), -5);
  EXPECT_TRUE(qv::MessageBoxes().empty());
  EXPECT_TRUE(qv::DrawingJournal().empty());
}

TEST_F(PartPreview, DrawsTheFileIntoTheClientRectangleInLogicalUnits) {
  std::vector<qv::DrawCall> calls;
  RECT client{};
  EXPECT_EQ(Draw("quorvis.ini", &calls, &client, POINT{10, 20}), 1);
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[0].operation, "SKIZZOR");
  EXPECT_EQ(calls[0].text, kPart);
  ASSERT_EQ(calls[0].numbers.size(), 5u);
  EXPECT_EQ(calls[0].numbers[0], 10);
  EXPECT_EQ(calls[0].numbers[1], 20);
  EXPECT_EQ(calls[0].numbers[2], 10 + client.right);
  EXPECT_EQ(calls[0].numbers[3], 20 + client.bottom);
  EXPECT_EQ(calls[1].operation, "Polyline");
  EXPECT_EQ(calls[2].operation, "Polyline");
  EXPECT_TRUE(qv::MessageBoxes().empty());
}

TEST_F(PartPreview, ColourSwapsBlackAndWhite) {
  struct Case {
    const char* stored;  // null: no such key
    double drawn;
  } cases[] = {{"15", 0}, {"0", 15}, {"7", 7}, {"255", 255}, {nullptr, 0}};
  for (const Case& c : cases) {
    SetColour(c.stored);
    std::vector<qv::DrawCall> calls;
    Draw("quorvis.ini", &calls);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].numbers.back(), c.drawn) << (c.stored ? c.stored : "missing");
  }
}

TEST_F(PartPreview, HostSettingsNameReachesTheLibraryOnlyRightAfterTheLoad) {
  Draw("quorvis.ini");
  EXPECT_EQ(SetUpName(), "quorvis.ini");
  Draw("anders.ini");
  EXPECT_EQ(SetUpName(), "quorvis.ini") << "an already loaded library keeps its set-up";

  EXPECT_EQ(DrawPartPreview(nullptr, nullptr, nullptr, nullptr), -5);
  EXPECT_EQ(SetUpName(), "") << "unloaded: a fresh load of our own sees no set-up";
  Draw("neu.ini");
  EXPECT_EQ(SetUpName(), "neu.ini");
}

TEST_F(PartPreview, FailedLoadIsReportedAtEveryCallUntilTheLibraryIsThere) {
  WritePrivateProfileStringA("Standards", "SKIZZOR", ".\\fehlt\\SKIZZOR.DLL", kSettings);
  std::vector<qv::DrawCall> calls;
  EXPECT_EQ(Draw("quorvis.ini", &calls), 0);
  EXPECT_EQ(Draw("quorvis.ini", &calls), 0);
  EXPECT_TRUE(calls.empty());
  ASSERT_EQ(qv::MessageBoxes().size(), 2u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "SKIZZAR Failure");
  EXPECT_EQ(qv::MessageBoxes()[1].text, "SKIZZAR Failure");

  WritePrivateProfileStringA("Standards", "SKIZZOR", ".\\utils\\skizzor.dll", kSettings);
  EXPECT_EQ(Draw("quorvis.ini", &calls), 1);
  EXPECT_EQ(SetUpName(), "quorvis.ini");
  EXPECT_EQ(qv::MessageBoxes().size(), 2u);
}

TEST_F(PartPreview, UnreadableFileDrawsNothing) {
  std::filesystem::remove(work() / "Teile" / "Winkel.MAC");
  std::vector<qv::DrawCall> calls;
  EXPECT_EQ(Draw("quorvis.ini", &calls), 0);
  ASSERT_EQ(calls.size(), 1u) << "only the library's own note of the request";
  EXPECT_TRUE(qv::MessageBoxes().empty());
}

}  // namespace
