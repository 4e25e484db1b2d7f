// The collection walk of the parts-list output (command 103): one entry per group of the drawing, made from the
// DB-Info with the key of its lookups, then numbered in tens.
#pragma once

#include <cstdint>

#include "bom/stk_liste.h"

// Element callback of the walk: one entry per group header that is a part and not yet taken. Always 0.
int32_t CollectOutputEntryCallback(void* record);

namespace qv::bom {

// Walks the whole drawing into entries (appended; the caller owns them) and numbers them in position order. The
// number of groups taken: 0 when the drawing holds no part (entries untouched).
int CollectOutputEntries(CStkListeArray& entries);

}  // namespace qv::bom
