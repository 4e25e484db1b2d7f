// Command 100 "DB-Info erzeugen": the walk over the drawing that makes one entry per group, the numbering and
// the parts-list dialog, again after a change of view.
#pragma once

#include <cstdint>

int16_t RunPartsListCommand();
// Element callback of the walk: one entry per group header that is a part and not yet taken. Always 0.
int32_t CollectEntryCallback(void* record);
