// The fuzz targets' shared stand-in host, scratch work folder and input reader.
#include "tests/fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "hostapi/binding.h"
#include "platform/event_log.h"
#include "platform/faults.h"
#include "platform/message_box.h"
#include "platform/paths.h"

// The host API layer's entry asks every library for its command dispatch; the fuzz targets run no command.
int16_t ExecuteCallParameter(char*, char*) { return 0; }

namespace qv::fuzz {

namespace {

namespace fs = std::filesystem;

std::string g_scratch;

void RemoveScratch() {
  std::error_code error;
  if (!g_scratch.empty()) fs::remove_all(g_scratch, error);
}

// A crash ends the process without its exit handlers (the fuzzer writes the input and leaves at once), so a
// watcher removes the folder too: a shell that waits for the end of a pipe only this process holds open, which
// closes however the process ends, then removes the folder.
void WatchScratch(const std::string& folder) {
  int ends[2];
  if (pipe(ends) != 0) return;
  const pid_t watcher = fork();
  if (watcher == 0) {
    close(ends[1]);
    if (dup2(ends[0], STDIN_FILENO) < 0) _exit(1);
    if (ends[0] != STDIN_FILENO) close(ends[0]);
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) {
      dup2(quiet, STDOUT_FILENO);
      dup2(quiet, STDERR_FILENO);
    }
    // Its own process group, so that a Ctrl-C to the target does not end the watcher before the target.
    setpgid(0, 0);
    execl("/bin/sh", "sh", "-c", "cat >/dev/null; rm -rf -- \"$0\"", folder.c_str(), static_cast<char*>(nullptr));
    _exit(1);
  }
  close(ends[0]);
  if (watcher < 0) {
    close(ends[1]);
    return;
  }
  fcntl(ends[1], F_SETFD, FD_CLOEXEC);
}

std::string MakeScratch() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/qv-fuzz-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("qv fuzz: scratch folder");
    std::abort();
  }
  g_scratch = pattern;
  std::atexit(RemoveScratch);
  WatchScratch(pattern);
  return pattern + "/work";
}

}  // namespace

TestHost& Host() {
  static const std::unique_ptr<TestHost> host = [] {
    TestHostOptions options;
    options.workFolder = MakeScratch();
    options.pluginFolder = g_scratch + "/no-plugins";
    options.dataFolder = QV_FUZZ_DATA_DIR;
    auto made = std::make_unique<TestHost>(options);
    BindHost(&TestHost::Callback, reinterpret_cast<intptr_t>(made.get()));
    return made;
  }();
  return *host;
}

TestHost& FreshHost() {
  TestHost& host = Host();
  host.ClearCalls();
  Events().Clear();
  ClearFaults();
  ClearMessageBoxes();
  return host;
}

std::string WriteWorkFile(const std::string& name, std::string_view bytes) {
  const std::string posix = Host().WorkFolder() + "/" + name;
  FILE* out = std::fopen(posix.c_str(), "wb");
  if (out == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() || std::fclose(out) != 0) {
    std::perror(("qv fuzz: " + posix).c_str());
    std::abort();
  }
  return "C:\\QUORVIS\\" + name;
}

void Fail(const char* check, const char* file, int line) {
  std::fprintf(stderr, "qv fuzz: check failed at %s:%d: %s\n", file, line, check);
  std::abort();
}

std::string_view ByteReader::Until(char end) {
  const std::size_t start = at_;
  while (at_ < size_ && data_[at_] != static_cast<uint8_t>(end)) ++at_;
  const std::string_view part(reinterpret_cast<const char*>(data_) + start, at_ - start);
  if (at_ < size_) ++at_;
  return part;
}

std::string_view ByteReader::Rest() {
  const std::string_view part(reinterpret_cast<const char*>(data_) + at_, size_ - at_);
  at_ = size_;
  return part;
}

}  // namespace qv::fuzz
