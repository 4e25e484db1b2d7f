// The position dialog's write-back into the drawing.
#include "mech/positions/position_write_back.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/info_merge.h"
#include "hostapi/host_functions.h"
#include "mech/positions/dbinf_file.h"
#include "mech/positions/equal_part_values.h"
#include "mech/positions/position_texts.h"
#include "mech/positions/work_files.h"
#include "platform/codepage.h"
#include "platform/scratch_file.h"

namespace kelvrin {
namespace {

// The lines of "dbinf.tmp" are read back in a buffer that holds a whole information block.
constexpr int32_t kLinesBytes = static_cast<int32_t>(kInfoBlockBytes);
constexpr const char* kWriteBackBalloonName = "POSNUM.MAC";

// What the walk of one group writes: the number text of its balloon and whether it is still to be written.
std::string g_newNumber;
bool g_numberPending = false;

// "dbinf.tmp" of the write-back: its path, taken once; the file, kept open while the write-back lasts (opened and
// closed for every part it is written to disk each time); the lines it holds; and the entries the host's reader
// made of them, read at the first group that takes them and kept for the equal parts that take the same.
struct DbInfState {
  std::string path;
  qv::ScratchFile* file = nullptr;  // the write-back's own, while it lasts
  std::vector<std::string> lines;
  bool written = false;
  bool readBack = false;
  std::vector<std::string> linesReadBack;
  // The values whose lines the file holds, with the GAIN setting and count they were formed with.
  PositionValues values;
  bool gain = false;
  int32_t gainCount = 0;
};
DbInfState g_dbInf;

// The groups whose blocks could not keep every entry of the other libraries beside the lines, each named once
// ("<group name> (Pos. <number>)", OEM) when the write-back ends.
qv::LostEntryParts g_lostEntries;

void NoteLostEntries(const char* groupName) {
  std::string part = groupName != nullptr ? groupName : "";
  const std::string number = qv::AnsiToOem(g_newNumber);
  if (number.find_first_not_of(' ') != std::string::npos) part += " (Pos. " + number + ")";
  g_lostEntries.Add(part);
}

// Said once, at the write-back's end.
void ShowLostEntries() {
  if (g_lostEntries.Empty()) return;
  ShowHostError(PositionHostText("116", "27", "Fehler:"),
                g_lostEntries.Message(PositionHostText(
                    "116", "30", "Informationsblock voll, Eintr\x84" "ge anderer Programme entfallen bei:")));
}

void WalkFrom(int32_t handle) {
  // A part without a handle has no group to walk: walking from 0 would take the whole drawing.
  if (handle <= 0) return;
  g_numberPending = false;
  HostForEachElementFrom(-1, 0, handle, &UpdatePartGroupCallback, &WalkRecord(), WalkInfoBuffer(), 0,
                         kWalkInfoBytes);
}

bool WriteLines(const PositionValues& values, bool gain, int32_t gainCount) {
  // The file holds the lines of these values already (the equal parts of a row alike outside the key): nothing to
  // form, write or read again.
  if (g_dbInf.written && gain == g_dbInf.gain && gainCount == g_dbInf.gainCount && values == g_dbInf.values) {
    return true;
  }
  g_dbInf.values = values;
  g_dbInf.gain = gain;
  g_dbInf.gainCount = gainCount;
  std::vector<std::string> lines = PositionLines(values, gain, gainCount);
  // The file already holds them (other values that make the same lines): nothing to write, nothing to read again.
  if (g_dbInf.written && lines == g_dbInf.lines) return true;
  g_dbInf.readBack = false;
  g_dbInf.written = WriteDbInfLines(*g_dbInf.file, g_dbInf.path, lines);
  g_dbInf.lines = std::move(lines);
  if (g_dbInf.written) return true;
  ShowHostError(PositionHostText("Generell", "7", "Fehler: Konnte Datei nicht \x94" "ffnen!"),
                PositionHostText("Generell", "8", "Die Datei ist evtl. bereits in Benutzung"));
  return false;
}

// A part section as the write-back takes it, from the one look at it: how it is passed over or written, where its
// walk starts, its handles, and for an equal part what it keeps of its own.
struct WriteBackPart {
  bool written = false;   // written through its own row (not locked, and in the grouped view no equal part)
  int32_t from = 0;       // the group the walk starts at: "macid" in the structure view, else "mac_1"
  int32_t handle = 0;     // "macid"
  bool locked = false;    // "Gesperrt" is 1
  int handles = 0;        // "MacAnzahl"
  PositionValues values;  // a written part's
  EqualPartOwn own;       // what it keeps as an equal part of another row
};

// Every part section from one look at each, before any is written: the equal parts of a row follow it in walk order,
// and the row's write takes what they keep of their own.
std::vector<WriteBackPart> ReadParts(const MacrosFile& file, int count, bool structureView) {
  std::vector<WriteBackPart> parts(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 1; i <= count; ++i) {
    const EntryText entries = file.Entries(i);
    WriteBackPart& part = parts[static_cast<std::size_t>(i - 1)];
    part.handle = IntValueOf(entries, "macid");
    part.locked = IntValueOf(entries, "Gesperrt") == 1;
    part.written = structureView || (!part.locked && IntValueOf(entries, "Doppel") != 1);
    if (part.written) {
      part.from = structureView ? part.handle : IntValueOf(entries, "mac_1");
      part.handles = IntValueOf(entries, "MacAnzahl");
      part.values = WriteBackValues(entries);
    }
    // Only a part not written through its own row is walked as an equal part of another.
    if (!structureView && !part.written) part.own = EqualPartOwnOf(entries);
  }
  return parts;
}

// The part sections by their groups' handles, and the handles of the locked ones: a locked part shares its equal
// parts' key and so stands in their lists of handles, but is not written. Gathered at the first equal part to walk (a
// drawing of distinct parts never asks).
class PartsByHandle {
 public:
  explicit PartsByHandle(const std::vector<WriteBackPart>& parts) : parts_(parts) {}
  bool Locked(int32_t handle) { return Index().locked.count(handle) != 0; }
  // The part section of the group, nothing when none holds it.
  const WriteBackPart* PartOf(int32_t handle) {
    const auto& sections = Index().sections;
    const auto at = sections.find(handle);
    return at == sections.end() ? nullptr : &parts_[at->second];
  }

 private:
  struct Parts {
    std::set<int32_t> locked;
    std::unordered_map<int32_t, std::size_t> sections;
  };
  const Parts& Index() {
    if (!index_) {
      index_.emplace();
      for (std::size_t k = 0; k < parts_.size(); ++k) {
        if (parts_[k].locked) index_->locked.insert(parts_[k].handle);
        index_->sections.try_emplace(parts_[k].handle, k);
      }
    }
    return *index_;
  }
  const std::vector<WriteBackPart>& parts_;
  std::optional<Parts> index_;
};

// Writes the parts one by one; ends at a work file that cannot be written (said there).
void WriteEachPart(const MacrosFile& file) {
  const int count = PartCount(file);
  const bool gain = ProfileInt("Standards", "GAIN", 0) == 1;
  const bool structureView = file.GetInt("Anzahl", "Struktur") == 1;
  const std::vector<WriteBackPart> parts = ReadParts(file, count, structureView);
  PartsByHandle byHandle(parts);
  for (int i = 1; i <= count; ++i) {
    const WriteBackPart& part = parts[static_cast<std::size_t>(i - 1)];
    if (!part.written) continue;
    const PositionValues& values = part.values;
    if (!WriteLines(values, gain, values.quantity)) return;
    g_newNumber = values.pos;
    WalkFrom(part.from);
    if (!structureView) {
      // The equal parts take the row's values but their own of the fields the user did not type into the row
      // (EqualPartValues), the balloons the row's whole; only the count for GAIN is the representative's. Lines the
      // file already holds (equal parts alike outside the key, without GAIN) are not written again.
      const TypedFields typed = part.handles > 1 ? TypedFieldsOf(file.Entries(TypedFieldsSection(i))) : TypedFields{};
      // Through the file's key index: a set of k equal parts gives its representative k handle keys.
      for (int m = 2; m <= part.handles; ++m) {
        const int32_t handle = file.GetInt(i, ("mac_" + std::to_string(m)).c_str());
        if (byHandle.Locked(handle)) continue;
        const WriteBackPart* equal = byHandle.PartOf(handle);
        const std::optional<PositionValues> own =
            equal != nullptr ? EqualPartValues(values, equal->own, typed) : std::nullopt;
        if (!WriteLines(own ? *own : values, gain, 0)) return;
        WalkFrom(handle);
      }
    }
    HostFinishChanges();
  }
}

}  // namespace

int32_t UpdatePartGroupCallback(void* data) {
  auto& record = *static_cast<ElementRecord*>(data);
  if (record.head.type == kTypeGroupHeader) {
    if (!g_dbInf.readBack) {
      static char lines[kLinesBytes];
      const int32_t count = ReadDbInfBack(g_dbInf.path, lines, kLinesBytes);
      g_dbInf.linesReadBack = InfoLines(lines, count, kLinesBytes);
      g_dbInf.readBack = true;
    }
    auto& header = record.As<MacroHeaderData>();
    // The entries other libraries wrote into the group stay beside the lines.
    const qv::MergedInfo block =
        PartBlockWithLines(header.infoText, header.infoCount, GroupInfoBytes(header.infoText), g_dbInf.linesReadBack);
    if (block.cut) NoteLostEntries(header.name);
    // Told before the group changes: the host's copy of its name lasts until then.
    const bool balloon = header.name != nullptr && std::strcmp(header.name, kWriteBackBalloonName) == 0;
    header.infoCount = static_cast<int16_t>(block.count);
    header.infoText = block.text.c_str();
    HostUpdateElement(&record, nullptr);
    if (!balloon) return 2;
    g_numberPending = true;
    return 0;
  }
  if (record.head.type == kTypeTextLine && g_numberPending) {
    TextData scratch{};
    std::strncpy(scratch.buffer, g_newNumber.c_str(), sizeof scratch.buffer - 1);
    scratch.text = scratch.buffer;
    HostLayoutText(1, 1, &scratch);
    auto& text = record.As<TextData>();
    const double oldWidth = text.width;
    std::memset(text.buffer, 0, sizeof text.buffer);
    std::strncpy(text.buffer, g_newNumber.c_str(), sizeof text.buffer - 1);
    text.text = text.buffer;
    text.width = scratch.width;
    text.x = text.x + oldWidth / 2 - scratch.width / 2;
    HostUpdateElement(&record, nullptr);
    g_numberPending = false;
    return 2;
  }
  if (record.head.type == kTypeGroupEnd) return 2;
  return 0;
}

void WriteBackParts(const MacrosFile& file) {
  // The write-back reads a dozen keys a part and writes none: the file is taken once, not checked on each read.
  const qv::ProfileWriteBatch held = file.Batch();
  qv::ScratchFile dbInfFile;
  g_dbInf = DbInfState{};
  g_dbInf.path = DbInfPath();
  g_dbInf.file = &dbInfFile;
  g_lostEntries = qv::LostEntryParts{};
  {
    // The file goes with this scope: no later write may reach it through the state.
    struct Forget {
      ~Forget() { g_dbInf.file = nullptr; }
    } forget;
    WriteEachPart(file);
  }
  // Once, whether every part was written or the work file failed on the way.
  ShowLostEntries();
}

}  // namespace kelvrin
