// The mouse cursor: the system cursors by id, each cursor shown recorded and logged.
#include <gtest/gtest.h>

#include "platform/cursor.h"
#include "platform/event_log.h"

TEST(Cursor, WaitCursorIsShownAndLogged) {
  qv::ClearCursorsShown();
  qv::Events().Clear();
  HCURSOR wait = LoadCursorA(nullptr, IDC_WAIT);
  ASSERT_NE(wait, nullptr);
  EXPECT_EQ(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(static_cast<uintptr_t>(1))), nullptr);
  SetCursor(LoadCursorA(nullptr, IDC_ARROW));
  EXPECT_NE(SetCursor(wait), nullptr) << "the arrow was shown before";
  ASSERT_EQ(qv::CursorsShown().size(), 2u);
  EXPECT_EQ(qv::CursorsShown()[1], "wait");
  EXPECT_EQ(qv::Events().All().back().text, "wait");
}
