// The drawing's scale as the commands that scale lengths by it take it: a finite number above 0. A command that
// meets any other scale (0, negative, infinite, not a number) says so once and ends before it draws anything, so
// that no coordinate, radius, scale or dimension value that is not finite reaches the drawing and nothing is
// mirrored through the origin.
#pragma once

#include <optional>

#include "hostapi/records.h"
#include "platform/win_types.h"

// What the user is told, in every library.
constexpr const char* kUnusableDrawingScaleText =
    "Der Maßstab der Zeichnung ist 0 oder keine gültige Zahl.\nDer Befehl endet, ohne etwas zu ändern.";

// Whether lengths can be scaled by the value: finite and above 0.
bool IsUsableDrawingScale(double scale);

// The drawing's settings (scale and unit); none, after one message box captioned with the running library's name,
// when the scale is not usable.
std::optional<DrawingSettings> UsableDrawingSettings();
// The same, the message box with the owner and caption given: for a library without an application object.
std::optional<DrawingSettings> UsableDrawingSettings(HWND owner, const char* caption);

// The factor from millimetres to drawing units (as GetDrawingUnitScale gives it); none, after one message box
// captioned with the running library's name, when the drawing's scale or the factor is not usable.
std::optional<double> UsableDrawingUnitScale();
