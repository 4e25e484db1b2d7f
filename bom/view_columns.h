// The columns of a list view written anew, each column's settings going with its field: the view section keeps
// its widths, filter and filter type and the sort keys by column position, so a column that moves, goes or comes
// takes them along, leaves them behind or starts without them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qv::bom {

// The fields a view's columns show, as the view section stores them (keys "1" to "Anz"; a missing key is
// nothing, which the list shows as field 0).
std::vector<std::optional<int>> StoredViewColumns(const std::string& dbIni, const std::string& view);

// Writes the columns of `view` in the parts-list settings file: the keys "0" to the stored "Anz" go, then column
// r + 1 shows fields[r] (a column without a field gets no key). The settings of each column stored before
// ("Breite_", "Filter_", "FilterTyp_", "BreiteStrukturBaum_") move to the first new column that shows the same
// field; a new field's column starts without them (no filter, the default widths). "Multisort1" to "Multisort3"
// follow their columns and read -1 once theirs is gone; a key past the view's columns (the appended lock column)
// stays as far behind them. Gives the new "Anz", the last column with a field (0 when none), which the caller
// writes. Writes through the profile functions: the caller holds the batch and commits it.
int StoreViewColumns(const std::string& dbIni, const std::string& view, const std::vector<std::optional<int>>& fields);

}  // namespace qv::bom
