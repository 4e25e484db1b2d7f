// Pens and their selection into device contexts.
#include "platform/dialog/pens.h"

#include <map>

#include "platform/dialog/brushes.h"
#include "platform/dialog/context_selection.h"
#include "platform/dialog/device_context.h"
#include "platform/dialog/fonts.h"

namespace {

// The defaults describe a context's own pen: solid, width 1, colour 0.
struct Pen {
  int style = PS_SOLID;
  int width = 1;
  COLORREF colour = 0;
};

// Handle 1 is the black pen of width 1 each context starts with; made pens count up from 2.
constexpr uintptr_t kDefaultPen = 1;

// Pens by handle, the pen each context has selected (the default one until it selects another),
// and the next handle to give out. Handles are never reused, because next only grows.
struct PenRegistry {
  std::map<uintptr_t, Pen> pens{{kDefaultPen, Pen{}}};
  qv::detail::ContextSelection selected{kDefaultPen};
  uintptr_t next = kDefaultPen + 1;
};

PenRegistry& Pens() {
  static PenRegistry registry;
  return registry;
}

}  // namespace

HPEN CreatePen(int style, int width, COLORREF colour) {
  // Only styles PS_SOLID to PS_NULL (0 to 5) are accepted; width and colour are not checked.
  if (style < PS_SOLID || style > PS_NULL) return nullptr;
  PenRegistry& registry = Pens();
  const uintptr_t handle = registry.next++;
  registry.pens[handle] = Pen{style, width, colour};
  return reinterpret_cast<HPEN>(handle);
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  // Fonts and brushes are tried first, so a handle is looked up as a pen only when neither of
  // those kinds claims it.
  if (qv::detail::IsFont(object)) return qv::detail::SelectFont(dc, object);
  if (qv::detail::IsBrush(object)) return qv::detail::SelectBrush(dc, object);
  PenRegistry& registry = Pens();
  const auto found = registry.pens.find(reinterpret_cast<uintptr_t>(object));
  if (found == registry.pens.end()) return nullptr;
  const Pen& pen = found->second;
  // The pen is selected only after the journal took the record; when RecordDrawing fails, the
  // previous pen stays selected and the answer is null.
  if (!qv::RecordDrawing(dc, "SelectPen", {double(pen.style), double(pen.width), double(pen.colour)})) return nullptr;
  return reinterpret_cast<HGDIOBJ>(registry.selected.Select(dc, found->first));
}

BOOL DeleteObject(HGDIOBJ object) {
  const auto handle = reinterpret_cast<uintptr_t>(object);
  if (qv::detail::IsFont(object)) return qv::detail::DeleteFont(object) ? TRUE : FALSE;
  if (qv::detail::IsBrush(object)) return qv::detail::DeleteBrush(object) ? TRUE : FALSE;
  // The default pen is shared by every context and is never deleted. For an unknown handle, erase
  // removes nothing and DeleteObject answers FALSE.
  if (handle == kDefaultPen) return FALSE;
  return Pens().pens.erase(handle) > 0 ? TRUE : FALSE;
}
