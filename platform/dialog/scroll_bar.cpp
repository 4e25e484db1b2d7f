// CScrollBar: range and position of a scroll-bar control.
#include "platform/dialog/scroll_bar.h"

#include <algorithm>

#include "platform/dialog/window_state.h"

IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

namespace {

int ClampedScrollPos(const qv::detail::WindowState& bar, int position) {
  // The bounds may come in either order, so a range given as 10 to 0 still keeps the position
  // between 0 and 10.
  const int low = std::min(bar.scrollMin, bar.scrollMax);
  const int high = std::max(bar.scrollMin, bar.scrollMax);
  return std::clamp(position, low, high);
}

}  // namespace

// The redraw flag is ignored. An unknown handle changes nothing.
void CScrollBar::SetScrollRange(int minimum, int maximum, BOOL) {
  qv::detail::WindowState* bar = qv::detail::Lookup(m_hWnd);
  if (bar == nullptr) return;
  bar->scrollMin = minimum;
  bar->scrollMax = maximum;
  // A position outside the new range is moved in: 50 with a new range of 0 to 20 becomes 20.
  bar->scrollPos = ClampedScrollPos(*bar, bar->scrollPos);
}

void CScrollBar::GetScrollRange(int* minimum, int* maximum) const {
  const qv::detail::WindowState* bar = qv::detail::Lookup(m_hWnd);
  // An unknown handle reports 0 to 0. A null out pointer is skipped.
  if (minimum != nullptr) *minimum = bar != nullptr ? bar->scrollMin : 0;
  if (maximum != nullptr) *maximum = bar != nullptr ? bar->scrollMax : 0;
}

int CScrollBar::SetScrollPos(int position, BOOL) {
  qv::detail::WindowState* bar = qv::detail::Lookup(m_hWnd);
  // An unknown bar answers 0, the same as a real previous position of 0.
  if (bar == nullptr) return 0;
  const int previous = bar->scrollPos;
  bar->scrollPos = ClampedScrollPos(*bar, position);
  return previous;
}

int CScrollBar::GetScrollPos() const {
  const qv::detail::WindowState* bar = qv::detail::Lookup(m_hWnd);
  return bar != nullptr ? bar->scrollPos : 0;
}
