// What the test's process holds of the programs it started, read from /proc/self: its child processes (running, or
// ended and not yet reaped), its open descriptors and its threads.
#pragma once

#include <dirent.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

namespace qv::test {

struct ProcessHoldings {
  std::size_t children = 0;
  std::size_t descriptors = 0;
  std::size_t threads = 0;
  bool operator==(const ProcessHoldings&) const = default;
};

inline std::string Described(const ProcessHoldings& holdings) {
  return std::to_string(holdings.children) + " children, " + std::to_string(holdings.descriptors) + " descriptors, " +
         std::to_string(holdings.threads) + " threads";
}

namespace process_leftovers_detail {

// The entries of a folder of /proc but "." and ".."; `children` of each entry's "children" file, where given.
inline std::size_t CountEntries(const std::string& folder, std::size_t* children = nullptr) {
  std::size_t count = 0;
  DIR* listing = opendir(folder.c_str());
  if (listing == nullptr) return 0;
  while (const dirent* entry = readdir(listing)) {
    if (entry->d_name[0] == '.') continue;
    ++count;
    if (children == nullptr) continue;
    std::ifstream list(folder + "/" + entry->d_name + "/children");
    for (std::string id; list >> id;) ++*children;
  }
  closedir(listing);
  return count;
}

}  // namespace process_leftovers_detail

inline ProcessHoldings Holdings() {
  ProcessHoldings holdings;
  holdings.threads = process_leftovers_detail::CountEntries("/proc/self/task", &holdings.children);
  // Less the descriptor of the listing itself.
  holdings.descriptors = process_leftovers_detail::CountEntries("/proc/self/fd") - 1;
  return holdings;
}

// The holdings once they are back to `before`, or as they are after `seconds`: what ended goes a moment after.
inline ProcessHoldings HoldingsSettledTo(const ProcessHoldings& before, int seconds = 10) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  ProcessHoldings now = Holdings();
  while (!(now == before) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    now = Holdings();
  }
  return now;
}

}  // namespace qv::test
