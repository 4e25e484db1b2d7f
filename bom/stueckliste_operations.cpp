// The list operations of the parts-list dialog: pick lists, swapping rows, renumbering, quantities from the
// counts of equal parts, showing, hiding and zooming to the assemblies in the drawing, and printing.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "bom/ansicht_dialogs.h"
#include "bom/bom_settings.h"
#include "bom/list_small_dialogs.h"
#include "bom/parts_numbering.h"
#include "bom/stueckliste_dlg.h"
#include "foundation/hand_over.h"
#include "foundation/kept_text.h"
#include "hostapi/host_functions.h"
#include "hostapi/records.h"
#include "platform/codepage.h"
#include "platform/dialog/typed_number.h"
#include "platform/message_box.h"
#include "platform/number_text.h"
#include "platform/profile.h"

namespace {

namespace bom = qv::bom;

constexpr int16_t kGroupStart = 16;
constexpr int16_t kGroupEnd = 33;
constexpr int16_t kInfoSize = 0x7fff;

// The element-handle list of the visibility operations; it grows, so that every element is reached.
struct ElementCollector {
  std::vector<int32_t> handles;
  int nesting = 0;
  bool stopAtGroupEnd = true;
};
ElementCollector collector;

int32_t CollectEveryElement(void* data) {
  collector.handles.push_back(static_cast<ElementRecord*>(data)->head.handle);
  return 0;
}

// Walks the drawing from an element (0: from its start) with the callback.
void WalkFrom(int32_t start, PluginCallback callback) {
  ElementRecord record{};
  static char info[kInfoSize + 1];
  HostForEachElementFrom(-1, -1, start, callback, &record, info, 0, kInfoSize);
}

// The step of the numbering must lie above 0: a step of 0 or less would never reach a free number.
constexpr const char* kStepRefused = "Die Schrittweite muß eine Zahl größer als 0 sein.";

}  // namespace

int32_t CStuecklistenDlg::CollectGroupElementsCallback(void* data) {
  const auto* record = static_cast<ElementRecord*>(data);
  if (record->head.type == kGroupStart) {
    ++collector.nesting;
  } else if (record->head.type == kGroupEnd) {
    const int before = collector.nesting--;
    if (before == 1) return 2;  // the group the walk started with has ended
  }
  collector.handles.push_back(record->head.handle);
  return 0;
}

int CStuecklistenDlg::FieldOfColumn(int column) const {
  if (column < 0 || column >= static_cast<int>(columnFields.size())) return bom::kFieldLock;  // the appended column
  return columnFields[static_cast<std::size_t>(column)];
}

std::string CStuecklistenDlg::EntryNameOf(int field) const {
  switch (field) {
    case bom::kFieldUnit: return "Einheit";
    case bom::kFieldType: return "Typ";
    case bom::kFieldLock: return "Gesperrt";
    case bom::kFieldDesignation: return "Bezeichnung";
    case bom::kFieldNorm: return "Norm";
    default: break;
  }
  const std::vector<std::string>& extras = extraFieldNames_.Names();
  const int k = field - bom::kFirstExtraField;
  return k >= 0 && k < static_cast<int>(extras.size()) ? extras[static_cast<std::size_t>(k)] : std::string();
}

bool CStuecklistenDlg::TakesCellText(int field, const std::string& text) {
  // OK writes the text as the part's entry under the field's name: one the entry could not hold beside it is refused.
  if (const std::string name = EntryNameOf(field); !name.empty()) {
    const std::string refusal = qv::EntryTooLongText(text, name, name);
    if (refusal.empty()) return true;
    qv::RefuseField(grid.m_hWnd, refusal.c_str());
    return false;
  }
  if (field != bom::kFieldPosition && field != bom::kFieldQuantity) return true;
  if (field == bom::kFieldPosition) {
    const std::optional<double> position = qv::ReadTypedNumber(text);
    if (position && bom::HeldExactly(*position)) return true;
    if (position) {
      AfxMessageBox(bom::InexactPositionText(text, ""), MB_OK);
    } else {
      qv::RefuseTypedNumber(grid.m_hWnd);
    }
    return false;
  }
  if (qv::ReadTypedFloat(text)) return true;
  qv::RefuseTypedNumber(grid.m_hWnd);
  return false;
}

bool CStuecklistenDlg::TakeStartAndStep() {
  const std::optional<double> first = qv::TakeTypedNumber(m_hWnd, kStartEditId);
  if (!first) return false;
  CString stepText;
  GetDlgItemText(kStepEditId, stepText);
  const std::optional<double> by = qv::ReadTypedNumber(stepText);
  if (!by || !(*by > 0.0)) {
    AfxMessageBox(kStepRefused, MB_OK);
    GetDlgItem(kStepEditId)->SetFocus();
    return false;
  }
  start = *first;
  step = *by;
  return true;
}

// ---- Pick list ----

BOOL CStuecklistenDlg::OnPickList(long row, long column) { return RunPickList(row, column, false); }

BOOL CStuecklistenDlg::RunPickList(long row, long column, bool offerCopyRow) {
  if (row < 0 || column < 0 || column >= grid.GetColumnCount()) return FALSE;
  const short c = static_cast<short>(column);
  CEingaben input(this);
  input.fieldName = grid.GetColumnHeading(c);
  input.value = grid.GetCellText(row, c);
  input.offerCopyRow = offerCopyRow;
  if (input.DoModal() != IDOK) return TRUE;
  const std::string chosen = input.value;
  if (!TakesCellText(FieldOfColumn(c), chosen)) return TRUE;
  grid.SetCellText(row, c, chosen);
  ShowInSameNamedColumns(row, c);
  if (offerCopyRow && input.copyRow) {
    // The whole row goes into every marked row.
    const short columns = grid.GetColumnCount();
    for (long r = 0; r < grid.GetRowCount(); ++r) {
      if (!grid.GetRowMarked(r)) continue;
      const int groupNo = static_cast<int>(grid.GetRowData(r));
      for (short i = 0; i < columns; ++i) {
        const std::string text = grid.GetCellText(row, i);
        grid.SetCellText(r, i, text);
        StoreIntoGroup(groupNo, FieldOfColumn(i), text);
      }
    }
    return TRUE;
  }
  if (offerCopyRow && chosen.empty()) return TRUE;
  for (long r = 0; r < grid.GetRowCount(); ++r) {
    if (!grid.GetRowMarked(r)) continue;
    grid.SetCellText(r, c, chosen);
    ShowInSameNamedColumns(r, c);
    StoreIntoGroup(static_cast<int>(grid.GetRowData(r)), FieldOfColumn(c), chosen);
  }
  return TRUE;
}

// ---- Swapping, renumbering, quantities ----

void CStuecklistenDlg::SwapWithNeighbour(int offset) {
  const long r = grid.GetRow();
  const long n = r + offset;
  if (r < 0 || n < 0 || n >= grid.GetRowCount()) return;
  grid.SetProperty(127, "0");  // redrawing off
  const long groupAtR = grid.GetRowData(r);
  const long groupAtN = grid.GetRowData(n);
  const std::vector<std::string> neighbourCells = RowCells(n);
  // The neighbour's row moves to r, the current one to n.
  grid.DeleteRow(n);
  PutRow(r, neighbourCells);
  grid.SetRowData(r, groupAtN);
  grid.SetRowData(n, groupAtR);
  // Column 0 stays at its places: its two cells are exchanged back.
  const std::string first0 = grid.GetCellText(r, 0);
  const std::string second0 = grid.GetCellText(n, 0);
  grid.SetCellText(r, 0, second0);
  grid.SetCellText(n, 0, first0);
  // The groups take the positions of their new places.
  for (CMyStkListe* entry : GroupEntries(static_cast<int>(groupAtR))) {
    entry->position = qv::Atof(grid.GetCellText(n, 0).c_str());
  }
  for (CMyStkListe* entry : GroupEntries(static_cast<int>(groupAtN))) {
    entry->position = qv::Atof(grid.GetCellText(r, 0).c_str());
  }
  grid.SetRowMarked(n, TRUE);
  grid.SetRowMarked(r, FALSE);
  grid.SetProperty(127, "1");
}

void CStuecklistenDlg::OnTauscheVor() { SwapWithNeighbour(-1); }
void CStuecklistenDlg::OnTauscheZurueck() { SwapWithNeighbour(+1); }

void CStuecklistenDlg::OnNummerierungNeu() {
  if (!TakeStartAndStep()) return;
  // The last row's number must be one the list holds exactly, or rows would share numbers.
  const double last = start + static_cast<double>(std::max(grid.GetRowCount() - 1, 0L)) * step;
  if (!bom::HeldExactly(start) || !bom::HeldExactly(last)) {
    AfxMessageBox(bom::InexactPositionText(qv::Printf("%.0f", bom::HeldExactly(start) ? last : start), ""), MB_OK);
    return;
  }
  grid.SetProperty(127, "0");  // redrawing off
  double k = start;
  for (long r = 0; r < grid.GetRowCount(); ++r) {
    for (CMyStkListe* entry : GroupEntries(static_cast<int>(grid.GetRowData(r)))) {
      if (!entry->IsLocked()) entry->position = k;
    }
    if (positionColumn >= 0) {
      grid.SetCellText(r, static_cast<short>(positionColumn), qv::Printf("%.*f", posDecimals, k));
    }
    k += step;
  }
  grid.SetProperty(127, "1");
  if (positionColumn >= 0) {
    grid.SetProperty(139, std::to_string(positionColumn));
    grid.SetProperty(140, "0");
    grid.SetProperty(141, "1");
    grid.SortByColumn(static_cast<short>(positionColumn));
  }
}

void CStuecklistenDlg::OnMengeAktuell() {
  grid.SetProperty(127, "0");  // redrawing off
  for (INT_PTR i = 0; i < entries.GetSize(); ++i) entries[i]->quantity = static_cast<float>(entries[i]->equalCount);
  if (quantityColumn >= 0) {
    // The cell of a group is in the row whose row data is the group (rows are sorted, filtered and swapped).
    for (long r = 0; r < grid.GetRowCount(); ++r) {
      const auto& group = GroupEntries(static_cast<int>(grid.GetRowData(r)));
      if (group.empty() || group.front()->IsLocked()) continue;
      grid.SetCellText(r, static_cast<short>(quantityColumn), std::to_string(group.front()->equalCount));
    }
  }
  grid.SetProperty(127, "1");
}

// ---- Visibility and zoom ----

void CStuecklistenDlg::CollectMarkedGroups() {
  for (long r = 0; r < grid.GetRowCount(); ++r) {
    if (!grid.GetRowMarked(r)) continue;
    for (const CMyStkListe* entry : GroupEntries(static_cast<int>(grid.GetRowData(r)))) {
      markedHandles.push_back(entry->elementHandle);
    }
  }
  collector.handles.clear();
  collector.nesting = 0;
  for (const int32_t handle : markedHandles) WalkFrom(handle, &CStuecklistenDlg::CollectGroupElementsCallback);
  markedHandles.clear();
}

void CStuecklistenDlg::SetCollectedVisibility(int32_t mode) {
  if (collector.handles.empty()) return;
  HostSetElementsVisibility(collector.handles.data(), static_cast<int32_t>(collector.handles.size()), mode);
}

void CStuecklistenDlg::OnUnsichtbar() {
  CollectMarkedGroups();
  SetCollectedVisibility(9);
}

void CStuecklistenDlg::OnSichtbar() {
  CollectMarkedGroups();
  SetCollectedVisibility(8);
}

void CStuecklistenDlg::SetAllVisibility(int32_t mode) {
  collector.handles.clear();
  collector.nesting = 0;
  WalkFrom(0, &CollectEveryElement);
  SetCollectedVisibility(mode);
}

void CStuecklistenDlg::OnAlleUnsichtbar() { SetAllVisibility(9); }
void CStuecklistenDlg::OnAlleSichtbar() { SetAllVisibility(8); }

void CStuecklistenDlg::OnZoomen() {
  CollectMarkedGroups();
  SetCollectedVisibility(8);
  if (collector.handles.empty()) return;
  ExtentBox box{};
  HostGetElementsExtent(collector.handles.data(), static_cast<int32_t>(collector.handles.size()), &box);
  const double dx = (box.x2 - box.x1) * 0.05;
  const double dy = (box.y2 - box.y1) * 0.05;
  box.x1 -= dx;
  box.x2 += dx;
  box.y1 -= dy;
  box.y2 += dy;
  HostZoomToBox(&box);
}

void CStuecklistenDlg::OnNurBaugruppe() {
  // Every refill reads the choice back from the settings: one they did not take is not made (said).
  HandOver handOver(dbIni_);
  WritePrivateProfileStringA("Views", "autoshow", showAssemblyOnly ? "0" : "1", dbIni_.c_str());
  if (!handOver.Commit()) return;
  SetAllVisibility(9);
  showAssemblyOnly = !showAssemblyOnly;
  SetUpMenu();
}

BOOL CStuecklistenDlg::OnGridClick(long, long) {
  currentRow = static_cast<int>(grid.GetRow());
  if (showAssemblyOnly) {
    OnAlleUnsichtbar();
    OnZoomen();
  }
  return TRUE;
}

void CStuecklistenDlg::OnDrucken() {
  grid.SetProperty(168, std::to_string(bom::HorizontalOffset(dbIni_, viewName)));
  grid.Print();
}

// ---- Field and view settings ----

void CStuecklistenDlg::OnFelderEinstellen() {
  // Changed fields take effect at the next collection. A view that lost the column of a removed field is shown
  // anew when it is this list's, so that its columns and what OK stores of them are the view's again.
  CFeldEinstell fields(this);
  if (fields.DoModal() != IDOK) return;
  for (const std::string& view : fields.changedViews) {
    if (qv::AnsiEqualNoCase(view, viewName)) {
      Refill();
      return;
    }
  }
}

void CStuecklistenDlg::OnListenansichtenEinstellen() {
  CListenAnsichtEinstellen views(this);
  views.DoModal();
  Refill();
}
