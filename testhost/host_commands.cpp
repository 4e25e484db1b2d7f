// Host commands: "CallDll" with the plug-in loader, "Exec" with the program starter, the drawing-file commands,
// and the commands the host only records ("RegenAll", "AutoZoom", the element commands).
#include <algorithm>
#include <filesystem>
#include <new>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "hostapi/host_codes.h"
#include "platform/codepage.h"
#include "platform/event_log.h"
#include "platform/faults.h"
#include "platform/library_loader.h"
#include "platform/message_box.h"
#include "platform/message_queue.h"
#include "platform/paths.h"
#include "platform/programs/process.h"
#include "platform/user_script.h"
#include "testhost/converter_plugin.h"
#include "testhost/host_command_line.h"
#include "testhost/plugin_library.h"
#include "testhost/test_host.h"
#include "testhost/work_folder.h"

namespace qv {
namespace {

bool HasDrive(const std::string& path) {
  return path.size() >= 2 && IsAsciiLetter(path[0]) && path[1] == ':';
}

// The full Windows path of a library named in a command: relative names lie in the host's work folder, and
// the spelling of the files found is taken, so that any spelling of a name finds one library.
std::string LibraryPath(const std::string& given) {
  std::string path = given;
  if (!HasDrive(path) && (path.empty() || path[0] != '\\')) {
    if (path.rfind(".\\", 0) == 0) path = path.substr(2);
    path = Paths().workFolder + "\\" + path;
  }
  const std::string posix = MapToFileSystem(path);
  if (!posix.empty()) {
    const std::string windows = ToWindowsPath(posix);
    if (HasDrive(windows)) return windows;
  }
  return path;
}

// Where a library of the name a command gave lies in the work folder when the path names no file: "; a library of
// that name is C:\QUORVIS\kelvrin\Ruvarodazizoru.dll" ("" when there is none, or the file is there).
std::string LibraryElsewhere(const std::string& windowsPath) {
  const std::string posix = MapToFileSystem(windowsPath);
  std::error_code error;
  if (!posix.empty() && std::filesystem::exists(posix, error)) return {};
  const std::string name = windowsPath.substr(windowsPath.find_last_of("\\/") + 1);
  const std::vector<std::string> found = FindInWorkFolder(MapToFileSystem(Paths().workFolder), name);
  std::string named;
  for (const std::string& file : found) named += (named.empty() ? "" : " or ") + ToWindowsPath(file);
  return named.empty() ? std::string() : "; a library of that name is " + named;
}

// "Exec [<options>,]<program> <arguments>": the option words before a comma ("wc", "wcg", ...), the program's
// path in double quotes or up to the first blank, and its arguments. "wcg" and "wg" wait for the program and tell
// how it ended: 1 without an error, kExecProgramFailed with an error code or ended by a signal (logged).
int32_t Exec(const std::string& rest) {
  const ExecLine line = ParseExecLine(rest);
  if (line.program.empty()) {
    Events().Add("host", "Exec without a program");
    return 0;
  }
  const bool wait = AnsiEqualNoCase(line.options, "wcg") || AnsiEqualNoCase(line.options, "wg");
  if (!wait) return StartProgram(line.program, line.arguments, false) ? 1 : 0;
  const int processId = LaunchProgram({line.program, line.arguments, {}, false, {}, -1});
  if (processId == 0) return 0;
  const std::optional<int> exitCode = WaitForProgram(processId, -1);
  if (exitCode && *exitCode == 0) return 1;
  Events().Add("program", line.program + (exitCode && *exitCode > 0 ? " ended with exit code " + std::to_string(*exitCode)
                                                                      : std::string(" was ended")));
  return kExecProgramFailed;
}

// The host's save dialog for a drawing that has no file yet: a `file` step of the scripted user names it; without
// one the user cancelled ("").
std::string AskSaveName() {
  const std::optional<nlohmann::json> step = UserScript::Instance().Take("file");
  if (!step || !(*step)["file"].is_string()) {
    Events().Add("file", "Speichern unter -> cancelled");
    return {};
  }
  const std::string chosen = Utf8ToAnsi((*step)["file"].get<std::string>());
  Events().Add("file", "Speichern unter -> " + chosen);
  return chosen;
}

// Commands the host knows and only records: attribute and dimension-attribute changes, the commands that create
// an element of each type, and the construction commands of lines and circles (the user would go on to draw).
constexpr const char* kRecordedCommands[] = {
    "RegenAll", "Redraw",   "AutoZoom", "ChgAttr",  "DimEAtt", "TxtLine",  "PntFree",  "LinFree", "CirRMpt",
    "ArcPPP",   "DimHor",   "DimVer",   "DimPar",   "DimPhi",  "DimDia",   "DimRad",   "DimTol",  "Splines",
    "TxtBlock", "XHatch",   "ElpMpPP",  "ElaMpPP",  "PolyCrea", "BmpMenu", "MidLine",  "LinTanCC", "LinTanPC",
    "LinTanC",  "LinPhi",   "LinVer",   "LinHor",   "LinHV",   "LinPhi05", "LinLPhi",  "LinParl", "LinPerp",
    "ParaProf", "CirRPP",   "CirMpPt",  "CirPPP",   "CirEEP",
};

// "PushFunc <mode>": the snap modes a library pushes before the user draws (end point, element point, free,
// mid point); recorded.
constexpr const char* kSnapModes[] = {"ModeEnt", "ModeEpt", "ModeFree", "ModeMpt"};

}  // namespace

TestHost::Library::~Library() {
  if (entry != nullptr) entry(kRequestRelease, nullptr);
  if (module != nullptr) FreeLibrary(module);
}

int32_t TestHost::Execute(const std::string& hostCommand) {
  try {
    return RunCommand(hostCommand);
  } catch (const std::bad_alloc&) {
    // The commands refuse what the memory cannot hold with the drawing whole (an insertion, a save, a load); any
    // other step that finds no memory fails the command, and the host goes on.
    try {
      Events().Add("host", "not enough memory for " + TrimCommand(hostCommand));
    } catch (...) {
    }
    return 0;
  }
}

int32_t TestHost::RunCommand(const std::string& hostCommand) {
  const std::string command = TrimCommand(hostCommand);
  commands_.push_back(hostCommand);
  // Commands a library sends through code 6 run nested inside the one the host was given.
  struct Depth {
    int& depth;
    explicit Depth(int& d) : depth(++d) {}
    ~Depth() { --depth; }
  } depth(commandDepth_);
  // The thread's messages belong to the command that runs: each command the host is given starts with none.
  if (commandDepth_ == 1) {
    ResetMessageQueue();
    ForgetQuestionsAsked();
  }
  Events().Add("host command", command);
  // Named references rather than a structured binding, which clang 14 cannot capture in a lambda.
  const std::pair<std::string, std::string> split = SplitWord(command);
  const std::string& word = split.first;
  const std::string& rest = split.second;
  auto is = [&](const char* name) { return AnsiEqualNoCase(word, name); };

  // "LoadDll" loads and runs a library as "CallDll" does.
  if (is("CallDll") || is("LoadDll")) return CallDll(rest, true);
  for (const char* recorded : kRecordedCommands) {
    if (is(recorded)) return 1;
  }
  if (is("PushFunc")) {
    for (const char* mode : kSnapModes) {
      if (AnsiEqualNoCase(rest, mode)) return 1;
    }
  }
  if (is("Exit")) {
    // The host closes once the command that asked for it has ended.
    exitRequested_ = true;
    return 1;
  }
  if (is("Undo")) return UndoLastCreated() ? 1 : 0;
  if (is("Exec")) return Exec(rest);
  if (is("PrtNew")) {
    drawing_.Clear();
    ForgetDrawingHistory();
    return 1;
  }
  const std::string path = SplitPath(rest).first;
  if (is("PrtSave")) {
    // Without a path the drawing is written to its own file; a drawing without one asks the user for a name.
    std::string target = path.empty() ? drawing_.fileName : path;
    if (target.empty()) target = AskSaveName();
    return !target.empty() && Save(target) ? 1 : 0;
  }
  if (is("MacSave")) {
    // Without a path a drawing that has no file asks the user for a name and is saved under it, as "PrtSave".
    if (path.empty() && drawing_.fileName.empty()) {
      const std::string target = AskSaveName();
      return !target.empty() && Save(target) ? 1 : 0;
    }
    // A macro file written from the drawing does not become the drawing's file.
    const std::string drawingFile = drawing_.fileName;
    const bool saved = !path.empty() && Save(path);
    drawing_.fileName = drawingFile;
    return saved ? 1 : 0;
  }
  if (is("PrtLoad") || is("MacLoad") || is("MacIns")) {
    // A drawing or macro file that cannot be loaded answers 0 to a library that sent the command (it decides
    // what follows); given from outside, on the command line, it is a fault that names the file.
    loadFault_.clear();
    const int32_t loaded = LoadDrawingCommand(word, rest);
    // A macro file refused for want of memory is no fault of the file (nothing in loadFault_).
    if (loaded == 0 && commandDepth_ == 1 && !loadFault_.empty()) errors_.push_back(loadFault_);
    return loaded;
  }
  Events().Add("host", "unknown host command: " + command);
  if (commandDepth_ == 1) unknownCommands_.push_back(command);
  return 0;
}

void TestHost::ForgetDrawingHistory() {
  lastMacroHeader_ = lastMacroNewest_ = 0;
  createdHandles_.clear();
}

bool TestHost::UndoLastCreated() {
  while (!createdHandles_.empty()) {
    const int32_t handle = createdHandles_.back();
    createdHandles_.pop_back();
    if (drawing_.Erase(handle)) return true;
  }
  return false;
}

int32_t TestHost::LoadDrawingCommand(const std::string& word, const std::string& rest) {
  const bool insert = AnsiEqualNoCase(word, "MacIns");
  const MacroInsertion insertion = insert ? ParseMacroInsertion(rest) : MacroInsertion{SplitPath(rest).first};
  if (insertion.path.empty()) {
    loadFault_ = "cannot load: " + word + " names no file";
    Events().Add("host", loadFault_);
    return 0;
  }
  if (insert) return Insert(insertion.path, insertion.scale) != 0 ? 1 : 0;
  // "PrtLoad": every loaded element gets a new handle, above any the drawing before or the file had.
  return LoadDrawing(insertion.path, AnsiEqualNoCase(word, "PrtLoad")) ? 1 : 0;
}

TestHost::Library* TestHost::LoadPlugin(const std::string& windowsPath) {
  for (const auto& library : libraries_) {
    if (AnsiEqualNoCase(library->windowsPath, windowsPath)) return library.get();
  }
  auto library = std::make_unique<Library>();
  library->windowsPath = windowsPath;
  library->module = LoadLibraryA(windowsPath.c_str());
  if (library->module == nullptr) {
    const std::string fault = "cannot load " + windowsPath + ": " + LastLoaderError() + LibraryElsewhere(windowsPath);
    Events().Add("host", fault);
    errors_.push_back(fault);
    return nullptr;
  }
  library->entry = reinterpret_cast<EntryFunction>(GetProcAddress(library->module, kEntryName));
  if (library->entry == nullptr) {
    Events().Add("host", windowsPath + " has no entry " + kEntryName);
    errors_.push_back(windowsPath + " has no entry " + kEntryName);
    return nullptr;
  }
  library->entry(kRequestVersion, nullptr);
  HostBinding binding{&TestHost::Callback, reinterpret_cast<intptr_t>(this)};
  library->entry(kRequestBind, &binding);
  libraries_.push_back(std::move(library));
  return libraries_.back().get();
}

int32_t TestHost::BindLibrary(const std::string& windowsPath) { return CallDll("\"" + windowsPath + "\"", false); }

int32_t TestHost::CallDll(const std::string& arguments, bool run) {
  const auto [given, parameter] = SplitPath(arguments);
  if (given.empty()) {
    Events().Add("host", "CallDll without a library");
    errors_.push_back("CallDll without a library");
    return -1;
  }
  if (!HasDrive(given) && given.find('/') != std::string::npos) {
    // The host lives in a Windows path world: a file-system path of this machine names nothing there.
    const std::string refused = "CallDll takes a Windows path, not " + given +
                                ": the work folder is C:\\QUORVIS, e.g. CallDll C:\\QUORVIS\\Strevo.dll";
    Events().Add("host", refused);
    errors_.push_back(refused);
    return -1;
  }
  // The host's own converter plug-in runs inside the host, wherever its folder is.
  if (IsConverterPlugin(given)) return run ? RunConverterPlugin(drawing_, parameter) : 1;
  Library* library = LoadPlugin(LibraryPath(given));
  if (library == nullptr) return -1;
  if (!run) return 1;
  // The library copies both texts into its own buffers and points the request at them.
  std::vector<char> path(library->windowsPath.begin(), library->windowsPath.end());
  path.push_back('\0');
  std::vector<char> parameterText(parameter.begin(), parameter.end());
  parameterText.push_back('\0');
  StartRequest request{path.data(), parameter.empty() ? nullptr : parameterText.data()};
  // The entry catches what a command throws; a fault of the script or the stand-ins must still show.
  const std::size_t faultsBefore = Faults().size();
  const int32_t answer = library->entry(kRequestStart, &request);
  // A fault thrown inside a host function is reported there already (TestHost::Callback).
  const std::size_t errorsBefore = errors_.size();
  for (std::size_t i = faultsBefore; i < Faults().size(); ++i) {
    const std::string fault = Utf8ToAnsi(Faults()[i]);
    const auto reported = std::find_if(errors_.begin() + static_cast<std::ptrdiff_t>(errorsBefore), errors_.end(),
                                       [&fault](const std::string& error) { return error.ends_with(fault); });
    if (reported == errors_.end()) errors_.push_back(fault);
  }
  return answer;
}

}  // namespace qv
