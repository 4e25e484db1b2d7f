// The position dialog's write-back: each part's values as information lines through "dbinf.tmp" into its group,
// its equal parts and its balloons, whose number text is replaced and re-centred.
#pragma once

#include <cstdint>

#include "mech/positions/position_list.h"

namespace kelvrin {

// The walk from a part's group header: the header's block takes the lines of "dbinf.tmp" in place of the entries
// of their names and keeps the entries other libraries wrote (PartBlockWithLines); a balloon's first text line
// takes the new number, centred where the old one was.
int32_t UpdatePartGroupCallback(void* record);

// Writes every part section of the file back as the view in [Anzahl] "Struktur" says. Ends with the host's
// message when "dbinf.tmp" cannot be created (the parts written so far stay written). Groups whose blocks could
// not keep every entry of other libraries beside the lines are named in one message at the end.
void WriteBackParts(const MacrosFile& file);

}  // namespace kelvrin
