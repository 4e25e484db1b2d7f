// The attributes a converted stair view takes: six attribute sets of the style file, chosen by each element's line
// style and type, and the attributes of a dimension's extension lines and text. Pure: no host, no dialogs.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "hostapi/records.h"

namespace gradivo {

struct ConversionStyles {
  AttributeSet solidThick{};  // "VODADOZ-VOLLLINIE-DICK"
  AttributeSet dashed{};      // "VODADOZ-GESTRICHELT"
  AttributeSet centre{};      // "VODADOZ-MITTE"
  AttributeSet phantom{};     // "VODADOZ-PHANTOM"
  AttributeSet dimension{};   // "Bemassung"
  AttributeSet hatch{};       // "Schraffur"
  // Extension-line colour, width and pen, text colour, width and pen (pens from 0), as a dimension record keeps
  // them at +264 to +269.
  std::array<uint8_t, 6> dimensionParts{};
};

// The six sets and the dimension-part bytes ("hlcol", "hlwid", "hlpen", "tcol", "twid", "tpen" of "Bemassung",
// each default 1, the pens minus one) from the style file.
ConversionStyles ReadConversionStyles(const std::string& styleFile);

// The rules in order, a later one overwriting an earlier: line style 1, 6, 2 or 3, 4 or 7; a dimension (types 6 to
// 12) takes "Bemassung" and the dimension-part bytes; types from 18 on take "Schraffur". A set taken replaces all
// attributes but the parameter-block handle.
void RestyleElement(ElementRecord& record, const ConversionStyles& styles);

}  // namespace gradivo
