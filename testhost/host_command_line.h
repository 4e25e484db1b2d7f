// The words of a host command ("CallDll C:\QUORVIS\Strevo.dll 100", "Exec wcg,\"C:\a b\\x.exe\" -f 1"): how the
// host takes the text of a command apart.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qv {

// The text without blanks, tabs and line ends before and after it.
std::string TrimCommand(const std::string& text);

// Splits "word rest" at the first blank or tab; the rest trimmed.
std::pair<std::string, std::string> SplitWord(const std::string& text);

// A path at the start of the text, in double quotes (an unclosed quote runs to the end) or up to the first blank;
// the rest trimmed.
std::pair<std::string, std::string> SplitPath(const std::string& text);

// A command line's arguments as Windows splits them: at blanks and tabs, double quotes grouping and removed.
std::vector<std::string> SplitArguments(const std::string& text);

// "Exec [<options>,]<program> <arguments>": the option word before a comma (letters only: "wc", "wcg", ...),
// the program's path in double quotes or up to the first blank, and its arguments.
struct ExecLine {
  std::string options;
  std::string program;
  std::vector<std::string> arguments;
};
ExecLine ParseExecLine(const std::string& rest);

// "MacIns <path>[,<n>,<scale>]": the macro file (in double quotes, or up to the first blank or comma) and the scale
// after the second comma; the number between is passed over. A scale that is missing, no number, not finite or 0
// inserts at scale 1; any other text after the path is passed over.
struct MacroInsertion {
  std::string path;
  double scale = 1.0;
};
MacroInsertion ParseMacroInsertion(const std::string& rest);

}  // namespace qv
