// The process's event log and its UTF-8 text form.
#include "platform/event_log.h"

#include <utility>

#include "platform/codepage.h"

namespace qv {

// The event is stored before the sink is called, so the sink's text and All() agree.
void EventLog::Add(std::string kind, std::string text) {
  events_.push_back({std::move(kind), std::move(text)});
  if (sink_) sink_(EventText(events_.back()));
}

void EventLog::Clear() { events_.clear(); }

std::string EventLog::ToUtf8Text() const {
  std::string out;
  for (const Event& event : events_) out += EventText(event);
  return out;
}

std::string EventText(const Event& event) {
  std::string line = event.kind + ": ";
  const std::string& text = event.text;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      // A CR LF pair makes one break, and a lone CR or LF makes one each: "a\r\nb" from kind
      // "note" gives "note: a\n  b\n".
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      line += "\n  ";
    } else {
      line += text[i];
    }
  }
  // The kind and the inserted breaks are converted along with the text.
  return AnsiToUtf8(line) + "\n";
}

EventLog& Events() {
  static EventLog log;
  return log;
}

}  // namespace qv
