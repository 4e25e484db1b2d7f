// The steps of Kelvrin's parts-list output (command 114) over the work files: the list build with its level
// filter, the sorts, the CSV import and export, and the A4 forms and the stacked list drawn into the drawing.
// Each reads "STCK.INI" sections 1 ... `EntryCount` where it reads the list.
#pragma once

#include <string>

namespace kelvrin {

// The list build's level filter: on, only entries of level 1 (or without a level) are kept.
void SetLevelFilter(bool on);

// "STCK.INI" -> "STCK2.INI", one entry per position value; the number of entries written, -1 when the file
// cannot be written. The count is as large as the list: no list is cut to a smaller number.
int BuildPositionList();
// "STCK2.INI" -> "STCK.INI" in the order of the key's text, or of the position number; false when the file
// cannot be written.
bool SortListByText(const char* key);
bool SortListByPosition();

// A CSV file the user chooses in ".\prt" -> "STCK.INI"; sets `EntryCount` (0 when no file was chosen: an empty
// list) and `chosen` to the file as the user named it ("" for none). False after a message when the file could not
// be read or the list not written: there is no list.
bool ImportPartListCsv(std::string& chosen);
// "STCK.INI" -> a CSV file the user chooses in ".\prt"; never the drawing, "STCK.INI" or `imported`, the CSV file
// the list was read from in this run (refused with a message, nothing written).
void ExportPartListCsv(const std::string& imported);
// The list on A4 forms, upright ([A4-Port]) or across ([A4-Land]).
void DrawPartListPortrait();
void DrawPartListLandscape();
// The list growing upward from its header on top of the title block ([A4-Aufsetz]).
void DrawStackedPartList();

}  // namespace kelvrin
