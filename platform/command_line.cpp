// Splitting a Windows command line.
#include "platform/command_line.h"

namespace qv {

namespace {

bool IsArgumentBlank(char c) { return c == ' ' || c == '\t'; }

// The program name at the start of the line; `at` moves past it.
std::string ProgramName(const std::string& line, std::size_t& at) {
  // A quoted program name ends at the next quote, with no backslash rule. If there is no closing
  // quote, it runs to the end of the line. The caller guarantees that at < line.size().
  std::string name;
  if (line[at] == '"') {
    const std::size_t close = line.find('"', at + 1);
    const std::size_t end = close == std::string::npos ? line.size() : close;
    name = line.substr(at + 1, end - at - 1);
    at = close == std::string::npos ? line.size() : close + 1;
    return name;
  }
  while (at < line.size() && !IsArgumentBlank(line[at])) name += line[at++];
  return name;
}

// One argument from `at` (not a blank); `at` moves past it.
std::string Argument(const std::string& line, std::size_t& at) {
  std::string argument;
  bool quoted = false;
  while (at < line.size()) {
    const char c = line[at];
    if (IsArgumentBlank(c) && !quoted) break;
    // A run of backslashes counts only before a quote. For \\\" the count is 3, giving one
    // backslash and a literal quote. For \\" the count is 2, giving one backslash, and the quote
    // is left to toggle grouping on the next pass.
    if (c == '\\') {
      std::size_t count = 0;
      while (at < line.size() && line[at] == '\\') {
        ++count;
        ++at;
      }
      if (at < line.size() && line[at] == '"') {
        argument.append(count / 2, '\\');
        if (count % 2 == 1) {
          argument += '"';
          ++at;
        }
      } else {
        argument.append(count, '\\');
      }
      continue;
    }
    if (c == '"') {
      // A doubled quote inside a quoted part becomes one literal quote and keeps the part open.
      if (quoted && at + 1 < line.size() && line[at + 1] == '"') {
        argument += '"';
        at += 2;
        continue;
      }
      quoted = !quoted;
      ++at;
      continue;
    }
    argument += c;
    ++at;
  }
  return argument;
}

}  // namespace

// Leading blanks are skipped first, so a line of nothing but blanks gives no elements, just like
// an empty line.
std::vector<std::string> SplitCommandLine(const std::string& line) {
  std::vector<std::string> parts;
  std::size_t at = 0;
  while (at < line.size() && IsArgumentBlank(line[at])) ++at;
  if (at == line.size()) return parts;
  parts.push_back(ProgramName(line, at));
  for (;;) {
    while (at < line.size() && IsArgumentBlank(line[at])) ++at;
    if (at >= line.size()) break;
    parts.push_back(Argument(line, at));
  }
  return parts;
}

}  // namespace qv
