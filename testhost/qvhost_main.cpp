// qvhost: runs host commands in a work folder with a scripted user and writes the drawing and what a person
// would have seen.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/event_log.h"
#include "platform/user_script.h"
#include "testhost/test_host.h"

namespace {

constexpr const char* kUsage =
    "usage: qvhost [--user SCRIPT.json] [--workdir DIR] [--dump FILE] [--svg FILE] [--log FILE] [--calls FILE]\n"
    "              -EXEC:\"<host command>\" ...\n"
    "\n"
    "Runs the host commands in order in the work folder (the current directory unless --workdir is given; a new\n"
    "or empty work folder is seeded from the shipped data/ and given the built libraries), e.g.\n"
    "  qvhost --workdir /tmp/qv --svg grid.svg -EXEC:\"CallDll C:\\QUORVIS\\Strevo.dll 100\"\n"
    "\n"
    "  --user SCRIPT.json  the user's answers (docs/user-script.md); without it the default user answers\n"
    "  --workdir DIR       the folder behind C:\\QUORVIS\n"
    "  --dump FILE         the drawing in its text form (docs/testhost.md)\n"
    "  --svg FILE          the drawing as SVG\n"
    "  --log FILE          prompts, message boxes, dialogs and host commands, UTF-8\n"
    "  --calls FILE        the libraries' host calls, one a line: code, function, arguments (tab-separated)\n"
    "  --help              this text\n"
    "The exit code is 0 unless the command line or the script is faulty (2) or the host met a fault (1).\n";

bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
  return static_cast<bool>(file);
}

// An "-EXEC:" argument's command, without the quotes a caller that bypasses the shell leaves around it.
std::string ExecCommand(const std::string& argument) {
  std::string command = argument.substr(6);
  if (command.size() >= 2 && command.front() == '"' && command.back() == '"')
    command = command.substr(1, command.size() - 2);
  return command;
}

// The host calls of the run, one a line: code, function name and argument text, tab-separated, UTF-8.
std::string CallsText(const qv::TestHost& host) {
  std::string text;
  for (const qv::HostCall& call : host.Calls()) {
    text += std::to_string(call.code) + "\t" + call.name + "\t" + qv::AnsiToUtf8(call.args) + "\n";
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  std::string script, workdir, dump, svg, log, calls;
  std::vector<std::string> commands;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    auto value = [&](std::string& target) {
      if (i + 1 >= argc) {
        std::cerr << "qvhost: " << argument << " needs a value\n" << kUsage;
        std::exit(2);
      }
      target = argv[++i];
    };
    if (argument == "--help" || argument == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (argument == "--user") {
      value(script);
    } else if (argument == "--workdir") {
      value(workdir);
    } else if (argument == "--dump") {
      value(dump);
    } else if (argument == "--svg") {
      value(svg);
    } else if (argument == "--log") {
      value(log);
    } else if (argument == "--calls") {
      value(calls);
    } else if (argument.rfind("-EXEC:", 0) == 0) {
      commands.push_back(ExecCommand(argument));
    } else {
      std::cerr << "qvhost: unknown argument " << argument << "\n" << kUsage;
      return 2;
    }
  }
  if (commands.empty() && dump.empty() && svg.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    if (!script.empty()) qv::UserScript::Instance().LoadFile(script);
  } catch (const std::exception& fault) {
    std::cerr << "qvhost: " << fault.what() << "\n";
    return 2;
  }

  int status = 0;
  {
    qv::TestHost host(qv::TestHostOptions{workdir, {}, {}});
    // The command line is the caller's text (UTF-8 on this system); the host works in Windows ANSI.
    for (const std::string& command : commands) host.Execute(qv::Utf8ToAnsi(command));
    if (!dump.empty() && !WriteText(dump, host.Dump())) {
      std::cerr << "qvhost: cannot write " << dump << "\n";
      status = 1;
    }
    if (!calls.empty() && !WriteText(calls, CallsText(host))) {
      std::cerr << "qvhost: cannot write " << calls << "\n";
      status = 1;
    }
    if (!svg.empty() && !host.WriteSvg(svg)) {
      std::cerr << "qvhost: cannot write " << svg << "\n";
      status = 1;
    }
    for (const std::string& error : host.Errors()) {
      std::cerr << "qvhost: " << qv::AnsiToUtf8(error) << "\n";
      status = status == 0 ? 1 : status;
    }
  }
  if (!log.empty() && !WriteText(log, qv::Events().ToUtf8Text())) {
    std::cerr << "qvhost: cannot write " << log << "\n";
    status = 1;
  }
  if (qv::UserScript::Instance().IsScripted() && qv::UserScript::Instance().Remaining() > 0) {
    std::cerr << "qvhost: " << qv::UserScript::Instance().Remaining() << " script step(s) not taken\n";
  }
  return status;
}
