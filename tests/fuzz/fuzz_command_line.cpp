// Fuzz target of the command-line splits: the Windows command line of CreateProcessA (split, then each argument
// quoted again by the system's rules must split to the same arguments) and the process runner's SplitAtSeparator.
// Input: a mode byte, a separator length byte, the separator, a line feed, then the text (also the command line).
#include <string>
#include <vector>

#include "platform/command_line.h"
#include "stairs/run_exec.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// An argument written so that the system's rules read it back unchanged.
std::string Quoted(const std::string& argument) {
  std::string text = "\"";
  std::size_t backslashes = 0;
  for (char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    text.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
    backslashes = 0;
    text += c;
  }
  text.append(backslashes * 2, '\\');
  return text + "\"";
}

void CheckCommandLine(const std::string& line) {
  const std::vector<std::string> parts = qv::SplitCommandLine(line);
  if (parts.empty()) {
    QV_FUZZ_EXPECT(line.find_first_not_of(" \t") == std::string::npos);
    return;
  }
  for (const std::string& part : parts) QV_FUZZ_EXPECT(part.size() <= line.size());
  // The program's name never holds a blank unless it was quoted, nor a quote when it was.
  if (line.find_first_not_of(" \t") != std::string::npos && line[line.find_first_not_of(" \t")] == '"') {
    QV_FUZZ_EXPECT(parts[0].find('"') == std::string::npos);
  } else {
    QV_FUZZ_EXPECT(parts[0].find_first_of(" \t") == std::string::npos);
  }
  std::string again = "p";
  for (std::size_t i = 1; i < parts.size(); ++i) again += " " + Quoted(parts[i]);
  const std::vector<std::string> reread = qv::SplitCommandLine(again);
  QV_FUZZ_EXPECT(reread.size() == parts.size());
  for (std::size_t i = 1; i < parts.size() && i < reread.size(); ++i) QV_FUZZ_EXPECT(reread[i] == parts[i]);
}

void CheckSplit(char mode, const std::string& separator, const std::string& original) {
  CString text = original;
  CString rest = "unchanged";
  const BOOL found = SplitAtSeparator(text, rest, separator, mode);
  if (!found) {
    QV_FUZZ_EXPECT(text == original && rest == "unchanged");
    if (mode == 'v') QV_FUZZ_EXPECT(original.find(separator) == std::string::npos);
    if (mode == 'h' && !separator.empty()) QV_FUZZ_EXPECT(original.find(separator[0]) == std::string::npos);
    return;
  }
  QV_FUZZ_EXPECT(mode == 'v' || mode == 'h');
  QV_FUZZ_EXPECT(text + rest == original);
  if (mode == 'v') {
    QV_FUZZ_EXPECT(original.find(separator) == text.size());
  } else {
    QV_FUZZ_EXPECT(!rest.empty() && rest[0] == separator[0]);
    QV_FUZZ_EXPECT(rest.find(separator[0], 1) == std::string::npos);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  qv::fuzz::ByteReader input(data, size);
  const char mode = static_cast<char>(input.Byte());
  std::string separator(input.Until('\n'));
  const std::string text(input.Rest());
  CheckCommandLine(text);
  CheckSplit(mode, separator, text);
  return 0;
}
