// The spreadsheet program's default number of sheets in a new workbook, from its options in the registry.
#pragma once

namespace tabulor {

// "DefSheets" of the options of versions 8 to 11 (found among the key's values by name); 1 when there is no such
// key or value, or for another version. A key that exists but cannot be opened says so, and gives 1.
int DefaultSheetCount(int version);

}  // namespace tabulor
