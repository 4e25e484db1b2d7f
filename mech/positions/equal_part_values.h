// What the position dialog's write-back gives the equal parts of a row, beside the part the row shows: the row's
// values (number, quantity, lock and the fields of the equal-part key), but each part's own value of every field
// outside the key (unit, type, level, weight, drawing, parts list) that the user did not type into the row. A
// balloon takes the row's values whole: it carries a copy of its part's lines.
//
// The fields the user typed are noted beside the part's section of "Macros.txt", in a section of their own
// ("Eingabe:<section>", one key a field: "Gewicht=1"), so that no value from the drawing can stand for a note and
// the note lasts while the dialog opens again for a view.
#pragma once

#include <array>
#include <string>

#include "mech/partlist/work_list.h"
#include "mech/positions/dbinf_file.h"
#include "mech/positions/position_list.h"
#include "mech/positions/work_files.h"

namespace kelvrin {

// The section that notes the fields the user typed into the row of a part section.
std::string TypedFieldsSection(int section);

// Notes the fields outside the equal-part key whose cells the user changed in the row of a part section (`shown`
// before the edit, `typed` after it). A row of the structure view stands for its part alone: nothing is noted.
void NoteTypedFields(const MacrosFile& file, int section, const std::array<std::string, kPositionColumns>& shown,
                     const std::array<std::string, kPositionColumns>& typed);

// The values for an equal part of a row (`equalPart`: its section's keys): `row` with the part's own value of each
// field outside the key that `typed` (the keys of the row's TypedFieldsSection) does not note.
PositionValues EqualPartValues(const PositionValues& row, const EntryText& equalPart, const EntryText& typed);

}  // namespace kelvrin
