// Hand-overs: a failed write said once and the file kept from the step that would act on it, for this command.
#include "foundation/hand_over.h"

#include <cstdint>
#include <map>

#include "hostapi/entry.h"
#include "platform/codepage.h"
#include "platform/message_box.h"

namespace {

// The hand-over files whose last write in a command failed, by their names in capitals, with that command's number.
std::map<std::string, std::uint32_t>& FailedHandOvers() {
  static std::map<std::string, std::uint32_t> failed;
  return failed;
}

}  // namespace

HandOver::HandOver(const std::string& file) : file_(file), batch_(file) {}

// The batch answers a later Commit as it did the first, and HandOverWritten says a failure once in a command.
bool HandOver::Commit() { return HandOverWritten(file_, batch_.Commit()); }

std::string FileNotWrittenText(const std::string& file) {
  return "Die Datei \"" + file + "\" kann nicht geschrieben werden.";
}

void RememberWriteOutcome(const std::string& file, bool written) {
  auto& failed = FailedHandOvers();
  if (written) {
    failed.erase(qv::AnsiUpper(file));
  } else {
    failed[qv::AnsiUpper(file)] = qv::CommandRunNumber();
  }
}

bool HandOverWritten(const std::string& file, bool written) {
  if (!written && HandOverUsable(file)) AfxMessageBox(FileNotWrittenText(file), MB_OK | MB_ICONEXCLAMATION);
  RememberWriteOutcome(file, written);
  return written;
}

bool HandOverUsable(const std::string& file) {
  const auto& failed = FailedHandOvers();
  const auto known = failed.find(qv::AnsiUpper(file));
  return known == failed.end() || known->second != qv::CommandRunNumber();
}
