// The one-column list controls of the options and class dialogs: a settings list shown as rows, rows added and
// removed at a remembered index, and the rows written back as the section's list.
#pragma once

#include <optional>
#include <string>

#include "platform/dialog/framework.h"

// Empties the list and fills it with the section's entries "1".."Anz" (each up to 255 characters), then fits
// the column and sets grid lines, header drag and drop and full-row select.
void FillListFromSection(CListCtrl& list, const std::string& section);
// The column's width fitted to the texts, then to the heading, and the three extended styles.
void FitListColumn(CListCtrl& list);

// Appends the text as the last row without any test; returns the new number of rows (one past the new row).
int AppendListRow(CListCtrl& list, const std::string& text);
// Whether a row holds the text, compared as the settings file's entries compare: trimmed and without case.
bool ListHolds(const CListCtrl& list, const std::string& text);
// Appends a row that the user did not add (one the article import registered): a remembered index that named no
// row (past the end, as right after an Add) still names none, so that a Remove never takes the new row for the
// one the user chose.
void AppendListRowKeepingIndex(CListCtrl& list, const std::string& text, int& index);
// Removes the row at the index (nothing when there is none); the index then names the row that followed, or the
// last row when it is at or past the end; that row becomes the hot item and is scrolled into view. Returns the
// text of the row the index names afterwards ("" when the list is empty), or nothing when the index was -1.
std::optional<std::string> RemoveListRow(CListCtrl& list, int& index);

// The row of a click (NM_CLICK), -1 beside the rows.
int ClickedRow(const NMHDR* header);

// Rewrites the section's list: the keys "1" up to the old "Anz" deleted, then "Anz" = the number of rows and
// "1".."rows" = the row texts, "Anz" before or after the rows.
enum class CountKey { First, Last };
void SaveListToSection(CListCtrl& list, const std::string& section, CountKey count);
