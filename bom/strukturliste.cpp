// "Strukturliste": the structure tree rebuilt, balloons removed, equal neighbours and then equal rows of one
// parent merged into one row that counts them in the view's quantity column.
#include <cstdio>
#include <cstdlib>

#include "bom/bom_settings.h"
#include "bom/strukturbaum_dlg.h"
#include "platform/codepage.h"
#include "platform/message_box.h"

namespace {

// A quantity cell's number plus one.
std::string OneMore(const std::string& cell, bool emptyCountsOne) {
  long count = std::atol(cell.c_str());
  if (emptyCountsOne && count == 0) count = 1;
  return std::to_string(count + 1);
}

}  // namespace

int CStrukturbaumDlg::QuantityColumn() const {
  bool equalCountSeen = false;
  for (std::size_t i = 1; i <= viewFields_.size(); ++i) {
    const int field = viewFields_[i - 1];
    if (field == qv::bom::kFieldEqualCount) equalCountSeen = true;
    if (field == qv::bom::kFieldQuantity) return static_cast<int>(i) - 1 - (equalCountSeen ? 1 : 0);
  }
  return -1;
}

void CStrukturbaumDlg::BuildStructureList() {
  treeList.ClearTree();
  treeList.Operation170();
  FillTree();
  const int q = QuantityColumn();
  const short quantityCell = static_cast<short>(q + 2);
  if (q >= 0) {
    for (long row = 0; row < treeList.GetRowCount(); ++row) treeList.SetCellText(row, quantityCell, "1");
  }

  auto entryOfRow = [&](long row) -> const CMyStkListe* {
    const long index = treeList.GetRowData(row);
    return index >= 0 && index < entries.GetSize() ? entries[index] : nullptr;
  };
  // Neighbours: balloons go, an equal neighbour at the same level is counted into the row before it.
  for (long b = 1; b < treeList.GetRowCount();) {
    const CMyStkListe* c = entryOfRow(b - 1);
    const CMyStkListe* d = entryOfRow(b);
    if (c == nullptr || d == nullptr) {
      ++b;
      continue;
    }
    if (d->isBalloon == 1) {
      treeList.SetCurrentRow(b);
      treeList.RemoveCurrentRow();
      b = 1;
      continue;
    }
    if (qv::AnsiEqualNoCase(c->displayKey, d->displayKey) && c->level == d->level) {
      if (q >= 0) {
        treeList.SetCellText(b - 1, quantityCell, OneMore(treeList.GetCellText(b - 1, quantityCell), false));
        treeList.SetCellText(b, quantityCell, "0");
      }
      treeList.SetCurrentRow(b);
      treeList.RemoveCurrentRow();
      b = 1;
      continue;
    }
    ++b;
  }

  // Equal rows further apart under one parent, counted into the first of them.
  treeList.SetCurrentRow(0);
  for (long r = 0; r < treeList.GetRowCount() - 1; ++r) {
    long x = r;
    while ((x = treeList.Operation156(x)) >= 0) {
      if (q < 0 || !qv::AnsiEqualNoCase(treeList.GetRowKeyText(x), treeList.GetRowKeyText(r))) continue;
      treeList.SetCellText(r, quantityCell, OneMore(treeList.GetCellText(r, quantityCell), true));
      const long goOn = treeList.Operation155(x);
      treeList.RemoveRow(x);
      x = goOn;
      treeList.SetCurrentRow(x);
    }
  }
  if (quiet != 1) AfxMessageBox("Fertig", MB_OK);
}
