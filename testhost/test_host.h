// The stand-in host: an in-memory drawing that answers the host codes, runs host commands and loads plug-in
// libraries, recording every call. Tests and the qvhost program make one.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "hostapi/host_callback.h"
#include "hostapi/records.h"
#include "testhost/drawing.h"
#include "testhost/file_bytes.h"

namespace qv {

// One call of a library into the host: the code, the function's name and a short text of its arguments
// ("name=Gitterfeld count=12 flags=10"). The name is the host's own, from its table of codes.
struct HostCall {
  int32_t code = 0;
  std::string_view name;
  std::string args;
};

struct TestHostOptions {
  std::string workFolder;    // file-system folder behind "C:\QUORVIS"; "" = the current directory
  std::string pluginFolder;  // where the built libraries lie; "" = the build's plug-in folder
  std::string dataFolder;    // what a new work folder is seeded from; "" = the source tree's data/
};

// A temporary element drawn by a preview callback (code 2).
struct PreviewRecord {
  int16_t type = 0;
  int16_t mode = 0;
  std::vector<double> values;  // a line's x1 y1 x2 y2, a circle's cx cy r, a text line's x y; empty for others
};

// A request to draw an attribute sample into an owner-drawn button (code 109).
struct SampleRequest {
  int32_t field = 0;
  void* window = nullptr;
  void* deviceContext = nullptr;
  AttributeSet attributes{};
};

class TestHost {
 public:
  // `say` takes a line the host says at once while it sets up the work folder (that it waits for another host's
  // seeding); none writes it to the standard error.
  explicit TestHost(TestHostOptions options = {}, std::function<void(const std::string&)> say = {});
  ~TestHost();
  TestHost(const TestHost&) = delete;
  TestHost& operator=(const TestHost&) = delete;

  // Runs one host command ("CallDll C:\QUORVIS\Strevo.dll 100", "RegenAll", "PrtLoad ..."). The result of a
  // "CallDll" is the library's answer to the start request (-1 when the library could not be loaded); other
  // commands give 1 when done, 0 when they failed or are unknown.
  int32_t Execute(const std::string& hostCommand);

  Drawing& drawing() { return drawing_; }
  const Drawing& drawing() const { return drawing_; }

  const std::deque<HostCall>& Calls() const { return calls_; }
  // True when a call with the code was made whose argument text contains the given text.
  bool Called(int code, std::string_view text = {}) const;
  void ClearCalls() { calls_.clear(); }
  // The host commands run, in order, as given.
  const std::vector<std::string>& Commands() const { return commands_; }
  const std::vector<PreviewRecord>& Previews() const { return previews_; }
  const std::vector<SampleRequest>& SampleRequests() const { return samples_; }
  // Faults met while answering: a script step that cannot be read, a command that failed in the host.
  const std::vector<std::string>& Errors() const { return errors_; }
  // Commands given to Execute from outside (not sent by a library through code 6) that the host does not know.
  const std::vector<std::string>& UnknownCommands() const { return unknownCommands_; }
  // A command asked the host to close ("Exit"): the run ends after the command that asked.
  bool ExitRequested() const { return exitRequested_; }

  // The drawing's text form; without handles for dumps that must not depend on them.
  std::string Dump(bool withHandles = true) const;
  // Drawing files by Windows path (mapped through the platform's path world). Save and Load return false when
  // the file cannot be written or read; Load leaves the drawing unchanged then. A file that cannot be loaded
  // (Load, Insert) is named in the transcript: "cannot load <path>: <reason>".
  bool Save(const std::string& windowsPath);
  bool Load(const std::string& windowsPath);
  // Inserts a macro file as a group named after the file, with the file's information, at the placement;
  // returns the group header's handle, 0 when the file cannot be read or the memory cannot hold its elements
  // (then nothing of it is inserted).
  int32_t Insert(const std::string& windowsPath, double scale = 1.0, double rotation = 0.0, double x = 0.0,
                 double y = 0.0, int32_t intoGroup = 0);
  int32_t Insert(const std::string& windowsPath, const Placement& placement, int32_t intoGroup);
  bool WriteSvg(const std::string& posixPath) const;
  // The header of the macro file inserted last, and the newest handle of that insertion (0 before any): code 92
  // counts a macro's header as the newest group of its insertion, also when the file holds groups of its own.
  int32_t LastMacroHeader() const { return lastMacroHeader_; }
  int32_t LastMacroNewest() const { return lastMacroNewest_; }

  // Loads and binds a library as "CallDll" does, without running a command: 1, or -1 when it cannot be loaded.
  int32_t BindLibrary(const std::string& windowsPath);

  void SetSharedBufferSize(int bytes) { sharedBufferSize_ = bytes; }
  // Code 103: the host works in its 2D mode (also the head line "mode2d 1" of a loaded drawing).
  void Set2DMode(bool on) { drawing_.mode2d = on; }
  // Code 36 answers the current-attribute fields of this AttributeFieldMask as unset: 255 for the byte fields,
  // -1 for layer and group.
  void MarkCurrentAttributesUnset(uint16_t fields) { unsetAttributes_ = fields; }
  // The text settings of code 110, which code 13 mode 1 hands out.
  const TextData& TextSettings() const { return textSettings_; }
  // The help callback of code 64, null when none is registered.
  PluginCallback HelpCallback() const { return helpCallback_; }
  void SetDrawingUnit(double scale, int16_t unit);
  AttributeSet& CurrentAttributes() { return drawing_.current; }
  // The host's text charset for prompts and mouse texts: 255 OEM (default), 0 ANSI.
  uint8_t TextCharset() const { return charset_; }

  const std::string& WorkFolder() const { return workFolder_; }
  const std::string& PluginFolder() const { return pluginFolder_; }

  // The callback and context a library is bound to; the context identifies this host.
  static int32_t QV_STDCALL Callback(void* argBlock, intptr_t context, int32_t code);
  // Answers one host code with an argument block (what the callback does after finding the host).
  int32_t Answer(int32_t code, void* argBlock);

 private:
  friend struct HostCodes;
  struct Library;

  void Record(int32_t code, std::string args);
  // "Undo": removes the newest element code 12 created that is still in the drawing; false when none is.
  bool UndoLastCreated();
  // A new or loaded drawing: what the host remembers of insertions and creations in the one before is forgotten.
  void ForgetDrawingHistory();
  // Execute without its net for the memory running out.
  int32_t RunCommand(const std::string& hostCommand);
  int32_t CallDll(const std::string& arguments, bool run);
  Library* LoadPlugin(const std::string& windowsPath);
  // "PrtLoad", "MacLoad" (handles as in the file) and "MacIns" of the file the rest of the command names: 1, or 0
  // with the fault in loadFault_.
  int32_t LoadDrawingCommand(const std::string& word, const std::string& rest);
  // Replaces the drawing by the file's, its elements given new handles above those of both when asked ("PrtLoad");
  // false with the drawing as it was when the file cannot be read or held in memory.
  bool LoadDrawing(const std::string& windowsPath, bool newHandles);
  // A drawing or macro file that could not be loaded: named in the transcript and kept as the last such fault.
  void CannotLoad(const std::string& windowsPath, const std::string& why);
  // An insertion the memory could not hold, refused with the drawing as it was: named in the transcript ("cannot
  // insert Lochblech: not enough memory").
  void CannotInsert(const std::string& what);
  // The macro file's drawing as it reads now (the parse of an unchanged text is reused); nullptr with the reason
  // in *why when it cannot be read or holds no drawing.
  const Drawing* MacroDrawing(const std::string& windowsPath, std::string* why);
  // The text of a prompt, mouse text, message box, caption or label as a person reads it (converted from the
  // host's charset to ANSI); a text holding a letter in UTF-8 form is the library's fault (thrown).
  std::string Shown(const char* text) const;

  Drawing drawing_;
  std::string workFolder_;
  std::string pluginFolder_;
  std::string dataFolder_;
  // A deque: a command over a large drawing makes hundreds of thousands of calls, and the log grows without
  // moving them.
  std::deque<HostCall> calls_;
  std::vector<std::string> commands_;
  std::vector<PreviewRecord> previews_;
  std::vector<SampleRequest> samples_;
  std::vector<std::string> errors_;
  std::vector<std::string> unknownCommands_;
  int commandDepth_ = 0;
  bool exitRequested_ = false;
  std::string loadFault_;  // "cannot load <path>: <reason>" of the last file Load or Insert could not read
  std::vector<std::unique_ptr<Library>> libraries_;
  int32_t lastMacroHeader_ = 0;
  int32_t lastMacroNewest_ = 0;
  struct ParsedMacro {
    std::string text;
    Drawing drawing;
  };
  static constexpr std::size_t kParsedMacrosKept = 16;
  std::map<std::string, ParsedMacro> macros_;  // by the Windows path inserted from
  int sharedBufferSize_ = 0;
  uint8_t charset_ = 255;
  uint16_t unsetAttributes_ = 0;
  TextData textSettings_{};
  PluginCallback helpCallback_ = nullptr;
  int32_t selectionFilter_ = -1;  // code 25: the types the next selections accept
  std::vector<int32_t> createdHandles_;  // code 12: the elements created, oldest first ("Undo")
  std::map<int32_t, std::vector<TableEntry>> openTables_;  // codes 41 to 44: the working copies by table handle
  RepeatedFileReader textFiles_;  // code 14: a work file read back once per part
};

// The host's text settings before a library sets its own: every character is this wide, with this spacing.
constexpr double kDefaultCharacterWidth = 2.5;
constexpr double kDefaultTextHeight = 3.5;
constexpr double kDefaultCharacterSpacing = 0.5;

// The name of a host function code ("HostInsertElementGroup"), "Host?" for a code the host does not know.
std::string_view HostCodeName(int32_t code);

}  // namespace qv
