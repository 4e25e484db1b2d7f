// The progress bar's range, step and position.
#include "platform/dialog/progress_ctrl.h"

#include <algorithm>

#include "platform/dialog/window_state.h"

IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)

BOOL CProgressCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(PROGRESS_CLASSA, "", style, rect, parent, id);
}

namespace qv::detail {

namespace {
int ClampedProgress(const WindowState& bar, long long position) {
  // Either bound may be the larger one, so a range of 100 to 0 clamps like 0 to 100. The long long
  // parameter lets sums beyond int clamp instead of overflowing.
  const int low = std::min(bar.progressLower, bar.progressUpper);
  const int high = std::max(bar.progressLower, bar.progressUpper);
  return static_cast<int>(std::clamp<long long>(position, low, high));
}
}  // namespace

LRESULT ProgressMessage(WindowState& bar, UINT message, WPARAM wParam, LPARAM lParam) {
  const int previous = bar.progressPosition;
  switch (message) {
    case PBM_SETPOS: bar.progressPosition = ClampedProgress(bar, static_cast<int>(wParam)); return previous;
    case PBM_DELTAPOS:
      // The previous position is widened before the delta is added, so INT_MAX plus 1 clamps to
      // the upper bound.
      bar.progressPosition = ClampedProgress(bar, static_cast<long long>(previous) + static_cast<int>(wParam));
      return previous;
    case PBM_STEPIT: {
      long long next = static_cast<long long>(previous) + bar.progressStep;
      // Only the overshoot carries past the wrap, and the result is clamped again. In the range 0
      // to 100 with step 10, position 95 gives 105, then 0 + 5 = 5.
      if (next > bar.progressUpper) next = bar.progressLower + (next - bar.progressUpper);
      bar.progressPosition = ClampedProgress(bar, next);
      return previous;
    }
    case PBM_SETSTEP: {
      const int before = bar.progressStep;
      bar.progressStep = static_cast<int>(wParam);
      return before;
    }
    case PBM_SETRANGE32: {
      // Packs the old range: the lower bound in the low word and the upper bound in the high word,
      // each cut to 16 bits by MAKEWPARAM.
      const LRESULT before = static_cast<LRESULT>(MAKEWPARAM(static_cast<unsigned>(bar.progressLower),
                                                             static_cast<unsigned>(bar.progressUpper)));
      bar.progressLower = static_cast<int>(wParam);
      bar.progressUpper = static_cast<int>(lParam);
      // The position is moved into the new range: position 80 with a new range of 0 to 50 becomes
      // 50.
      bar.progressPosition = ClampedProgress(bar, bar.progressPosition);
      return before;
    }
    case PBM_GETPOS: return previous;
    // Any other message, including WM_USER+7, changes nothing and answers 0.
    default: return 0;
  }
}

}  // namespace qv::detail
