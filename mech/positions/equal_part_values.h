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
#include <cstddef>
#include <optional>
#include <string>

#include "mech/partlist/work_list.h"
#include "mech/positions/dbinf_file.h"
#include "mech/positions/position_list.h"
#include "mech/positions/work_files.h"

namespace kelvrin {

// The fields outside the equal-part key that the write-back writes.
constexpr std::size_t kOwnFieldCount = 6;

// The section that notes the fields the user typed into the row of a part section.
std::string TypedFieldsSection(int section);

// Notes the fields outside the equal-part key that the user typed into the row of a part section (`typed`: by
// column), whatever was typed: a value typed as the row showed it goes to every part of the row as well. A row of
// the structure view stands for its part alone: nothing is noted.
void NoteTypedFields(const MacrosFile& file, int section, const std::array<bool, kPositionColumns>& typed);

// What an equal part keeps of its own, taken from its section's keys once: whether it is a balloon, and its values
// of the fields outside the key.
struct EqualPartOwn {
  bool balloon = false;
  std::array<std::string, kOwnFieldCount> values;
};
EqualPartOwn EqualPartOwnOf(const EntryText& equalPart);
// The fields a row's note holds (the keys of its TypedFieldsSection).
using TypedFields = std::array<bool, kOwnFieldCount>;
TypedFields TypedFieldsOf(const EntryText& typed);

// The values for an equal part of a row: `row` with the part's own value of each field outside the key that `typed`
// does not note. Nothing where the part takes the row's values as they are (a balloon, or a part whose own values
// of those fields are the row's), so that a set of alike parts costs no copy of the row a part.
std::optional<PositionValues> EqualPartValues(const PositionValues& row, const EqualPartOwn& own,
                                              const TypedFields& typed);
// The same from the keys of the equal part's section and of the row's note.
PositionValues EqualPartValues(const PositionValues& row, const EntryText& equalPart, const EntryText& typed);

}  // namespace kelvrin
