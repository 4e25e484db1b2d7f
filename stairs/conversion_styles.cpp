// The style rules of the converted views.
#include "stairs/conversion_styles.h"

#include <cstdlib>

#include "foundation/attribute_settings.h"
#include "platform/profile.h"

namespace gradivo {

namespace {

constexpr const char* kDimensionSection = "Bemassung";
// The dimension-part keys are read up to this many characters.
constexpr int kPartChars = 128;

uint8_t PartByte(const std::string& styleFile, const char* key, bool pen) {
  // One byte more than kPartChars leaves room for the terminator.
  char text[kPartChars + 1] = {};
  GetPrivateProfileStringA(kDimensionSection, key, "1", text, sizeof text, styleFile.c_str());
  // The byte the number gives, its pen counted from 0; a number beyond the integers' range must not overflow.
  const auto byte = static_cast<uint8_t>(std::strtol(text, nullptr, 10));
  // A pen is counted from 0, so "1" gives 0, and "0" wraps to 255 in the unsigned byte.
  return pen ? static_cast<uint8_t>(byte - 1) : byte;
}

void Take(AttributeSet& attributes, const AttributeSet& set) {
  // The parameter-block handle of the element is saved and put back, so every other attribute
  // comes from the set.
  const uint16_t parameterBlock = attributes.handleOrMask;
  attributes = set;
  attributes.handleOrMask = parameterBlock;
}

}  // namespace

ConversionStyles ReadConversionStyles(const std::string& styleFile) {
  ConversionStyles styles;
  const char* file = styleFile.c_str();
  ReadAttributeSet(&styles.solidThick, "VODADOZ-VOLLLINIE-DICK", file);
  ReadAttributeSet(&styles.dashed, "VODADOZ-GESTRICHELT", file);
  ReadAttributeSet(&styles.centre, "VODADOZ-MITTE", file);
  ReadAttributeSet(&styles.phantom, "VODADOZ-PHANTOM", file);
  ReadAttributeSet(&styles.dimension, kDimensionSection, file);
  ReadAttributeSet(&styles.hatch, "Schraffur", file);
  // The order of the six keys fixes the indices RestyleElement reads: 0 to 2 are the extension
  // line, 3 to 5 the text. Only entries 2 and 5 are pens.
  styles.dimensionParts = {PartByte(styleFile, "hlcol", false), PartByte(styleFile, "hlwid", false),
                           PartByte(styleFile, "hlpen", true),  PartByte(styleFile, "tcol", false),
                           PartByte(styleFile, "twid", false),  PartByte(styleFile, "tpen", true)};
  return styles;
}

void RestyleElement(ElementRecord& record, const ConversionStyles& styles) {
  AttributeSet& attributes = record.head.attributes;
  const uint8_t lineStyle = attributes.lineStyle;
  const int16_t type = record.head.type;
  // At most one line-style rule matches, since each compares the same value. The type rules below
  // run afterwards and can overwrite what it set.
  if (lineStyle == 1) Take(attributes, styles.solidThick);
  if (lineStyle == 6) Take(attributes, styles.phantom);
  if (lineStyle == 2 || lineStyle == 3) Take(attributes, styles.dashed);
  if (lineStyle == 4 || lineStyle == 7) Take(attributes, styles.centre);
  // A dimension also has its six extension-line and text bytes overwritten, not only its attribute
  // set.
  if (type >= kTypeDimHorizontal && type <= kTypeDimToleranced) {
    Take(attributes, styles.dimension);
    auto& dimension = record.As<DimensionData>();
    dimension.extensionLineColour = styles.dimensionParts[0];
    dimension.extensionLineWidth = styles.dimensionParts[1];
    dimension.extensionLinePen = styles.dimensionParts[2];
    dimension.textColour = styles.dimensionParts[3];
    dimension.textWidth = styles.dimensionParts[4];
    dimension.textPen = styles.dimensionParts[5];
  }
  // This rule comes last, so for any type it covers, the hatch set wins over every earlier rule.
  if (type >= kTypeHatch) Take(attributes, styles.hatch);
}

}  // namespace gradivo
