// Command 102 "Strukturbaum anzeigen": the walk that makes one entry per group, the tree dialog in a loop, and
// the steps it ends with (pick a group, highlight a group, place a balloon, collect the reloaded drawing).
#pragma once

#include <cstdint>

int16_t RunStructureTreeCommand();
// Element callback of the command's walk: one entry per group header that is a part and not yet taken. Always 0.
int32_t CollectTreeEntryCallback(void* record);
// Element callback of "Anzeigen": the elements of the group the walk starts with; 2 at its end.
int32_t CollectGroupElementsCallback(void* record);
// Host callback of "Anzeigen": the collected elements shown. 0.
int32_t ShowCollectedElementsCallback(void* data);
