// The words of a host command.
#include "testhost/host_command_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <tuple>

#include "platform/codepage.h"

namespace qv {

// Blanks, tabs, carriage returns and line feeds count as space: "  ab \n" keeps positions 2 to 3
// and gives "ab", while text made only of space gives "".
std::string TrimCommand(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// Only a blank or tab splits: "CallDll  x.dll 5" gives "CallDll" and "x.dll 5", and text with
// neither is all word with an empty rest.
std::pair<std::string, std::string> SplitWord(const std::string& text) {
  const auto blank = text.find_first_of(" \t");
  if (blank == std::string::npos) return {text, {}};
  return {text.substr(0, blank), TrimCommand(text.substr(blank + 1))};
}

// The quotes are dropped from the path, so quoted "C:\a b\x.exe" -f gives C:\a b\x.exe and "-f".
std::pair<std::string, std::string> SplitPath(const std::string& text) {
  if (!text.empty() && text[0] == '"') {
    const auto close = text.find('"', 1);
    if (close == std::string::npos) return {text.substr(1), {}};
    return {text.substr(1, close - 1), TrimCommand(text.substr(close + 1))};
  }
  return SplitWord(text);
}

// Quotes toggle grouping and are never kept. any records that a quote or character began a word,
// so a "" b gives a, an empty argument and b, while runs of blanks give none.
std::vector<std::string> SplitArguments(const std::string& text) {
  std::vector<std::string> arguments;
  std::string current;
  bool quoted = false, any = false;
  for (char c : text) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (any) arguments.push_back(current);
      current.clear();
      any = false;
    } else {
      current += c;
      any = true;
    }
  }
  if (any) arguments.push_back(current);
  return arguments;
}

// Options come only from text before the first comma, and only when it is all letters: "wcg,prog
// -f" gives wcg and prog, but in "C:\x.exe a,b" the comma stays in the arguments.
ExecLine ParseExecLine(const std::string& rest) {
  ExecLine line;
  std::string text = rest;
  const auto comma = text.find(',');
  if (comma != std::string::npos) {
    const std::string word = text.substr(0, comma);
    if (!word.empty() &&
        std::all_of(word.begin(), word.end(), [](char c) { return IsAsciiLetter(c); })) {
      line.options = word;
      text = TrimCommand(text.substr(comma + 1));
    }
  }
  auto [program, arguments] = SplitPath(text);
  line.program = std::move(program);
  line.arguments = SplitArguments(arguments);
  return line;
}

// An unquoted path is cut at its first comma, so "m.mac,3,2.5" gives m.mac and ",3,2.5". The text
// after the second comma parses to 2.5, and from_chars ignores anything after the number.
MacroInsertion ParseMacroInsertion(const std::string& rest) {
  MacroInsertion insertion;
  std::string after;
  if (!rest.empty() && rest[0] == '"') {
    std::tie(insertion.path, after) = SplitPath(rest);
  } else {
    std::tie(insertion.path, after) = SplitWord(rest);
    const std::size_t comma = insertion.path.find(',');
    if (comma != std::string::npos) {
      after = insertion.path.substr(comma);
      insertion.path.resize(comma);
    }
  }
  if (after.empty() || after[0] != ',') return insertion;
  const std::size_t second = after.find(',', 1);
  if (second == std::string::npos) return insertion;
  const std::string text = TrimCommand(after.substr(second + 1));
  double scale = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
  if (error == std::errc() && end != text.data() && std::isfinite(scale) && scale != 0.0) insertion.scale = scale;
  return insertion;
}

}  // namespace qv
