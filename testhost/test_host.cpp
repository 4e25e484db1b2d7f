// The stand-in host object: work folder and path world, the callback the libraries are bound to, the record of
// calls, and the drawing's files.
#include "testhost/file_bytes.h"
#include "testhost/test_host.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <iostream>
#include <new>
#include <utility>

#include "hostapi/arg_block.h"
#include "platform/codepage.h"
#include "platform/event_log.h"
#include "platform/faults.h"
#include "platform/outside_windows.h"
#include "platform/paths.h"
#include "platform/programs/process.h"
#include "platform/mail_outbox.h"
#include "platform/spreadsheet.h"
#include "testhost/drawing_text.h"
#include "testhost/element_types.h"
#include "testhost/host_codes.h"
#include "testhost/macro_insert.h"
#include "testhost/macro_save.h"
#include "testhost/odbc_setup.h"
#include "testhost/plugin_library.h"
#include "testhost/svg_writer.h"
#include "testhost/utf8_form.h"
#include "testhost/work_folder.h"

#ifndef QV_PLUGIN_DIR_DEFAULT
#define QV_PLUGIN_DIR_DEFAULT ""
#endif
#ifndef QV_SOURCE_DIR
#define QV_SOURCE_DIR "."
#endif

namespace qv {
namespace fs = std::filesystem;

namespace {

// The text of a drawing or macro file; false with the reason in *why when the file is not there or cannot be read.
bool ReadDrawingFileText(const std::string& windowsPath, std::string& text, std::string* why) {
  FileBytes file = ReadFileBytes(MapToFileSystem(windowsPath));
  if (file.missing) {
    *why = "no such file";
    return false;
  }
  if (!file.opened || file.folder) {
    *why = "the file cannot be read";
    return false;
  }
  text = std::move(file.bytes);
  return true;
}

// Reads a drawing or macro file's text into the drawing; false with the reason in *why when it holds no drawing.
bool ReadDrawingTextInto(const std::string& text, Drawing& into, std::string* why) {
  try {
    ReadDrawingText(text, into);
  } catch (const TextFormatError& fault) {
    *why = fault.what();
    return false;
  }
  return true;
}

// Reads a drawing or macro file in the text form; false with the reason in *why when the file is not there,
// cannot be read or holds no drawing.
bool ReadDrawingFile(const std::string& windowsPath, Drawing& into, std::string* why) {
  std::string text;
  return ReadDrawingFileText(windowsPath, text, why) && ReadDrawingTextInto(text, into, why);
}

// The last component of a Windows path.
std::string FileNameOf(const std::string& windowsPath) {
  const auto cut = windowsPath.find_last_of("\\/");
  return cut == std::string::npos ? windowsPath : windowsPath.substr(cut + 1);
}

}  // namespace

TestHost::TestHost(TestHostOptions options, std::function<void(const std::string&)> say) {
  std::error_code error;
  workFolder_ = options.workFolder.empty() ? fs::current_path(error).string() : options.workFolder;
  workFolder_ = fs::absolute(workFolder_, error).lexically_normal().string();
  if (workFolder_.size() > 1 && workFolder_.back() == '/') workFolder_.pop_back();
  pluginFolder_ = options.pluginFolder.empty() ? QV_PLUGIN_DIR_DEFAULT : options.pluginFolder;
  dataFolder_ = options.dataFolder.empty() ? std::string(QV_SOURCE_DIR) + "/data" : options.dataFolder;

  // A work folder that cannot be given the shipped data or the built libraries is said to be so, before any
  // command fails for what it lacks.
  std::string seedFault, linkFault;
  SeedingWait wait{SeedingWaitLimit(), std::move(say)};
  if (!wait.say) wait.say = [](const std::string& line) { std::cerr << line << "\n" << std::flush; };
  SeedWorkFolder(workFolder_, dataFolder_, &seedFault, wait);
  LinkPlugins(workFolder_, pluginFolder_, &linkFault);
  for (const std::string* fault : {&seedFault, &linkFault}) {
    if (!fault->empty()) errors_.push_back("cannot seed the work folder " + workFolder_ + ": " + *fault);
  }
  const std::string driveC = workFolder_ + "/.drive-c";
  fs::create_directories(driveC + "/WINDOWS", error);

  PathConfig paths;
  paths.mounts = {{"C:\\QUORVIS", workFolder_}, {"C:\\", driveC}};
  paths.workFolder = "C:\\QUORVIS";
  paths.windowsFolder = "C:\\WINDOWS";
  ConfigurePaths(paths);
  ConfigureOdbcSources(workFolder_);
  // The spreadsheet program's stand-in as the work folder's settings file sets it up (the defaults without one).
  ConfigureSpreadsheet(ReadSpreadsheetSetup(paths.workFolder + "\\" + SpreadsheetSetupFileName()));
  // The mail program's answer likewise ("mapi.ini"; without one every mail is sent into ".\outbox\").
  SetMailAnswer(ReadMailAnswer(paths.workFolder + "\\" + MailSetupFileName()));
  // Windows of outside programs open from the start, as the work folder's "outside.ini" names them.
  OpenOutsideWindowsFromSetup(paths.workFolder + "\\" + OutsideSetupFileName());
  // Only the stand-ins of outside/, built into the plug-in folder, are ever started.
  SetProgramFolders({pluginFolder_});

  // The host's text settings until a library sets its own (code 110): character width, height, spacing.
  textSettings_.measure16 = kDefaultCharacterWidth;
  textSettings_.height = kDefaultTextHeight;
  textSettings_.measure32 = kDefaultCharacterSpacing;
  // The host stores texts in its OEM code page: both charset flags of its text settings name it.
  textSettings_.oemText = kOemCharset;
  textSettings_.oemText2 = kOemCharset;
}

TestHost::~TestHost() {
  // The host does not leave before the programs it started have ended.
  WaitForPrograms();
  // Libraries leave in the reverse order of loading, each told first that it is released.
  while (!libraries_.empty()) libraries_.pop_back();
}

int32_t QV_STDCALL TestHost::Callback(void* argBlock, intptr_t context, int32_t code) {
  auto* host = reinterpret_cast<TestHost*>(context);
  if (host == nullptr || argBlock == nullptr) return 0;
  try {
    return host->Answer(code, argBlock);
  } catch (const std::exception& fault) {
    // Nothing may unwind through a library's frames: the call fails and the fault is kept, as far as the memory
    // left holds its text. The suite's faults are UTF-8 (platform/faults.h); the host keeps its texts in 1252.
    try {
      host->errors_.push_back(std::string(HostCodeName(code)) + ": " + Utf8ToAnsi(fault.what()));
      Events().Add("error", host->errors_.back());
    } catch (...) {
    }
    return 0;
  }
}

int32_t TestHost::Answer(int32_t code, void* argBlock) {
  ArgReader args(argBlock);
  if (HostCodes::Handler handler = HostCodes::Find(code)) return handler(*this, args);
  Record(code, "");
  Events().Add("host", "unknown host code " + std::to_string(code) + " answered 0");
  return 0;
}

void TestHost::Record(int32_t code, std::string args) { calls_.push_back({code, HostCodeName(code), std::move(args)}); }

bool TestHost::Called(int code, std::string_view text) const {
  for (const HostCall& call : calls_) {
    if (call.code == code && call.args.find(text) != std::string::npos) return true;
  }
  return false;
}

std::string TestHost::Shown(const char* text) const {
  if (text == nullptr) return {};
  // A text in UTF-8 form is a fault of the library: a person would read two characters for each such letter.
  if (const std::string bytes = Utf8FormIn(text); !bytes.empty()) {
    ThrowFault("UTF-8 handed to the host: \"" + (charset_ == 0 ? AnsiToUtf8(text) : OemToUtf8(text)) +
               "\" holds " + bytes + ", a letter in UTF-8 form; the host reads its own character set");
  }
  return charset_ == 0 ? std::string(text) : OemToAnsi(text);
}

std::string TestHost::Dump(bool withHandles) const {
  return WriteDrawingText(drawing_, TextFormatOptions{withHandles});
}

bool TestHost::Save(const std::string& windowsPath) {
  if (!WriteDrawingFile(drawing_, windowsPath)) return false;
  drawing_.fileName = windowsPath;
  return true;
}

bool TestHost::Load(const std::string& windowsPath) { return LoadDrawing(windowsPath, false); }

bool TestHost::LoadDrawing(const std::string& windowsPath, bool newHandles) {
  Drawing loaded;
  loaded.current = drawing_.current;
  std::string why;
  try {
    if (!ReadDrawingFile(windowsPath, loaded, &why)) {
      CannotLoad(windowsPath, why);
      return false;
    }
    if (newHandles) loaded.Renumber(std::max(drawing_.LastHandle(), loaded.LastHandle()) + 1);
  } catch (const std::bad_alloc&) {
    // The drawing the memory cannot hold is not loaded; the one there stays.
    CannotLoad(windowsPath, "not enough memory");
    return false;
  }
  drawing_ = std::move(loaded);
  ForgetDrawingHistory();
  drawing_.fileName = windowsPath;
  return true;
}

void TestHost::CannotLoad(const std::string& windowsPath, const std::string& why) {
  loadFault_ = "cannot load " + windowsPath + ": " + why;
  Events().Add("host", loadFault_);
}

int32_t TestHost::Insert(const std::string& windowsPath, double scale, double rotation, double x, double y,
                         int32_t intoGroup) {
  return Insert(windowsPath, Placement{scale, rotation, x, y}, intoGroup);
}

int32_t TestHost::Insert(const std::string& windowsPath, const Placement& placement, int32_t intoGroup) {
  std::string why;
  int32_t header = 0;
  try {
    const Drawing* macro = MacroDrawing(windowsPath, &why);
    if (macro == nullptr) {
      CannotLoad(windowsPath, why);
      return 0;
    }
    header = InsertAsGroup(drawing_, *macro, FileNameOf(windowsPath), placement, intoGroup);
  } catch (const std::bad_alloc&) {
    // The insertion took nothing back into the drawing; the parse kept for the file may be half made.
    macros_.erase(windowsPath);
    CannotInsert(windowsPath);
    return 0;
  }
  lastMacroHeader_ = header;
  lastMacroNewest_ = drawing_.LastHandle();
  return header;
}

void TestHost::CannotInsert(const std::string& what) {
  Events().Add("host", "cannot insert " + what + ": not enough memory");
}

const Drawing* TestHost::MacroDrawing(const std::string& windowsPath, std::string* why) {
  std::string text;
  if (!ReadDrawingFileText(windowsPath, text, why)) return nullptr;
  // The file is read at every insertion, so a macro written anew is inserted as it now reads; only its parse is
  // kept while the text stays the same.
  auto known = macros_.find(windowsPath);
  if (known != macros_.end() && known->second.text == text) return &known->second.drawing;
  ParsedMacro parsed;
  if (!ReadDrawingTextInto(text, parsed.drawing, why)) return nullptr;
  parsed.text = std::move(text);
  if (known == macros_.end() && macros_.size() >= kParsedMacrosKept) macros_.clear();
  return &(macros_[windowsPath] = std::move(parsed)).drawing;
}

bool TestHost::WriteSvg(const std::string& posixPath) const { return WriteSvgFile(drawing_, posixPath); }

void TestHost::SetDrawingUnit(double scale, int16_t unit) {
  drawing_.scale = scale;
  drawing_.unit = unit;
}

}  // namespace qv
