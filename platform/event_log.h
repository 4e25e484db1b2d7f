// The event log: what a person would have seen while a command ran, in order.
#pragma once

#include <string>
#include <vector>

#include "platform/platform_api.h"

namespace qv {

// One thing a person would have seen: a message box and its answer, a dialog opened or closed, a help page, a
// host prompt or command. The text is Windows ANSI (code page 1252), as the suite holds its text.
struct QV_PLATFORM_API Event {
  std::string kind;
  std::string text;
};

class QV_PLATFORM_API EventLog {
 public:
  void Add(std::string kind, std::string text);
  const std::vector<Event>& All() const { return events_; }
  void Clear();

  // One line per event, "kind: text", converted to UTF-8 and ending in "\n". A line break inside a text (CR LF
  // or LF) is shown as the two characters \n and a lone CR as \r, so that each event stays on one line;
  // backslashes stay as they are, since Windows paths are full of them.
  std::string ToUtf8Text() const;

 private:
  std::vector<Event> events_;
};

// The process's one log, shared by every library and the host.
QV_PLATFORM_API EventLog& Events();

}  // namespace qv
