// The part preview through the built preview library: loading by the configured path, set-up right after the
// load only, the client rectangle in logical units, the colour rule, a failed load, and unloading; then the
// libraries' own forms of it (component database, stair sketches, the image export's rectangles).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/part_preview.h"
#include "platform/dialog/device_context.h"
#include "platform/dialog/window_functions.h"
#include "platform/library_loader.h"
#include "platform/profile.h"
#include "tests/foundation/ui_fixture.h"
#include "tests/foundation/ui_test_dialog.h"

namespace {

// The settings file whose Standards section holds the preview library's path.
constexpr const char* kSettings = "C:\\QUORVIS\\Test.ini";
// A relative path, resolved from the work folder the fixture writes the part into.
constexpr const char* kPart = ".\\Teile\\Winkel.MAC";

class PartPreview : public qv::test::UiFixture {
 protected:
  PartPreview() {
    // Two lines, which the preview draws as two Polyline calls after its own SKIZZOR record.
    WriteWorkFile("Teile/Winkel.MAC",
                  "quorvis-drawing 1\nscale 1\nunit 1\ncurrent a=1,0,1,1,0,0\nelements\n"
                  "line a=1,0,1,1,0,0 x1=0 y1=0 x2=100 y2=0\nline a=1,0,1,1,0,0 x1=0 y1=0 x2=0 y2=60\n");
  }
  // All-null calls unload each form's library (they return -5), so no test inherits a loaded
  // library or its set-up.
  ~PartPreview() override {
    DrawPartPreview(nullptr, nullptr, nullptr, nullptr);
    DrawComponentPreview(nullptr, nullptr, nullptr, nullptr);
    DrawStraightStairSketch(nullptr, nullptr, nullptr, nullptr);
    DrawStairSketch(nullptr, nullptr, nullptr, nullptr);
  }

  // Runs a drawing routine with the test dialog's frame and a fresh device context of it whose window origin is
  // (10, 20); returns what was drawn into that context.
  std::vector<qv::DrawCall> DrawWith(const std::function<void(HWND, HDC)>& draw) {
    std::vector<qv::DrawCall> calls;
    qv::UserScript::Instance().Reset();
    qv::test::WithOpenDialog([&](qv::test::ItemsDialog& dialog) {
      HWND frame = dialog.GetDlgItem(qv::test::ItemsDialog::kFrame)->m_hWnd;
      HDC dc = GetDC(frame);
      SetWindowOrgEx(dc, 10, 20, nullptr);
      draw(frame, dc);
      calls = qv::DrawCallsOf(dc);
      ReleaseDC(frame, dc);
    });
    return calls;
  }

  // How often the loaded preview library was set up; 0 when it is not loaded.
  static int32_t SetUpCount() {
    // Loading by name returns the module already in the process with its state, and FreeLibrary
    // only drops that extra reference; if none is loaded, a fresh copy is loaded and unloaded
    // again, so it reports a library never set up; -1 means it could not be loaded.
    HMODULE library = LoadLibraryA(kDefaultPreviewLibrary);
    if (library == nullptr) return -1;
    // GetProcAddress returns a generic procedure pointer; the cast goes through a plain function
    // pointer type before the real signature is applied.
    auto query = reinterpret_cast<int32_t (*)()>(
        reinterpret_cast<void (*)()>(GetProcAddress(library, "SkizzorSetUpCount")));
    const int32_t count = query != nullptr ? query() : -1;
    FreeLibrary(library);
    return count;
  }

  // Points the path at a folder with no library, so the next load fails.
  void MissingLibrary() { WritePrivateProfileStringA("Standards", "SKIZZOR", ".\\fehlt\\SKIZZOR.DLL", kSettings); }
  // A null value deletes the key, so the default library path applies again.
  void PresentLibrary() { WritePrivateProfileStringA("Standards", "SKIZZOR", nullptr, kSettings); }

  // Draws the part into the test dialog's frame (a fresh device context each time) and returns the preview's
  // answer; calls holds what was drawn into that context.
  int16_t Draw(const char* hostSettings, std::vector<qv::DrawCall>* calls = nullptr, RECT* client = nullptr,
               POINT windowOrigin = {0, 0}) {
    int16_t answer = 0;
    qv::UserScript::Instance().Reset();
    qv::test::WithOpenDialog([&](qv::test::ItemsDialog& dialog) {
      HWND frame = dialog.GetDlgItem(qv::test::ItemsDialog::kFrame)->m_hWnd;
      HDC dc = GetDC(frame);
      // The window origin shifts logical coordinates, which the rectangle handed to the library
      // must follow.
      SetWindowOrgEx(dc, windowOrigin.x, windowOrigin.y, nullptr);
      // 1 when drawn, 0 when the library or the part cannot be used, -5 for the all-null unload
      // call.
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

  // The folder is created first so the write has somewhere to go; a null value deletes the key.
  void SetColour(const char* value) {
    std::filesystem::create_directories(work() / "kelvrin");
    WritePrivateProfileStringA("Standards", "SKIZZORCOL", value, ".\\kelvrin\\Ruvarodazizoru.ini");
  }
};

TEST_F(PartPreview, NullWindowWithNothingLoadedDoesNothing) {
  // A null window with nothing loaded returns -5 without a message or any drawing.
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
  // The client rectangle shifted by the window origin: (0, 0) to (right, bottom) in device units
  // becomes (10, 20) to (10 + right, 20 + bottom) in logical units.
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
  // The first load sets the library up with the host settings name then given.
  Draw("quorvis.ini");
  EXPECT_EQ(SetUpName(), "quorvis.ini");
  Draw("anders.ini");
  EXPECT_EQ(SetUpName(), "quorvis.ini") << "an already loaded library keeps its set-up";

  // The all-null call unloads the library and answers -5.
  EXPECT_EQ(DrawPartPreview(nullptr, nullptr, nullptr, nullptr), -5);
  EXPECT_EQ(SetUpName(), "") << "unloaded: a fresh load of our own sees no set-up";
  Draw("neu.ini");
  EXPECT_EQ(SetUpName(), "neu.ini");
}

TEST_F(PartPreview, FailedLoadIsReportedAtEveryCallUntilTheLibraryIsThere) {
  WritePrivateProfileStringA("Standards", "SKIZZOR", ".\\fehlt\\SKIZZOR.DLL", kSettings);
  std::vector<qv::DrawCall> calls;
  EXPECT_EQ(Draw("quorvis.ini", &calls), 0);
  // The failed load is not remembered: each call tries again and shows its own message.
  EXPECT_EQ(Draw("quorvis.ini", &calls), 0);
  EXPECT_TRUE(calls.empty());
  ASSERT_EQ(qv::MessageBoxes().size(), 2u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "SKIZZAR Failure");
  EXPECT_EQ(qv::MessageBoxes()[1].text, "SKIZZAR Failure");

  // Once the key names a library that exists, the next call loads it and sets it up, with no
  // further message.
  WritePrivateProfileStringA("Standards", "SKIZZOR", ".\\utils\\skizzor.dll", kSettings);
  EXPECT_EQ(Draw("quorvis.ini", &calls), 1);
  EXPECT_EQ(SetUpName(), "quorvis.ini");
  EXPECT_EQ(qv::MessageBoxes().size(), 2u);
}

TEST_F(PartPreview, UnreadableFileDrawsNothing) {
  std::filesystem::remove(work() / "Teile" / "Winkel.MAC");
  std::vector<qv::DrawCall> calls;
  EXPECT_EQ(Draw("quorvis.ini", &calls), 0);
  // The library is still reached and records the request, but draws no lines and shows no message.
  ASSERT_EQ(calls.size(), 1u) << "only the library's own note of the request";
  EXPECT_TRUE(qv::MessageBoxes().empty());
}

TEST_F(PartPreview, ComponentDatabaseTakesTheColourFromItsOwnSettings) {
  struct Case {
    const char* stored;  // null: no such key
    double drawn;
  } cases[] = {{"0", 15}, {"15", 0}, {"7", 7}, {nullptr, 0}};
  // Colour 3 here would show if this form read that file; the cases show the same swap taken from
  // the settings file instead.
  SetColour("3");  // the component database's file of the other libraries' previews is not read here
  const int32_t setUpsBefore = SetUpCount();
  for (const Case& c : cases) {
    WritePrivateProfileStringA("Standards", "SKIZZORCOL", c.stored, kSettings);
    auto calls = DrawWith([](HWND frame, HDC dc) { DrawComponentPreview(frame, dc, kPart, "quorvis.ini"); });
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].operation, "SKIZZOR");
    EXPECT_EQ(calls[0].numbers.back(), c.drawn) << (c.stored ? c.stored : "missing");
  }
  EXPECT_EQ(SetUpName(), "quorvis.ini");
  // Four draws, one set-up: only the first load sets the library up.
  EXPECT_EQ(SetUpCount() - setUpsBefore, 1) << "set up once, right after the load";
  EXPECT_TRUE(qv::MessageBoxes().empty());
}

TEST_F(PartPreview, EachFormReportsAFailedLoadWithItsOwnMessage) {
  MissingLibrary();
  DrawWith([](HWND frame, HDC dc) {
    DrawComponentPreview(frame, dc, kPart, "quorvis.ini");
    EXPECT_EQ(DrawStraightStairSketch(frame, dc, kPart, "quorvis.ini"), 0);
    EXPECT_EQ(DrawStairSketch(frame, dc, kPart, "quorvis.ini"), 0);
  });
  // The component database and the stair sketch show one message, the straight stair sketch
  // another, each once for its own failed load.
  ASSERT_EQ(qv::MessageBoxes().size(), 3u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Hier ist was fehlgeschlagen");
  EXPECT_EQ(qv::MessageBoxes()[1].text, "SKIZZAR Failure");
  EXPECT_EQ(qv::MessageBoxes()[2].text, "Hier ist was fehlgeschlagen");
}

TEST_F(PartPreview, StairSketchesDrawInColour15EachWithItsOwnLibraryHandle) {
  SetColour("7");
  std::vector<int32_t> setUps;
  auto calls = DrawWith([&](HWND frame, HDC dc) {
    // Both stair forms ignore the stored colour 7 and always draw 15.
    EXPECT_EQ(DrawStraightStairSketch(frame, dc, kPart, "quorvis.ini"), 1);
    setUps.push_back(SetUpCount());
    EXPECT_EQ(DrawStraightStairSketch(frame, dc, kPart, "quorvis.ini"), 1);
    setUps.push_back(SetUpCount());
    EXPECT_EQ(DrawStairSketch(frame, dc, kPart, "quorvis.ini"), 1);
    setUps.push_back(SetUpCount());
    EXPECT_EQ(DrawStairSketch(frame, dc, kPart, "quorvis.ini"), 1);
    setUps.push_back(SetUpCount());
  });
  EXPECT_EQ(setUps[1], setUps[0]) << "a loaded library is not set up again";
  // The second form has its own library handle, so its first call loads and sets up again even
  // though the first form's library is loaded.
  EXPECT_EQ(setUps[2], setUps[1] + 1) << "the other form loads and sets up its own";
  EXPECT_EQ(setUps[3], setUps[2]);
  std::vector<double> colours;
  for (const qv::DrawCall& call : calls) {
    if (call.operation == "SKIZZOR") colours.push_back(call.numbers.back());
  }
  EXPECT_EQ(colours, (std::vector<double>{15, 15, 15, 15}));

  // Each form unloads its own library with the all-null call.
  EXPECT_EQ(DrawStraightStairSketch(nullptr, nullptr, nullptr, nullptr), -5);
  EXPECT_EQ(DrawStairSketch(nullptr, nullptr, nullptr, nullptr), -5);
  EXPECT_EQ(SetUpName(), "") << "both unloaded";
}

TEST_F(PartPreview, ImageExportDrawsIntoTheRectangleInLogicalUnits) {
  // The image export's library stays loaded once it is: the failed load comes first.
  MissingLibrary();
  DrawWith([](HWND, HDC dc) { EXPECT_EQ(DrawPartInRect(dc, kPart, "C:\\QUORVIS\\quorvis.ini", 0, 0, 50, 40), 0); });
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "SKIZZAR Failure");

  PresentLibrary();
  std::vector<int32_t> setUps;
  auto calls = DrawWith([&](HWND, HDC dc) {
    const int32_t before = SetUpCount();
    // With the window origin (10, 20), the rectangle (0, 0, 200, 100) reaches the library as (10,
    // 20, 210, 120), colour 15.
    EXPECT_EQ(DrawPartInRect(dc, kPart, "C:\\QUORVIS\\quorvis.ini", 0, 0, 200, 100), 1);
    setUps.push_back(SetUpCount() - before);
    // The library is already loaded, so anders.ini does not reach it as a new set-up name.
    EXPECT_EQ(DrawPartInRect(dc, kPart, "anders.ini", 5, 6, 200, 100), 1);
    setUps.push_back(SetUpCount() - before);
  });
  EXPECT_EQ(setUps, (std::vector<int32_t>{1, 1})) << "ordinal 2 once, right after the load";
  EXPECT_EQ(SetUpName(), "C:\\QUORVIS\\quorvis.ini");
  ASSERT_GE(calls.size(), 1u);
  EXPECT_EQ(calls[0].operation, "SKIZZOR");
  EXPECT_EQ(calls[0].numbers, (std::vector<double>{10, 20, 210, 120, 15}));
  EXPECT_EQ(qv::MessageBoxes().size(), 1u);
}

TEST_F(PartPreview, WidenedFormFitsTheDrawingIntoTheRectangleWidenedByFivePercent) {
  std::vector<int32_t> setUps;
  auto calls = DrawWith([&](HWND, HDC dc) {
    // Resets the (10, 20) origin DrawWith set, so the numbers below are the widened rectangle
    // itself.
    SetWindowOrgEx(dc, 0, 0, nullptr);
    const int32_t before = SetUpCount();
    EXPECT_EQ(DrawPartWidened(dc, kPart, "quorvis.ini", 0, 0, 1653, 2338), 1);
    // A second draw in the same context does not set up again.
    EXPECT_EQ(DrawPartWidened(dc, kPart, "quorvis.ini", 0, 0, 1653, 2338), 1);
    setUps.push_back(SetUpCount() - before);
  });
  EXPECT_EQ(setUps, (std::vector<int32_t>{1}));
  ASSERT_GE(calls.size(), 1u);
  EXPECT_EQ(calls[0].numbers, (std::vector<double>{-82, -116, 1735, 2454, 15}));

  struct Case {
    RECT area, widened;
  } cases[] = {
      {{0, 0, 1653, 2338}, {-82, -116, 1735, 2454}},
      {{0, 0, 19, 39}, {0, -1, 19, 40}},
      {{0, 0, -30, -59}, {1, 2, -31, -61}},  // truncated toward zero
      {{7, 9, 100, 200}, {-5, -10, 105, 210}},  // left and top play no part
  };
  for (const Case& c : cases) {
    const RECT r = WidenedPreviewRect(c.area);
    EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right, r.bottom}),
              (std::vector<LONG>{c.widened.left, c.widened.top, c.widened.right, c.widened.bottom}))
        << c.area.right << "," << c.area.bottom;
  }
}

}  // namespace
