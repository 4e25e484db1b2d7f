// Paints a sketch into a rectangle of a device context, fitted and centred with its proportions kept.
#pragma once

#include "outside/skizzor/sketch.h"
#include "platform/win_types.h"

namespace skizzor {

// The drawing's extent fills the rectangle (logical units, y downwards) less a small margin, with the drawing's
// y axis pointing up. A sketch of no extent (one point) is centred. Returns the number of strokes and texts drawn.
int PaintSketch(const Sketch& sketch, HDC dc, const RECT& area);

// Share of the rectangle's smaller side kept free on each side.
constexpr double kMarginShare = 0.05;

}  // namespace skizzor
