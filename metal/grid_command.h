// Steps the three grid commands run alike: the dialog loop with its limit of 50 bars, and the parameter block,
// settings section and attribute sets written and read once the dialog is accepted.
#pragma once

#include <cstdint>
#include <string>

#include "hostapi/records.h"
#include "metal/grid_dialog.h"
#include "metal/grid_geometry.h"
#include "metal/grid_values.h"

namespace qv {

// The most bars a grid draws.
constexpr int kMaxGridBars = 50;
inline constexpr const char* kTooManyBarsMessage =
    "Maximale Anzahl der Stäbe überschritten!\nEs können nur maximal 50 Stäbe dargestellt werden.";

// The settings file in effect.
std::string GridSettingsFile();

// Fills the dialog from the command's section and shows it until Cancel, or until a count of at most 50 bars and
// values whose "%f" texts the parameter list holds whole (CParameterListe::CutValueText says the first that it
// does not).
// Returns true when the dialog was accepted; false at once, after the message of foundation/drawing_scale.h,
// when the drawing's scale cannot scale the grid.
bool RunGridDialog(GridKind kind, CGridDialog& dialog);

// The attribute sets a grid draws with, each carrying the handle of the grid's parameter block.
struct GridAttributes {
  AttributeSet body{};    // "VODADOZ-VOLLLINIE-DICK": outlines and edges
  AttributeSet centre{};  // "VODADOZ-MITTE": bar axes
  AttributeSet third{};   // "Fuellung" (straight grid) or "VODADOZ-Punkte" (arched grids)
};

// Reads the attribute sets, sends the values as the command's parameter block and writes them to its section.
GridAttributes StoreGridValues(GridKind kind, const GridValues& values);

// The frame the geometry works with, from the dialog's values.
GridFrame FrameOf(const GridValues& values);

}  // namespace qv
