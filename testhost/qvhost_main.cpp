// qvhost: runs host commands in a work folder with a scripted user, shows what a person would have seen and
// writes the drawing.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <locale>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/event_log.h"
#include "platform/paths.h"
#include "platform/programs/process.h"
#include "platform/spreadsheet.h"
#include "platform/user_script.h"
#include "testhost/test_host.h"
#include "testhost/work_folder.h"

namespace {

constexpr const char* kSecondInstanceMark = "[2] ";
// The locale a host runs under, handed to the programs it starts: a second instance takes it as the host's second
// instance takes its user's settings.
constexpr const char* kLocaleVariable = "QV_HOST_LOCALE";

constexpr const char* kUsage =
    "usage: qvhost [--user SCRIPT.json] [--workdir DIR] [--keep] [--dump FILE] [--svg FILE] [--log FILE]\n"
    "              [--calls FILE] [--quiet] [--locale NAME] [--clock SECONDS] -EXEC:\"<host command>\" ...\n"
    "\n"
    "Runs the host commands in order and shows what a person would have seen: message boxes, dialogs with the\n"
    "user's actions and the values on OK, prompts, points, help and host commands. The library's path in the\n"
    "host is C:\\QUORVIS\\<name>, e.g. the steel-profile sketch of Strevo.dll drawn into sketch.svg:\n"
    "  qvhost --svg sketch.svg -EXEC:\"CallDll C:\\QUORVIS\\Strevo.dll 500\"\n"
    "Quote each host command: the shell takes the backslashes of an unquoted one.\n"
    "\n"
    "  --user SCRIPT.json  the user's answers (docs/user-script.md); without it the default user answers\n"
    "  --workdir DIR       the folder behind C:\\QUORVIS (\".\" for the current one); a new or empty folder is\n"
    "                      seeded from data/ and given the built libraries. Without it the host runs in a fresh\n"
    "                      temporary folder, removed at the end; a host started by a library (a second\n"
    "                      instance) runs in its caller's C:\\QUORVIS and marks its lines \"[2] \"\n"
    "  --keep              keep the temporary work folder\n"
    "  --dump FILE         the drawing in its text form (docs/testhost.md)\n"
    "  --svg FILE          the drawing as SVG\n"
    "  --log FILE          write what a person would have seen into FILE instead of the terminal\n"
    "  --calls FILE        the libraries' host calls, one a line: code, function, arguments (tab-separated)\n"
    "  --quiet             show nothing of it on the terminal\n"
    "  --locale NAME       the C and C++ locales the host sets at its start, before any library is loaded, as a\n"
    "                      host sets its user's (\"de_DE.UTF-8\": a decimal comma); the programs it starts, a\n"
    "                      second instance among them, run under it too\n"
    "  --clock SECONDS     the time the libraries and the programs the host starts read, fixed (seconds since\n"
    "                      1970, UTC), so that two runs write the same dates\n"
    "  --help              this text\n"
    "Exit code: 0 when every command ran (a library's own message is its answer); 2 for a faulty command line,\n"
    "script file or an unknown host command; 1 when a library or a file a host command names could not be loaded,\n"
    "the work folder or a file could not be made, or the host, a stand-in or the script met a fault.\n";

bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
  file.close();
  return !file.fail();
}

// Writes the text that `build` makes; false when the memory left cannot hold it (nothing is written then) or the
// file cannot be written.
template <class Build>
bool WriteBuiltText(const std::string& path, Build build) {
  std::string text;
  try {
    text = build();
  } catch (const std::exception&) {
    return false;
  }
  return WriteText(path, text);
}

// An "-EXEC:" argument's command, without the quotes a caller that bypasses the shell leaves around it.
std::string ExecCommand(const std::string& argument) {
  std::string command = argument.substr(6);
  if (command.size() >= 2 && command.front() == '"' && command.back() == '"')
    command = command.substr(1, command.size() - 2);
  return command;
}

// A second instance: a host started by a library through the program starter, which hands every program its path
// world. It works in the caller's folder behind "C:\QUORVIS" ("" when not started so).
std::string CallersWorkFolder() {
  if (!qv::ConfigurePathsFromEnvironment()) return {};
  return qv::MapToFileSystem("C:\\QUORVIS");
}

// The transcript of a second instance on its standard output, which the host that started it takes into its own log,
// each line marked as the second host's.
void ShowAsSecondInstance(const std::string& text) {
  std::string marked;
  bool lineStart = true;
  for (char c : text) {
    if (lineStart) marked += kSecondInstanceMark;
    marked += c;
    lineStart = c == '\n';
  }
  std::cout << marked << std::flush;
}

// The host calls of the run, one a line: code, function name and argument text, tab-separated, UTF-8.
std::string CallsText(const qv::TestHost& host) {
  std::string text;
  for (const qv::HostCall& call : host.Calls()) {
    text += std::to_string(call.code) + "\t" + std::string(call.name) + "\t" + qv::AnsiToUtf8(call.args) + "\n";
  }
  return text;
}

// Whether a file can be made at the path (it is made, empty, or an existing one left as it is): an output file
// that cannot be written is found before any command runs.
bool CanWrite(const std::string& path) {
  std::ofstream file(path, std::ios::binary | std::ios::app);
  return static_cast<bool>(file);
}

// An output file that could not be written fails the run, unless it has failed for another reason already.
void CannotWrite(const std::string& path, int& status) {
  std::cerr << "qvhost: cannot write " << path << "\n";
  if (status == 0) status = 1;
}

int CommandLineFault(const std::string& what) {
  std::cerr << "qvhost: " << what << "\n" << kUsage;
  return 2;
}

struct Options {
  std::string script, workdir, dump, svg, log, calls, locale, clock;
  bool quiet = false;
  bool keep = false;
  std::vector<std::string> commands;
};

// Runs the host commands in order and writes the drawing's files; the exit code so far.
int RunCommands(qv::TestHost& host, const Options& o) {
  int status = 0;
  // A work folder that could not be seeded runs no command: each would fail for what the folder lacks.
  const bool seeded = host.Errors().empty();
  // The command line is the caller's text (UTF-8 on this system); the host works in Windows ANSI.
  for (const std::string& command : seeded ? o.commands : std::vector<std::string>{}) {
    host.Execute(qv::Utf8ToAnsi(command));
    if (!host.UnknownCommands().empty()) {
      std::cerr << "qvhost: unknown host command: " << command << "\n";
      status = 2;
      break;
    }
    // "Exit": the host closes as at the end of its command line.
    if (host.ExitRequested()) break;
  }
  for (const std::string& fault : host.Errors()) {
    std::cerr << "qvhost: " << qv::AnsiToUtf8(fault) << "\n";
    if (status == 0) status = 1;
  }
  if (!o.dump.empty() && !WriteBuiltText(o.dump, [&] { return host.Dump(); })) CannotWrite(o.dump, status);
  if (!o.calls.empty() && !WriteBuiltText(o.calls, [&] { return CallsText(host); })) CannotWrite(o.calls, status);
  if (!o.svg.empty() && !host.WriteSvg(o.svg)) CannotWrite(o.svg, status);
  // The workbooks left open in the spreadsheet program's stand-in, saved so that a person can open them.
  std::vector<std::string> unsaved;
  qv::SaveOpenWorkbooks(o.workdir, &unsaved);
  for (const std::string& path : unsaved) CannotWrite(path, status);
  return status;
}

// The locale the command line names, or the one the host that started this one ran under: set for the C library
// and as the C++ global before any library is loaded, and handed on to the programs this host starts.
int SetHostLocale(Options& o) {
  if (o.locale.empty()) {
    const char* inherited = std::getenv(kLocaleVariable);
    if (inherited == nullptr || *inherited == '\0') return 0;
    o.locale = inherited;
  }
  if (std::setlocale(LC_ALL, o.locale.c_str()) == nullptr) {
    return CommandLineFault("the locale " + o.locale + " is not on this machine (locale -a lists those that are)");
  }
  try {
    std::locale::global(std::locale(o.locale));
  } catch (const std::runtime_error&) {
    return CommandLineFault("the locale " + o.locale + " is not on this machine (locale -a lists those that are)");
  }
  setenv(kLocaleVariable, o.locale.c_str(), 1);
  return 0;
}

// The fixed time the command line names, for this host and the programs it starts.
int FixClock(const Options& o) {
  if (o.clock.empty()) return 0;
  char* end = nullptr;
  const long long seconds = std::strtoll(o.clock.c_str(), &end, 10);
  if (*end != '\0') return CommandLineFault("--clock takes seconds since 1970: " + o.clock);
  qv::SetClock(static_cast<std::time_t>(seconds));
  setenv(qv::kClockVariable, o.clock.c_str(), 1);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    auto value = [&](std::string& target) {
      if (i + 1 >= argc) std::exit(CommandLineFault(argument + " needs a value"));
      target = argv[++i];
    };
    if (argument == "--help" || argument == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (argument == "--user") {
      value(o.script);
    } else if (argument == "--workdir") {
      value(o.workdir);
    } else if (argument == "--dump") {
      value(o.dump);
    } else if (argument == "--svg") {
      value(o.svg);
    } else if (argument == "--log") {
      value(o.log);
    } else if (argument == "--calls") {
      value(o.calls);
    } else if (argument == "--locale") {
      value(o.locale);
    } else if (argument == "--clock") {
      value(o.clock);
    } else if (argument == "--quiet") {
      o.quiet = true;
    } else if (argument == "--keep") {
      o.keep = true;
    } else if (argument.rfind("-EXEC:", 0) == 0) {
      o.commands.push_back(ExecCommand(argument));
    } else if (!o.commands.empty() && !argument.empty() && argument[0] != '-') {
      // The shell split an unquoted host command: the rest of it arrives as arguments of their own.
      return CommandLineFault("\"" + argument + "\" follows -EXEC:\"" + o.commands.back() +
                              "\": quote the whole host command, e.g. -EXEC:\"CallDll C:\\QUORVIS\\Strevo.dll 500\"");
    } else {
      return CommandLineFault("unknown argument " + argument);
    }
  }
  if (o.commands.empty()) return CommandLineFault("no host command given (-EXEC:\"...\")");
  if (const int fault = SetHostLocale(o); fault != 0) return fault;
  if (const int fault = FixClock(o); fault != 0) return fault;
  try {
    if (!o.script.empty()) qv::UserScript::Instance().LoadFile(o.script);
  } catch (const std::exception& fault) {
    std::cerr << "qvhost: " << fault.what() << "\n";
    return 2;
  }

  // A second instance keeps the path world its caller handed it: its work folder is neither fresh nor removed.
  const bool secondInstance = o.workdir.empty() && !(o.workdir = CallersWorkFolder()).empty();
  const bool temporary = o.workdir.empty();
  std::string error;
  if (temporary) {
    o.workdir = qv::MakeTemporaryWorkFolder(&error);
    if (o.workdir.empty()) {
      std::cerr << "qvhost: cannot make a temporary work folder " << error << "\n";
      return 1;
    }
  } else if (!qv::MakeWorkFolder(o.workdir, &error)) {
    std::cerr << "qvhost: cannot make the work folder " << o.workdir << ": " << error << "\n";
    return 1;
  }
  const bool show = !o.quiet && o.log.empty();
  if (show) {
    if (secondInstance) {
      qv::Events().SetSink(&ShowAsSecondInstance);
    } else {
      qv::Events().SetSink([](const std::string& text) { std::cout << text << std::flush; });
    }
    if (temporary) std::cout << "work folder: " << o.workdir << (o.keep ? " (kept)" : " (temporary)") << "\n";
  }

  int status = 0;
  bool outputsReady = true;
  {
    // Said at once, where the host's other work-folder messages go.
    const auto say = [](const std::string& line) { std::cerr << "qvhost: " << qv::AnsiToUtf8(line) << std::endl; };
    qv::TestHost host(qv::TestHostOptions{o.workdir, {}, {}}, say);
    // The caller's path world stands as it was handed over (the host set up its own from the work folder).
    if (secondInstance) qv::ConfigurePathsFromEnvironment();
    // Every output file is made before the first command runs (once the host has seeded the work folder, which
    // an output file inside it would otherwise keep from being seeded).
    for (const std::string* output : {&o.log, &o.svg, &o.dump, &o.calls}) {
      if (!output->empty() && !CanWrite(*output)) {
        std::cerr << "qvhost: cannot write " << *output << "\n";
        outputsReady = false;
      }
    }
    status = outputsReady ? RunCommands(host, o) : 1;
  }
  qv::Events().SetSink(nullptr);
  if (outputsReady && !o.log.empty() && !WriteBuiltText(o.log, [] { return qv::Events().ToUtf8Text(); })) {
    CannotWrite(o.log, status);
  }
  // A step left over is a script that did not run as its writer meant: the user answered something else.
  if (const std::string left = qv::UserScript::Instance().StepsLeftFault(); outputsReady && !left.empty()) {
    std::cerr << "qvhost: " << left << "\n";
    if (status == 0) status = 1;
  }
  if (temporary && !o.keep) {
    std::error_code ignored;
    std::filesystem::remove_all(o.workdir, ignored);
  } else if (temporary && !show) {
    std::cerr << "qvhost: work folder kept: " << o.workdir << "\n";
  }
  if (!o.svg.empty() && show && status == 0) std::cout << "drawing: " << o.svg << "\n";
  return status;
}
