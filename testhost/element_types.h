// The element kinds the stand-in host stores: record size, named fields and where strings and vertices hang.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// A point's record: x and y, then the 12 bytes of its point part, as the libraries write them and code 57 fills
// them: the size (a double), the style number (16 bits), a spare byte and a last byte of its own.
constexpr std::size_t kPointPartOffset = 16;
constexpr std::size_t kPointSizeOffset = 16;
constexpr std::size_t kPointStyleOffset = 24;
constexpr std::size_t kPointLastByteOffset = 27;
constexpr std::size_t kPointRecordBytes = 28;

// The value of a text's charset flags (+80, +82) for a text in the host's own OEM character set; 0 is ANSI.
constexpr uint8_t kOemCharset = 255;

// Charset: a text's charset flag, a byte that reads 0 (ANSI) or kOemCharset; drawings of older hosts hold 1 for
// OEM, and any value but 0 reads as kOemCharset.
enum class FieldKind { F64, U8, I16, I32, Charset };

struct RecordField {
  const char* name;
  std::size_t offset;
  FieldKind kind;
  bool always;  // written even when zero (the geometry a reader needs)
};

// How one element type's data record is laid out, as far as the host reads it.
struct ElementLayout {
  int16_t type;
  const char* name;         // the type's word in the drawing's text form
  std::size_t recordBytes;  // bytes of the fixed record copied from the library
  std::vector<RecordField> fields;
  // Byte ranges of the record that never go to the text form (pointers, the text buffer): {offset, length}.
  std::vector<std::pair<std::size_t, std::size_t>> skipped;
  bool hasText = false;      // dimensions and texts carry a string
  bool hasVertices = false;  // polylines and hatches carry vertices
};

// The layout of a type, or null for a type the host keeps without data (group header and end, unknown types).
const ElementLayout* LayoutOf(int16_t type);

// The word of a type in the text form ("line", "group", "type13" for a type without a name).
std::string TypeName(int16_t type);

// The type of a word of the text form; 0 when the word names no type.
int16_t TypeFromName(std::string_view name);

bool IsDimension(int16_t type);
bool IsText(int16_t type);

}  // namespace qv
