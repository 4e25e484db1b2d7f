// A program for the tests of the process functions: appends one line per argument to "probe.txt" in its working
// folder (after a line "run"), then "--sleep N" sleeps N milliseconds and "--exit N" ends with that status.
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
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
  }
  if (sleepMs > 0) usleep(static_cast<useconds_t>(sleepMs) * 1000);
  return status;
}
