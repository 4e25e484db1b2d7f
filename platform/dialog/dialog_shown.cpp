// The recorder of the dialogs as they open.
#include "platform/dialog/dialog_shown.h"

#include <utility>

namespace qv {
namespace {

DialogShownRecorder& Recorder() {
  static DialogShownRecorder recorder;
  return recorder;
}

}  // namespace

void SetDialogShownRecorder(DialogShownRecorder recorder) { Recorder() = std::move(recorder); }

namespace detail {
const DialogShownRecorder& DialogShownRecorderInEffect() { return Recorder(); }
}  // namespace detail

}  // namespace qv
