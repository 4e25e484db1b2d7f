// The broken results a test asks of a stand-in.
#include "outside/result_fault/result_fault.h"

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace outside {
namespace {

std::string ReadResult(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as an empty string.
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteResult(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The process that started this program: its parent, or where that is the platform's starter, the starter's
// parent (platform/programs/program_watcher.h). 0 when it cannot be told.
pid_t StartingHost() {
  const pid_t parent = getppid();
  std::ifstream stat("/proc/" + std::to_string(parent) + "/stat");
  const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // "<pid> (<name>) <state> <parent> ...": the name may hold blanks and parentheses, the last ")" ends it.
  const std::size_t nameStart = text.find('(');
  const std::size_t nameEnd = text.rfind(')');
  if (nameStart == std::string::npos || nameEnd == std::string::npos || nameEnd < nameStart) return 0;
  // Any parent other than the starter is the host itself.
  if (text.compare(nameStart + 1, nameEnd - nameStart - 1, "qvprogramstart") != 0) return parent;
  char state = 0;
  int starterParent = 0;
  // After the last ")" come the state and the parent's pid. For example, "12 (qvprogramstart) S 7
  // …" gives 7.
  return std::sscanf(text.c_str() + nameEnd + 1, " %c %d", &state, &starterParent) == 2 ? starterParent : 0;
}

}  // namespace

int LeaveResult(const std::string& path, int exitCode, const std::string& part) {
  const char* value = std::getenv(kResultFaultVariable);
  std::string fault = value != nullptr ? value : "";
  const std::size_t at = fault.find('@');
  // The part after "@" must equal `part`. "half@view" leaves the program's own result (part "")
  // untouched, and a plain "half" leaves every named part untouched.
  if ((at == std::string::npos ? std::string() : fault.substr(at + 1)) != part) return exitCode;
  // Without "@", substr(0, npos) keeps the whole value.
  fault = fault.substr(0, at);
  if (fault == "fails") return kFaultExitCode;
  if (fault == "empty") {
    WriteResult(path, {});
  } else if (fault == "half" || fault == "killed" || fault == "hostkilled") {
    const std::string bytes = ReadResult(path);
    WriteResult(path, bytes.substr(0, bytes.size() / 2));
    if (fault == "hostkilled") {
      const pid_t host = StartingHost();
      // 0 (no host found) and 1 are never signalled.
      if (host > 1) kill(host, SIGKILL);
    }
    // "killed" and "hostkilled" end this process here after cutting the result. "half" goes on to
    // return exitCode.
    if (fault != "half") raise(SIGKILL);
  } else if (fault == "headless") {
    const std::string bytes = ReadResult(path);
    const std::size_t lineEnd = bytes.find('\n');
    // A result without any "\n" is emptied entirely.
    WriteResult(path, lineEnd == std::string::npos ? std::string() : bytes.substr(lineEnd + 1));
  } else if (fault == "blankfirst") {
    WriteResult(path, "\r\n" + ReadResult(path));
  } else if (fault == "unended") {
    std::string bytes = ReadResult(path);
    // At most one "\n" and then one "\r" are taken off, so "a\r\n" becomes "a" and "a\n" also
    // becomes "a".
    if (!bytes.empty() && bytes.back() == '\n') bytes.pop_back();
    if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
    WriteResult(path, bytes);
  } else if (fault == "ctrlz") {
    WriteResult(path, ReadResult(path) + "\x1A");
  }
  // An unknown fault value leaves the file as written.
  return exitCode;
}

}  // namespace outside
