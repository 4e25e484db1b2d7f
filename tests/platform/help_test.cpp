// The help viewers record each page they were asked to show.
#include <gtest/gtest.h>

#include "platform/event_log.h"
#include "platform/help.h"

namespace {

// The help request list and the event log are both shared state reached through free functions, so
// both are cleared first; otherwise the counts of three below would include entries from earlier
// tests.
TEST(Help, RequestsAreRecordedAndLogged) {
  qv::ClearHelpRequests();
  qv::Events().Clear();
  EXPECT_EQ(HtmlHelpA(nullptr, "C:\\help\\metal.chm::/WordDocuments/gradesgitter.htm", HH_DISPLAY_TOPIC, 0), nullptr);
  EXPECT_TRUE(WinHelpA(nullptr, "C:\\help\\strevo.hlp", HELP_CONTEXT, 131188));
  // A null file name is still recorded, with an empty file (requests[2].file), and still logged as
  // the third event.
  HtmlHelpA(nullptr, nullptr, HH_DISPLAY_TOPIC, 0);

  const auto& requests = qv::HelpRequests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].viewer, "HtmlHelp");
  EXPECT_EQ(requests[0].file, "C:\\help\\metal.chm::/WordDocuments/gradesgitter.htm");
  EXPECT_EQ(requests[0].command, HH_DISPLAY_TOPIC);
  EXPECT_EQ(requests[1].viewer, "WinHelp");
  EXPECT_EQ(requests[1].command, HELP_CONTEXT);
  EXPECT_EQ(requests[1].data, 131188u);
  EXPECT_EQ(requests[2].file, "");
  ASSERT_EQ(qv::Events().All().size(), 3u);
  EXPECT_EQ(qv::Events().All()[1].kind, "help");
  // The logged line gives the viewer, the file, the command number and the data; HELP_CONTEXT is
  // expected to show as command 1.
  EXPECT_EQ(qv::Events().All()[1].text, "WinHelp C:\\help\\strevo.hlp (command 1, data 131188)");

  qv::ClearHelpRequests();
  EXPECT_TRUE(qv::HelpRequests().empty());
}

}  // namespace
