// Kelvrin's element callbacks over the drawing's groups and command 121.
#include "mech/positions/part_walk.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

#include "hostapi/host_functions.h"
#include "mech/positions/position_texts.h"
#include "mech/positions/work_files.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/scratch_file.h"
#include "platform/text_file.h"

namespace kelvrin {
namespace {

// Default texts of the host's messages, in the OEM code page 850 as the host shows them (0x94 is "ö").
constexpr const char* kTempFileMessage = "Konnte Temp-Datei nicht \x94" "ffnen";

// Command 121 reads a group's lines back in a buffer that holds a whole information block.
constexpr int32_t kConvertedLinesBytes = static_cast<int32_t>(kInfoBlockBytes);

// The symbol macros of the machine features and the list forms: never parts.
constexpr const char* kSkippedNames[] = {
    "Schweisssymbol.MAC",  "Kantensymbol.MAC",  "Oberflaechensymbol.MAC", "Schnittsymbol.MAC",
    "LXToleranztab.MAC",   "stcklis.mac",       "stcklis2.mac",           "stcklis3.mac",
    "stcklis4.mac",        "OrnivoBohrung.MAC", "OrnivoSenkung.MAC",      "OrnivoBohrung.mac",
    "OrnivoBohrung.Mac",   "OrnivoSenkung.mac", "NutQuerschnitt.MAC",
};

constexpr const char* kBalloonName = "POSNUM.MAC";

// The part walk's output, open for the whole walk, its prompt, read once, and the handles it has listed (the
// same as `ListedHandles`, looked up at once however many parts the drawing has).
struct PartWalkOutput {
  FILE* file = nullptr;
  std::string prompt;
  std::unordered_set<int32_t> listed;
};
PartWalkOutput g_partWalk;

// Opens the part walk's output for the length of a scope, which closes it however the walk ends.
class PartWalkScope {
 public:
  explicit PartWalkScope(const char* macrosPath) {
    g_partWalk.file = qv::OpenFile(macrosPath, "w");
    g_partWalk.prompt = PositionHostText("Generell", "9", "Lese");
    g_partWalk.listed.clear();
  }
  ~PartWalkScope() { Close(); }
  // True when every section reached the file (a file that could not be opened was said at each part already).
  bool Close() {
    if (g_partWalk.file == nullptr) return true;
    const bool whole = std::ferror(g_partWalk.file) == 0;
    const bool closed = std::fclose(g_partWalk.file) == 0;
    g_partWalk.file = nullptr;
    return whole && closed;
  }
  PartWalkScope(const PartWalkScope&) = delete;
  PartWalkScope& operator=(const PartWalkScope&) = delete;
};

// The position walk's output, open for the whole walk, and what the walk reads once, not at each group: the choice of
// balloons or parts ([Partlist] "PosNum", "Bauteil") and the prompt.
struct PositionWalkOutput {
  FILE* file = nullptr;
  int posNum = 1;
  int bauteil = 0;
  std::string prompt;
};
PositionWalkOutput g_positionWalk;

// Command 121's scratch file: its path, taken once, and the file, opened at the first group and written over for
// each group after it rather than made anew.
struct ConversionScratch {
  std::string path;
  qv::ScratchFile file;
};
ConversionScratch g_conversion;

// Starts command 121's walk without a scratch file and closes the one it opened however the walk ends: a
// later walk looks for the work folder afresh.
class ConversionScope {
 public:
  ConversionScope() { Reset(); }
  ~ConversionScope() { Reset(); }
  ConversionScope(const ConversionScope&) = delete;
  ConversionScope& operator=(const ConversionScope&) = delete;

 private:
  static void Reset() {
    g_conversion.path.clear();
    g_conversion.file.Close();
  }
};

ElementRecord& RecordOf(void* record) { return *static_cast<ElementRecord*>(record); }

std::vector<std::string> GroupLines(const ElementRecord& record) {
  const auto& header = record.As<MacroHeaderData>();
  return InfoLines(header.infoText, header.infoCount, GroupInfoBytes(header.infoText));
}

const char* GroupName(const ElementRecord& record) {
  const char* name = record.As<MacroHeaderData>().name;
  return name != nullptr ? name : "";
}

}  // namespace

bool IsSkippedPartName(const char* name) {
  for (const char* skipped : kSkippedNames) {
    if (std::strcmp(name, skipped) == 0) return true;
  }
  return false;
}

int32_t ListPartCallback(void* data) {
  ElementRecord& record = RecordOf(data);
  if (record.head.type == kTypeGroupEnd) {
    --WalkLevel;
    return 0;
  }
  if (record.head.type != kTypeGroupHeader) return 0;
  ++WalkLevel;
  const int32_t handle = record.head.handle;
  if (IsSkippedPartName(GroupName(record))) return 0;
  if (g_partWalk.listed.count(handle) != 0) return 0;
  const std::size_t slot = static_cast<std::size_t>(EntryCount) + 1;
  if (ListedHandles.size() <= slot) ListedHandles.resize(slot + 1, 0);
  ListedHandles[slot] = handle;

  ShowCountPrompt(g_partWalk.prompt, EntryCount + 1);
  FILE* file = g_partWalk.file;
  if (file == nullptr) {
    ShowHostError(PositionHostText("Generell", "7", "Fehler"), PositionHostText("Generell", "8", kTempFileMessage));
    return 0;
  }
  g_partWalk.listed.insert(handle);
  ++EntryCount;
  std::fprintf(file, "[%i]\n", EntryCount);
  std::fprintf(file, "macid=%i\n", handle);
  std::fprintf(file, "Ebene=%i\n", WalkLevel);
  WriteSectionFileLine(file, std::string("Name=") + GroupName(record));
  WriteAttributeLines(file, GroupLines(record));
  return 0;
}

int32_t ListPositionCallback(void* data) {
  ElementRecord& record = RecordOf(data);
  if (record.head.type != kTypeGroupHeader) return 0;
  const bool balloon = std::strcmp(GroupName(record), kBalloonName) == 0;
  if (g_positionWalk.posNum == 1 && g_positionWalk.bauteil == 0 && !balloon) return 0;
  if (g_positionWalk.posNum == 0 && g_positionWalk.bauteil == 1 && balloon) return 0;

  ShowCountPrompt(g_positionWalk.prompt, EntryCount + 1);
  FILE* file = g_positionWalk.file;
  if (file == nullptr) {
    ListPositionsLost = true;
    return 2;
  }
  ++EntryCount;
  std::fprintf(file, "[%i]\n", EntryCount);
  WriteAttributeLines(file, GroupLines(record));
  if (std::ferror(file) != 0) {
    // A list that lost a section would be drawn or exported short: the walk stops and the command says so.
    ListPositionsLost = true;
    return 2;
  }
  return 0;
}

int32_t ConvertAttributeLinesCallback(void* data) {
  ElementRecord& record = RecordOf(data);
  if (record.head.type != kTypeGroupHeader) return 0;
  ShowCountPrompt(PositionHostText("121", "2", "Bearbeite"), EntryCount + 1);
  if (g_conversion.path.empty()) g_conversion.path = WorkFilePath(kMacrosFile);
  const std::string& path = g_conversion.path;
  if (!g_conversion.file.Open(path)) {
    ShowHostError(PositionHostText("121", "3", "Fehler"), PositionHostText("121", "4", kTempFileMessage));
    return 0;
  }
  ++EntryCount;
  // The lines without their '?', each as one line of the file ended by CR LF, as a file in text mode holds them.
  std::vector<std::string> lines = GroupLines(record);
  std::string bytes;
  for (std::string& line : lines) {
    if (!line.empty() && line[0] == '?') line.erase(0, 1);
    bytes += WorkFileLine(line);
    bytes += "\r\n";
  }
  // Lines written only in part would be read back as the group's: the group keeps its own.
  if (!g_conversion.file.Replace(bytes)) {
    ShowHostError(PositionHostText("121", "3", "Fehler"), PositionHostText("121", "4", kTempFileMessage));
    return 0;
  }

  static char converted[kConvertedLinesBytes];
  const int32_t count = HostReadTextFile(path.c_str(), converted, kConvertedLinesBytes);
  // A line that holds a line break went through the file with blanks for it: the group keeps it as it was.
  // It is no longer than the group's own block was.
  const std::vector<std::string> entries = InfoLines(converted, count, kConvertedLinesBytes);
  std::string block;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    block += i < lines.size() && StandsForEntryWithLineBreaks(entries[i], lines[i]) ? lines[i] : entries[i];
    block += '\0';
  }
  auto& header = record.As<MacroHeaderData>();
  header.infoCount = static_cast<int16_t>(entries.size());
  header.infoText = block.c_str();
  HostUpdateElement(&record, nullptr);
  HostFinishChanges();
  return 0;
}

int32_t KeepGroupHeaderCallback(void* data) {
  const ElementRecord& record = RecordOf(data);
  if (record.head.type == kTypeGroupHeader) LastGroupHandle = record.head.handle;
  return 0;
}

int32_t CollectGroupMembersCallback(void* data) {
  const ElementRecord& record = RecordOf(data);
  if (record.head.type == kTypeGroupHeader) {
    ++GroupDepth;
    LastGroupHandle = record.head.handle;
  } else if (record.head.type == kTypeGroupEnd) {
    --GroupDepth;
    if (GroupDepth == 0) return 2;
  }
  CollectedHandles.resize(static_cast<std::size_t>(CollectedCount));
  CollectedHandles.push_back(record.head.handle);
  ++CollectedCount;
  return 0;
}

int32_t MoveElementToGroupCallback(void* data) {
  ElementRecord& record = RecordOf(data);
  const int32_t copy = HostCreateElement(record.head.type, &record.head.attributes, record.data,
                                         record.head.auxiliary, nullptr, LastGroupHandle);
  if (copy > 0) HostDeleteElement(record.head.handle);
  return 0;
}

int32_t ShowGroupMembersCallback(void* /*data*/) {
  const int32_t count = std::min<int32_t>(CollectedCount, std::numeric_limits<int16_t>::max());
  HostShowElements(CollectedHandles.data(), static_cast<int16_t>(count));
  return 0;
}

bool ListAllParts(const char* macrosPath, std::optional<qv::ProfileWriteBatch>* batch) {
  bool whole = true;
  {
    // The walk starts from an empty file: one left by a run that never ended would lend its sections to this
    // drawing. The file stays open for the walk.
    PartWalkScope output(macrosPath);
    EntryCount = 0;
    WalkLevel = 0;
    // A file that cannot be made would leave what an earlier run wrote there to be read as this drawing's parts:
    // no part is walked, and it is said once.
    if (g_partWalk.file == nullptr) {
      ShowHostError(PositionHostText("Generell", "7", "Fehler"), PositionHostText("Generell", "8", kTempFileMessage));
      return false;
    }
    HostForEachElementFrom(-1, -1, 0, &ListPartCallback, &WalkRecord(), WalkInfoBuffer(), 0, kWalkInfoBytes);
    whole = output.Close();
  }
  char count[16];
  std::snprintf(count, sizeof count, "%i", EntryCount);
  if (batch != nullptr) batch->emplace(macrosPath);
  whole = WritePrivateProfileStringA("Anzahl", "Anz", count, macrosPath) != FALSE && whole;
  // Sections the disk did not take would show as a drawing with fewer parts.
  if (!whole) {
    ShowHostError(PositionHostText("Generell", "7", "Fehler"), PositionHostText("Generell", "8", kTempFileMessage));
  }
  return whole;
}

void ListAllPositions() {
  EntryCount = 0;
  ListPositionsLost = false;
  g_positionWalk.file = qv::OpenFile(WorkFilePath(kStckFile), "a");
  if (g_positionWalk.file == nullptr) {
    // No position is walked into a list that cannot be written; the command says so once.
    ListPositionsLost = true;
    return;
  }
  g_positionWalk.posNum = ProfileInt("Partlist", "PosNum", 1);
  g_positionWalk.bauteil = ProfileInt("Partlist", "Bauteil", 0);
  g_positionWalk.prompt = PositionHostText("114", "25", "Lese");
  HostForEachElementFrom(-1, -1, 0, &ListPositionCallback, &WalkRecord(), WalkInfoBuffer(), 0, kWalkInfoBytes);
  if (g_positionWalk.file != nullptr) {
    const bool whole = std::ferror(g_positionWalk.file) == 0;
    if (std::fclose(g_positionWalk.file) != 0 || !whole) ListPositionsLost = true;
    g_positionWalk.file = nullptr;
  }
}

int16_t RunConvertAttributeLinesCommand() {
  EntryCount = 0;
  {
    const ConversionScope scratch;
    HostForEachElementFrom(-1, -1, 0, &ConvertAttributeLinesCallback, &WalkRecord(), WalkInfoBuffer(), 0,
                           kWalkInfoBytes);
  }
  // A Windows message box: the text as the language file gives it (ANSI), not in the host's code page.
  const std::string done = PositionText("121", "1", "Konvertierung beendet!");
  MessageBoxA(nullptr, done.c_str(), nullptr, MB_OK);
  return 0;
}

}  // namespace kelvrin
