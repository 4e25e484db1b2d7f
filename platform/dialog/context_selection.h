// The objects of one kind (pens, brushes or fonts) selected into the device contexts.
#pragma once

#include <cstdint>
#include <map>

#include "platform/win_types.h"

namespace qv::detail {

// Which object of its kind each device context holds; a context starts with the kind's stock object.
class ContextSelection {
 public:
  explicit ContextSelection(uintptr_t stock) : stock_(stock) {}

  uintptr_t Of(HDC dc) const {
    const auto found = selected_.find(dc);
    return found == selected_.end() ? stock_ : found->second;
  }
  // Selects the object into the context; the one it held before.
  uintptr_t Select(HDC dc, uintptr_t object) {
    const uintptr_t before = Of(dc);
    selected_[dc] = object;
    return before;
  }

 private:
  uintptr_t stock_;
  std::map<HDC, uintptr_t> selected_;
};

}  // namespace qv::detail
