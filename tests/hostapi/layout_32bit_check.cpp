// Built only by tools/check_32bit_layout.sh for 32-bit Windows: with 4-byte pointers the records, the argument
// block and the argument offsets must be exactly the host's. Every field the host's tables place is pinned here
// by name, so that a reordered or resized field fails the build.
#include <cstddef>

#include "hostapi/arg_block.h"
#include "hostapi/entry.h"
#include "hostapi/host_code_table.h"
#include "hostapi/host_codes.h"
#include "hostapi/host_functions.h"
#include "hostapi/records.h"

// The build stops on any other pointer width, because all the numbers below assume 4 bytes.
static_assert(sizeof(void*) == 4, "this check is meant for the 32-bit target");
// With 4-byte pointers, the widened formula 44 + 11*(P-4) falls back to the host's 44 bytes.
static_assert(kHostArgBlockBytes == 44);

// The packed arguments of every host code, from the host's table.
using namespace qv::host_table;
// Each table row gives three compile-time checks: the code, the packed offsets and widths at
// 4-byte pointers, and fitting into 44 bytes.
#define QV_PIN_HOST_CODE(code, name, ...)                                                                        \
  static_assert(kCode##name == (code), "code of Host" #name);                                                   \
  static_assert(Matches(qv::PackedOffsetsOf(&Host##name), qv::PackedBytesOf(&Host##name), {__VA_ARGS__}, 4), \
                "arguments of Host" #name);                                                                      \
  static_assert(qv::PackedBytesOf(&Host##name) <= 44, "Host" #name " fits the host's block");
QV_HOST_CODE_TABLE(QV_PIN_HOST_CODE)
#undef QV_PIN_HOST_CODE

// A record's size and each field's offset.
#define QV_SIZE(record, bytes) static_assert(sizeof(record) == (bytes), "size of " #record)
#define QV_AT(record, field, offset) \
  static_assert(offsetof(record, field) == (offset), #record "::" #field " at " #offset)

// The request records: two 32-bit slots each.
QV_SIZE(CallbackRequest, 8);
// Each request record has its first member at 0 and its second at 4, filling 8 bytes.
QV_AT(CallbackRequest, function, 0);
QV_AT(CallbackRequest, argument, 4);
QV_SIZE(HostBinding, 8);
QV_AT(HostBinding, callback, 0);
QV_AT(HostBinding, context, 4);
QV_SIZE(StartRequest, 8);
QV_AT(StartRequest, path, 0);
QV_AT(StartRequest, parameter, 4);

// Four single bytes come first, followed by layer and group at 2 bytes each. The size of 10 leaves
// 2 bytes for handleOrMask.
QV_SIZE(AttributeSet, 10);
QV_AT(AttributeSet, lineStyle, 0);
QV_AT(AttributeSet, pen, 1);
QV_AT(AttributeSet, colour, 2);
QV_AT(AttributeSet, width, 3);
QV_AT(AttributeSet, layer, 4);
QV_AT(AttributeSet, group, 6);
QV_AT(AttributeSet, handleOrMask, 8);

// A size of 14 is only possible if the record's alignment is at most 2. The type at offset 12
// takes the last two bytes.
QV_SIZE(ElementEntry, 14);
QV_AT(ElementEntry, attributes, 0);
QV_AT(ElementEntry, data, 4);
QV_AT(ElementEntry, zero, 8);
QV_AT(ElementEntry, type, 12);

// The head must be exactly 32 bytes, because the element's data is pinned to start right after it.
QV_AT(ElementRecordHead, type, 0);
QV_AT(ElementRecordHead, attributes, 2);
QV_AT(ElementRecordHead, handle, 12);
QV_AT(ElementRecordHead, auxiliary, 16);
QV_SIZE(ElementRecordHead, 32);
QV_AT(ElementRecord, data, 32);

// The name takes 4 bytes, reserved and infoCount take 2 each, and infoText fills the last 4.
QV_SIZE(MacroHeaderData, 12);
QV_AT(MacroHeaderData, name, 0);
QV_AT(MacroHeaderData, reserved, 4);
QV_AT(MacroHeaderData, infoCount, 6);
QV_AT(MacroHeaderData, infoText, 8);

// Eight 8-byte slots run from 0 to 56, followed by 4 bytes of flags at 64.
QV_SIZE(PlacementBlock, 68);
QV_AT(PlacementBlock, scale, 0);
QV_AT(PlacementBlock, unused8, 8);
QV_AT(PlacementBlock, unused16, 16);
QV_AT(PlacementBlock, rotation, 24);
QV_AT(PlacementBlock, x, 32);
QV_AT(PlacementBlock, y, 40);
QV_AT(PlacementBlock, z, 48);
QV_AT(PlacementBlock, unused56, 56);
QV_AT(PlacementBlock, flags, 64);

// The points and the extent box are consecutive doubles at 8 bytes each.
QV_SIZE(PointXY, 16);
QV_AT(PointXY, x, 0);
QV_AT(PointXY, y, 8);
QV_SIZE(PointXYZ, 24);
QV_AT(PointXYZ, x, 0);
QV_AT(PointXYZ, y, 8);
QV_AT(PointXYZ, z, 16);
QV_SIZE(ExtentBox, 32);
QV_AT(ExtentBox, x1, 0);
QV_AT(ExtentBox, y1, 8);
QV_AT(ExtentBox, x2, 16);
QV_AT(ExtentBox, y2, 24);

// A zero region fills bytes 0 to 31, followed by four 8-byte properties and four single bytes at
// 64 to 67. The vertex count is at 70, and the vertices take the last 4 bytes from 72.
QV_SIZE(PolylineData, 76);
QV_AT(PolylineData, zero, 0);
QV_AT(PolylineData, property32, 32);
QV_AT(PolylineData, property40, 40);
QV_AT(PolylineData, property48, 48);
QV_AT(PolylineData, property56, 56);
QV_AT(PolylineData, closed, 64);
QV_AT(PolylineData, secondFlag, 65);
QV_AT(PolylineData, property66, 66);
QV_AT(PolylineData, property67, 67);
QV_AT(PolylineData, vertexCount, 70);
QV_AT(PolylineData, vertices, 72);
QV_SIZE(PolylineVertex, 24);
QV_AT(PolylineVertex, segment, 0);
// Each vertex is 24 bytes, with its segment value ahead of the coordinates.
QV_AT(PolylineVertex, x, 8);
QV_AT(PolylineVertex, y, 16);

// Line, circle and arc are plain runs of doubles with no gaps.
QV_SIZE(LineData, 32);
QV_AT(LineData, x1, 0);
QV_AT(LineData, y1, 8);
QV_AT(LineData, x2, 16);
QV_AT(LineData, y2, 24);
QV_SIZE(CircleData, 24);
QV_AT(CircleData, cx, 0);
QV_AT(CircleData, cy, 8);
QV_AT(CircleData, r, 16);
QV_SIZE(ArcData, 40);
QV_AT(ArcData, cx, 0);
QV_AT(ArcData, cy, 8);
QV_AT(ArcData, r, 16);
QV_AT(ArcData, start, 24);
QV_AT(ArcData, end, 32);

// Only the fields from 48 onward are pinned by name. The vertices take the last 4 bytes from 76.
QV_SIZE(HatchData, 80);
QV_AT(HatchData, pattern1, 48);
QV_AT(HatchData, pattern2, 56);
QV_AT(HatchData, patternName, 64);
QV_AT(HatchData, vertexCount, 74);
QV_AT(HatchData, vertices, 76);

// The total of 300 bytes means the text at 296 takes the last 4 bytes, and nothing may follow it.
QV_SIZE(DimensionData, 300);
QV_AT(DimensionData, value0, 0);
QV_AT(DimensionData, textAngle, 8);
QV_AT(DimensionData, size16, 16);
QV_AT(DimensionData, textHeight, 24);
QV_AT(DimensionData, size32, 32);
QV_AT(DimensionData, size40, 40);
QV_AT(DimensionData, fontFlag, 82);
QV_AT(DimensionData, textX, 88);
QV_AT(DimensionData, textY, 96);
QV_AT(DimensionData, runX, 104);
QV_AT(DimensionData, runY, 112);
QV_AT(DimensionData, riseX, 120);
QV_AT(DimensionData, riseY, 128);
QV_AT(DimensionData, x1, 136);
QV_AT(DimensionData, y1, 144);
QV_AT(DimensionData, x2, 152);
QV_AT(DimensionData, y2, 160);
QV_AT(DimensionData, lineX1, 168);
QV_AT(DimensionData, lineY1, 176);
QV_AT(DimensionData, lineX2, 184);
QV_AT(DimensionData, lineY2, 192);
QV_AT(DimensionData, layout208, 208);
QV_AT(DimensionData, layout224, 224);
QV_AT(DimensionData, layout232, 232);
QV_AT(DimensionData, value, 240);
QV_AT(DimensionData, extensionLineColour, 264);
QV_AT(DimensionData, extensionLineWidth, 265);
QV_AT(DimensionData, extensionLinePen, 266);
QV_AT(DimensionData, textColour, 267);
QV_AT(DimensionData, textWidth, 268);
QV_AT(DimensionData, textPen, 269);
QV_AT(DimensionData, layoutFlag270, 270);
QV_AT(DimensionData, layoutFlag271, 271);
QV_AT(DimensionData, textGiven, 277);
QV_AT(DimensionData, flag278, 278);
QV_AT(DimensionData, fixedText, 279);
QV_AT(DimensionData, flag280, 280);
QV_AT(DimensionData, prefixLength, 294);
QV_AT(DimensionData, suffixLength, 295);
QV_AT(DimensionData, text, 296);

// The buffer runs from 144 to the end, which is 256 bytes.
QV_SIZE(TextData, 400);
QV_AT(TextData, angle1, 0);
QV_AT(TextData, angle2, 8);
QV_AT(TextData, measure16, 16);
QV_AT(TextData, height, 24);
QV_AT(TextData, measure32, 32);
QV_AT(TextData, lineSpacing, 40);
QV_AT(TextData, oemText, 80);
QV_AT(TextData, oemText2, 82);
QV_AT(TextData, flag83, 83);
QV_AT(TextData, blockFlag85, 85);
QV_AT(TextData, blockFlag86, 86);
QV_AT(TextData, fillMark, 87);
QV_AT(TextData, x, 88);
QV_AT(TextData, y, 96);
QV_AT(TextData, width, 104);
QV_AT(TextData, layout120, 120);
QV_AT(TextData, layoutHeight, 128);
QV_AT(TextData, lineCount, 138);
QV_AT(TextData, text, 140);
QV_AT(TextData, buffer, 144);

// The label fills bytes 0 to 25, kind and spare take one byte each, and the value takes the last 4
// from 28.
QV_SIZE(InputField, 32);
QV_AT(InputField, label, 0);
QV_AT(InputField, kind, 26);
QV_AT(InputField, spare, 27);
QV_AT(InputField, value, 28);
// The field kind numbers are pinned together with the record, as the host's tables give them.
static_assert(kInputValue == 3 && kInputNumber == 4 && kInputButton == 12 && kInputOkButton == 13);

QV_SIZE(SideBlock, 128);
QV_AT(SideBlock, matrix, 0);

// A full 76-byte PolylineData comes first, and the size of 80 leaves 4 bytes for zeroValue.
QV_SIZE(SectionPolylineData, 80);
QV_AT(SectionPolylineData, polyline, 0);
QV_AT(SectionPolylineData, zeroValue, 76);

// No size is pinned, only where the count and the entries begin.
QV_AT(FileDBInfo, hostPart, 0);
QV_AT(FileDBInfo, entryCount, 122);
QV_AT(FileDBInfo, entries, 124);

QV_SIZE(LayerGroupEntry, 68);
QV_AT(LayerGroupEntry, number, 0);
QV_AT(LayerGroupEntry, flags, 2);
QV_AT(LayerGroupEntry, name, 5);

// Only scale and unit are pinned inside the 110 bytes.
QV_SIZE(DrawingSettings, 110);
QV_AT(DrawingSettings, scale, 96);
QV_AT(DrawingSettings, unit, 104);

#undef QV_SIZE
#undef QV_AT

// The entry's start request calls ExecuteCallParameter, so this build must define it. Its result
// is never used here.
int16_t ExecuteCallParameter(char*, char*) { return 0; }
