// Inside the framework: row states of list views and a user's click on a row.
#pragma once

#include "platform/dialog/window_state.h"

namespace qv::detail {

// Sets the masked state bits of a row (-1: every row) and notifies each change (LVN_ITEMCHANGED). Selecting a row
// of a single-selection list clears the others; focusing a row moves the focus mark. FALSE for a row outside.
bool SetRowState(WindowState& list, int item, UINT state, UINT mask);
// A user's click on a row (-1: on the empty area): a plain click selects and focuses only that row, a click with
// Ctrl toggles the row's selection; then NM_CLICK.
void ClickRow(WindowState& list, int row, bool withCtrl);
// A user's double click on a row: the click of ClickRow (the first click of the two), then NM_DBLCLK with the row.
void DoubleClickRow(WindowState& list, int row);
// The user drags the heading shown at place `from` to place `to`: the display order of the columns changes.
// False when a place is outside the columns.
bool DragHeading(WindowState& list, int from, int to);

}  // namespace qv::detail
