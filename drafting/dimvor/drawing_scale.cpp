// The drawing's scale, refused with a message where no dimension value can be divided by it.
#include "drafting/dimvor/drawing_scale.h"

#include <cmath>

#include "drafting/dimvor/dimvor_state.h"
#include "hostapi/host_functions.h"
#include "platform/message_box.h"

namespace dimvor {
namespace {

constexpr const char* kScaleCaption = "Bemaßung";
constexpr const char* kUnusableScale =
    "Der Maßstab der Zeichnung ist 0 oder keine gültige Zahl.\nDer Befehl endet, ohne etwas zu ändern.";

}  // namespace

std::optional<double> UsableDrawingScale() {
  DrawingSettings settings{};
  HostGetDrawingSettings(&settings);
  if (settings.scale != 0.0 && std::isfinite(settings.scale)) return settings.scale;
  MessageBoxA(State().parentWindow, kUnusableScale, kScaleCaption, MB_OK | MB_ICONEXCLAMATION);
  return std::nullopt;
}

}  // namespace dimvor
