// CProgressCtrl: the progress bar (class "msctls_progress32"), in the manner of MFC: a range, a step and a
// position, driven by its messages.
#pragma once

#include "platform/dialog/cwnd.h"

constexpr char PROGRESS_CLASSA[] = "msctls_progress32";

constexpr DWORD PBS_SMOOTH = 0x01;

constexpr UINT PBM_SETPOS = WM_USER + 2;
constexpr UINT PBM_DELTAPOS = WM_USER + 3;
constexpr UINT PBM_SETSTEP = WM_USER + 4;
constexpr UINT PBM_STEPIT = WM_USER + 5;
constexpr UINT PBM_SETRANGE32 = WM_USER + 6;
constexpr UINT PBM_GETPOS = WM_USER + 8;

// A new bar has the range 0 to 100, the step 10 and the position 0. PBM_SETPOS, PBM_DELTAPOS and PBM_STEPIT
// answer the previous position; the position stays within the range (PBM_STEPIT wraps to the lower bound past
// the upper one); PBM_SETSTEP answers the previous step; PBM_SETRANGE32 answers the previous range (low and high
// word).
class QV_PLATFORM_API CProgressCtrl : public CWnd {
  DECLARE_DYNAMIC(CProgressCtrl)

 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  void SetRange32(int lower, int upper) { SendMessage(PBM_SETRANGE32, static_cast<WPARAM>(lower), upper); }
  int SetStep(int step) { return static_cast<int>(SendMessage(PBM_SETSTEP, static_cast<WPARAM>(step))); }
  int SetPos(int position) { return static_cast<int>(SendMessage(PBM_SETPOS, static_cast<WPARAM>(position))); }
  int GetPos() { return static_cast<int>(SendMessage(PBM_GETPOS)); }
  int StepIt() { return static_cast<int>(SendMessage(PBM_STEPIT)); }
};

namespace qv::detail {
struct WindowState;
// A progress bar's answer to one of its messages.
LRESULT ProgressMessage(WindowState& bar, UINT message, WPARAM wParam, LPARAM lParam);
}  // namespace qv::detail
