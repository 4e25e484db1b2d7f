// The event log keeps what a person saw, one event each in its UTF-8 form.
#include <gtest/gtest.h>

#include "platform/event_log.h"

namespace {

TEST(EventLog, TextIsOneEventPerLineInUtf8WithItsOwnLineBreaks) {
  qv::EventLog log;
  log.Add("prompt", "Einfügepunkt wählen");
  log.Add("message box", "[Strevo] Zeile 1\r\nZeile 2\nZeile 3\rEnde");
  log.Add("help", "C:\\help\\a.chm");
  EXPECT_EQ(log.All().size(), 3u);
  // Each event becomes "kind: text" and a newline; a CRLF, a lone LF and a lone CR inside the text
  // each become a newline and two spaces, so one message stays one indented event.
  EXPECT_EQ(log.ToUtf8Text(),
            "prompt: Einf\xC3\xBCgepunkt w\xC3\xA4hlen\n"
            "message box: [Strevo] Zeile 1\n  Zeile 2\n  Zeile 3\n  Ende\n"
            "help: C:\\help\\a.chm\n");
  std::string seen;
  log.SetSink([&](const std::string& text) { seen += text; });
  log.Add("prompt", "Punkt");
  // Detaching the sink stops later Adds from calling the lambda that holds seen by reference.
  log.SetSink(nullptr);
  EXPECT_EQ(seen, "prompt: Punkt\n") << "the sink sees each event as it is added";
  log.Clear();
  EXPECT_TRUE(log.All().empty());
  EXPECT_EQ(log.ToUtf8Text(), "");
}

}  // namespace
