// Command 102: collect the drawing's groups, show them as a tree, and act on the tree dialog's result until it
// ends with OK or Cancel.
#include "bom/strukturbaum_command.h"

#include <cstdio>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "bom/bom_settings.h"
#include "bom/dialog_texts.h"
#include "bom/group_walk.h"
#include "bom/parts_collection.h"
#include "bom/positionssymbol_dialog.h"
#include "bom/strukturbaum_dlg.h"
#include "foundation/info_block.h"
#include "foundation/ini_texts.h"
#include "hostapi/host_functions.h"
#include "hostapi/shared_buffer.h"
#include "platform/codepage.h"
#include "platform/profile.h"

namespace {

namespace bom = qv::bom;

// Compared with the macro name as the host gives it, before its OEM-to-ANSI conversion.
constexpr const char* kBalloonMacro = "POSNUM.MAC";
// Size of the info block passed to the host per element: 0x7fff, the largest int16_t.
constexpr int16_t kWalkInfoBytes = 0x7fff;
// "Anzeigen" shows at most this many elements of a group: the host's list of elements to show holds no more.
constexpr std::size_t kMaxShownElements = 10000;

// Walk state together with the output array, the largest position seen and the field names; the
// callback reaches it through g_tree because the host passes only the element record.
struct TreeCollection : bom::GroupWalk {
  CStkListeArray* entries = nullptr;
  int greatestPosition = 0;
  bom::FieldNames names;
};

// Points to a collection only while CollectTree runs, and the callback dereferences it unchecked,
// so that callback may run only inside this walk.
TreeCollection* g_tree = nullptr;

struct GroupElements {
  int depth = 0;
  std::vector<int32_t> handles;
};

// Filled by CollectGroupElementsCallback and read by ShowCollectedElementsCallback; it is reset
// before each show and when the command ends.
GroupElements g_shown;

// Walks the whole drawing into entries; the number of groups taken.
int CollectTree(CStkListeArray& entries) {
  // c.groupsTaken counts the groups TakeNewPartGroup accepted, and CollectTree returns it.
  TreeCollection c;
  c.entries = &entries;
  c.names = bom::ReadFieldNames(bom::DbInfo2File());
  c.readingText = bom::HostLanguageText("Generell", "9", "Lese");
  g_tree = &c;
  ElementRecord record{};
  // Walks the whole drawing from its start; each element goes to CollectTreeEntryCallback.
  HostForEachElementFrom(-1, -1, 0, &CollectTreeEntryCallback, &record, GetSharedBuffer(), 0, kWalkInfoBytes);
  g_tree = nullptr;
  return c.groupsTaken;
}

// The user picks a group in the drawing; the first entry from the second on that is that group, or -1.
int PickedEntry(const CStkListeArray& entries, const std::string& strings) {
  IniToHostPrompt("Macro anklicken", "OVS102", "1", strings.c_str());
  PointXY at{};
  ElementRecord record{};
  // A pick the host reports as 0 gives -1, and the caller then keeps the previous start entry.
  if (HostPickMacro(&at, &record, GetSharedBuffer(), kWalkInfoBytes) == 0) return -1;
  for (INT_PTR i = 1; i < entries.GetSize(); ++i) {
    if (entries[i]->elementHandle == record.head.handle) return static_cast<int>(i);
  }
  return -1;
}

void ShowGroup(int32_t header) {
  // Clears the depth and handles of an earlier show.
  g_shown = GroupElements{};
  ElementRecord record{};
  // The walk starts at the group header itself, so its first record raises the depth to 1.
  HostForEachElementFrom(-1, -1, header, &CollectGroupElementsCallback, &record, GetSharedBuffer(), 0,
                         kWalkInfoBytes);
  // The elements are shown from a host callback after the walk has ended.
  HostInvokeCallback(&ShowCollectedElementsCallback, nullptr);
}

void PlaceBalloonFor(const CMyStkListe& entry) {
  CPositionssymbol balloon(nullptr);
  balloon.placementMode = 1;
  balloon.partHandle = entry.elementHandle;
  balloon.DoModal();
}

}  // namespace

int32_t CollectTreeEntryCallback(void* data) {
  const auto* record = static_cast<const ElementRecord*>(data);
  TreeCollection& c = *g_tree;
  std::string macroName;
  int32_t handle = 0;
  // Elements that are not a new part group are skipped; 0 lets the walk go on.
  if (!bom::TakeNewPartGroup(*record, c, macroName, handle)) return 0;

  auto* entry = new CMyStkListe;
  // The entry keeps the name in ANSI, while the balloon test below uses the OEM name.
  entry->macroName = qv::OemToAnsi(macroName);
  entry->isExclusive = HostIsMacroExclusive(handle);
  entry->elementHandle = handle;
  entry->isBalloon = macroName == kBalloonMacro ? 1 : 0;
  entry->groupNo = 0;
  // The nesting depth of the walk becomes the entry's level, 1 being outermost.
  entry->level = c.depth;
  CQuorInfo info;
  info.ClearOemConversion();
  info.ReadFromElement(handle);
  bom::FillLookupEntryFields(*entry, c.names, [&](const std::string& entryName) {
    std::string value;
    info.GetValue(entryName.c_str(), value);
    return value;
  });
  // Only positions above the current largest and below 2.0e9 count, so the int cast stays in
  // range; for example, 3.7 raises 0 to 3.
  if (entry->position > static_cast<double>(c.greatestPosition) && entry->position < 2.0e9) {
    c.greatestPosition = static_cast<int>(entry->position);
  }
  c.entries->Add(entry);
  return 0;
}

int32_t CollectGroupElementsCallback(void* data) {
  const auto* record = static_cast<const ElementRecord*>(data);
  if (record->head.type == kTypeGroupHeader) {
    ++g_shown.depth;
  } else if (record->head.type == kTypeGroupEnd) {
    // When the starting group's end element brings the depth from 1 to 0, 2 ends the walk and that
    // end element is not collected; ends of inner groups are collected.
    if (g_shown.depth-- == 1) return 2;  // the group the walk began with has ended
  }
  g_shown.handles.push_back(record->head.handle);
  return g_shown.handles.size() >= kMaxShownElements ? 2 : 0;
}

int32_t ShowCollectedElementsCallback(void*) {
  HostShowElements(g_shown.handles.data(), static_cast<int16_t>(g_shown.handles.size()));
  return 0;
}

int16_t RunStructureTreeCommand() {
  const std::string strings = bom::StringsFile();
  CStkListeArray entries;
  // If no groups are found, the array is emptied and a message is shown instead of the tree.
  if (CollectTree(entries) == 0) {
    DeleteEntries(entries);
    ShowIniMessage("Keine Stücklisteninformationen gefunden", "OVS100", "30", strings.c_str());
    return 0;
  }
  int startEntry = 0;
  for (;;) {
    // A new dialog each round is given the same entry pointers; this function's array deletes them
    // at the end.
    auto dialog = std::make_unique<CStrukturbaumDlg>();
    for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
      HostShowPrompt(("Kopiere " + std::to_string(i + 1)).c_str());
      dialog->entries.Add(entries[i]);
    }
    // A start past the end, for example after a reload with fewer groups, falls back to row 0.
    dialog->startEntry = startEntry < entries.GetSize() ? startEntry : 0;
    ClearHostPrompts(1, 1);
    const INT_PTR result = dialog->DoModal();
    // selectedEntry is read after the dialog closes; a value of -1 or one out of range leaves
    // selected null, so Show and Balloon do nothing.
    startEntry = dialog->selectedEntry;
    const CMyStkListe* selected =
        startEntry >= 0 && startEntry < entries.GetSize() ? entries[startEntry] : nullptr;
    // The picked group becomes the next round's start row; if nothing is picked, the selected row
    // is kept.
    if (result == CStrukturbaumDlg::kResultSelect) {
      const int picked = PickedEntry(entries, strings);
      if (picked >= 0) startEntry = picked;
    } else if (result == CStrukturbaumDlg::kResultShow) {
      if (selected != nullptr) ShowGroup(selected->elementHandle);
    } else if (result == CStrukturbaumDlg::kResultBalloon) {
      if (selected != nullptr) PlaceBalloonFor(*selected);
    } else if (result == CStrukturbaumDlg::kResultReloaded) {
      // The old entries hold handles of the drawing before it was reloaded, so they are replaced
      // by a new walk; a drawing without groups ends the loop.
      DeleteEntries(entries);
      if (CollectTree(entries) == 0) {
        ShowIniMessage("Keine Stücklisteninformationen gefunden", "OVS100", "30", strings.c_str());
        break;
      }
    } else {
      // OK, Cancel and any other result end the loop.
      break;
    }
  }
  DeleteEntries(entries);
  g_shown = GroupElements{};
  return 0;
}
