// The drawing's scale, refused with the suite's message where no dimension value can be divided by it, and a
// dimension refused where a number of it is not finite.
#include "drafting/dimvor/drawing_scale.h"

#include "drafting/dimvor/dimvor_state.h"
#include "foundation/drawing_scale.h"
#include "hostapi/math_errors.h"
#include "platform/message_box.h"

namespace dimvor {
namespace {

constexpr const char* kDimensionCaption = "Bemaßung";
constexpr const char* kDimensionOutOfRange =
    "Das Maß überschreitet den Zahlenbereich der Zeichnung und wird nicht gezeichnet.";

void ShowRefusal(const char* text) {
  MessageBoxA(State().parentWindow, text, kDimensionCaption, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

std::optional<double> UsableDrawingScale() {
  const std::optional<DrawingSettings> settings = UsableDrawingSettings(State().parentWindow, kDimensionCaption);
  if (!settings) return std::nullopt;
  return settings->scale;
}

bool FiniteOrRefused(const DimensionData& d) {
  if (qv::AllFinite({d.x1, d.y1, d.x2, d.y2, d.lineX1, d.lineY1, d.lineX2, d.lineY2, d.value, d.textX, d.textY,
                     d.runX, d.runY, d.riseX, d.riseY, d.textAngle, d.layout232})) {
    return true;
  }
  ShowRefusal(kDimensionOutOfRange);
  return false;
}

}  // namespace dimvor
