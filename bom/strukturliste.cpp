// "Strukturliste": the structure tree rebuilt, balloons removed, equal neighbours and then equal rows of one
// parent merged into one row that counts them in the view's quantity column. Each neighbour pair is looked at once
// and each row looked up once among the rows before it under its parent, so the list costs what its rows do.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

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

// The rows kept so far under one parent at one level: the first row of each key (in capitals, so that keys equal
// without regard to case meet) and the last row.
struct SiblingRows {
  int level = 0;
  std::unordered_map<std::string, long> firstOfKey;
  long last = -1;
};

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
  // The whole tree anew.
  treeList.ClearTree();
  treeList.Operation170();
  FillTree();
  // The quantity column, where the view has one, counts each row once.
  const int q = QuantityColumn();
  const short quantityCell = static_cast<short>(q + 2);
  if (q >= 0) {
    for (long row = 0; row < treeList.GetRowCount(); ++row) treeList.SetCellText(row, quantityCell, "1");
  }

  auto entryOfRow = [&](long row) -> const CMyStkListe* {
    const long index = treeList.GetRowData(row);
    return index >= 0 && index < entries.GetSize() ? entries[index] : nullptr;
  };
  // Neighbours first, before the rows of one parent, since a balloon removed makes the rows beside it neighbours: a
  // balloon goes (not the first row, which has no row before it), an equal neighbour at the same level is counted
  // into the row before it and goes with its children. After a removal the walk goes on at the row that took the
  // removed one's place: the rows before it are as they were when they were compared, and a merge changes only a
  // quantity cell, so nothing before it merges anew.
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
      continue;
    }
    if (qv::AnsiEqualNoCase(c->displayKey, d->displayKey) && c->level == d->level) {
      if (q >= 0) {
        treeList.SetCellText(b - 1, quantityCell, OneMore(treeList.GetCellText(b - 1, quantityCell), false));
        treeList.SetCellText(b, quantityCell, "0");
      }
      treeList.SetCurrentRow(b);
      treeList.RemoveCurrentRow();
      continue;
    }
    ++b;
  }

  // Then equal rows further apart under one parent (the rows of its level after it up to a row of a lower level),
  // counted into the first of them as one each, whatever they counted themselves (an empty or 0 cell of the first
  // counts as 1); a row removed takes its children with it, unlooked-at. Without a quantity column they stay.
  // Walking the rows in order, the levels open at a row each keep the first row of every key seen, so a later equal
  // row is found by one look-up and removed where it stands; the rows before it are final by then.
  // The current row: each removal leaves the row kept before the removed one at its level current, and the
  // removals count in the order of their first rows (for one first row, in the order of the rows removed), so the
  // last of them in that order decides, not the last one made.
  treeList.SetCurrentRow(0);
  if (q >= 0) {
    std::vector<SiblingRows> open;  // by level, outermost first
    long currentFirst = -1;
    long current = -1;
    for (long row = 0; row < treeList.GetRowCount();) {
      const int level = treeList.RowLevel(row);
      while (!open.empty() && open.back().level > level) open.pop_back();
      if (open.empty() || open.back().level < level) open.push_back({level, {}, -1});
      SiblingRows& siblings = open.back();
      const auto [first, isFirst] = siblings.firstOfKey.try_emplace(qv::AnsiUpper(treeList.GetRowKeyText(row)), row);
      if (isFirst) {
        siblings.last = row++;
        continue;
      }
      const long r = first->second;
      treeList.SetCellText(r, quantityCell, OneMore(treeList.GetCellText(r, quantityCell), true));
      treeList.RemoveRow(row);
      if (r >= currentFirst) {
        currentFirst = r;
        current = siblings.last;
      }
    }
    if (current >= 0) treeList.SetCurrentRow(current);
  }
  SelectCurrentRow();
  if (quiet != 1) AfxMessageBox("Fertig", MB_OK);
}
