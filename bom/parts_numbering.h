// Ordering, numbering and quantities of the parts list: the entries in key order, groups of equal entries,
// the next free position numbers and the group numbers of the list dialog. No host here.
#pragma once

#include "bom/stk_liste.h"

// Key order without regard to case; entries with equal keys keep their order.
void SortEntriesByKey(CStkListeArray& entries);
// The greatest position above 0; 0 when there is none.
float GetMaxPosition(const CStkListeArray& entries);
// Position order; entries with equal positions keep their order.
void SortEntriesByPosition(CStkListeArray& entries);
// Groups neighbours with equal keys: counts, group numbers, missing quantities from the counts and missing
// positions from first + step on. Returns the number of the last group.
int GroupAndNumberEntries(CStkListeArray& entries, float first, float step);
// Consecutive group numbers in the array's order, neighbours with equal old numbers sharing one.
void RenumberGroups(CStkListeArray& entries);

namespace qv::bom {

// The smallest of start, start + step, start + 2 step, ... above the integer part of the greatest position,
// counted in double precision and given in single precision; where that value does not lie above it (a
// position of 2^24 and more, a step below the precision there), the next single-precision number above it.
// The step must be above 0.
float NextFreeNumber(float start, float step, float greatestPosition);

// Whether adding the step to the greatest position in use changes it in single precision (the positions'
// precision); a step that does not would number every new group alike.
bool StepAdvancesAt(float step, float greatestPosition);

// The whole ordering of command 100 in its calling order. A step of 0 or less would never reach a free number:
// it is taken as 1. Returns the number of the last group after the renumbering.
int OrderAndNumberEntries(CStkListeArray& entries, float start, float step);

// The numbering of the parts-list output (command 103): positions go on in tens from N, the smallest multiple of
// 10 not below the greatest position m (at least 10), so parts without a position get N + 10, N + 20, ... in key
// order; then position order and consecutive group numbers. Returns N.
int OutputNumberingBase(int greatestPosition);
int NumberOutputEntries(CStkListeArray& entries, int greatestPosition);

}  // namespace qv::bom
