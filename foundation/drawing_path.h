// The current drawing's path as the host hands it (code 46). The host writes it into a buffer of a fixed size: a
// path that fills the buffer may have been cut, and then names another file than the drawing's (a file "Tor (nBMP"
// beside the drawing, a drawing named like the part before the cut), so it is refused rather than used.
#pragma once

#include <cstddef>
#include <string>

namespace qv {

// The most bytes the host writes for code 46, its NUL included.
constexpr std::size_t kHostDrawingPathBytes = 255;

// The current drawing's path; empty when the drawing has none.
std::string CurrentDrawingPath();

// Whether a path the host handed over fills its answer, and so may have been cut.
bool DrawingPathMayBeCut(const std::string& path);

// What the user is told about such a path: "Der Pfad der Zeichnung ist zu lang (254 Zeichen oder mehr) und kann
// nicht verwendet werden:" and the path as the host handed it.
std::string DrawingPathTooLongText(const std::string& path);

}  // namespace qv
