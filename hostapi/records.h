// The records that cross the boundary between a library and the host, laid out byte for byte.
//
// Field order and widths are the host's. Where the host uses a 32-bit pointer we keep a native pointer,
// so on x86-64 every offset behind a pointer moves by four bytes; on a 32-bit target the sizes and offsets
// are exactly the host's and are pinned by the static_asserts at the end of this file.
#pragma once

#include <cstddef>
#include <cstdint>

// Element type numbers of the host.
enum ElementType : int16_t {
  kTypeTextLine = 1,
  kTypePoint = 2,
  kTypeLine = 3,
  kTypeCircle = 4,
  kTypeArc = 5,
  kTypeDimHorizontal = 6,
  kTypeDimVertical = 7,
  kTypeDimParallel = 8,
  kTypeDimAngle = 9,
  kTypeDimDiameter = 10,
  kTypeDimRadius = 11,
  kTypeDimToleranced = 12,
  kTypeSpline = 13,
  kTypeTextBlock = 15,
  kTypeGroupHeader = 16,
  kTypeHatch = 18,
  kTypeEllipse = 19,
  kTypeEllipticArc = 20,
  kTypePolyline = 22,
  kTypeBitmap = 23,
  kTypeCentreLine = 24,
  kTypeGroupEnd = 33,
};

// Type masks set bit n for type n.
constexpr int32_t kMaskAllTypes = -1;
constexpr int32_t kMaskDimensions = 4032;     // types 6 to 11
constexpr int32_t kMaskGroupHeaders = 65536;  // type 16 only

// Bits of AttributeSet::handleOrMask for the current-attribute functions and the attribute sample.
enum AttributeFieldMask : uint16_t {
  kFieldGroup = 1,
  kFieldLayer = 2,
  kFieldPen = 4,
  kFieldLineStyle = 8,
  kFieldColour = 16,
  kFieldWidth = 32,
  kFieldAll = 63,
};

// An information text, an information block and a parameter block hold at most this many bytes:
// the host refuses anything longer.
constexpr std::size_t kInfoBlockBytes = 15360;

#pragma pack(push, 1)

struct AttributeSet {
  uint8_t lineStyle;
  uint8_t pen;  // counted from 0; a settings file holds it counted from 1
  uint8_t colour;
  uint8_t width;
  int16_t layer;
  int16_t group;
  uint16_t handleOrMask;  // parameter-block handle, or an AttributeFieldMask for codes 36, 37, 109
};

struct ElementEntry {
  AttributeSet* attributes;  // null: the host's current attributes
  void* data;                // type-specific element data
  int32_t zero;
  int16_t type;
};

struct MacroHeaderData {
  const char* name;
  int16_t reserved;  // 0, never set by the libraries
  int16_t infoCount;
  const char* infoText;  // NUL-terminated entries back to back
};

// The fixed head of the host's element record; the type-specific data follows at kElementDataOffset.
struct ElementRecordHead {
  int16_t type;  // -1 written back deletes the element
  AttributeSet attributes;
  int32_t handle;
  uint8_t auxiliary[16];
};
constexpr std::size_t kElementDataOffset = 32;

// An element record with room for the largest element data the suite reads back (a polyline header,
// a dimension, a text, a group header); callers that expect more reserve a larger buffer.
struct ElementRecord {
  ElementRecordHead head;
  alignas(1) uint8_t data[512];

  template <class T>
  T& As() {
    return *reinterpret_cast<T*>(data);
  }
  template <class T>
  const T& As() const {
    return *reinterpret_cast<const T*>(data);
  }
};

struct PlacementBlock {
  double scale;
  double unused8;
  double unused16;
  double rotation;  // radians
  double x;
  double y;
  double z;
  double unused56;
  int32_t flags;
};

// Placement flags used with HostInsertElementGroup and HostInsertMacroFile.
constexpr int32_t kPlaceInteractiveAssembly = 2;
constexpr int32_t kPlaceInteractiveScaled = 10;
constexpr int32_t kPlaceAtPoint = 34;
constexpr int32_t kPlaceAtPointUnrotated = 90;

struct PointXY {
  double x;
  double y;
};

struct PointXYZ {
  double x;
  double y;
  double z;
};

struct ExtentBox {
  double x1, y1;  // lower left
  double x2, y2;  // upper right
};

struct PolylineVertex {
  double segment;  // signed rise of the arc ending at this vertex; 0 straight; all bits set: not drawn
  double x;
  double y;
};

// A polyline of the suite holds at most this many vertices.
constexpr int kMaxPolylineVertices = 1000;

struct PolylineData {
  uint8_t zero[32];
  double property32;
  double property40;
  double property48;
  double property56;
  uint8_t closed;      // 1 closed outline, 0 open
  uint8_t secondFlag;  // second outline flag
  uint8_t property66;
  uint8_t property67;
  uint8_t unused68[2];
  int16_t vertexCount;
  PolylineVertex* vertices;
};

struct LineData {
  double x1, y1, x2, y2;
};

struct CircleData {
  double cx, cy, r;
};

// Angles in radians; the arc runs counter-clockwise from start to end.
struct ArcData {
  double cx, cy, r, start, end;
};

struct HatchData {
  uint8_t zero[48];
  double pattern1;
  double pattern2;
  char patternName[10];
  int16_t vertexCount;
  PolylineVertex* vertices;
};

struct DimensionData {
  double value0;      // set to pi/2 by the ordinate dimension
  double textAngle;   // radians
  double size16;      // a text size, scaled with the text height
  double textHeight;  // the text height
  double size32;      // a text size, scaled with the text height
  double size40;      // a further text-size setting
  uint8_t part48[34];
  uint8_t fontFlag;  // 1: character 237 is the diameter sign
  uint8_t part83[5];
  double textX, textY;  // the text position
  double runX, runY;    // the run vector: the text's width along its line
  double riseX, riseY;  // the rise vector: its height across the line
  double x1, y1, x2, y2;                  // the measured points
  double lineX1, lineY1, lineX2, lineY2;  // end points of the dimension line
  uint8_t part200[8];
  double layout208;
  uint8_t part216[8];
  double layout224;
  double layout232;
  double value;
  uint8_t part248[16];
  uint8_t extensionLineColour;  // the attributes of the extension lines and of the text: 0 = the host's own
  uint8_t extensionLineWidth;
  uint8_t extensionLinePen;  // from 0
  uint8_t textColour;
  uint8_t textWidth;
  uint8_t textPen;  // from 0
  uint8_t layoutFlag270;
  uint8_t layoutFlag271;
  uint8_t part272[5];
  uint8_t textGiven;  // 1: the record's text stands, not the measured value
  uint8_t flag278;
  uint8_t fixedText;  // 1: the value is not the measured length
  uint8_t flag280;
  uint8_t part281[13];
  uint8_t prefixLength;  // the length of the text's own prefix
  uint8_t suffixLength;  // the length of its suffix
  // The libraries point it at a 255-byte buffer kept right behind the record: the dimension text, the upper and
  // the lower fit text as three NUL-terminated strings in a row.
  char* text;
};

struct TextData {
  double angle1;
  double angle2;  // the text angle, radians
  double measure16;
  double height;
  double measure32;
  double lineSpacing;  // the line-spacing factor
  uint8_t part48[32];
  uint8_t oemText;  // not 0: the text is converted to the OEM code page before it is stored (255: OEM)
  uint8_t part81;
  uint8_t oemText2;  // a second such flag
  uint8_t flag83;    // masking
  uint8_t part84;
  uint8_t blockFlag85;  // text blocks
  uint8_t blockFlag86;
  uint8_t fillMark;  // list forms: the mark of a fill field, 0 plain text
  double x;
  double y;
  double width;  // written by the host's text layout
  uint8_t part112[8];
  double layout120;     // written by the host's text layout: the offset of the text's left edge from x
  double layoutHeight;  // written by the host's text layout: the height of the laid-out text
  uint8_t part136[2];
  int16_t lineCount;  // text blocks: the number of lines
  char* text;  // the libraries point it at buffer
  char buffer[256];
};

// One entry of the host's input dialog.
struct InputField {
  char label[26];
  uint8_t kind;  // an InputKind
  uint8_t spare;
  double* value;  // null for a button
};
enum InputKind : uint8_t {
  kInputValue = 3,      // a value edited in place
  kInputNumber = 4,     // a value edited in place, too
  kInputButton = 12,    // a button that closes the dialog
  kInputOkButton = 13,  // the closing "OK" button
};

// The section line's polyline: a polyline record with a pointer to a double 0 behind it.
struct SectionPolylineData {
  PolylineData polyline;
  double* zeroValue;
};

// Side block passed beside an element record to the host's element functions: a 4 x 4 matrix, row by row.
// The host fills it when it reads an element and takes it back for a macro's placement; a caller that inserts a
// macro file sets it to the identity first.
struct SideBlock {
  double matrix[16];
};
inline SideBlock IdentitySideBlock() {
  SideBlock side{};
  side.matrix[0] = side.matrix[5] = side.matrix[10] = side.matrix[15] = 1.0;
  return side;
}

struct FileDBInfo {
  uint8_t hostPart[122];
  uint16_t entryCount;
  char entries[kInfoBlockBytes];
};

struct LayerGroupEntry {
  int16_t number;
  uint8_t flags;  // bit 0: shown
  uint8_t unused3[2];
  char name[63];
};

enum DrawingUnit : int16_t {
  kUnitInch = 0,
  kUnitMillimetre = 1,
  kUnitFoot = 2,
  kUnitCentimetre = 3,
  kUnitYard = 4,
  kUnitMetre = 5,
};

struct DrawingSettings {
  uint8_t head[96];
  double scale;
  int16_t unit;  // DrawingUnit
  uint8_t tail[4];
};

// A parameter block: a reserved field, the line count, then NUL-terminated lines: "[name]", "key=value"...
struct ParameterBlock {
  uint16_t reserved;
  uint16_t lineCount;
  char text[kInfoBlockBytes];
};

#pragma pack(pop)

// The host's element record: head at 0, data at 32.
static_assert(offsetof(ElementRecord, data) == kElementDataOffset);
static_assert(sizeof(AttributeSet) == 10);
static_assert(offsetof(ElementRecordHead, attributes) == 2);
static_assert(offsetof(ElementRecordHead, handle) == 12);
static_assert(offsetof(ElementRecordHead, auxiliary) == 16);
static_assert(sizeof(PlacementBlock) == 68);
static_assert(offsetof(PlacementBlock, rotation) == 24);
static_assert(offsetof(PlacementBlock, x) == 32);
static_assert(offsetof(PlacementBlock, flags) == 64);
static_assert(sizeof(PolylineVertex) == 24);
static_assert(offsetof(PolylineData, closed) == 64);
static_assert(offsetof(PolylineData, vertexCount) == 70);
static_assert(offsetof(PolylineData, vertices) == 72);
static_assert(offsetof(DimensionData, size16) == 16);
static_assert(offsetof(DimensionData, textHeight) == 24);
static_assert(offsetof(DimensionData, size32) == 32);
static_assert(offsetof(DimensionData, x1) == 136);
static_assert(offsetof(DimensionData, lineX1) == 168);
static_assert(offsetof(DimensionData, value) == 240);
static_assert(offsetof(DimensionData, extensionLineColour) == 264);
static_assert(offsetof(DimensionData, textPen) == 269);
static_assert(offsetof(DimensionData, text) == 296);
static_assert(offsetof(TextData, oemText) == 80);
static_assert(offsetof(TextData, oemText2) == 82);
static_assert(offsetof(TextData, flag83) == 83);
static_assert(offsetof(TextData, fillMark) == 87);
static_assert(offsetof(TextData, layout120) == 120);
static_assert(offsetof(TextData, lineCount) == 138);
static_assert(offsetof(TextData, x) == 88);
static_assert(offsetof(TextData, width) == 104);
static_assert(offsetof(TextData, text) == 140);
static_assert(offsetof(HatchData, pattern1) == 48);
static_assert(offsetof(HatchData, patternName) == 64);
static_assert(offsetof(HatchData, vertexCount) == 74);
static_assert(offsetof(HatchData, vertices) == 76);
static_assert(offsetof(FileDBInfo, entryCount) == 122);
static_assert(offsetof(FileDBInfo, entries) == 124);
static_assert(sizeof(LayerGroupEntry) == 68);
static_assert(offsetof(LayerGroupEntry, name) == 5);
static_assert(sizeof(DrawingSettings) == 110);
static_assert(offsetof(DrawingSettings, scale) == 96);
static_assert(offsetof(DrawingSettings, unit) == 104);
static_assert(offsetof(ParameterBlock, text) == 4);
static_assert(offsetof(InputField, value) == 28);
static_assert(sizeof(SideBlock) == 128);
static_assert(offsetof(DimensionData, textAngle) == 8);
static_assert(offsetof(DimensionData, size40) == 40);
static_assert(offsetof(DimensionData, fontFlag) == 82);
static_assert(offsetof(DimensionData, textX) == 88);
static_assert(offsetof(DimensionData, riseY) == 128);
static_assert(offsetof(DimensionData, layout208) == 208);
static_assert(offsetof(DimensionData, layout224) == 224);
static_assert(offsetof(DimensionData, layout232) == 232);
static_assert(offsetof(DimensionData, layoutFlag270) == 270);
static_assert(offsetof(DimensionData, textGiven) == 277);
static_assert(offsetof(DimensionData, flag280) == 280);
static_assert(offsetof(DimensionData, prefixLength) == 294);
static_assert(offsetof(DimensionData, suffixLength) == 295);
static_assert(offsetof(TextData, lineSpacing) == 40);
static_assert(offsetof(TextData, blockFlag85) == 85);
static_assert(offsetof(TextData, blockFlag86) == 86);
static_assert(offsetof(TextData, layoutHeight) == 128);
static_assert(offsetof(SectionPolylineData, zeroValue) == sizeof(PolylineData));

// On a 32-bit target every record is exactly the host's.
#if defined(__SIZEOF_POINTER__) && __SIZEOF_POINTER__ == 4
static_assert(sizeof(ElementEntry) == 14);
static_assert(offsetof(ElementEntry, zero) == 8);
static_assert(offsetof(ElementEntry, type) == 12);
static_assert(sizeof(MacroHeaderData) == 12);
static_assert(offsetof(MacroHeaderData, infoCount) == 6);
static_assert(offsetof(MacroHeaderData, infoText) == 8);
static_assert(kElementDataOffset + offsetof(MacroHeaderData, infoCount) == 38);
static_assert(kElementDataOffset + offsetof(MacroHeaderData, infoText) == 40);
static_assert(sizeof(PolylineData) == 76);
static_assert(sizeof(DimensionData) == 300);
static_assert(sizeof(TextData) == 400);
static_assert(offsetof(TextData, buffer) == 144);
static_assert(sizeof(InputField) == 32);
static_assert(sizeof(HatchData) == 80);
static_assert(offsetof(SectionPolylineData, zeroValue) == 76);
#endif
