// What the benchmarks that run a command through the stand-in host share: the processor time of this thread, the
// best of several runs, the time of one action of the scripted user within a run, the figures of two sizes with
// their ratio, and a host on a temporary work folder that is removed again.
#pragma once

#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/event_log.h"
#include "platform/message_box.h"
#include "platform/user_script.h"
#include "testhost/test_host.h"

namespace qv::bench {

// The processor time of this thread in ms, so a figure does not depend on what else the machine runs.
inline double CpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The least time of a first run, which also loads the library, and `runs` more.
template <class Run>
double BestOf(Run run, int runs) {
  double best = run();
  for (int i = 0; i < runs; ++i) best = std::min(best, run());
  return best;
}

// The processor time of one action of the scripted user, taken from the event log while a run goes on: from the
// action's own entry, made as the user begins it, to the entry of his next action. What the dialog does before and
// after (opening, closing) is not in it. Made before the run; Ms() is -1 when the run had no such action, or no
// action after it.
class ActionTimer {
 public:
  explicit ActionTimer(const nlohmann::json& action) : entry_("user: " + action.dump() + "\n") {
    Events().SetSink([this](const std::string& text) {
      if (text.rfind("user: ", 0) != 0) return;
      const double now = CpuMilliseconds();
      if (begin_ >= 0.0 && end_ < 0.0) end_ = now;
      if (begin_ < 0.0 && text == entry_) begin_ = now;
    });
  }
  ~ActionTimer() { Events().SetSink(nullptr); }
  ActionTimer(const ActionTimer&) = delete;
  ActionTimer& operator=(const ActionTimer&) = delete;

  double Ms() const { return begin_ >= 0.0 && end_ >= 0.0 ? end_ - begin_ : -1.0; }

 private:
  std::string entry_;  // the action's entry as the log shows it
  double begin_ = -1.0;
  double end_ = -1.0;
};

// One run of a host command in which the user answers the dialog `dialog` with `actions`; the processor time of
// `action`, one of them, in ms. A run that went wrong (a fault of the script, no such action) ends the program, so
// that no figure stands for a run that did not do its work.
inline double TimeOfAction(TestHost& host, const std::string& command, int dialog, const nlohmann::json& actions,
                           const nlohmann::json& action) {
  UserScript::Instance().Load({{"steps", {{{"dialog", dialog}, {"actions", actions}}}}});
  Events().Clear();
  host.ClearCalls();
  ClearMessageBoxes();
  const ActionTimer timer(action);
  host.Execute(command);
  if (!host.Errors().empty() || timer.Ms() < 0.0) {
    std::fprintf(stderr, "%s went wrong: %s\n", action.dump().c_str(),
                 host.Errors().empty() ? "no such action" : host.Errors().front().c_str());
    std::exit(1);
  }
  return timer.Ms();
}

// The times of growing sizes (`time` gives one in ms), each printed as "<prefix><what>=N ms=T", and after each but
// the first "<prefix>ratio=R", its time over the time before: about 10 for ten times the work where the cost is
// linear.
template <class Time>
void PrintScaling(const std::string& prefix, const char* what, std::initializer_list<int> sizes, Time time) {
  double before = -1.0;
  for (const int size : sizes) {
    const double ms = time(size);
    std::printf("%s%s=%d ms=%.1f\n", prefix.c_str(), what, size, ms);
    if (before >= 0.0) std::printf("%sratio=%.1f\n", prefix.c_str(), ms / std::max(before, 0.1));
    std::fflush(stdout);
    before = ms;
  }
}

// The same for a smaller and a larger size.
template <class Time>
void PrintScaling(const std::string& prefix, const char* what, int smaller, int larger, Time time) {
  PrintScaling(prefix, what, {smaller, larger}, time);
}

// A drawing in the host's text form of `groups` groups in pairs, the second inside the first; `group(text, k)`
// appends the header and members of group k.
template <class Group>
std::string GroupsInPairs(int groups, Group group) {
  std::string text = "quorvis-drawing 1\nelements\n";
  for (int k = 0; k < groups; k += 2) {
    group(text, k);
    if (k + 1 < groups) {
      group(text, k + 1);
      text += "end a=1,0,1,1,0,0\n";
    }
    text += "end a=1,0,1,1,0,0\n";
  }
  return text;
}

// A stand-in host on the work folder "work" of a fresh temporary folder, which goes with it.
class HostOnTempFolder {
 public:
  HostOnTempFolder() {
    char pattern[] = "/tmp/qvbench-XXXXXX";
    root_ = mkdtemp(pattern);
    host_ = std::make_unique<TestHost>(TestHostOptions{Work().string(), "", ""});
  }
  ~HostOnTempFolder() {
    host_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  HostOnTempFolder(const HostOnTempFolder&) = delete;
  HostOnTempFolder& operator=(const HostOnTempFolder&) = delete;

  std::filesystem::path Work() const { return root_ / "work"; }
  TestHost& Host() { return *host_; }

 private:
  std::filesystem::path root_;
  std::unique_ptr<TestHost> host_;
};

}  // namespace qv::bench
