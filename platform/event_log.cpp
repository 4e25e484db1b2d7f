// The process's event log and its UTF-8 text form.
#include "platform/event_log.h"

#include <utility>

#include "platform/codepage.h"

namespace qv {

void EventLog::Add(std::string kind, std::string text) { events_.push_back({std::move(kind), std::move(text)}); }

void EventLog::Clear() { events_.clear(); }

std::string EventLog::ToUtf8Text() const {
  std::string out;
  for (const Event& event : events_) {
    std::string line = event.kind + ": ";
    const std::string& text = event.text;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
        line += "\\n";
        ++i;
      } else if (text[i] == '\n') {
        line += "\\n";
      } else if (text[i] == '\r') {
        line += "\\r";
      } else {
        line += text[i];
      }
    }
    out += AnsiToUtf8(line);
    out += '\n';
  }
  return out;
}

EventLog& Events() {
  static EventLog log;
  return log;
}

}  // namespace qv
