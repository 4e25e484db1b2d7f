// Inside the framework: how combo boxes and list boxes put their calls to their windows as messages.
#pragma once

#include <cstdint>
#include <string>

#include "platform/dialog/list_items.h"
#include "platform/dialog/window_functions.h"
#include "platform/dialog/window_state.h"

namespace qv::detail::list_messages {

inline LRESULT Send(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  return ::SendMessageA(window, message, wParam, lParam);
}

// An index as a message's WPARAM: -1 travels as all bits set, as Windows passes it.
inline WPARAM Index(int index) { return static_cast<WPARAM>(static_cast<intptr_t>(index)); }

inline LPARAM Text(const char* text) { return reinterpret_cast<LPARAM>(text); }

// The text of an entry of the window's list; empty for an unknown window or an index outside the list.
inline std::string EntryOf(HWND window, int index) {
  const WindowState* list = Lookup(window);
  return list != nullptr ? EntryText(*list, index) : std::string();
}

}  // namespace qv::detail::list_messages
