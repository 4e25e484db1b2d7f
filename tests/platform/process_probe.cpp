// A program for the tests of the process functions: appends one line per argument to "probe.txt" in its working
// folder (after a line "run"), then "--sleep N" sleeps N milliseconds and "--exit N" ends with that status;
// "--state" appends what it began with, as it reads it itself: its blocked and ignored signals (the lines "SigBlk"
// and "SigIgn" of /proc/self/status) and its open descriptors ("descriptors: 0 1 2"); "--say TEXT" writes the text and
// a line break on its standard output, "--flood N" N bytes in lines of 100.
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::string State() {
  std::string state;
  {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("SigBlk:", 0) == 0 || line.rfind("SigIgn:", 0) == 0) state += line + "\n";
    }
  }
  std::vector<int> open;
  if (DIR* folder = opendir("/proc/self/fd")) {
    while (const dirent* entry = readdir(folder)) {
      const int descriptor = std::atoi(entry->d_name);
      if (entry->d_name[0] != '.' && descriptor != dirfd(folder)) open.push_back(descriptor);
    }
    closedir(folder);
  }
  std::sort(open.begin(), open.end());
  state += "descriptors:";
  for (const int descriptor : open) state += " " + std::to_string(descriptor);
  return state + "\n";
}

}  // namespace

int main(int argc, char** argv) {
  // Read before anything of its own is opened.
  bool stateAsked = false;
  for (int i = 1; i < argc; ++i) stateAsked = stateAsked || std::string(argv[i]) == "--state";
  const std::string state = stateAsked ? State() : std::string();
  int sleepMs = 0;
  int status = 0;
  {
    std::ofstream log("probe.txt", std::ios::app | std::ios::binary);
    log << "run\n";
    for (int i = 1; i < argc; ++i) {
      const std::string argument = argv[i];
      log << argument << "\n";
      if (argument == "--sleep" && i + 1 < argc) sleepMs = std::atoi(argv[i + 1]);
      if (argument == "--exit" && i + 1 < argc) status = std::atoi(argv[i + 1]);
    }
    log << state;
  }
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--say") std::printf("%s\n", argv[i + 1]);
    if (std::string(argv[i]) == "--flood") {
      for (long left = std::atol(argv[i + 1]); left > 0; left -= 100) {
        std::printf("%.*s\n", static_cast<int>(std::min(left, 100L) - 1), std::string(99, 'x').c_str());
      }
    }
  }
  std::fflush(stdout);
  if (sleepMs > 0) usleep(static_cast<useconds_t>(sleepMs) * 1000);
  return status;
}
