// The DDE client functions over the stand-in servers: no server, a server that accepts and refuses commands, one
// that comes up after some attempts, one that ends the conversation, and one published in the work folder.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/dde.h"
#include "platform/paths.h"
#include "tests/support/temp_folder.h"

namespace {

// Reset in each fixture's constructor so counts never carry over between tests.
int g_disconnects = 0;
// Counts only XTYP_DISCONNECT. The null return answers every other transaction type.
HDDEDATA CALLBACK CountDisconnects(UINT type, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) {
  if (type == XTYP_DISCONNECT) ++g_disconnects;
  return nullptr;
}

class DdeClient : public ::testing::Test {
 protected:
  // The registered servers are cleared first, so each test sees only the servers it registers.
  // Only APPCMD_CLIENTONLY is accepted, as OnlyClientInstancesAreOffered checks.
  DdeClient() {
    qv::ClearDdeServers();
    g_disconnects = 0;
    EXPECT_EQ(DdeInitializeA(&instance_, &CountDisconnects, APPCMD_CLIENTONLY, 0), DMLERR_NO_ERROR);
  }
  ~DdeClient() override {
    DdeUninitialize(instance_);
    qv::ClearDdeServers();
  }

  // Connects, sends, disconnects; "" when no conversation opened, else "accepted" or "refused".
  std::string Execute(const char* service, const char* topic, const char* command) {
    HSZ s = DdeCreateStringHandleA(instance_, service, CP_WINANSI);
    HSZ t = DdeCreateStringHandleA(instance_, topic, CP_WINANSI);
    std::string outcome;
    if (HCONV conversation = DdeConnect(instance_, s, t, nullptr)) {
      std::string data = command;
      // size() + 1 sends the terminating NUL, which CF_TEXT expects. 1000 is the transaction's
      // timeout in milliseconds.
      HDDEDATA result = DdeClientTransaction(reinterpret_cast<BYTE*>(data.data()),
                                             static_cast<DWORD>(data.size() + 1), conversation, nullptr, CF_TEXT,
                                             XTYP_EXECUTE, 1000, nullptr);
      // A null result means the server refused the command. A conversation that never opened
      // leaves the outcome empty instead.
      outcome = result != nullptr ? "accepted" : "refused";
      DdeDisconnect(conversation);
    }
    DdeFreeStringHandle(instance_, s);
    DdeFreeStringHandle(instance_, t);
    return outcome;
  }

  DWORD instance_ = 0;
};

TEST_F(DdeClient, OnlyClientInstancesAreOffered) {
  DWORD other = 0;
  // Any flags other than APPCMD_CLIENTONLY give DMLERR_DLL_USAGE.
  EXPECT_EQ(DdeInitializeA(&other, &CountDisconnects, 0, 0), DMLERR_DLL_USAGE);
}

TEST_F(DdeClient, NoServerNoConversation) {
  EXPECT_EQ(Execute("PartCon", "PartCon", "Format metav2"), "");
  // The attempt is counted even though no server is registered.
  EXPECT_EQ(qv::DdeConnectionAttempts("PartCon", "PartCon"), 1);
  EXPECT_TRUE(qv::DdeRecords().empty());
}

TEST_F(DdeClient, ServerAcceptsItsCommandsOnly) {
  // The fields are service, topic, accepted commands, whether the server ends the conversation,
  // and how many connection attempts fail before it answers.
  qv::RegisterDdeServer({"PartCon", "PartCon", {"Format metav2"}, false, 0});
  EXPECT_EQ(Execute("partcon", "PARTCON", "Format metav2"), "accepted") << "names compare without case";
  EXPECT_EQ(Execute("PartCon", "PartCon", "Format metav1"), "refused");
  ASSERT_EQ(qv::DdeRecords().size(), 2u);
  EXPECT_EQ(qv::DdeRecords()[0].command, "Format metav2");
  EXPECT_TRUE(qv::DdeRecords()[0].accepted);
  EXPECT_FALSE(qv::DdeRecords()[1].accepted);
}

TEST_F(DdeClient, ServerStillStartingAnswersAfterItsAttempts) {
  // Three failing attempts, then the fourth connects, which is why the count is 4.
  qv::RegisterDdeServer({"PartCon", "PartCon", {"Format metav2"}, false, 3});
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Execute("PartCon", "PartCon", "Format metav2"), "") << i;
  EXPECT_EQ(Execute("PartCon", "PartCon", "Format metav2"), "accepted");
  EXPECT_EQ(qv::DdeConnectionAttempts("PartCon", "PartCon"), 4);
}

TEST_F(DdeClient, ServerThatEndsTheConversationCallsTheClientBack) {
  qv::RegisterDdeServer({"PartViewer", "PartViewer", {"Open"}, true, 0});
  EXPECT_EQ(Execute("PartViewer", "PartViewer", "Open"), "accepted");
  // The server's ending of the conversation reaches the client's callback as one XTYP_DISCONNECT.
  EXPECT_EQ(g_disconnects, 1);
}

TEST_F(DdeClient, PublishedServerIsFoundInTheWorkFolder) {
  qv::test::TempFolder work;
  // Maps C:\QUORVIS to the temporary folder. A server published there is found only after
  // PublishDdeServer, not before.
  qv::ConfigurePaths({{{"C:\\QUORVIS", work.path().string()}}, "C:\\QUORVIS", "C:\\WINDOWS"});
  EXPECT_EQ(Execute("PartCon", "PartCon", "Format metav2"), "");
  ASSERT_TRUE(qv::PublishDdeServer({"PartCon", "PartCon", {"Format metav2"}, false, 0}));
  EXPECT_EQ(Execute("PartCon", "PartCon", "Format metav2"), "accepted");
}

}  // namespace
