// The forms of outside programs' results and the check that a result is whole.
#include "platform/result_file.h"

#include <cstdint>
#include <filesystem>

#include "platform/codepage.h"
#include "platform/file_bytes.h"
#include "platform/paths.h"

namespace qv {
namespace {

constexpr char kPngSignature[] = "\x89PNG\r\n\x1A\n";
constexpr std::size_t kPngSignatureBytes = 8;
// A chunk's length and type before its data, its check sum after.
constexpr std::size_t kPngChunkFrame = 12;
constexpr std::size_t kBmpFileHeaderBytes = 14;
// The smallest information header (the OS/2 core header) after the file header.
constexpr std::size_t kBmpSmallestHeaderBytes = kBmpFileHeaderBytes + 12;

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

// The signature, then chunk after chunk, each within the file, until the IEND chunk, which ends the file.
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
  if (bytes.size() < kBmpSmallestHeaderBytes || bytes.compare(0, 2, "BM") != 0) return false;
  const uint32_t fileSize = LittleEndian32(bytes, 2);
  const uint32_t pixelsAt = LittleEndian32(bytes, 10);
  return fileSize == bytes.size() && pixelsAt >= kBmpSmallestHeaderBytes && pixelsAt <= bytes.size();
}

// The last line that is not blank is "EOF" and the one before it the group code 0, blanks around each passed over.
bool DxfIsWhole(const std::string& bytes) {
  std::string lines[2];
  std::size_t end = bytes.size();
  for (int found = 0; found < 2;) {
    const std::size_t lineEnd = end;
    const std::size_t start = lineEnd == 0 ? std::string::npos : bytes.rfind('\n', lineEnd - 1);
    const std::size_t from = start == std::string::npos ? 0 : start + 1;
    std::string line = bytes.substr(from, lineEnd - from);
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first != std::string::npos) {
      lines[found++] = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
    }
    if (from == 0) break;
    end = from - 1;
  }
  return lines[0] == "EOF" && lines[1] == "0";
}

// The first line names the section (without case, blanks around it passed over), and the last line is ended.
bool SectionListIsWhole(const std::string& bytes, const std::string& section) {
  if (bytes.back() != '\n') return false;
  std::string first = bytes.substr(0, bytes.find('\n'));
  const std::size_t begin = first.find_first_not_of(" \t");
  const std::size_t end = first.find_last_not_of(" \t\r");
  first = begin == std::string::npos ? std::string() : first.substr(begin, end - begin + 1);
  return AnsiEqualNoCase(first, "[" + section + "]");
}

}  // namespace

ResultForm FormOfType(const std::string& extension) {
  if (AnsiEqualNoCase(extension, "PNG")) return {ResultForm::kPng, {}};
  if (AnsiEqualNoCase(extension, "BMP")) return {ResultForm::kBmp, {}};
  if (AnsiEqualNoCase(extension, "DXF")) return {ResultForm::kDxf, {}};
  return {};
}

ResultForm SectionListForm(const std::string& section) { return {ResultForm::kSectionList, section}; }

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
      whole = SectionListIsWhole(bytes, form.section);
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
