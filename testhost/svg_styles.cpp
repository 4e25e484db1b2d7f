// The SVG's attribute tables: palette, widths, dashes and hatch patterns.
#include "testhost/svg_styles.h"

#include <array>

#include "platform/codepage.h"

namespace qv {

std::string SvgColour(uint8_t colour) {
  static const std::array<const char*, 16> palette = {"#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa",
                                                      "#aa5500", "#555555", "#555555", "#5555ff", "#22bb22", "#22aaaa",
                                                      "#ff5555", "#ff55ff", "#bbaa00", "#000000"};
  // The colour number wraps around the table's 16 entries, so colour 17 takes the entry of colour
  // 1 and no number reads past the end.
  return palette[colour % palette.size()];
}

// Width 5 gives 1 + 0.15 × 4 = 1.6 pixels.
double SvgLinePixels(uint8_t width) { return width <= 1 ? 1.0 : 1.0 + 0.15 * (width - 1); }

std::vector<double> SvgDashPixels(uint8_t lineStyle) {
  static const std::vector<double> styles[] = {
      {6, 3},                // dashed
      {10, 3, 2, 3},         // dash-dot (centre line)
      {2, 2},                // dotted
      {14, 4},               // long dash
      {10, 3, 2, 3, 2, 3},   // dash-dot-dot
  };
  if (lineStyle <= 1) return {};
  // Styles from 2 on cycle through the five patterns: style 7 gives (7 − 2) % 5 = 0, dashed again.
  return styles[(lineStyle - 2) % (sizeof styles / sizeof styles[0])];
}

SvgHatchPattern SvgHatch(const std::string& patternName) {
  if (AnsiEqualNoCase(patternName, "_SOLID_")) return {true, {}, 0.0};
  if (AnsiEqualNoCase(patternName, "TYP2")) return {false, {135.0}, 3.0};
  if (AnsiEqualNoCase(patternName, "TYP3")) return {false, {45.0, 135.0}, 3.0};
  // Any other name, an empty one included, is drawn as a single family at 45 degrees.
  return {false, {45.0}, 3.0};
}

}  // namespace qv
