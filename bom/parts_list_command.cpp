// Command 100: collect the entries of the drawing's groups, order and number them, show the list dialog.
#include "bom/parts_list_command.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_set>
#include <vector>

#include "bom/bom_settings.h"
#include "bom/group_walk.h"
#include "bom/parts_collection.h"
#include "bom/parts_numbering.h"
#include "bom/stueckliste_dlg.h"
#include "foundation/info_block.h"
#include "foundation/ini_texts.h"
#include "foundation/language_text.h"
#include "hostapi/host_functions.h"
#include "hostapi/shared_buffer.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/number_text.h"
#include "platform/profile.h"

namespace {

namespace bom = qv::bom;

constexpr const char* kBalloonMacro = "POSNUM.MAC";
// The information handed with each walked record; the entries are read from the element by its handle.
constexpr int16_t kWalkInfoBytes = 0x7fff;

// What one walk collects.
struct Collection : bom::GroupWalk {
  CStkListeArray* entries = nullptr;
  // The first part whose position the list cannot hold exactly, with the number as its entry gives it.
  std::string inexactPart;
  std::string inexactNumber;
  std::vector<int> viewFields;  // index 0 always 0
  bool cutExtension = false;
  bool cutFolder = false;
  bom::FieldNames names;
};

Collection* g_collection = nullptr;

}  // namespace

int32_t CollectEntryCallback(void* data) {
  const auto* record = static_cast<const ElementRecord*>(data);
  Collection& c = *g_collection;
  std::string macroName;
  int32_t handle = 0;
  if (!bom::TakeNewPartGroup(*record, c, macroName, handle)) return 0;

  auto* entry = new CMyStkListe;
  entry->macroName = macroName;
  entry->isExclusive = HostIsMacroExclusive(handle);
  entry->elementHandle = handle;
  entry->isBalloon = macroName == kBalloonMacro ? 1 : 0;
  entry->groupNo = 0;
  entry->equalCount = 1;
  entry->level = c.depth;
  CQuorInfo info;
  info.ClearOemConversion();
  info.ReadFromElement(handle);
  bom::FillEntryFields(
      *entry, c.names,
      [&](const std::string& entryName) {
        std::string value;
        info.GetValue(entryName.c_str(), value);
        return value;
      },
      c.cutExtension, c.cutFolder);
  if (!bom::HeldExactly(entry->position) && c.inexactPart.empty()) {
    c.inexactPart = entry->designation;
    info.GetValue(c.names.position.c_str(), c.inexactNumber);
  }
  entry->displayKey = bom::BuildDisplayKey(*entry, c.viewFields);
  c.entries->Add(entry);
  return 0;
}

namespace {

// [Pos] "Start" and "Diff" in the positions' precision; a stored step of 0 or less would never reach a free number:
// it is taken as 1, with a word to the user.
void ReadNumbering(const std::string& dbIni, double& start, double& step) {
  start = qv::Atof(bom::PositionStart(dbIni).c_str());
  step = qv::Atof(bom::PositionStep(dbIni).c_str());
  if (!(step > 0.0)) {
    AfxMessageBox("Die Schrittweite [Pos] \"Diff\" ist nicht größer als 0; es wird mit 1 nummeriert.", MB_OK);
    step = 1.0;
  }
}

// A position beyond those the list holds exactly would share its number with another part's: the list is not shown.
void SayInexactPosition(const std::string& part, const std::string& number) {
  AfxMessageBox(bom::InexactPositionText(number, part), MB_OK);
}

// One pass: collect, number and show the list. The dialog's result.
int RunOnePass() {
  const std::string strings = bom::StringsFile();
  CStkListeArray collected;
  const std::string dbIni = bom::DbInfoFile();
  if (!bom::ListCountsFit(dbIni) || !bom::ListCountsFit(bom::DbInfo2File())) return IDCANCEL;
  const std::string view = bom::LastView(dbIni);

  Collection c;
  c.entries = &collected;
  c.viewFields.push_back(0);
  const int columns = bom::ColumnCount(dbIni, view);
  for (int i = 1; i <= columns; ++i) c.viewFields.push_back(bom::ColumnField(dbIni, view, i));
  c.cutExtension = bom::CutsExtension(dbIni);
  c.cutFolder = bom::CutsFolder(dbIni);
  c.names = bom::ReadFieldNames(bom::DbInfo2File());
  c.readingText = qv::ReadHostLanguageText(strings, "Generell", "9", "Lese", bom::kTextChars + 1);
  g_collection = &c;
  ElementRecord record{};
  HostForEachElementFrom(-1, -1, 0, &CollectEntryCallback, &record, GetSharedBuffer(), 0, kWalkInfoBytes);
  g_collection = nullptr;

  if (c.groupsTaken == 0) {
    DeleteEntries(collected);
    ShowIniMessage("Keine Stücklisteninformationen gefunden", "OVS100", "30", strings.c_str());
    return IDCANCEL;
  }
  if (!c.inexactPart.empty()) {
    DeleteEntries(collected);
    SayInexactPosition(c.inexactPart, c.inexactNumber);
    return IDCANCEL;
  }
  double start = 1.0;
  double step = 1.0;
  ReadNumbering(dbIni, start, step);
  const int lastGroup = bom::OrderAndNumberEntries(collected, start, step);
  // A number given past them (from a start or a greatest position near the end) is refused alike.
  if (const CMyStkListe* inexact = bom::FirstInexactPosition(collected)) {
    const std::string number = qv::Printf("%.0f", inexact->position);
    const std::string part = inexact->designation;
    DeleteEntries(collected);
    SayInexactPosition(part, number);
    return IDCANCEL;
  }

  CStuecklistenDlg dialog;
  for (INT_PTR i = 0; i < collected.GetSize(); ++i) {
    CMyStkListe* entry = collected[i];
    const std::string prompt =
        qv::Printf("Pos: %.1f Bez: %s Ebene:%i", entry->position, entry->designation.c_str(), entry->level);
    HostShowPrompt(qv::AnsiToOem(prompt).c_str());
    dialog.entries.Add(entry);
  }
  collected.RemoveAll();
  HostShowPrompt(" ");
  dialog.lastGroupNo = lastGroup;
  dialog.posDecimals = bom::PositionDecimals(dbIni);
  dialog.qtyDecimals = bom::QuantityDecimals(dbIni);
  dialog.start = start;
  dialog.step = step;
  dialog.dbNew = bom::WriteBackMode(dbIni);
  dialog.showLocked = 0;
  return static_cast<int>(dialog.DoModal());
}

}  // namespace

int16_t RunPartsListCommand() {
  while (RunOnePass() == kResultViewChanged) {
  }
  return 0;
}
