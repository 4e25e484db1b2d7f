// Inside the framework: the entries of combo boxes and list boxes (sorted insertion, searches, the selection).
#pragma once

#include <string>
#include <string_view>

#include "platform/dialog/window_state.h"

namespace qv::detail {

bool IsSortedList(const WindowState& list);
// The order of a sorted list: without case, an accented letter beside its plain letter (Ä with A), then by case
// and bytes, so that the order is total.
int CompareListTexts(std::string_view a, std::string_view b);

// Each returns the entry's index, the number of entries left (delete) or -1 (CB_ERR, LB_ERR).
int AddEntry(WindowState& list, const std::string& text);
int InsertEntry(WindowState& list, int index, const std::string& text);
int DeleteEntry(WindowState& list, int index);
void ResetEntries(WindowState& list);
// A search from the entry after startAfter, wrapping round; prefix or whole text, without case.
int FindEntry(const WindowState& list, int startAfter, std::string_view text, bool exact);
// Selects the entry (a combo box shows its text); -1 or an index outside the list clears the selection and
// answers -1. No selection handler runs.
int SelectEntry(WindowState& list, int index);
// FindEntry (prefix) and SelectEntry; no match leaves the selection as it was.
int SelectEntryByPrefix(WindowState& list, int startAfter, std::string_view text);
// The text of an entry; empty for an index outside the list.
std::string EntryText(const WindowState& list, int index);
bool ValidEntry(const WindowState& list, int index);

}  // namespace qv::detail
