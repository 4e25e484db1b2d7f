// Ordering, numbering and quantities of the parts list: the entries in key order, groups of equal entries,
// the next free position numbers and the group numbers of the list dialog. No host here.
#pragma once

#include "bom/stk_liste.h"

// Key order without regard to case; entries with equal keys keep their order.
void SortEntriesByKey(CStkListeArray& entries);
// The greatest position above 0; 0 when there is none.
double GetMaxPosition(const CStkListeArray& entries);
// Position order; entries with equal positions keep their order.
void SortEntriesByPosition(CStkListeArray& entries);
// Groups neighbours with equal keys: counts, group numbers, missing quantities from the counts and missing
// positions from first + step on. Returns the number of the last group.
int GroupAndNumberEntries(CStkListeArray& entries, double first, double step);
// Consecutive group numbers in the array's order, neighbours with equal old numbers sharing one.
void RenumberGroups(CStkListeArray& entries);

namespace qv::bom {

// Positions are held in double precision: every whole number below 2^53 exactly, each apart from the next (a sum
// past the last lands on 2^53 or beyond). A list whose position, read or given, lies beyond (either side) could give
// two parts one number, and is refused.
constexpr double kLargestExactPosition = 9007199254740991.0;
bool HeldExactly(double position);

// The smallest of start, start + step, start + 2 step, ... above the integer part of the greatest position, counted
// rather than reached by additions; where that value does not lie above it (a step below the precision there), the
// next number above it. The step must be above 0.
double NextFreeNumber(double start, double step, double greatestPosition);

// Whether adding the step to the greatest position in use changes it (in the positions' precision); a step that does
// not would number every new group alike.
bool StepAdvancesAt(double step, double greatestPosition);

// The whole ordering of command 100 in its calling order. A step of 0 or less would never reach a free number:
// it is taken as 1. Returns the number of the last group after the renumbering.
int OrderAndNumberEntries(CStkListeArray& entries, double start, double step);

// The first entry, in the array's order, whose position the list does not hold exactly; null when there is none.
const CMyStkListe* FirstInexactPosition(const CStkListeArray& entries);

// What the user is told of a position the list does not hold exactly: "Die Positionsnummer <number> [von
// "<part>"] kann die Stückliste nicht genau halten: ihre Positionsnummern reichen bis 9007199254740991." The part
// is left out when empty.
std::string InexactPositionText(const std::string& number, const std::string& part);

// The shortest text that reads back as the number ("16777217", "12345678.5", "9007199254740991"): a field shows a
// position, a start or a step so, and gives back on OK exactly what it showed.
std::string ExactNumberText(double value);

// The numbering of the parts-list output (command 103): positions go on in tens from N, the smallest multiple of
// 10 not below the greatest position m (at least 10), so parts without a position get N + 10, N + 20, ... in key
// order; then position order and consecutive group numbers. Returns N.
int OutputNumberingBase(int greatestPosition);
int NumberOutputEntries(CStkListeArray& entries, int greatestPosition);

}  // namespace qv::bom
