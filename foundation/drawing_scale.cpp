// The one rule for the drawing's scale of every command that scales lengths by it, and the message it says.
#include "foundation/drawing_scale.h"

#include <cmath>

#include "foundation/input_functions.h"
#include "hostapi/host_functions.h"
#include "platform/message_box.h"

namespace {

constexpr UINT kUnusableDrawingScaleBox = MB_OK | MB_ICONEXCLAMATION;

DrawingSettings ReadDrawingSettings() {
  DrawingSettings settings{};
  HostGetDrawingSettings(&settings);
  return settings;
}

}  // namespace

bool IsUsableDrawingScale(double scale) { return std::isfinite(scale) && scale > 0.0; }

std::optional<DrawingSettings> UsableDrawingSettings() {
  const DrawingSettings settings = ReadDrawingSettings();
  if (IsUsableDrawingScale(settings.scale)) return settings;
  AfxMessageBox(kUnusableDrawingScaleText, kUnusableDrawingScaleBox);
  return std::nullopt;
}

std::optional<DrawingSettings> UsableDrawingSettings(HWND owner, const char* caption) {
  const DrawingSettings settings = ReadDrawingSettings();
  if (IsUsableDrawingScale(settings.scale)) return settings;
  MessageBoxA(owner, kUnusableDrawingScaleText, caption, kUnusableDrawingScaleBox);
  return std::nullopt;
}

std::optional<double> UsableDrawingUnitScale() {
  const DrawingSettings settings = ReadDrawingSettings();
  // A scale this small divided by a unit's millimetres could still come out as 0.
  const double factor = DrawingUnitScaleOf(settings);
  if (IsUsableDrawingScale(settings.scale) && IsUsableDrawingScale(factor)) return factor;
  AfxMessageBox(kUnusableDrawingScaleText, kUnusableDrawingScaleBox);
  return std::nullopt;
}
