// Settings lists in one-column list controls.
#include "componentdb/section_list_ctrl.h"

#include <optional>

#include "componentdb/settings_list.h"
#include "platform/app.h"
#include "platform/codepage.h"

namespace {

// An entry longer than this is cut when it is shown or appended as a row.
constexpr std::size_t kEntryChars = 255;

}  // namespace

void FitListColumn(CListCtrl& list) {
  list.SetColumnWidth(0, LVSCW_AUTOSIZE);
  // The second sizing takes the heading's width into account after the first has fitted the texts.
  list.SetColumnWidth(0, LVSCW_AUTOSIZE_USEHEADER);
  list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_HEADERDRAGDROP | LVS_EX_FULLROWSELECT);
}

void FillListFromSection(CListCtrl& list, const std::string& section) {
  list.DeleteAllItems();
  // A refused count gives no entries, so the list stays empty.
  for (std::string entry : ReadSettingsList(section, "0", "")) {
    if (entry.size() > kEntryChars) entry.resize(kEntryChars);
    list.InsertItem(list.GetItemCount(), entry.c_str());
  }
  FitListColumn(list);
}

int AppendListRow(CListCtrl& list, const std::string& text) {
  list.InsertItem(list.GetItemCount(), text.substr(0, kEntryChars).c_str());
  // The row count is the index one past the new row: with 2 rows, the text goes in at row 2 and 3
  // is returned.
  return list.GetItemCount();
}

bool ListHolds(const CListCtrl& list, const std::string& text) {
  const std::string wanted = TrimmedEntry(text);
  for (int row = 0; row < list.GetItemCount(); ++row) {
    if (qv::AnsiEqualNoCase(TrimmedEntry(list.GetItemText(row, 0)), wanted)) return true;
  }
  return false;
}

void AppendListRowKeepingIndex(CListCtrl& list, const std::string& text, int& index) {
  // This is checked before the append. With 3 rows and index 3, the index becomes 4 after the
  // append; index 1 stays 1.
  const bool namedNoRow = index >= list.GetItemCount();
  const int rows = AppendListRow(list, text);
  if (namedNoRow) index = rows;
}

std::optional<std::string> RemoveListRow(CListCtrl& list, int& index) {
  if (index >= 0 && index < list.GetItemCount()) list.DeleteItem(index);
  const int rows = list.GetItemCount();
  // With 5 rows and index 4, the row is deleted and the index drops to 3. When the list is
  // emptied, the index becomes -1 and "" is returned.
  if (index >= rows) index = rows - 1;
  list.SetHotItem(index);
  list.EnsureVisible(index, FALSE);
  if (index < 0) return rows == 0 ? std::optional<std::string>("") : std::nullopt;
  return std::string(list.GetItemText(index, 0));
}

// For NM_CLICK from a list view the header starts an NMITEMACTIVATE, whose iItem is the row.
int ClickedRow(const NMHDR* header) { return reinterpret_cast<const NMITEMACTIVATE*>(header)->iItem; }

void SaveListToSection(CListCtrl& list, const std::string& section, CountKey count) {
  CWinApp* app = AfxGetApp();
  // Every key up to the old count is deleted, so a shorter list leaves no old entries behind. A
  // refused count counts as 0, and then nothing is deleted.
  const int old = ListCount(section, "0").value_or(0);
  // A null value deletes the key.
  for (int key = 1; key <= old; ++key) app->WriteProfileString(section.c_str(), std::to_string(key).c_str(), nullptr);
  const int rows = list.GetItemCount();
  const std::string anz = std::to_string(rows);
  // The caller chooses whether "Anz" goes before the rows or after them.
  if (count == CountKey::First) app->WriteProfileString(section.c_str(), "Anz", anz.c_str());
  for (int row = 0; row < rows; ++row) {
    app->WriteProfileString(section.c_str(), std::to_string(row + 1).c_str(), list.GetItemText(row, 0).c_str());
  }
  if (count == CountKey::Last) app->WriteProfileString(section.c_str(), "Anz", anz.c_str());
}
