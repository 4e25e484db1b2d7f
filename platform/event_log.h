// The event log: what a person would have seen while a command ran, in order.
#pragma once

#include <functional>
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
  // Receives each event's UTF-8 text (EventText) as it is added: qvhost shows the transcript while it runs.
  using Sink = std::function<void(const std::string& utf8Text)>;

  void Add(std::string kind, std::string text);
  const std::vector<Event>& All() const { return events_; }
  void Clear();
  void SetSink(Sink sink) { sink_ = std::move(sink); }

  // The whole log: each event's EventText, in order.
  std::string ToUtf8Text() const;

 private:
  std::vector<Event> events_;
  Sink sink_;
};

// One event as a person reads it, in UTF-8: "kind: text" and "\n". A text of several lines (broken by CR LF,
// LF or CR) keeps its line breaks; its further lines are indented by two blanks, so that every event starts at
// the beginning of a line. Backslashes stay as they are, since Windows paths are full of them.
QV_PLATFORM_API std::string EventText(const Event& event);

// The process's one log, shared by every library and the host.
QV_PLATFORM_API EventLog& Events();

}  // namespace qv
