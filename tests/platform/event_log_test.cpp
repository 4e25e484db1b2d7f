// The event log keeps what a person saw, one line each in its UTF-8 form.
#include <gtest/gtest.h>

#include "platform/event_log.h"

namespace {

TEST(EventLog, TextIsOneLinePerEventInUtf8) {
  qv::EventLog log;
  log.Add("prompt", "Einfügepunkt wählen");
  log.Add("message box", "[Strevo] Zeile 1\r\nZeile 2\nZeile 3\rEnde");
  log.Add("help", "C:\\help\\a.chm");
  EXPECT_EQ(log.All().size(), 3u);
  EXPECT_EQ(log.ToUtf8Text(),
            "prompt: Einf\xC3\xBCgepunkt w\xC3\xA4hlen\n"
            "message box: [Strevo] Zeile 1\\nZeile 2\\nZeile 3\\rEnde\n"
            "help: C:\\help\\a.chm\n");
  log.Clear();
  EXPECT_TRUE(log.All().empty());
  EXPECT_EQ(log.ToUtf8Text(), "");
}

}  // namespace
