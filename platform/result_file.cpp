// The forms of outside programs' results and the check that a result is whole.
#include "platform/result_file.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/codepage.h"
#include "platform/file_bytes.h"
#include "platform/ini_document.h"
#include "platform/paths.h"

namespace qv {
namespace {

constexpr char kPngSignature[] = "\x89PNG\r\n\x1A\n";
constexpr std::size_t kPngSignatureBytes = 8;
// A chunk's length and type before its data, its check sum after.
constexpr std::size_t kPngChunkFrame = 12;
// The file header: "BM", the file's size, two reserved words and where the pixels begin.
constexpr std::size_t kBmpFileHeaderBytes = 14;
// The smallest information header (the OS/2 core header) after the file header.
constexpr std::size_t kBmpSmallestHeaderBytes = kBmpFileHeaderBytes + 12;
// More digits than any count of entries a file can hold.
constexpr std::size_t kMaxCountDigits = 18;

uint32_t BigEndian32(const std::string& bytes, std::size_t at) {
  uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

uint32_t LittleEndian32(const std::string& bytes, std::size_t at) {
  uint32_t value = 0;
  for (std::size_t i = 4; i > 0; --i) value = (value << 8) | static_cast<uint8_t>(bytes[at + i - 1]);
  return value;
}

// The signature, then chunk after chunk, each within the file, until the IEND chunk, which holds no data and ends
// the file.
bool PngIsWhole(const std::string& bytes) {
  if (bytes.size() < kPngSignatureBytes || bytes.compare(0, kPngSignatureBytes, kPngSignature) != 0) return false;
  std::size_t at = kPngSignatureBytes;
  while (bytes.size() - at >= kPngChunkFrame) {
    const uint64_t length = BigEndian32(bytes, at);
    if (length > bytes.size() - at - kPngChunkFrame) return false;
    const bool end = bytes.compare(at + 4, 4, "IEND") == 0;
    at += kPngChunkFrame + static_cast<std::size_t>(length);
    if (end) return length == 0 && at == bytes.size();
  }
  return false;
}

// "BM", the file size the header gives is the file's, and the pixels begin after the headers and within the file.
bool BmpIsWhole(const std::string& bytes) {
  // Shorter than the file header, the fields cannot be read; such a file has no room for the headers anyway.
  if (bytes.size() < kBmpFileHeaderBytes || bytes.compare(0, 2, "BM") != 0) return false;
  const uint32_t fileSize = LittleEndian32(bytes, 2);
  const uint32_t pixelsAt = LittleEndian32(bytes, 10);
  return fileSize == bytes.size() && pixelsAt >= kBmpSmallestHeaderBytes && pixelsAt <= bytes.size();
}

// One line of a text file: its bytes without the line feed and a CR before it, and whether a line feed ends it.
struct ResultLine {
  std::string_view text;
  bool ended = false;
};

class ResultLineReader {
 public:
  explicit ResultLineReader(std::string_view bytes) : bytes_(bytes) {}
  // The next line; none after the last.
  std::optional<ResultLine> Next() {
    if (at_ >= bytes_.size()) return std::nullopt;
    const std::size_t end = bytes_.find('\n', at_);
    ResultLine line{bytes_.substr(at_, (end == std::string_view::npos ? bytes_.size() : end) - at_),
                  end != std::string_view::npos};
    if (!line.text.empty() && line.text.back() == '\r') line.text.remove_suffix(1);
    at_ = end == std::string_view::npos ? bytes_.size() : end + 1;
    return line;
  }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }

std::string_view WithoutBlanks(std::string_view text) {
  while (!text.empty() && IsBlankOrTab(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlankOrTab(text.back())) text.remove_suffix(1);
  return text;
}

bool IsDecimalNumber(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// A group code: a whole number, blanks around it; the codes of the format run from -5 up.
bool IsGroupCode(std::string_view line) {
  const std::string_view code = WithoutBlanks(line);
  return IsDecimalNumber(code.substr(!code.empty() && code.front() == '-' ? 1 : 0));
}

bool IsGroupZero(std::string_view line) { return WithoutBlanks(line).find_first_not_of('0') == std::string_view::npos; }

// Group after group, a code line and a value line each, up to the group 0 "EOF" that ends the drawing; a value may
// be empty, so no line is passed over. A file that ends before that group, or whose groups lose their step (a code
// line that is no number), is not whole.
bool DxfIsWhole(const std::string& bytes) {
  ResultLineReader lines(bytes);
  while (const std::optional<ResultLine> code = lines.Next()) {
    const std::optional<ResultLine> value = lines.Next();
    if (!value || !IsGroupCode(code->text)) return false;
    if (IsGroupZero(code->text) && WithoutBlanks(value->text) == "EOF") return true;
  }
  return false;
}

bool IsBlankListLine(std::string_view line) { return WithoutBlanks(line).empty(); }
bool IsListComment(std::string_view line) { return WithoutBlanks(line).substr(0, 1) == ";"; }
bool IsListHeader(std::string_view line) { return WithoutBlanks(line).substr(0, 1) == "["; }

// A line of the profile syntax that is complete as it stands: blank, a comment, a section's header with its
// closing bracket, or a "key=value" line.
bool IsWholeLine(std::string_view line) {
  if (IsBlankListLine(line) || IsListComment(line)) return true;
  return line.find(IsListHeader(line) ? ']' : '=') != std::string_view::npos;
}

// A key of one of the entries: one of the entry keys, without case, followed by the entry's number.
bool IsNumberedEntry(std::string_view key, const std::vector<std::string>& entryKeys) {
  for (const std::string& entry : entryKeys) {
    if (key.size() > entry.size() && AnsiEqualNoCase(key.substr(0, entry.size()), entry) &&
        IsDecimalNumber(key.substr(entry.size()))) {
      return true;
    }
  }
  return false;
}

// The count is a whole number n and entries 1 .. n each hold every entry key; without a count, no entry is there.
bool CountMatchesEntries(const std::string& bytes, const ResultForm& form) {
  const IniDocument list = IniDocument::Parse(bytes);
  const std::optional<std::string> count = list.Value(form.section, form.countKey);
  if (!count) {
    for (const std::string& key : list.Keys(form.section)) {
      if (IsNumberedEntry(key, form.entryKeys)) return false;
    }
    return true;
  }
  if (!IsDecimalNumber(*count) || count->size() > kMaxCountDigits) return false;
  // Up to the first entry that is not there: a count beyond the file's keys costs no more than the file.
  const uint64_t entries = std::stoull(*count);
  for (uint64_t i = 1; i <= entries && !form.entryKeys.empty(); ++i) {
    for (const std::string& entry : form.entryKeys) {
      if (!list.Value(form.section, entry + std::to_string(i))) return false;
    }
  }
  return true;
}

bool SectionListIsWhole(const std::string& bytes, const ResultForm& form) {
  ResultLineReader lines(bytes);
  std::optional<ResultLine> line = lines.Next();
  while (line && (IsBlankListLine(line->text) || IsListComment(line->text))) line = lines.Next();
  if (!line || !AnsiEqualNoCase(WithoutBlanks(line->text), "[" + form.section + "]")) return false;
  ResultLine last = *line;
  while (const std::optional<ResultLine> next = lines.Next()) last = *next;
  if (!last.ended && !IsWholeLine(last.text)) return false;
  return form.countKey.empty() || CountMatchesEntries(bytes, form);
}

}  // namespace

ResultForm FormOfType(const std::string& extension) {
  ResultForm form;
  if (AnsiEqualNoCase(extension, "PNG")) form.kind = ResultForm::kPng;
  if (AnsiEqualNoCase(extension, "BMP")) form.kind = ResultForm::kBmp;
  if (AnsiEqualNoCase(extension, "DXF")) form.kind = ResultForm::kDxf;
  return form;
}

ResultForm SectionListForm(const std::string& section, const std::string& countKey,
                           std::vector<std::string> entryKeys) {
  return {ResultForm::kSectionList, section, countKey, std::move(entryKeys)};
}

ResultFileState CheckResultBytes(const std::string& bytes, const ResultForm& form) {
  if (bytes.empty()) return ResultFileState::kEmpty;
  bool whole = true;
  switch (form.kind) {
    case ResultForm::kAnyBytes:
      break;
    case ResultForm::kPng:
      whole = PngIsWhole(bytes);
      break;
    case ResultForm::kBmp:
      whole = BmpIsWhole(bytes);
      break;
    case ResultForm::kDxf:
      whole = DxfIsWhole(bytes);
      break;
    case ResultForm::kSectionList:
      whole = SectionListIsWhole(bytes, form);
      break;
  }
  return whole ? ResultFileState::kWhole : ResultFileState::kIncomplete;
}

ResultFileState CheckResultFile(const std::string& windowsPath, const ResultForm& form) {
  const std::string path = MapToFileSystem(windowsPath);
  std::error_code error;
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) return ResultFileState::kMissing;
  const std::optional<std::string> bytes = detail::FileBytes(path);
  if (!bytes) return ResultFileState::kUnreadable;
  return CheckResultBytes(*bytes, form);
}

}  // namespace qv
