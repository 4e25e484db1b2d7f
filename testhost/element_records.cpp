// Deep copies between library records and the host's elements, bounded by the host's limits.
#include "testhost/element_records.h"

#include <algorithm>
#include <cstring>

#include "testhost/element_types.h"

namespace qv {

std::string BoundedText(const char* text, std::size_t limit) {
  if (text == nullptr) return {};
  return std::string(text, strnlen(text, limit));
}

namespace {

// A text block's lines as the library hands them: the number at +138 of NUL-ended lines from the text (at least
// the first, within limit bytes), NUL between them. The record's count is set to the lines taken.
std::string TakeTextBlockLines(TextData& record, const char* text, std::size_t limit) {
  if (text == nullptr) return {};
  const int wanted = std::max<int>(record.lineCount, 1);
  std::string lines;
  std::size_t offset = 0;
  int taken = 0;
  for (; taken < wanted && offset < limit; ++taken) {
    const std::size_t length = strnlen(text + offset, limit - offset);
    if (taken > 0) lines += '\0';
    lines.append(text + offset, length);
    offset += length + 1;
  }
  if (record.lineCount > 0) record.lineCount = static_cast<int16_t>(taken);
  return lines;
}

// A dimension's strings as the library hands them in its 255-byte buffer: the text, the upper and the lower fit
// text, NUL between them; fits left empty at the end are not kept.
std::string TakeDimensionStrings(const char* text) {
  if (text == nullptr) return {};
  std::string strings;
  std::size_t offset = 0;
  for (int i = 0; i < 3 && offset < kMaxTextChars; ++i) {
    const std::size_t length = strnlen(text + offset, kMaxTextChars - offset);
    if (i > 0) strings += '\0';
    strings.append(text + offset, length);
    offset += length + 1;
  }
  while (!strings.empty() && strings.back() == '\0') strings.pop_back();
  return strings;
}

// The vertex count a record claims, bounded to what a polyline of the host can hold.
int VertexCount(int16_t count) { return std::clamp<int>(count, 0, INT16_MAX); }

void ZeroSkipped(Element& element, const ElementLayout& layout) {
  for (auto [offset, length] : layout.skipped) {
    if (offset + length <= element.record.size()) std::memset(element.record.data() + offset, 0, length);
  }
}

}  // namespace

std::vector<std::string> ReadInfoEntries(const char* text, int count) {
  std::vector<std::string> entries;
  if (text == nullptr) return entries;
  // Room for them all at once: a walk that writes back every group's lines reads them here once per group. Each
  // entry takes a byte of the block at least.
  entries.reserve(static_cast<std::size_t>(std::clamp<int>(count, 0, static_cast<int>(kInfoBlockBytes))));
  std::size_t offset = 0;
  for (int i = 0; i < count && offset < kInfoBlockBytes; ++i) {
    const std::size_t length = strnlen(text + offset, kInfoBlockBytes - offset);
    entries.emplace_back(text + offset, length);
    offset += length + 1;
  }
  return entries;
}

int WriteInfoEntries(const std::vector<std::string>& entries, char* buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  std::size_t used = 0;
  int written = 0;
  for (const std::string& entry : entries) {
    if (used + entry.size() + 1 > static_cast<std::size_t>(size)) break;
    std::memcpy(buffer + used, entry.c_str(), entry.size() + 1);
    used += entry.size() + 1;
    ++written;
  }
  if (used < static_cast<std::size_t>(size)) buffer[used] = '\0';
  return written;
}

void TakeLibraryData(Element& element, const void* data) {
  element.record.clear();
  element.vertices.clear();
  element.text.clear();
  element.info.clear();
  if (element.type == kTypeGroupHeader) {
    if (data == nullptr) return;
    const auto& header = *static_cast<const MacroHeaderData*>(data);
    element.text = BoundedText(header.name);
    element.info = ReadInfoEntries(header.infoText, header.infoCount);
    return;
  }
  const ElementLayout* layout = LayoutOf(element.type);
  if (layout == nullptr) return;
  element.record.assign(layout->recordBytes, 0);
  if (data == nullptr) return;
  std::memcpy(element.record.data(), data, layout->recordBytes);
  if (IsDimension(element.type)) {
    element.text = TakeDimensionStrings(static_cast<const DimensionData*>(data)->text);
  } else if (element.type == kTypeTextBlock) {
    const auto& text = *static_cast<const TextData*>(data);
    // Without a text pointer the lines stand in the record's own buffer, and go no further.
    element.text = text.text != nullptr
                       ? TakeTextBlockLines(element.As<TextData>(), text.text, kMaxTextBlockBytes)
                       : TakeTextBlockLines(element.As<TextData>(), text.buffer, sizeof(text.buffer));
  } else if (IsText(element.type)) {
    const auto& text = *static_cast<const TextData*>(data);
    element.text = BoundedText(text.text != nullptr ? text.text : text.buffer);
  } else if (element.type == kTypePolyline) {
    const auto& polyline = *static_cast<const PolylineData*>(data);
    if (polyline.vertices != nullptr) {
      element.vertices.assign(polyline.vertices, polyline.vertices + VertexCount(polyline.vertexCount));
    }
  } else if (element.type == kTypeHatch) {
    const auto& hatch = *static_cast<const HatchData*>(data);
    element.text = BoundedText(hatch.patternName, sizeof(hatch.patternName) - 1);
    if (hatch.vertices != nullptr) {
      element.vertices.assign(hatch.vertices, hatch.vertices + VertexCount(hatch.vertexCount));
    }
  }
  ZeroSkipped(element, *layout);
}

void FillRecord(Element& element, ElementRecord* record, char* info, int infoSize) {
  std::memset(record, 0, sizeof(ElementRecord));
  record->head.type = element.type;
  record->head.attributes = element.attributes;
  record->head.handle = element.handle;
  // A text block hands all its lines (each ended by its NUL); every other string at most kMaxTextChars.
  const std::size_t textBytes =
      element.type == kTypeTextBlock ? element.text.size() : std::min(element.text.size(), kMaxTextChars);
  // The buffer stays where it is while the text fits, so a pointer handed out earlier stays valid. Only group
  // headers, dimensions and text blocks hand it out; the other types carry their text in the record.
  char* textBuffer = nullptr;
  if (element.type == kTypeGroupHeader || IsDimension(element.type) || element.type == kTypeTextBlock) {
    const std::size_t bufferBytes = std::max<std::size_t>(textBytes + 2, kMaxTextChars + 1);
    if (!element.textBuffer) element.textBuffer = std::make_shared<std::vector<char>>();
    if (element.textBuffer->size() < bufferBytes) element.textBuffer->resize(bufferBytes);
    textBuffer = element.textBuffer->data();
    std::memset(textBuffer, 0, element.textBuffer->size());
    std::memcpy(textBuffer, element.text.data(), textBytes);
  }

  if (element.type == kTypeGroupHeader) {
    auto& header = record->As<MacroHeaderData>();
    header.name = textBuffer;
    header.infoCount = static_cast<int16_t>(WriteInfoEntries(element.info, info, infoSize));
    header.infoText = info;
    return;
  }
  const std::size_t bytes = std::min(element.record.size(), sizeof(record->data));
  if (bytes > 0) std::memcpy(record->data, element.record.data(), bytes);
  if (IsDimension(element.type)) {
    record->As<DimensionData>().text = textBuffer;
  } else if (element.type == kTypeTextBlock) {
    auto& text = record->As<TextData>();
    std::strncpy(text.buffer, textBuffer, sizeof(text.buffer) - 1);  // the first line, as far as it fits
    text.text = textBuffer;
    // A count beyond the lines the host holds (a hand-written drawing file) would send a reader past them.
    const auto lines = static_cast<int16_t>(std::min<std::size_t>(
        std::count(element.text.begin(), element.text.end(), '\0') + 1, INT16_MAX));
    if (text.lineCount > lines) text.lineCount = lines;
  } else if (IsText(element.type)) {
    auto& text = record->As<TextData>();
    std::memcpy(text.buffer, element.text.c_str(), std::min(element.text.size(), sizeof(text.buffer) - 1));
    text.text = text.buffer;
  } else if (element.type == kTypePolyline) {
    auto& polyline = record->As<PolylineData>();
    polyline.vertexCount = static_cast<int16_t>(std::min<std::size_t>(element.vertices.size(), INT16_MAX));
    polyline.vertices = element.vertices.data();
  } else if (element.type == kTypeHatch) {
    auto& hatch = record->As<HatchData>();
    std::memcpy(hatch.patternName, element.text.c_str(), std::min(element.text.size(), sizeof(hatch.patternName) - 1));
    hatch.vertexCount = static_cast<int16_t>(std::min<std::size_t>(element.vertices.size(), INT16_MAX));
    hatch.vertices = element.vertices.data();
  }
}

StoredParameterBlock TakeParameterBlock(const ParameterBlock& block) {
  StoredParameterBlock stored;
  stored.reserved = block.reserved;
  std::size_t offset = 0;
  for (int i = 0; i < block.lineCount && offset < kInfoBlockBytes; ++i) {
    const std::size_t length = strnlen(block.text + offset, kInfoBlockBytes - offset);
    stored.lines.emplace_back(block.text + offset, length);
    offset += length + 1;
  }
  return stored;
}

void FillParameterBlock(const StoredParameterBlock& stored, ParameterBlock* out) {
  std::memset(out, 0, sizeof(ParameterBlock));
  out->reserved = stored.reserved;
  std::size_t offset = 0;
  uint16_t count = 0;
  for (const std::string& line : stored.lines) {
    if (offset + line.size() + 1 > kInfoBlockBytes) break;
    std::memcpy(out->text + offset, line.c_str(), line.size() + 1);
    offset += line.size() + 1;
    ++count;
  }
  out->lineCount = count;
}

}  // namespace qv
