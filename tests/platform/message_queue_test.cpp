// The thread's message queue: posting, looking, translating, dispatching, and the scripted user's input in it.
#include "platform/message_queue.h"

#include <gtest/gtest.h>

#include "platform/user_script.h"

namespace {

// The user script is shared, so it is reset before and after each test; otherwise leftover steps
// would feed input into the next test's queue.
class MessageQueue : public ::testing::Test {
 protected:
  MessageQueue() { qv::UserScript::Instance().Reset(); }
  ~MessageQueue() override { qv::UserScript::Instance().Reset(); }
};

TEST_F(MessageQueue, AScriptedKeyArrivesAtItsLookAndTranslatesToItsCharacter) {
  // With "pump": 2 the key turns up only on the second look at the queue: the first look
  // (PM_REMOVE) finds nothing, the second (PM_NOREMOVE) sees it, and the third removes it, which
  // makes three looks.
  qv::UserScript::Instance().Load(nlohmann::json::parse(R"({"steps": [{"input": {"key": 27}, "pump": 2}]})"));
  MSG message;
  EXPECT_FALSE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) << "the first look finds nothing";
  ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(message.message, WM_KEYDOWN);
  EXPECT_EQ(message.wParam, VK_ESCAPE);
  ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) << "PM_NOREMOVE left it";
  EXPECT_EQ(qv::MessageQueueLooks(), 3);
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);

  // Translating posts a WM_CHAR for the key, here 27 for escape, and the next look finds it; only
  // the dispatched WM_KEYDOWN is recorded as dispatched.
  EXPECT_TRUE(TranslateMessage(&message));
  DispatchMessageA(&message);
  ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, WM_CHAR);
  EXPECT_EQ(message.wParam, 27u);
  EXPECT_FALSE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
  ASSERT_EQ(qv::DispatchedMessages().size(), 1u);
  EXPECT_EQ(qv::DispatchedMessages()[0].message, WM_KEYDOWN);
}

TEST_F(MessageQueue, FiltersByRangeAndLeavesOtherMessagesWaiting) {
  PostMessageA(nullptr, WM_LBUTTONUP, 0, 0);
  PostMessageA(nullptr, WM_KEYDOWN, 'A', 0);
  MSG message;
  // The range WM_KEYDOWN..WM_CHAR skips WM_LBUTTONUP even though it was posted first; it stays
  // waiting and comes before the WM_CHAR that translating posts after it.
  ASSERT_TRUE(PeekMessageA(&message, nullptr, WM_KEYDOWN, WM_CHAR, PM_REMOVE));
  EXPECT_EQ(message.message, WM_KEYDOWN);
  TranslateMessage(&message);
  ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, WM_LBUTTONUP);
  ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, WM_CHAR);
  // An 'A' key with no shift translates to a lower-case 'a'.
  EXPECT_EQ(message.wParam, static_cast<WPARAM>('a'));
}

TEST_F(MessageQueue, AClickIsQueuedWithItsPoint) {
  qv::UserScript::Instance().Load(nlohmann::json::parse(R"({"steps": [{"input": {"lbuttonup": [30, 12]}}]})"));
  MSG message;
  ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) << "without pump: the first look";
  EXPECT_EQ(message.message, WM_LBUTTONUP);
  EXPECT_EQ(message.pt.x, 30);
  EXPECT_EQ(message.pt.y, 12);
  // The point is packed with y in the high word and x in the low word: 12 << 16 | 30 is 786462.
  EXPECT_EQ(message.lParam, (12 << 16) | 30);
}

TEST_F(MessageQueue, MalformedInputStepsAreRefusedOnLoad) {
  // Each step is refused: input that is not an object, key 0, pump 0, a key given as text, a point
  // with one coordinate, and two inputs in one step.
  for (const char* step : {R"({"input": 27})", R"({"input": {"key": 0}})", R"({"input": {"key": 27}, "pump": 0})",
                           R"({"input": {"key": "esc"}})", R"({"input": {"lbuttonup": [1]}})",
                           R"({"input": {"key": 27, "lbuttonup": [1, 2]}})"}) {
    const std::string script = std::string(R"({"steps": [)") + step + "]}";
    EXPECT_THROW(qv::UserScript::Instance().Load(nlohmann::json::parse(script)), std::runtime_error) << step;
  }
}

}  // namespace
