// Writer and reader of the drawing's text form (see docs/testhost.md): one line per element, groups indented by
// nesting, numbers with "%.10g", strings quoted in UTF-8.
#include "testhost/drawing_text.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <list>
#include <locale>
#include <sstream>
#include <string_view>

#include "platform/number_text.h"
#include "testhost/element_types.h"
#include "testhost/placement.h"
#include "testhost/quoted_text.h"

namespace qv {
namespace {

constexpr const char* kMagic = "quorvis-drawing";
constexpr int kVersion = 1;

uint64_t AllBitsSet() { return ~uint64_t{0}; }

// Compares the bits rather than the value, because a NaN compares unequal even to itself. Only the
// all-bits-set pattern becomes "skip", and the reader turns "skip" back into that same pattern;
// every other value, NaN or not, goes through FormatNumber.
std::string SegmentText(double segment) {
  uint64_t bits;
  std::memcpy(&bits, &segment, sizeof bits);
  return bits == AllBitsSet() ? "skip" : FormatNumber(segment);
}

// Writes the six attributes in declaration order, for example "a=1,0,1,1,0,0". The parameter-block
// handle follows as " p=" only when it is not 0, so a missing p reads back as 0.
std::string AttributesText(const AttributeSet& a) {
  std::string text = "a=" + std::to_string(a.lineStyle) + "," + std::to_string(a.pen) + "," + std::to_string(a.colour) +
                     "," + std::to_string(a.width) + "," + std::to_string(a.layer) + "," + std::to_string(a.group);
  if (a.handleOrMask != 0) text += " p=" + std::to_string(a.handleOrMask);
  return text;
}

// Reads the field with memcpy, since a field of the packed record need not be aligned. nonZero
// tells the writer whether the value differs from zero, so that a zero field not marked always is
// left off the line. A Charset field is one byte, like U8.
std::string FieldText(const std::vector<uint8_t>& record, const RecordField& field, bool* nonZero) {
  switch (field.kind) {
    case FieldKind::F64: {
      double v;
      std::memcpy(&v, record.data() + field.offset, sizeof v);
      *nonZero = v != 0.0;
      return FormatNumber(v);
    }
    case FieldKind::U8:
    case FieldKind::Charset:
      *nonZero = record[field.offset] != 0;
      return std::to_string(record[field.offset]);
    case FieldKind::I16: {
      int16_t v;
      std::memcpy(&v, record.data() + field.offset, sizeof v);
      *nonZero = v != 0;
      return std::to_string(v);
    }
    case FieldKind::I32: {
      int32_t v;
      std::memcpy(&v, record.data() + field.offset, sizeof v);
      *nonZero = v != 0;
      return std::to_string(v);
    }
  }
  return {};
}

// The width of each field kind. RawText uses it to mark which bytes named fields cover, so it has
// to agree with the copy widths in FieldText and SetField.
std::size_t FieldBytes(FieldKind kind) {
  switch (kind) {
    case FieldKind::F64:
      return 8;
    case FieldKind::U8:
    case FieldKind::Charset:
      return 1;
    case FieldKind::I16:
      return 2;
    case FieldKind::I32:
      return 4;
  }
  return 0;
}

// Bytes of the record that no named field covers and that are not zero, as "raw=offset:hex" runs.
std::string RawText(const std::vector<uint8_t>& record, const ElementLayout& layout) {
  // Marks the bytes that named fields cover, and the layout's skipped ranges clipped to the
  // record's size. Bytes in either set are never written as raw.
  std::vector<bool> covered(record.size(), false);
  for (const RecordField& f : layout.fields) {
    for (std::size_t i = 0; i < FieldBytes(f.kind); ++i) covered[f.offset + i] = true;
  }
  for (auto [offset, length] : layout.skipped) {
    for (std::size_t i = offset; i < offset + length && i < record.size(); ++i) covered[i] = true;
  }
  std::string text;
  // Each run of uncovered non-zero bytes becomes one token. For example, uncovered bytes 12 to 14
  // holding 01 02 00 give " raw=12:0102". A zero byte ends a run and is never written, because the
  // reader starts from a zeroed record.
  for (std::size_t i = 0; i < record.size();) {
    if (covered[i] || record[i] == 0) {
      ++i;
      continue;
    }
    std::string hex;
    const std::size_t start = i;
    for (; i < record.size() && !covered[i] && record[i] != 0; ++i) {
      char pair[3];
      std::snprintf(pair, sizeof pair, "%02X", record[i]);
      hex += pair;
    }
    text += " raw=" + std::to_string(start) + ":" + hex;
  }
  return text;
}

// Writes one line: two spaces of indent per nesting level, the type name, "#handle" only when
// options ask for it, the attributes, hidden and exclusive only when set, and place only for a
// placement that is not the identity. The y scale is a fifth value only when it differs from the x
// scale.
void WriteElementText(std::ostringstream& out, const Element& e, int depth, const TextFormatOptions& options) {
  const std::string indent(2 * depth, ' ');
  out << indent << TypeName(e.type);
  if (options.handles) out << " #" << e.handle;
  out << ' ' << AttributesText(e.attributes);
  if (e.hidden) out << " hidden=1";
  if (e.exclusive) out << " exclusive=1";
  if (e.placement && !e.placement->IsIdentity()) {
    out << " place=" << FormatNumber(e.placement->scale) << ',' << FormatNumber(e.placement->rotation) << ','
        << FormatNumber(e.placement->x) << ',' << FormatNumber(e.placement->y);
    if (!e.placement->IsUniform()) out << ',' << FormatNumber(e.placement->ScaleY());
  }
  // Fields and raw bytes are written only when the record is exactly the layout's size. Otherwise
  // only a group header still gets its name; other data in the record is not written.
  if (const ElementLayout* layout = LayoutOf(e.type); layout != nullptr && e.record.size() == layout->recordBytes) {
    for (const RecordField& field : layout->fields) {
      bool nonZero = false;
      const std::string value = FieldText(e.record, field, &nonZero);
      if (field.always || nonZero) out << ' ' << field.name << '=' << value;
    }
    out << RawText(e.record, *layout);
    if (layout->hasText) out << ' ' << QuoteText(e.text, CodePage::Oem);
  } else if (e.type == kTypeGroupHeader) {
    out << ' ' << QuoteText(e.text, CodePage::Oem);
  }
  out << '\n';
  // Information entries and vertices go on their own lines, one level deeper than the element. The
  // reader attaches them to the element read last.
  for (const std::string& entry : e.info) out << indent << "  info " << QuoteText(entry, CodePage::Oem) << '\n';
  for (const PolylineVertex& v : e.vertices) {
    out << indent << "  v " << SegmentText(v.segment) << ' ' << FormatNumber(v.x) << ' ' << FormatNumber(v.y) << '\n';
  }
}

// Two upper-case digits per byte, for example bytes 0x0A and 0xFF give "0AFF". ParseHex accepts
// either case.
std::string HexText(const uint8_t* bytes, std::size_t count) {
  std::string hex;
  for (std::size_t i = 0; i < count; ++i) {
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02X", bytes[i]);
    hex += pair;
  }
  return hex;
}

// ---- reading ----

struct Token {
  std::string text;  // a quoted token's content without its quotes, escapes still in
  bool quoted = false;
};

// Splits at spaces, tabs and carriage returns. A quoted token runs to the next unescaped quote. A
// backslash is kept together with the character after it, so UnquoteText still sees the escapes
// and an escaped quote does not end the token. A quote left open throws with the line's number.
std::vector<Token> Tokenize(const std::string& line, int lineNumber) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    Token token;
    if (line[i] == '"') {
      token.quoted = true;
      ++i;
      while (i < line.size() && line[i] != '"') {
        if (line[i] == '\\' && i + 1 < line.size()) token.text += line[i++];
        token.text += line[i++];
      }
      if (i >= line.size()) throw TextFormatError(lineNumber, "unterminated string");
      ++i;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') token.text += line[i++];
    }
    tokens.push_back(std::move(token));
  }
  return tokens;
}

// Declared ahead of ParsePlacement, which uses it.
double ParseNumber(const std::string& text, int lineNumber);

// "scale,rotation,x,y" of a placed group.
Placement ParsePlacement(const std::string& text, int lineNumber) {
  // Splits at every comma. An empty part, as in "1,,0,0", fails in ParseNumber, and every value
  // must be finite. With five values the fifth is the y scale, kept only when it differs from the
  // first, so "2,0,0,0,2" reads the same as "2,0,0,0".
  std::vector<double> values;
  std::size_t begin = 0;
  for (;;) {
    const std::size_t comma = text.find(',', begin);
    const std::string part = text.substr(begin, comma == std::string::npos ? std::string::npos : comma - begin);
    const double value = ParseNumber(part, lineNumber);
    if (!std::isfinite(value)) throw TextFormatError(lineNumber, "place holds finite numbers: " + text);
    values.push_back(value);
    if (comma == std::string::npos) break;
    begin = comma + 1;
  }
  if (values.size() != 4 && values.size() != 5) {
    throw TextFormatError(lineNumber, "place is scale,rotation,x,y or scale,rotation,x,y,yscale: " + text);
  }
  Placement placement{values[0], values[1], values[2], values[3]};
  if (values.size() == 5 && values[4] != values[0]) placement.yScale = values[4];
  return placement;
}

double ParseNumber(const std::string& text, int lineNumber) {
  char* end = nullptr;
  const double value = qv::Strtod(text.c_str(), &end);
  // The whole text must be consumed and empty text is refused, so "1.5x" and "" both throw.
  if (text.empty() || *end != '\0') throw TextFormatError(lineNumber, "not a number: " + text);
  return value;
}

long ParseInteger(const std::string& text, int lineNumber, long low, long high) {
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  // Base 10, the whole text, and the range from low to high inclusive. For example, "256" for a
  // colour fails the 0..255 check.
  if (text.empty() || *end != '\0' || value < low || value > high) {
    throw TextFormatError(lineNumber, "not an integer in range: " + text);
  }
  return value;
}

AttributeSet ParseAttributes(const std::string& text, int lineNumber) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  // getline drops a trailing empty part, so "1,0,1,1,0,0," still yields six parts and is accepted,
  // while "1,0,1,1,0," yields five and throws.
  for (std::string part; std::getline(stream, part, ',');) parts.push_back(part);
  if (parts.size() != 6) throw TextFormatError(lineNumber, "attributes need six numbers: " + text);
  // handleOrMask stays 0 here; ParseElement keeps whatever p= already set.
  AttributeSet a{};
  a.lineStyle = static_cast<uint8_t>(ParseInteger(parts[0], lineNumber, 0, 255));
  a.pen = static_cast<uint8_t>(ParseInteger(parts[1], lineNumber, 0, 255));
  a.colour = static_cast<uint8_t>(ParseInteger(parts[2], lineNumber, 0, 255));
  a.width = static_cast<uint8_t>(ParseInteger(parts[3], lineNumber, 0, 255));
  a.layer = static_cast<int16_t>(ParseInteger(parts[4], lineNumber, INT16_MIN, INT16_MAX));
  a.group = static_cast<int16_t>(ParseInteger(parts[5], lineNumber, INT16_MIN, INT16_MAX));
  return a;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// An empty string gives no bytes. An odd count or any digit HexValue refuses throws.
std::vector<uint8_t> ParseHex(const std::string& hex, int lineNumber) {
  if (hex.size() % 2 != 0) throw TextFormatError(lineNumber, "odd number of hex digits");
  std::vector<uint8_t> bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = HexValue(hex[i]);
    const int low = HexValue(hex[i + 1]);
    if (high < 0 || low < 0) throw TextFormatError(lineNumber, "bad hex: " + hex);
    bytes.push_back(static_cast<uint8_t>(high * 16 + low));
  }
  return bytes;
}

void SetField(std::vector<uint8_t>& record, const RecordField& field, const std::string& value, int lineNumber) {
  // The caller must have sized the record to its layout first, which ParseElement does. The
  // written widths match FieldBytes, and each integer kind is range-checked before it is narrowed.
  uint8_t* at = record.data() + field.offset;
  switch (field.kind) {
    case FieldKind::F64: {
      const double v = ParseNumber(value, lineNumber);
      std::memcpy(at, &v, sizeof v);
      break;
    }
    case FieldKind::U8:
    case FieldKind::Charset:
      *at = static_cast<uint8_t>(ParseInteger(value, lineNumber, 0, 255));
      break;
    case FieldKind::I16: {
      const auto v = static_cast<int16_t>(ParseInteger(value, lineNumber, INT16_MIN, INT16_MAX));
      std::memcpy(at, &v, sizeof v);
      break;
    }
    case FieldKind::I32: {
      const auto v = static_cast<int32_t>(ParseInteger(value, lineNumber, INT32_MIN, INT32_MAX));
      std::memcpy(at, &v, sizeof v);
      break;
    }
  }
}

// One element read from the text. For a group header, it also holds the members and the end read
// later. Nodes live in std::list, so the pointers in open and lastElement stay valid while
// siblings are appended.
struct Node {
  Element element;
  std::list<Node> members;
  Element end;
  bool open = false;
};

bool HasField(const ElementLayout& layout, std::string_view name) {
  for (const RecordField& f : layout.fields) {
    if (name == f.name) return true;
  }
  return false;
}

Element ParseElement(const std::vector<Token>& tokens, int16_t type, int lineNumber) {
  Element e;
  e.type = type;
  const ElementLayout* layout = LayoutOf(type);
  // The record starts zeroed at the layout's size, so a field or raw byte the line leaves out
  // reads as 0. A type without a layout gets no record.
  if (layout != nullptr) e.record.assign(layout->recordBytes, 0);
  bool haveAttributes = false;
  // Token 0 is the type name. A quoted token sets the text, and the last one wins. "#n" sets the
  // handle, which must be at least 1. Every other token must be key=value.
  for (std::size_t i = 1; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    if (t.quoted) {
      e.text = UnquoteText(t.text, CodePage::Oem);
      continue;
    }
    if (t.text.size() > 1 && t.text[0] == '#') {
      e.handle = static_cast<int32_t>(ParseInteger(t.text.substr(1), lineNumber, 1, INT32_MAX));
      continue;
    }
    const auto equals = t.text.find('=');
    if (equals == std::string::npos) throw TextFormatError(lineNumber, "unexpected word: " + t.text);
    const std::string key = t.text.substr(0, equals);
    const std::string value = t.text.substr(equals + 1);
    // An element's attributes come first as "a=". Ellipses also have a semi-axis named "a": once the attributes
    // are read, a later "a=" is that field.
    const bool attributeKey = key == "a" && !(haveAttributes && layout != nullptr && HasField(*layout, "a"));
    if (attributeKey) {
      // p= may come before a=. The handle it set survives, because ParseAttributes returns 0 in
      // that place.
      const uint16_t handle = e.attributes.handleOrMask;
      e.attributes = ParseAttributes(value, lineNumber);
      e.attributes.handleOrMask = handle;
      haveAttributes = true;
    } else if (key == "hidden") {
      e.hidden = ParseInteger(value, lineNumber, 0, 1) == 1;
    } else if (key == "exclusive" && type == kTypeGroupHeader) {
      e.exclusive = ParseInteger(value, lineNumber, 0, 1) == 1;
    } else if (key == "place" && type == kTypeGroupHeader) {
      e.placement = ParsePlacement(value, lineNumber);
    } else if (key == "p") {
      e.attributes.handleOrMask = static_cast<uint16_t>(ParseInteger(value, lineNumber, 0, 65535));
    } else if (key == "raw" && layout != nullptr) {
      const auto colon = value.find(':');
      if (colon == std::string::npos) throw TextFormatError(lineNumber, "raw needs offset:hex");
      // The offset is capped before the bounds check against the record. A raw token on a type
      // without a layout reaches the field lookup and throws there.
      const auto offset = static_cast<std::size_t>(ParseInteger(value.substr(0, colon), lineNumber, 0, 1 << 20));
      const std::vector<uint8_t> bytes = ParseHex(value.substr(colon + 1), lineNumber);
      if (offset + bytes.size() > e.record.size()) throw TextFormatError(lineNumber, "raw bytes beyond the record");
      if (!bytes.empty()) std::memcpy(e.record.data() + offset, bytes.data(), bytes.size());
    } else {
      const RecordField* field = nullptr;
      if (layout != nullptr) {
        for (const RecordField& f : layout->fields) {
          if (key == f.name) field = &f;
        }
      }
      if (field == nullptr) throw TextFormatError(lineNumber, "unknown field " + key + " of " + tokens[0].text);
      SetField(e.record, *field, value, lineNumber);
    }
  }
  if (!haveAttributes) throw TextFormatError(lineNumber, "element without attributes (a=...)");
  // A charset flag that is set names the host's OEM character set, however it was written (an older host's 1, or
  // raw bytes).
  if (layout != nullptr) {
    for (const RecordField& f : layout->fields) {
      // Any non-zero byte here becomes kOemCharset, so a charset flag of 1 and one of 0x80 read
      // back the same.
      if (f.kind == FieldKind::Charset && e.record[f.offset] != 0) e.record[f.offset] = kOemCharset;
    }
  }
  return e;
}

// Adds the nodes depth first in text order, so the drawing order is the text's order. Members are
// added only after AddGroup has returned the header's handle, so they land before the group's end.
// A handle written in the text is kept; 0 gets the next one.
void Materialise(std::list<Node>& nodes, Drawing& drawing, int32_t group) {
  for (Node& node : nodes) {
    if (node.element.type == kTypeGroupHeader) {
      const int32_t header = drawing.AddGroup(std::move(node.element), std::move(node.end), group);
      Materialise(node.members, drawing, header);
    } else {
      drawing.Add(std::move(node.element), group);
    }
  }
}

}  // namespace

std::string WriteDrawingText(const Drawing& drawing, TextFormatOptions options) {
  std::ostringstream out;
  // A stream takes the std::bad_alloc of a buffer it cannot grow, sets its bad bit and writes nothing more: the
  // text would end where its buffer last grew (at 128 MiB of a large drawing). Thrown, it reaches the caller.
  out.exceptions(std::ios::badbit);
  // Its whole numbers as the C library writes them, whatever the process's C++ locale groups (the doubles are
  // formatted apart, FormatNumber).
  out.imbue(std::locale::classic());
  // The header line, then the settings, tables and parameter blocks, then the "elements" marker
  // with every element in drawing order.
  out << kMagic << ' ' << kVersion << '\n';
  out << "scale " << FormatNumber(drawing.scale) << '\n';
  out << "unit " << drawing.unit << '\n';
  out << "current " << AttributesText(drawing.current) << '\n';
  if (drawing.mode2d) out << "mode2d 1\n";
  const PointXYZ& r = drawing.reference;
  if (r.x != 0.0 || r.y != 0.0 || r.z != 0.0) {
    out << "reference " << FormatNumber(r.x) << ' ' << FormatNumber(r.y) << ' ' << FormatNumber(r.z) << '\n';
  }
  bool hostPartSet = false;
  // The host part is written only when some byte is non-zero. A reader that finds no filehost line
  // leaves all 122 bytes zero.
  for (uint8_t b : drawing.fileInfoHostPart) hostPartSet = hostPartSet || b != 0;
  if (hostPartSet)
    out << "filehost " << HexText(drawing.fileInfoHostPart.data(), drawing.fileInfoHostPart.size()) << '\n';
  for (const std::string& entry : drawing.fileInfo) out << "fileinfo " << QuoteText(entry, CodePage::Oem) << '\n';
  for (const TableEntry& t : drawing.layers) {
    out << "layer " << t.number << ' ' << int{t.flags} << ' ' << QuoteText(t.name, CodePage::Oem) << '\n';
  }
  for (const TableEntry& t : drawing.groups) {
    out << "grouptable " << t.number << ' ' << int{t.flags} << ' ' << QuoteText(t.name, CodePage::Oem) << '\n';
  }
  for (const auto& [handle, block] : drawing.ParameterBlocks()) {
    out << "parameter " << handle;
    if (block.reserved != 0) out << " reserved=" << block.reserved;
    out << '\n';
    // Parameter-block lines are quoted in the ANSI code page; every other string uses OEM.
    for (const std::string& line : block.lines) out << "  " << QuoteText(line, CodePage::Ansi) << '\n';
  }
  out << "elements\n";
  int depth = 0;
  drawing.ForEach([&](const Element& e) {
    // The group end is dedented before it is written, so it lines up with its header. The depth >
    // 0 guard keeps an unmatched end at column 0 instead of going negative.
    if (e.type == kTypeGroupEnd && depth > 0) --depth;
    WriteElementText(out, e, depth, options);
    if (e.type == kTypeGroupHeader) ++depth;
  });
  return std::move(out).str();
}

void ReadDrawingText(const std::string& text, Drawing& drawing) {
  // Everything is read into a fresh drawing and assigned only at the end, so any thrown
  // TextFormatError leaves the target drawing unchanged. The target's current attributes stay when
  // the text has no "current" line.
  Drawing result;
  result.current = drawing.current;
  std::list<Node> top;
  std::vector<Node*> open;
  Element* lastElement = nullptr;
  StoredParameterBlock* block = nullptr;
  int16_t blockHandle = 0;
  std::list<std::pair<int16_t, StoredParameterBlock>> blocks;
  bool sawMagic = false;

  std::istringstream in(text);
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    const std::vector<Token> tokens = Tokenize(line, lineNumber);
    // Blank lines are skipped, as is any line whose first unquoted token starts with '#'. For that
    // reason a line cannot begin with an element's handle.
    if (tokens.empty() || (!tokens[0].quoted && tokens[0].text[0] == '#')) continue;
    const Token& first = tokens[0];
    if (!sawMagic) {
      // The first line that counts must be the magic word followed by a version from 1 to
      // kVersion.
      if (first.quoted || first.text != kMagic || tokens.size() < 2)
        throw TextFormatError(lineNumber, "not a drawing file");
      if (ParseInteger(tokens[1].text, lineNumber, 1, 1000) > kVersion)
        throw TextFormatError(lineNumber, "newer format");
      sawMagic = true;
      continue;
    }
    // A line that starts with a quoted string belongs to the parameter block opened last. block
    // points into a std::list, so adding later blocks does not move it.
    if (first.quoted) {
      if (block == nullptr) throw TextFormatError(lineNumber, "a string outside a parameter block");
      block->lines.push_back(UnquoteText(first.text, CodePage::Ansi));
      continue;
    }
    // Any word other than v or info ends the open parameter block, so quoted lines after that word
    // are refused.
    if (first.text != "v" && first.text != "info") block = nullptr;
    const std::string& word = first.text;
    // n counts the values after the word, so "reference 1 2" fails needArgs(3).
    auto needArgs = [&](std::size_t n) {
      if (tokens.size() < n + 1) throw TextFormatError(lineNumber, word + " needs " + std::to_string(n) + " values");
    };
    if (word == "scale") {
      needArgs(1);
      result.scale = ParseNumber(tokens[1].text, lineNumber);
    } else if (word == "unit") {
      needArgs(1);
      result.unit = static_cast<int16_t>(ParseInteger(tokens[1].text, lineNumber, INT16_MIN, INT16_MAX));
    } else if (word == "current") {
      needArgs(1);
      if (tokens[1].text.rfind("a=", 0) != 0) throw TextFormatError(lineNumber, "current needs a=...");
      result.current = ParseAttributes(tokens[1].text.substr(2), lineNumber);
    } else if (word == "mode2d") {
      needArgs(1);
      result.mode2d = ParseInteger(tokens[1].text, lineNumber, 0, 1) == 1;
    } else if (word == "reference") {
      needArgs(3);
      result.reference = {ParseNumber(tokens[1].text, lineNumber), ParseNumber(tokens[2].text, lineNumber),
                          ParseNumber(tokens[3].text, lineNumber)};
    } else if (word == "filehost") {
      needArgs(1);
      const std::vector<uint8_t> bytes = ParseHex(tokens[1].text, lineNumber);
      // Exactly the 122 bytes of fileInfoHostPart, which is 244 hex digits.
      if (bytes.size() != result.fileInfoHostPart.size()) throw TextFormatError(lineNumber, "filehost needs 122 bytes");
      std::copy(bytes.begin(), bytes.end(), result.fileInfoHostPart.begin());
    } else if (word == "fileinfo") {
      needArgs(1);
      result.fileInfo.push_back(UnquoteText(tokens[1].text, CodePage::Oem));
    } else if (word == "layer" || word == "grouptable") {
      needArgs(3);
      TableEntry entry;
      entry.number = static_cast<int16_t>(ParseInteger(tokens[1].text, lineNumber, INT16_MIN, INT16_MAX));
      entry.flags = static_cast<uint8_t>(ParseInteger(tokens[2].text, lineNumber, 0, 255));
      entry.name = UnquoteText(tokens[3].text, CodePage::Oem);
      (word == "layer" ? result.layers : result.groups).push_back(entry);
    } else if (word == "parameter") {
      needArgs(1);
      // Words after the handle other than reserved= are ignored. Blocks are kept in text order and
      // stored only after the whole text has been read.
      blockHandle = static_cast<int16_t>(ParseInteger(tokens[1].text, lineNumber, 1, INT16_MAX));
      blocks.emplace_back(blockHandle, StoredParameterBlock{});
      block = &blocks.back().second;
      for (std::size_t i = 2; i < tokens.size(); ++i) {
        if (tokens[i].text.rfind("reserved=", 0) == 0) {
          block->reserved = static_cast<uint16_t>(ParseInteger(tokens[i].text.substr(9), lineNumber, 0, 65535));
        }
      }
    } else if (word == "elements") {
      // The element list follows; nothing to keep.
    } else if (word == "info") {
      needArgs(1);
      if (lastElement == nullptr || lastElement->type != kTypeGroupHeader) {
        throw TextFormatError(lineNumber, "info outside a group header");
      }
      lastElement->info.push_back(UnquoteText(tokens[1].text, CodePage::Oem));
    } else if (word == "v") {
      needArgs(3);
      if (lastElement == nullptr || (lastElement->type != kTypePolyline && lastElement->type != kTypeHatch)) {
        throw TextFormatError(lineNumber, "vertex outside a polyline or hatch");
      }
      PolylineVertex v{};
      if (tokens[1].text == "skip") {
        // "skip" restores the all-bits-set pattern that SegmentText wrote.
        const uint64_t bits = AllBitsSet();
        std::memcpy(&v.segment, &bits, sizeof bits);
      } else {
        v.segment = ParseNumber(tokens[1].text, lineNumber);
      }
      v.x = ParseNumber(tokens[2].text, lineNumber);
      v.y = ParseNumber(tokens[3].text, lineNumber);
      lastElement->vertices.push_back(v);
    } else {
      const int16_t type = TypeFromName(word);
      if (type == 0) throw TextFormatError(lineNumber, "unknown word: " + word);
      Element element = ParseElement(tokens, type, lineNumber);
      // An end closes the innermost open group and becomes the last element, so an info or v line
      // straight after it throws.
      if (type == kTypeGroupEnd) {
        if (open.empty()) throw TextFormatError(lineNumber, "end without a group");
        open.back()->end = std::move(element);
        open.back()->open = false;
        lastElement = &open.back()->end;
        open.pop_back();
        continue;
      }
      // The depth limit is checked before the header is added, so a header one level too deep
      // throws and is never added.
      if (type == kTypeGroupHeader && open.size() >= kMaxGroupNesting) {
        throw TextFormatError(lineNumber, "groups nested deeper than " + std::to_string(kMaxGroupNesting));
      }
      std::list<Node>& list = open.empty() ? top : open.back()->members;
      list.push_back(Node{std::move(element), {}, {}, type == kTypeGroupHeader});
      lastElement = &list.back().element;
      if (type == kTypeGroupHeader) open.push_back(&list.back());
    }
  }
  if (!sawMagic) throw TextFormatError(lineNumber, "not a drawing file");
  // The message names the innermost group still open, by its text.
  if (!open.empty()) throw TextFormatError(lineNumber, "group not closed: " + open.back()->element.text);
  // Blocks are stored under their own handles before the elements are added, so a p= handle finds
  // its block.
  for (auto& [handle, stored] : blocks) result.PutParameterBlock(handle, std::move(stored));
  Materialise(top, result, 0);
  drawing = std::move(result);
}

}  // namespace qv
