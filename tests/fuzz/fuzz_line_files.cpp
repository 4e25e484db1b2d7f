// Fuzz target of the readers of line files: the steel-profile sketch's material list (`SplitMaterialLines`,
// `ReadMaterialFile`) and the pick lists' `ReadTextLines`. The input is the file. Each reader must give the
// file's lines as one plain split gives them: at each line feed, one carriage return before it dropped, a last
// line without a line end kept whole; the material file is read in Windows text mode, which first reads each
// CR LF as a line feed.
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text_lines.h"
#include "metal/profile_sketch_materials.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

std::vector<std::string> PlainLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n') {
      line += text[i];
      continue;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    line.clear();
  }
  if (!text.empty() && text.back() != '\n') lines.push_back(line);
  return lines;
}

// The bytes as Windows text mode reads them: CR LF as LF, a lone CR kept.
std::string TextMode(std::string_view bytes) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    text += bytes[i];
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  qv::fuzz::FreshHost();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> expected = PlainLines(bytes);

  QV_FUZZ_EXPECT(qv::SplitMaterialLines(bytes) == expected);

  const std::string file = qv::fuzz::WriteWorkFile("lines.txt", bytes);
  std::vector<std::string> materials;
  QV_FUZZ_EXPECT(qv::ReadMaterialFile(file, &materials));
  QV_FUZZ_EXPECT(materials == PlainLines(TextMode(bytes)));

  const std::optional<std::vector<std::string>> lines = qv::ReadTextLines(file.c_str());
  QV_FUZZ_EXPECT(lines.has_value());
  QV_FUZZ_EXPECT(*lines == expected);
  return 0;
}
