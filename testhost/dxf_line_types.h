// The host's line styles and colours as DXF line types and colour numbers: one table each, read both ways, by the
// converter's DXF writer and by whoever reads such a DXF back into a drawing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qv {

struct DxfLineType {
  uint8_t style;                // the host's line style
  const char* name;             // the DXF line type
  const char* description;
  std::vector<double> pattern;  // DXF dash lengths in drawing units: dashes positive, gaps negative
};

// Line styles 0 to 7, in order of style.
const std::vector<DxfLineType>& DxfLineTypes();
// The DXF line type of a line style (a style above 7 draws solid, as style 1).
const DxfLineType& DxfLineTypeOf(uint8_t lineStyle);
// The line style of a DXF line type name (without case); 1 (solid) for a name the table lacks.
uint8_t LineStyleOfDxf(const std::string& lineTypeName);

// The DXF colour number (AutoCAD colour index) of a host colour 0 to 15, and back (the nearest host colour; 0 for
// a number the table lacks).
int DxfColourOf(uint8_t colour);
uint8_t ColourOfDxf(int dxfColour);

}  // namespace qv
