// The mouse cursor: the system cursors by id, the one shown, each change recorded and logged.
#include "platform/cursor.h"

#include "platform/event_log.h"

namespace {

// The cursor shown and the name of every cursor set, in order. SetCursor writes them and the qv
// accessors below read them.
struct CursorState {
  HCURSOR shown = nullptr;
  std::vector<std::string> history;
};

// A function-local static, so the record is built on first use, whichever caller comes first.
CursorState& CursorRecord() {
  static CursorState state;
  return state;
}

// Recognises a handle by comparing it with the ids that LoadCursorA hands back unchanged. Any
// other handle, IDC_ARROW included, is named "arrow".
std::string NameOf(HCURSOR cursor) {
  if (cursor == nullptr) return "none";
  const auto id = reinterpret_cast<uintptr_t>(cursor);
  if (id == reinterpret_cast<uintptr_t>(IDC_WAIT)) return "wait";
  if (id == reinterpret_cast<uintptr_t>(IDC_APPSTARTING)) return "app starting";
  return "arrow";
}

}  // namespace

// The id itself becomes the handle, so the same id always gives the same handle and NameOf can
// name it. A non-null module, or any id but the three listed, gives null.
HCURSOR LoadCursorA(HINSTANCE module, LPCSTR name) {
  if (module != nullptr) return nullptr;
  const uintptr_t id = reinterpret_cast<uintptr_t>(name);
  if (id != reinterpret_cast<uintptr_t>(IDC_ARROW) && id != reinterpret_cast<uintptr_t>(IDC_WAIT) &&
      id != reinterpret_cast<uintptr_t>(IDC_APPSTARTING)) {
    return nullptr;
  }
  return reinterpret_cast<HCURSOR>(id);
}

// Each call is recorded and logged, even when the cursor equals the one already shown.
HCURSOR SetCursor(HCURSOR cursor) {
  CursorState& state = CursorRecord();
  const HCURSOR before = state.shown;
  state.shown = cursor;
  state.history.push_back(NameOf(cursor));
  qv::Events().Add("cursor", NameOf(cursor));
  return before;
}

namespace qv {
const std::vector<std::string>& CursorsShown() { return CursorRecord().history; }
// Only the history is cleared; the cursor shown stays.
void ClearCursorsShown() { CursorRecord().history.clear(); }
}  // namespace qv
