// The symbols Kelvrin.dll's symbol commands place, as the end-to-end tests find them: one macro group of the
// drawing each, with its members.
#pragma once

#include <string>
#include <vector>

#include "hostapi/records.h"
#include "testhost/drawing.h"

namespace kelvrin_test {

// A placed symbol: the group's header and its members in drawing order (without the group's end).
struct SymbolGroup {
  const qv::Element* header = nullptr;
  std::vector<const qv::Element*> members;
};

// The groups of the macro, in drawing order.
inline std::vector<SymbolGroup> SymbolGroups(const qv::Drawing& drawing, const std::string& macro) {
  std::vector<SymbolGroup> symbols;
  drawing.ForEach([&](const qv::Element& e) {
    if (e.type == kTypeGroupHeader && e.text == macro) symbols.push_back({&e, {}});
  });
  for (SymbolGroup& s : symbols) {
    drawing.ForEach([&](const qv::Element& e) {
      if (e.parent == s.header->handle && e.type != kTypeGroupEnd) s.members.push_back(&e);
    });
  }
  return symbols;
}

}  // namespace kelvrin_test
