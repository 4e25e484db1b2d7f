// A dimension computed from the drawing's numbers, refused where a number overflowed on the way.
#include "drafting/dimvor/finite_dimension.h"

#include "drafting/dimvor/dimvor_state.h"
#include "hostapi/math_errors.h"
#include "platform/message_box.h"

namespace dimvor {
namespace {

constexpr const char* kOutOfRangeCaption = "Bemaßung";
constexpr const char* kOutOfRangeText =
    "Das Maß überschreitet den Zahlenbereich der Zeichnung und wird nicht gezeichnet.";

}  // namespace

bool FiniteOrRefused(const DimensionData& d) {
  if (qv::AllFinite({d.x1, d.y1, d.x2, d.y2, d.lineX1, d.lineY1, d.lineX2, d.lineY2, d.value, d.textX, d.textY,
                     d.runX, d.runY, d.riseX, d.riseY, d.textAngle, d.layout232})) {
    return true;
  }
  MessageBoxA(State().parentWindow, kOutOfRangeText, kOutOfRangeCaption, MB_OK | MB_ICONEXCLAMATION);
  return false;
}

}  // namespace dimvor
