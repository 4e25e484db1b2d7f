// The host's line styles and colours as DXF line types and colour numbers.
#include "testhost/dxf_line_types.h"

#include <array>

#include "platform/codepage.h"

namespace qv {

const std::vector<DxfLineType>& DxfLineTypes() {
  // Styles 0 and 1 are both solid: 0 takes the layer's line type (which is solid), so that the two stay apart.
  // The dashes are those of the SVG picture (svg_styles.cpp), in millimetres.
  static const std::vector<DxfLineType> types = {
      {0, "BYLAYER", "", {}},
      {1, "CONTINUOUS", "Solid line", {}},
      {2, "DASHED", "Dashed __ __ __", {6, -3}},
      {3, "CENTER", "Center ____ _ ____ _", {10, -3, 2, -3}},
      {4, "DOT", "Dot . . . .", {2, -2}},
      {5, "DASHEDX2", "Long dash ____  ____", {14, -4}},
      {6, "DIVIDE", "Divide ____ . . ____", {10, -3, 2, -3, 2, -3}},
      {7, "HIDDEN", "Hidden _ _ _ _", {6, -3}},
  };
  return types;
}

const DxfLineType& DxfLineTypeOf(uint8_t lineStyle) {
  const auto& types = DxfLineTypes();
  return lineStyle < types.size() ? types[lineStyle] : types[1];
}

uint8_t LineStyleOfDxf(const std::string& lineTypeName) {
  for (const DxfLineType& type : DxfLineTypes()) {
    if (AnsiEqualNoCase(type.name, lineTypeName)) return type.style;
  }
  return 1;
}

namespace {
// The host's palette (black, blue, green, cyan, red, magenta, brown, grey, dark grey, light blue, light green,
// light cyan, light red, light magenta, yellow, white) by colour index.
constexpr std::array<int, 16> kDxfColours = {250, 5, 3, 4, 1, 6, 32, 8, 9, 150, 90, 130, 10, 210, 2, 7};
}  // namespace

int DxfColourOf(uint8_t colour) { return kDxfColours[colour % kDxfColours.size()]; }

uint8_t ColourOfDxf(int dxfColour) {
  for (std::size_t i = 0; i < kDxfColours.size(); ++i) {
    if (kDxfColours[i] == dxfColour) return static_cast<uint8_t>(i);
  }
  return 0;
}

}  // namespace qv
