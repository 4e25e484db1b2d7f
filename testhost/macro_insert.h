// Copying one drawing into another as a group: how macro files are inserted.
#pragma once

#include <string>
#include <vector>

#include "testhost/drawing.h"
#include "testhost/placement.h"

namespace qv {

// Adds the source's elements to the target inside a new group with the given name, whose information is the
// source's file information; parameter blocks are registered anew and the elements point at the new handles.
// The new elements get new handles, listed in drawing order in `inserted` when given. Returns the header. An
// insertion that runs out of memory leaves the target as it was and throws std::bad_alloc.
int32_t InsertAsGroup(Drawing& target, const Drawing& source, const std::string& name, const Placement& placement,
                      int32_t intoGroup, std::vector<int32_t>* inserted = nullptr);

}  // namespace qv
