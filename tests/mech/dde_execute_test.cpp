// The catalogue's DDE client: the failure flag, the server that ends the conversation, and the preparation of the
// connection server (one call when it runs, every attempt and the message when it never answers).
#include <gtest/gtest.h>

#include "mech/dde_execute.h"
#include "platform/cursor.h"
#include "platform/message_box.h"
#include "platform/programs/process.h"

namespace {

// The DDE servers, message boxes, started programs and failure flag are all shared state, so each
// test starts from none of them.
class DdeExecuteTest : public ::testing::Test {
 protected:
  DdeExecuteTest() {
    qv::ClearDdeServers();
    qv::ClearMessageBoxes();
    qv::ClearStartedPrograms();
    g_DdeFailed = false;
  }
  // Servers are cleared again on teardown so that a registration cannot reach the next test.
  ~DdeExecuteTest() override { qv::ClearDdeServers(); }
};

// With no server the conversation cannot open and the flag is set; a registered server that
// refuses a command returns nullptr too, but leaves the flag clear.
TEST_F(DdeExecuteTest, FailureFlagOnlyWithoutAConversation) {
  EXPECT_EQ(DdeExecute("PartCon", "PartCon", "Format metav2"), nullptr);
  EXPECT_TRUE(g_DdeFailed);
  g_DdeFailed = false;
  qv::RegisterDdeServer({"PartCon", "PartCon", {"Format metav2"}, false, 0});
  EXPECT_NE(DdeExecute("PartCon", "PartCon", "Format metav2"), nullptr);
  EXPECT_EQ(DdeExecute("PartCon", "PartCon", "Format metav1"), nullptr) << "a refused command";
  EXPECT_FALSE(g_DdeFailed) << "a refused command is no failure";
}

TEST_F(DdeExecuteTest, ServerEndingTheConversationIsReported) {
  // The fourth field, true here, makes the server end the conversation, which shows exactly one
  // message box.
  qv::RegisterDdeServer({"PartCon", "PartCon", {"Format metav2"}, true, 0});
  DdeExecute("PartCon", "PartCon", "Format metav2");
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Server disconnected conversation");
}

// A server that answers at once gets a single connection attempt, no program is started, and the
// last cursor shown is the wait cursor.
TEST_F(DdeExecuteTest, RunningServerNeedsOneCall) {
  qv::RegisterDdeServer({"PartCon", "PartCon", {"Format metav2"}, false, 0});
  PrepareConnectionServer();
  EXPECT_EQ(qv::DdeConnectionAttempts("PartCon", "PartCon"), 1);
  EXPECT_TRUE(qv::StartedPrograms().empty());
  EXPECT_EQ(qv::CursorsShown().back(), "wait");
}

// With no server registered the connection is tried kConnectionServerAttempts + 1 times, then a
// single message box reports the failure.
TEST_F(DdeExecuteTest, ServerThatNeverAnswersGetsEveryAttempt) {
  PrepareConnectionServer();
  EXPECT_EQ(qv::DdeConnectionAttempts("PartCon", "PartCon"), kConnectionServerAttempts + 1);
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Konnte PARTconnection nicht starten");
}

}  // namespace
