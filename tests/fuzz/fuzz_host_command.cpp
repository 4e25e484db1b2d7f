// Fuzz target of the stand-in host's command parser: the input is a host command's text ("CallDll ...",
// "Exec wcg,..."). The command word and its rest, the path in quotes or up to a blank, the Exec line's options,
// program and arguments (split at blanks, quotes grouping) must hold together: every piece is a part of the text,
// no split argument is empty unless quoted, and arguments quoted again split back to themselves.
#include <string>
#include <vector>

#include "testhost/host_command_line.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

bool Blank(char c) { return c == ' ' || c == '\t'; }

// An argument written so that SplitArguments gives it back: in quotes when it holds a blank or is empty.
std::string Quoted(const std::string& argument) {
  bool blank = argument.empty();
  for (char c : argument) blank = blank || Blank(c);
  return blank ? "\"" + argument + "\"" : argument;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  const std::string command = qv::TrimCommand(text);
  QV_FUZZ_EXPECT(text.find(command) != std::string::npos);
  QV_FUZZ_EXPECT(qv::TrimCommand(command) == command);

  const auto [word, rest] = qv::SplitWord(command);
  QV_FUZZ_EXPECT(command.rfind(word, 0) == 0);
  QV_FUZZ_EXPECT(word.find_first_of(" \t") == std::string::npos);
  QV_FUZZ_EXPECT(qv::TrimCommand(rest) == rest);
  QV_FUZZ_EXPECT(rest.size() + word.size() <= command.size());

  const auto [path, parameter] = qv::SplitPath(rest);
  QV_FUZZ_EXPECT(rest.find(path) != std::string::npos);
  QV_FUZZ_EXPECT(path.size() + parameter.size() <= rest.size());
  if (!rest.empty() && rest[0] == '"') {
    QV_FUZZ_EXPECT(path.find('"') == std::string::npos);
  } else {
    QV_FUZZ_EXPECT(path.find_first_of(" \t") == std::string::npos);
  }

  const std::vector<std::string> arguments = qv::SplitArguments(rest);
  std::size_t letters = 0;
  for (const std::string& argument : arguments) {
    QV_FUZZ_EXPECT(argument.find('"') == std::string::npos);
    letters += argument.size();
  }
  QV_FUZZ_EXPECT(letters <= rest.size());
  std::string again;
  for (const std::string& argument : arguments) again += (again.empty() ? "" : " ") + Quoted(argument);
  QV_FUZZ_EXPECT(qv::SplitArguments(again) == arguments);

  const qv::ExecLine exec = qv::ParseExecLine(rest);
  for (char c : exec.options) QV_FUZZ_EXPECT((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
  QV_FUZZ_EXPECT(rest.find(exec.program) != std::string::npos);
  for (const std::string& argument : exec.arguments) QV_FUZZ_EXPECT(argument.find('"') == std::string::npos);
  return 0;
}
