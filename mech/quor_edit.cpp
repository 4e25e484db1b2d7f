// Symbol re-edit (106) and command repeat (107): the pick loop, the edit exchange file, the outermost group and
// the step of each tag.
#include "mech/quor_edit.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include "foundation/command_paths.h"
#include "hostapi/host_functions.h"
#include "mech/dde_execute.h"
#include "mech/features/edit_exchange_file.h"
#include "mech/features/symbol_dialogs.h"
#include "mech/features/toleranztabellen.h"
#include "mech/help_topics.h"
#include "mech/kelvrin_strings.h"
#include "mech/shaft_coupling.h"
#include "mech/vodadoz_catalogue.h"
#include "platform/app.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/number_text.h"
#include "platform/paths.h"
#include "platform/profile.h"

namespace {

// Size of the info buffer handed to the host with each picked or walked record; PickElement and
// FindOutermostGroup pass this same count as the buffer's length.
constexpr int16_t kInfoBytes = 32000;
// Buffer for one profile value; GetPrivateProfileStringA cuts a longer value to 255 characters
// plus the end mark.
constexpr int kEditValueBytes = 256;
// Every field of an attribute set (codes 36 and 37).
constexpr uint16_t kAllFields = 63;
// Passed as the first argument of every get and set of current attributes in RepeatUntagged, so
// the saved and restored sets belong to the same slot.
constexpr int16_t kQuorEditCurrentAttributes = 240;
constexpr const char* kWaitForPart = "Warte auf Bauteil...";
constexpr const char* kExchangeNotWritten = "Konnte Datei nicht schreiben:\n%s";
constexpr const char* kTooManyIds = "ID-ANZ %d ist zu gro\xDF (h\xF6" "chstens 9999)";
constexpr const char* kNoPlaneText = "Aufbau \"%s\" ist kein g\xFCltiger Wandaufbau";

// How a step ended.
enum class Step {
  Done,     // completed: 106 deletes the old object
  Nothing,  // cancelled or made nothing
};

// One pick's buffers, allocated once per command and overwritten by each HostPickElement call in
// the loop; ReadBlock copies the block out into strings before the next pick.
struct Pick {
  std::unique_ptr<ElementRecord> record = std::make_unique<ElementRecord>();
  std::unique_ptr<char[]> info = std::make_unique<char[]>(kInfoBytes);
  PointXY point{};
};

// Empty when there is no application object; every profile read and write of this file then gets
// an empty file name.
std::string EditSettingsFile() {
  const CWinApp* app = AfxGetApp();
  return app != nullptr ? app->profileName : std::string();
}

template <class... Args>
std::string FormatEditMessage(const char* format, Args... args) {
  return qv::Printf(format, args...);
}

// Key "1" is the prompt, keys "2" and "3" the mouse texts, each with an empty default; the loops
// show them again after each pick that runs no step.
void ShowPickTexts(const char* section) {
  HostShowPrompt(KelvrinHostText(section, "1", "").c_str());
  HostSetMouseTexts(KelvrinHostText(section, "2", "").c_str(), KelvrinHostText(section, "3", "").c_str(), 0);
}

void ShowSectionPrompt(const char* section) {
  HostShowPrompt(KelvrinHostText(section, "1", "").c_str());
}

// Only the low 16 bits of the host's result are tested: zero ends the pick, and both commands then
// return 0.
bool PickElement(Pick& pick) {
  return static_cast<int16_t>(HostPickElement(kMaskAllTypes, kMaskAllTypes, &pick.point, 0, 0, pick.record.get(),
                                              pick.info.get(), kInfoBytes, 0, 0)) != 0;
}

// The picked element's parameter block, or nothing when it has none.
std::optional<std::vector<std::string>> ReadBlock(const ElementRecord& record) {
  // A zero handle means no block, so the host is not asked to read one.
  const uint16_t handle = record.head.attributes.handleOrMask;
  if (handle == 0) return std::nullopt;
  auto block = std::make_unique<ParameterBlock>();
  // Zeroed first, so fields the host does not fill read as zero in ParameterBlockLines.
  std::memset(block.get(), 0, sizeof *block);
  if (static_cast<int16_t>(HostReadParameterBlock(static_cast<int16_t>(handle), block.get())) == 0) {
    return std::nullopt;
  }
  return ParameterBlockLines(*block);
}

// The file the catalogue and shaft steps read their values from: [Standards] "QuorEDIT" names the edit exchange
// file; without the key the step's own default stands.
std::string ValuesFile(const char* defaultPath) {
  char value[kEditValueBytes] = {};
  // The default "\x01" tells a missing key from a present one: any present value, even an empty
  // one, selects EditExchangeFile, and the value itself is never used.
  GetPrivateProfileStringA("Standards", "QuorEDIT", "\x01", value, kEditValueBytes, EditSettingsFile().c_str());
  if (std::strcmp(value, "\x01") == 0) return defaultPath;
  return EditExchangeFile();
}

template <class Dialog>
Step RunSymbolDialog(const char* section, int editMode) {
  ShowSectionPrompt(section);
  auto dialog = std::make_unique<Dialog>(nullptr);
  dialog->SymbolEditMode = editMode;
  return dialog->DoModal() == IDCANCEL ? Step::Nothing : Step::Done;
}

Step RunToleranceTable(int32_t outermost) {
  ShowSectionPrompt("105");
  auto dialog = std::make_unique<Toleranztabellen>(nullptr);
  // Set to 1 for both commands; the outermost group's handle tells the table dialog which table is
  // edited.
  dialog->m_EditFlag = 1;
  dialog->m_TableHandle = outermost;
  return dialog->DoModal() == IDCANCEL ? Step::Nothing : Step::Done;
}

struct EditCatalogueFiles {
  std::string pstart, metadatei;
};

// Both settings are read and checked under their own key names; either check failing gives
// nothing, and the caller's step ends as Nothing.
std::optional<EditCatalogueFiles> CatalogueFilesUsable() {
  EditCatalogueFiles files{ReadVodadozSetting("Pstart"), ReadVodadozSetting("Metadatei")};
  if (!qv::CommandPathUsable("Pstart", files.pstart) || !qv::CommandPathUsable("Metadatei", files.metadatei)) {
    return std::nullopt;
  }
  return files;
}

// The catalogue program and the import of its part: nothing when no part was made or the import plug-in says
// "EDIT" 2.
Step RunCatalogueStep(const EditCatalogueFiles& files, const std::string& command, const char* tag, int editFlag) {
  // A nonzero result from the catalogue run means no part. The "EDIT" key is read only after the
  // run and only for 106 (editFlag 1); 107 never reads it.
  if (RunCatalogueForPart(files.pstart, command, tag, editFlag) != 0) return Step::Nothing;
  if (editFlag == 1 && GetPrivateProfileIntA("VODADOZ", "EDIT", 0, EditSettingsFile().c_str()) == 2) {
    return Step::Nothing;
  }
  return Step::Done;
}

// Steps A1 to A6.
Step RunPartViewerStep(int editFlag, bool repeat) {
  const std::string values = ValuesFile("");
  // The IDs are read here, before WriteEditExchangeFile below replaces what ValuesFile may point
  // at. A negative count becomes 0, so no ID is read; for "ID-ANZ" 3 the keys ID_1, ID_2 and ID_3
  // are read. A missing ID key adds an empty string, so later IDs keep their positions.
  int count = GetPrivateProfileIntA("109", "ID-ANZ", 0, values.c_str());
  if (count < 0) count = 0;
  if (count > kMaxCatalogueIds) {
    AfxMessageBox(FormatEditMessage(kTooManyIds, count).c_str(), MB_OK);
    return Step::Nothing;
  }
  std::vector<std::string> ids;
  for (int i = 1; i <= count; ++i) {
    char value[kEditValueBytes] = {};
    GetPrivateProfileStringA("109", ("ID_" + std::to_string(i)).c_str(), "", value, kEditValueBytes, values.c_str());
    ids.emplace_back(value);
  }
  const char* serial = std::getenv("SN_VODADOZ");
  // With SN_VODADOZ unset the text is just the IDs, joined without a separator: serial "S" with
  // IDs "a" and "b" gives "Sab".
  const std::string attributes = CatalogueAttributeText(serial != nullptr ? serial : "", ids);
  const auto files = CatalogueFilesUsable();
  const std::string exchange = EditExchangeFile();
  // The exchange path is checked under "Quoredit" before anything is written to it.
  if (!files || !qv::CommandPathUsable("Quoredit", exchange)) return Step::Nothing;
  if (!WriteEditExchangeFile({"outfile=" + files->metadatei, "format=metav2", "Attribut=" + attributes})) {
    AfxMessageBox(FormatEditMessage(kExchangeNotWritten, exchange.c_str()).c_str(), MB_OK);
    return Step::Nothing;
  }
  // In the repeat the built-in default is the waiting text; in the re-edit the default is empty.
  HostShowPrompt(KelvrinHostText("109", "2", repeat ? kWaitForPart : "").c_str());
  return RunCatalogueStep(*files, vodadoz_text::ViewerAttributeCommand(files->pstart, exchange), "[109]", editFlag);
}

// Steps B1 to B4; the repeat first makes the connection server ready and keeps the value as "LastPlane".
Step RunConnectionStep(int editFlag, bool repeat) {
  if (repeat) PrepareConnectionServer();
  char value[kEditValueBytes] = {};
  GetPrivateProfileStringA("110", "Aufbau", "", value, kEditValueBytes, ValuesFile("").c_str());
  const std::string aufbau = value;
  // Only a value of six or more characters must pass HasPlaneTextForm and is handed on as the
  // poke. A shorter one, e.g. "ABC" or an empty value, skips the check, sends no poke and is kept
  // as " ".
  const bool longForm = aufbau.size() >= 6;
  if (longForm && !HasPlaneTextForm(aufbau)) {
    AfxMessageBox(FormatEditMessage(kNoPlaneText, aufbau.c_str()).c_str(), MB_OK);
    return Step::Nothing;
  }
  const auto files = CatalogueFilesUsable();
  if (!files) return Step::Nothing;
  if (repeat) {
    // Written only when both catalogue files are usable, before the prompt and the catalogue run.
    WritePrivateProfileStringA("VODADOZ", "LastPlane", longForm ? aufbau.c_str() : " ", EditSettingsFile().c_str());
  }
  HostShowPrompt(KelvrinHostText("110", "2", "").c_str());
  const std::optional<std::string> poke = longForm ? std::optional<std::string>(aufbau) : std::nullopt;
  return RunCatalogueStep(*files, vodadoz_text::ConnectionCommand(files->pstart, files->metadatei, poke), "[110]",
                          editFlag);
}

// "[111]" and "[112]".
Step RunCatalogueProgramStep(const char* tag, int editFlag, bool repeat) {
  // "[111]" selects the assembly command; any other tag passed here gets the shaft-part command.
  const bool assembly = std::strcmp(tag, "[111]") == 0;
  const auto files = CatalogueFilesUsable();
  if (!files) return Step::Nothing;
  // Here the repeat shows the language text and the re-edit shows the waiting text, the reverse of
  // the "[109]" step.
  HostShowPrompt(repeat ? KelvrinHostText(assembly ? "111" : "112", "2", "").c_str() : kWaitForPart);
  const std::string command = assembly ? vodadoz_text::AssemblyCommand(files->pstart, files->metadatei)
                                       : vodadoz_text::ShaftPartCommand(files->pstart, files->metadatei);
  return RunCatalogueStep(*files, command, tag, editFlag);
}

struct StepResult {
  Step step = Step::Nothing;
  bool known = true;       // the tag names a step
  bool endCommand = false;  // 107: the step ends the command
  // Set only by the "[119]" step; every other tag leaves 0, which both commands return.
  int16_t workerResult = 0;
};

StepResult RunTagStep(const std::string& tag, int32_t outermost, bool repeat) {
  // Dialog steps take editMode 2 for the repeat and 1 for the re-edit; catalogue steps take
  // editFlag 0 for the repeat and 1 for the re-edit.
  const int editMode = repeat ? 2 : 1;
  const int editFlag = repeat ? 0 : 1;
  StepResult result;
  if (tag == "[100]") {
    result.step = RunSymbolDialog<Oberflaechen>("100", editMode);
  } else if (tag == "[101]") {
    result.step = RunSymbolDialog<Kantenbemassung>("101", editMode);
  } else if (tag == "[102]") {
    result.step = RunSymbolDialog<Schweisssymbole>("102", editMode);
  } else if (tag == "[104]") {
    result.step = RunSymbolDialog<Schnittverlauf>("104", editMode);
  } else if (tag == "[105]") {
    result.step = RunToleranceTable(outermost);
  } else if (tag == "[109]") {
    result.step = RunPartViewerStep(editFlag, repeat);
  } else if (tag == "[110]") {
    result.step = RunConnectionStep(editFlag, repeat);
    // The repeat of a connection part ends the command whatever the step made.
    if (repeat) result.endCommand = true;
  } else if (tag == "[111]" || tag == "[112]") {
    result.step = RunCatalogueProgramStep(tag.c_str(), editFlag, repeat);
  } else if (tag == "[119]") {
    const ShaftStepResult shaft = RunShaftStep(repeat);
    result.step = shaft.inserted ? Step::Done : Step::Nothing;
    result.workerResult = shaft.workerResult;
    if (repeat && shaft.endsCommand) result.endCommand = true;
  } else {
    result.known = false;
  }
  // In the repeat, every known step except "[119]" ends the command when it made nothing; "[119]"
  // decides through endsCommand. An unknown tag never ends 107's loop.
  if (repeat && result.step == Step::Nothing && result.known && tag != "[119]") result.endCommand = true;
  return result;
}

// Step 7 of the re-edit: the picked element, then its outermost group when that is another handle.
void DeleteOldObject(int32_t element, int32_t outermost, const std::string& tag) {
  // FindOutermostGroup returns the element's own handle when it lies in no group, so the test
  // keeps one handle from being deleted twice.
  HostDeleteGroup(element);
  if (outermost != element) HostDeleteGroup(outermost);
  HostFinishChanges();
  // Only the tolerance table also needs a full regeneration after the deletion.
  if (tag == "[105]") HostExecuteCommand("RegenAll");
}

void DeleteExchangeFile() {
  // An empty mapped path removes nothing; a failed removal is not reported.
  const std::string posix = qv::MapToFileSystem(EditExchangeFile());
  if (!posix.empty()) std::remove(posix.c_str());
}

// Writes the block into the edit exchange file; false after the message when it cannot.
bool DumpBlock(const std::vector<std::string>& lines) {
  if (WriteEditExchangeFile(lines)) return true;
  AfxMessageBox(FormatEditMessage(kExchangeNotWritten, EditExchangeFile().c_str()).c_str(), MB_OK);
  return false;
}

// Command 107, steps 3 to 6: the element's attributes made current for its type's creating command.
void RepeatUntagged(const ElementRecord& record) {
  // The current attributes are saved with all fields masked, the element's six fields are made
  // current, its type's command runs, and the saved set is restored after the command returns. A
  // type without a command gets the set and the restore with nothing run.
  AttributeSet kept{};
  kept.handleOrMask = kAllFields;
  HostGetCurrentAttributes(kQuorEditCurrentAttributes, &kept);
  const AttributeSet& own = record.head.attributes;
  AttributeSet set{};
  set.lineStyle = own.lineStyle;
  set.pen = own.pen;
  set.colour = own.colour;
  set.width = own.width;
  set.layer = own.layer;
  set.group = own.group;
  set.handleOrMask = kAllFields;
  HostSetCurrentAttributes(kQuorEditCurrentAttributes, &set);
  if (const char* command = CreatingCommandOf(record.head.type)) HostExecuteCommand(command);
  HostSetCurrentAttributes(kQuorEditCurrentAttributes, &kept);
}

// target is the sought handle; depth counts open group headers; outermost holds the handle of the
// last header met at depth 1; result starts at target and changes only when target is met inside a
// group.
struct OutermostSearch {
  int32_t target = 0;
  int depth = 0;
  int32_t outermost = 0;
  int32_t result = 0;
};
// The walk callback gets only the record, so the search state reaches it through this pointer,
// which is set only while FindOutermostGroup walks.
OutermostSearch* g_search = nullptr;

// Headers raise the depth and return before the handle test, so a header is never matched as the
// target. For header H1, header H2, then the target E, depth is 2 at E and the result is H1. At
// depth 0 the result stays the element. 2 is returned at the target, 0 for every other record.
int32_t AtWalkedElement(void* data) {
  const auto* record = static_cast<const ElementRecord*>(data);
  if (record == nullptr || g_search == nullptr) return 0;
  if (record->head.type == kTypeGroupHeader) {
    if (++g_search->depth == 1) g_search->outermost = record->head.handle;
    return 0;
  }
  if (record->head.type == kTypeGroupEnd) --g_search->depth;
  if (record->head.handle != g_search->target) return 0;
  if (g_search->depth >= 1) g_search->result = g_search->outermost;
  return 2;
}

}  // namespace

std::string CatalogueAttributeText(const std::string& serialNumber, const std::vector<std::string>& ids) {
  std::string text = serialNumber;
  for (const std::string& id : ids) text += id;
  return text;
}

// Null for every type not listed; RepeatUntagged then runs no command.
const char* CreatingCommandOf(int16_t type) {
  switch (type) {
    case kTypeTextLine: return "TxtLine";
    case kTypePoint: return "PntFree";
    case kTypeLine: return "LinFree";
    case kTypeCircle: return "CirRMpt";
    case kTypeArc: return "ArcPPP";
    case kTypeDimHorizontal: return "DimHor";
    case kTypeDimVertical: return "DimVer";
    case kTypeDimParallel: return "DimPar";
    case kTypeDimAngle: return "DimPhi";
    case kTypeDimDiameter: return "DimDia";
    case kTypeDimRadius: return "DimRad";
    case kTypeDimToleranced: return "DimTol";
    case kTypeSpline: return "Splines";
    case kTypeTextBlock: return "TxtBlock";
    case kTypeHatch: return "XHatch";
    case kTypeEllipse: return "ElpMpPP";
    case kTypeEllipticArc: return "ElaMpPP";
    case kTypePolyline: return "PolyCrea";
    case kTypeBitmap: return "BmpMenu";
    case kTypeCentreLine: return "MidLine";
    default: return nullptr;
  }
}

int32_t FindOutermostGroup(int32_t element) {
  OutermostSearch search;
  search.target = element;
  search.result = element;
  auto record = std::make_unique<ElementRecord>();
  // Filled by the host for each walked record; the walk reads only the header type and handle.
  auto info = std::make_unique<char[]>(kInfoBytes);
  g_search = &search;
  HostForEachElementFrom(kMaskAllTypes, kMaskAllTypes, 0, &AtWalkedElement, record.get(), info.get(), 0, kInfoBytes);
  // Cleared after the walk, so a callback outside it returns 0.
  g_search = nullptr;
  return search.result;
}

int16_t QuorEDIT() {
  ShowPickTexts("106");
  RegisterHelpTopic(kelvrin_help::kQuorEdit);
  Pick pick;
  for (;;) {
    if (!PickElement(pick)) return 0;
    const auto lines = ReadBlock(*pick.record);
    if (!lines) {
      const int16_t type = pick.record->head.type;
      // With no block, dimension types from kTypeDimHorizontal through kTypeDimToleranced get
      // "DimEAtt", every other type "ChgAttr", and the user picks again.
      HostExecuteCommand(type >= kTypeDimHorizontal && type <= kTypeDimToleranced ? "DimEAtt" : "ChgAttr");
      ShowPickTexts("106");
      continue;
    }
    // A block whose first line does not begin with '[' is not a tagged element; it is skipped and
    // another pick is awaited.
    if (lines->empty() || (*lines)[0].empty() || (*lines)[0][0] != '[') {
      ShowPickTexts("106");
      continue;
    }
    // The block is written before the step, because the catalogue steps read ValuesFile, which
    // names this file when [Standards] "QuorEDIT" is set.
    if (!DumpBlock(*lines)) return 0;
    const int32_t element = pick.record->head.handle;
    // Found before the step, because "[105]" gets it as the table handle and DeleteOldObject needs
    // it afterwards.
    const int32_t outermost = FindOutermostGroup(element);
    const std::string tag = (*lines)[0];
    const StepResult result = RunTagStep(tag, outermost, false);
    // 106 ends after its first tagged element; only a Done step deletes the old object and removes
    // the exchange file.
    if (result.step != Step::Done) return result.workerResult;
    DeleteOldObject(element, outermost, tag);
    DeleteExchangeFile();
    return result.workerResult;
  }
}

// Loops until a pick fails or a step ends the command. The picked object is never deleted. After
// each tagged step that does not end the command, the changes are finished, "[105]" redraws, and
// the exchange file is removed.
int16_t QuorCommand() {
  ShowPickTexts("107");
  RegisterHelpTopic(kelvrin_help::kQuorCommand);
  Pick pick;
  for (;;) {
    if (!PickElement(pick)) return 0;
    const auto lines = ReadBlock(*pick.record);
    if (!lines) {
      RepeatUntagged(*pick.record);
    } else if (!lines->empty() && !(*lines)[0].empty() && (*lines)[0][0] == '[') {
      if (!DumpBlock(*lines)) return 0;
      const int32_t outermost = FindOutermostGroup(pick.record->head.handle);
      const std::string tag = (*lines)[0];
      const StepResult result = RunTagStep(tag, outermost, true);
      if (result.endCommand) return result.workerResult;
      HostFinishChanges();
      if (tag == "[105]") HostExecuteCommand("Redraw");
      DeleteExchangeFile();
    }
    ShowPickTexts("107");
  }
}
