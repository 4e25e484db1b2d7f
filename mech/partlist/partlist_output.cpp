// Kelvrin's parts-list output: the work-file steps with their messages and the forms drawn through the host.
#include "mech/partlist/partlist_output.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "bom/dialog_texts.h"
#include "foundation/run_sources.h"
#include "hostapi/host_functions.h"
#include "hostapi/records.h"
#include "mech/partlist/form_layout.h"
#include "mech/partlist/partlist_csv.h"
#include "mech/partlist/partlist_keys.h"
#include "mech/partlist/work_list.h"
#include "mech/positions/part_walk.h"
#include "mech/positions/position_texts.h"
#include "mech/positions/work_files.h"
#include "platform/codepage.h"
#include "platform/file_replace.h"
#include "platform/number_text.h"
#include "platform/profile.h"
#include "platform/text_file.h"

namespace kelvrin {
namespace {

bool g_levelFilter = false;

// The layout keys are read as texts of at most 127 characters, the macro paths of at most 254.
constexpr int kKeyBytes = 128;
constexpr int kMacroBytes = 255;
constexpr const char* kCsvPattern = ".\\prt\\*.csv";

// The command's texts go to the host: in OEM, as their built-in texts are written.
std::string Text114(const char* key, const char* oemDefault) {
  return qv::bom::HostLanguageText("114", key, oemDefault);
}

std::string StckPath() { return WorkFilePath(kStckFile); }
std::string Stck2Path() { return WorkFilePath(kStck2File); }

double ReadDouble(const char* section, const char* key, const char* def) {
  char text[kKeyBytes] = {};
  GetPrivateProfileStringA(section, key, def, text, kKeyBytes, ModuleProfile().c_str());
  return qv::Atof(text);
}

std::string ReadText(const char* section, const char* key, const char* def, int bytes) {
  std::vector<char> text(static_cast<std::size_t>(bytes), '\0');
  GetPrivateProfileStringA(section, key, def, text.data(), static_cast<DWORD>(bytes), ModuleProfile().c_str());
  return text.data();
}

// The keys of a form section with their defaults; the across form adds its level and material columns.
FormLayout ReadFormLayout(const char* section, bool landscape) {
  FormLayout l;
  l.lines = static_cast<int>(GetPrivateProfileIntA(section, "Lines", 28, ModuleProfile().c_str()));
  l.lineAbs = ReadDouble(section, "LineABS", "8.64");
  l.spalt = ReadDouble(section, "Spalt", "12.69");
  l.pos = ReadDouble(section, "Pos", "0");
  l.menge = ReadDouble(section, "Menge", "10.16");
  if (landscape) {
    l.menge2 = ReadDouble(section, "Menge2", "22.86");
    l.menge3 = ReadDouble(section, "Menge3", "35.56");
    l.menge4 = ReadDouble(section, "Menge4", "48.26");
    l.werkstoff = ReadDouble(section, "Werkstoff", "80.6");
    l.gewicht = ReadDouble(section, "Gewicht", "80.6");
  }
  l.einheit = ReadDouble(section, "Einheit", "22.86");
  l.bez = ReadDouble(section, "Bez", "33.8");
  l.norm = ReadDouble(section, "Norm", "80.6");
  l.bemerkung = ReadDouble(section, "Bemerkung", "151.64");
  l.datumX = ReadDouble(section, "Datum-x", "151.64");
  l.nameX = ReadDouble(section, "Name-x", "151.64");
  l.z1y = ReadDouble(section, "Z1-y", "151.64");
  l.z2y = ReadDouble(section, "Z2-y", "151.64");
  l.z3y = ReadDouble(section, "Z3-y", "151.64");
  l.zNameX = ReadDouble(section, "ZName-x", "151.64");
  l.zNameY = ReadDouble(section, "ZName-y", "151.64");
  l.zNrX = ReadDouble(section, "ZNr-x", "151.64");
  l.zNrY = ReadDouble(section, "ZNr-y", "151.64");
  l.blattX = ReadDouble(section, "Blatt-x", "151.64");
  l.blattZ1 = ReadDouble(section, "Blatt-Z1", "151.64");
  l.blattZ2 = ReadDouble(section, "Blatt-Z2", "151.64");
  l.macro = ReadText(section, "Macro", landscape ? ".\\kelvrin\\Stcklist\\stcklis2.mac" : ".\\kelvrin\\Stcklist\\stcklis.mac",
                     kMacroBytes);
  return l;
}

FormLayout ReadStackedLayout() {
  constexpr const char* s = "A4-Aufsetz";
  FormLayout l;
  l.spalt = ReadDouble(s, "Spalt", "12.69");
  l.pos = ReadDouble(s, "Pos", "0");
  l.menge = ReadDouble(s, "Menge", "10.16");
  l.einheit = ReadDouble(s, "Einheit", "22.86");
  l.bez = ReadDouble(s, "Bez", "33.8");
  l.norm = ReadDouble(s, "Norm", "80.6");
  l.bemerkung = ReadDouble(s, "Bemerkung", "151.64");
  l.macro1 = ReadText(s, "Macro1", ".\\kelvrin\\Stcklist\\stcklis3.mac", kMacroBytes);
  l.macro2 = ReadText(s, "Macro2", ".\\kelvrin\\Stcklist\\stcklis4.mac", kMacroBytes);
  return l;
}

TitleBlock ReadTitleBlock() {
  auto read = [](const char* key) { return ReadText("Partlist", key, "", kKeyBytes); };
  return TitleBlock{read("Name"),    read("Number"),    read("Draftsman"), read("Draftdate"),
                    read("Checker"), read("Checkdate"), read("Normman"),   read("Normdate")};
}

std::vector<EntryText> ReadListEntries() {
  std::vector<EntryText> entries;
  ForEachEntry(StckPath(), EntryCount, [&entries](const EntryText& entry) { entries.push_back(entry); });
  return entries;
}

// Stores one text into the group with the host's current text settings and its own style; converted to OEM when
// the settings' charset flag is set (both flags for the stacked list).
void StoreText(const PlacedText& placed, int32_t group, bool bothFlags) {
  TextData text{};
  std::strncpy(text.buffer, placed.text.c_str(), sizeof text.buffer - 1);
  text.text = text.buffer;
  HostLayoutText(kTypeTextLine, 1, &text);
  const bool toOem = bothFlags ? (text.oemText != 0 && text.oemText2 != 0) : text.oemText != 0;
  if (toOem) {
    const std::string oem = qv::AnsiToOem(text.buffer);
    std::strncpy(text.buffer, oem.c_str(), sizeof text.buffer - 1);
  }
  text.measure16 = placed.style.width;
  text.height = placed.style.height;
  text.measure32 = placed.style.spacing;
  text.x = placed.x;
  text.y = placed.y;
  SideBlock side = IdentitySideBlock();
  HostCreateElement(kTypeTextLine, nullptr, &text, nullptr, placed.sideBlock ? &side : nullptr, group);
}

// Inserts a form macro at the point and gives the handle of its group (the last group header of the drawing);
// 0 with a message naming the file when the host inserted nothing.
int32_t InsertForm(const std::string& macro, double x, double y, double scale, int32_t flags) {
  PlacementBlock placement{};
  placement.scale = scale;
  placement.x = x;
  placement.y = y;
  placement.flags = flags;
  if (HostInsertMacroFile(macro.c_str(), nullptr, nullptr, nullptr, nullptr, 0, &placement, 0) == 0) {
    ShowHostError(Text114("26", "Fehler"), "Formular nicht eingef\x81gt: " + qv::AnsiToOem(macro));  // OEM 850
    return 0;
  }
  LastGroupHandle = 0;
  HostForEachElementFrom(-1, -1, 0, &KeepGroupHeaderCallback, &WalkRecord(), WalkInfoBuffer(), 0, kWalkInfoBytes);
  return LastGroupHandle;
}

void SetListMouseTexts(const char* leftKey, const char* leftDefault) {
  const std::string left = Text114(leftKey, leftDefault);
  const std::string right = Text114("33", "abbrechen");
  HostSetMouseTexts(left.c_str(), right.c_str(), 0);
}

void DrawA4(bool landscape) {
  const FormLayout layout = ReadFormLayout(landscape ? "A4-Land" : "A4-Port", landscape);
  if (layout.lines <= 0) {
    // A form of no rows would hold nothing and divide the list by zero.
    ShowHostError(Text114("26", "Fehler"),
                  std::string("[") + (landscape ? "A4-Land" : "A4-Port") + "] \"Lines\" muss gr\x94\xe1" "er als 0 sein.");
    return;
  }
  const std::vector<EntryText> entries = ReadListEntries();
  const TitleBlock title = ReadTitleBlock();
  SetListMouseTexts("32", "Pos.St\x81" "ckliste");  // OEM 850
  PointXY origin{};
  if (HostInputPoint(&origin, 0, 0) == 0) return;
  const std::vector<FormSheet> sheets = LayOutA4Sheets(layout, entries, title, landscape, origin.x, origin.y);
  for (std::size_t s = 0; s < sheets.size(); ++s) {
    if (s > 0) SetListMouseTexts("32", "Pos.St\x81" "ckliste");
    const int32_t group = InsertForm(layout.macro, sheets[s].x0, sheets[s].y0, landscape ? 0.0 : 1.0,
                                     landscape ? 144 : 218);
    if (group == 0) break;
    for (const PlacedText& text : sheets[s].texts) StoreText(text, group, false);
  }
  HostFinishChanges();
}

// Copies the members of the inserted row frame into the list's group and deletes the frame's own group.
void MoveRowFrame(int32_t frame, int32_t list) {
  ResetCollectedMembers();
  GroupDepth = 0;
  HostForEachElementFrom(-1, -1, frame, &CollectGroupMembersCallback, &WalkRecord(), WalkInfoBuffer(), 0,
                         kWalkInfoBytes);
  SideBlock side = IdentitySideBlock();
  for (int32_t i = 0; i < CollectedCount; ++i) {
    ElementRecord record{};
    HostReadElement(CollectedHandles[static_cast<std::size_t>(i)], &record, WalkInfoBuffer(), kWalkInfoBytes,
                    nullptr);
    if (record.head.type == kTypeGroupHeader || record.head.type == kTypeGroupEnd) continue;
    HostCreateElement(record.head.type, &record.head.attributes, record.data, nullptr, &side, list);
  }
  HostDeleteGroup(frame);
}

}  // namespace

void SetLevelFilter(bool on) { g_levelFilter = on; }

int BuildPositionList() { return BuildPositionListFiles(StckPath(), Stck2Path(), EntryCount, g_levelFilter); }

bool SortListByText(const char* key) { return SortListByTextFiles(Stck2Path(), StckPath(), EntryCount, key); }

bool SortListByPosition() { return SortListByPositionFiles(Stck2Path(), StckPath(), EntryCount); }

bool ImportPartListCsv(std::string& chosen) {
  // No list but the one imported now: the count an earlier command left names no entry of it.
  EntryCount = 0;
  chosen.clear();
  char path[256] = {};
  std::strcpy(path, kCsvPattern);
  const std::string title = Text114("29", "Datei ausw\x84hlen");  // OEM 850
  if (HostSelectFile(title.c_str(), path) == 0) return true;
  OemToCharA(path, path);  // the host answers in OEM
  chosen = path;
  FILE* csv = qv::OpenFile(path, "r");
  if (csv == nullptr) {
    ShowHostError(Text114("30", "Fehler: Konnte CSV-Datei nicht \x94" "ffnen!"),
                  Text114("31", "Die Datei ist evtl. bereits in Benutzung"));
    return false;
  }
  qv::FileReplacement replacement(StckPath(), "w");
  FILE* stck = replacement.Stream();
  const auto showNotWritten = [] { ShowHostError(Text114("27", "Fehler: Konnte Datei nicht \x94" "ffnen!"), ""); };
  if (stck == nullptr) {
    std::fclose(csv);
    showNotWritten();
    return false;
  }
  // Whole lines: a line longer than a fixed buffer would otherwise become a second entry.
  auto readLine = [&](std::string& line) {
    line.clear();
    int c;
    while ((c = std::fgetc(csv)) != EOF && c != '\n') line.push_back(static_cast<char>(c));
    return c != EOF || !line.empty();
  };
  // Whole records: a quoted field that holds a line break goes on on the next line. Where the file ends before
  // its closing quote, the lines are read as the records they are, the quote as one without its closing one.
  std::deque<std::string> unclosed;
  auto readRecord = [&](std::string& record) {
    if (!unclosed.empty()) {
      record = std::move(unclosed.front());
      unclosed.pop_front();
      return true;
    }
    if (!readLine(record)) return false;
    const std::size_t firstLine = record.size();
    std::string line;
    for (bool open = EndsInQuotedField(record); open; open = EndsInQuotedField(line, true)) {
      if (!readLine(line)) {
        // The lines after the first, each of them whole (a line holds no line feed).
        for (std::size_t at = firstLine; at < record.size();) {
          const std::size_t end = std::min(record.find('\n', at + 1), record.size());
          unclosed.push_back(record.substr(at + 1, end - at - 1));
          at = end;
        }
        record.resize(firstLine);
        break;
      }
      record += '\n';
      record += line;
    }
    return true;
  };
  std::string record;
  std::vector<std::string> keys;
  if (readRecord(record)) {
    // A header the work file cannot hold as a key would be read as another column's ("Bezeichnung=Falsch" as
    // "Bezeichnung", before that column's own): its column is not kept.
    for (const std::string& header : SplitCsvFields(record)) {
      const std::string key = ImportKeyFor(header);
      keys.push_back(HoldsAsWorkFileKey(key) ? key : std::string());
    }
  }
  while (readRecord(record)) {
    ++EntryCount;
    std::fprintf(stck, "[%i]\n", EntryCount);
    const std::vector<std::string> fields = SplitCsvFields(record, kMaxCsvFields);
    for (std::size_t i = 0; i < fields.size() && i < keys.size(); ++i) {
      if (keys[i].empty()) continue;
      WriteSectionFileLine(stck, keys[i] + "=" + fields[i]);
    }
  }
  std::fclose(csv);
  if (!replacement.Commit()) {
    EntryCount = 0;
    showNotWritten();
    return false;
  }
  return true;
}

void ExportPartListCsv(const std::string& imported) {
  char path[256] = {};
  std::strcpy(path, kCsvPattern);
  const std::string title = Text114("37", "Datei ausw\x84hlen");  // OEM 850
  if (HostSelectFile(title.c_str(), path) == 0) return;
  OemToCharA(path, path);  // the host answers in OEM
  // The list is read from its work file, which an import filled from a CSV file, the positions from the drawing:
  // the export writes over none of them.
  if (qv::RefusesRunSource(path, {{qv::SourceKind::List, StckPath()}, {qv::SourceKind::List, imported}})) return;
  qv::FileReplacement replacement(path, "w");
  FILE* csv = replacement.Stream();
  const auto showNotWritten = [] {
    ShowHostError(Text114("30", "Fehler"), Text114("31", "Datei konnte nicht geoeffnet werden"));
  };
  if (csv == nullptr) {
    showNotWritten();
    return;
  }
  std::fputs((CsvHeader() + "\n").c_str(), csv);
  ForEachEntry(StckPath(), EntryCount, [csv](const EntryText& entry) {
    std::fputs((CsvLine(ValuesOf(entry, kCsvKeys)) + "\n").c_str(), csv);
  });
  if (!replacement.Commit()) showNotWritten();
}

void DrawPartListPortrait() { DrawA4(false); }
void DrawPartListLandscape() { DrawA4(true); }

void DrawStackedPartList() {
  SetListMouseTexts("32", "Pos.St\x81" "ckliste");  // OEM 850
  PointXY p{};
  if (HostInputPoint(&p, 0, 0) == 0) return;
  SetListMouseTexts("34", "maximale Hoehe");
  PointXY q{};
  if (HostInputPoint(&q, 0, 0) == 0) return;
  const FormLayout layout = ReadStackedLayout();
  const double rowPitch = ReadDouble("A4-Port", "LineABS", "8.64");
  const StackedList list = LayOutStackedList(layout, rowPitch, ReadListEntries(), p.x, p.y, q.y);
  const int32_t group = InsertForm(layout.macro1, p.x, p.y, 0.0, 144);
  if (group == 0) return;
  for (const StackedRow& row : list.rows) {
    for (const PlacedText& text : row.texts) StoreText(text, group, true);
    const int32_t frame = InsertForm(layout.macro2, row.frameX, row.frameY, 0.0, 144);
    if (frame == 0) break;
    if (frame != group) MoveRowFrame(frame, group);
  }
  LineData closing{p.x, list.closingY, p.x + kStackedWidth, list.closingY};
  AttributeSet style{1, 1, 15, 5, 0, 0, 0};
  HostCreateElement(kTypeLine, &style, &closing, nullptr, nullptr, group);
  HostFinishChanges();
  HostExecuteCommand("RegenAll");
  if (list.shortOfRoom) {
    ShowHostError(Text114("35", "Es konnten nicht alle Positionen eingetragen"),
                  Text114("36", "werden,da die Hoehe der Liste nicht ausreicht."));
  }
}

}  // namespace kelvrin
