// The drawing's scale, refused with a message where no dimension value can be divided by it, and a dimension
// refused where a number of it is not finite.
#include "drafting/dimvor/drawing_scale.h"

#include <cmath>

#include "drafting/dimvor/dimvor_state.h"
#include "hostapi/host_functions.h"
#include "hostapi/math_errors.h"
#include "platform/message_box.h"

namespace dimvor {
namespace {

constexpr const char* kDimensionCaption = "Bemaßung";
constexpr const char* kUnusableScale =
    "Der Maßstab der Zeichnung ist 0 oder keine gültige Zahl.\nDer Befehl endet, ohne etwas zu ändern.";
constexpr const char* kDimensionOutOfRange =
    "Das Maß überschreitet den Zahlenbereich der Zeichnung und wird nicht gezeichnet.";

void ShowRefusal(const char* text) {
  MessageBoxA(State().parentWindow, text, kDimensionCaption, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

std::optional<double> UsableDrawingScale() {
  DrawingSettings settings{};
  HostGetDrawingSettings(&settings);
  if (settings.scale != 0.0 && std::isfinite(settings.scale)) return settings.scale;
  ShowRefusal(kUnusableScale);
  return std::nullopt;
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
