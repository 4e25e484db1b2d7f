// Fuzz target of the files the stair coupling reads from outside: the coupling list the stair program writes
// ([Dateien] "Anz", "DXF_%i", "BES_%i") and the style file of the view conversion (six attribute sets and
// "Bemassung"). The input is written as both. The view count stays within its bound, a listed path is never empty,
// a macro path lies in the view's folder with a file name ending in ".mac", a path fits between quotes
// exactly when it holds neither a double quote nor a control character, a path taken as lying beside the list
// names a file below the list's folder with no ".." left, and a restyled element keeps its parameter-block handle.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "foundation/command_paths.h"
#include "platform/paths.h"
#include "stairs/conversion_styles.h"
#include "stairs/coupling_list.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// The views looked at per input: enough to reach every key a small input can hold.
constexpr int kViewsLookedAt = 64;

void CheckPath(const std::string& listFile, const std::string& path) {
  const bool plain = std::none_of(path.begin(), path.end(), [](char c) {
    return c == '"' || static_cast<unsigned char>(c) < 0x20 || c == '\x7F';
  });
  QV_FUZZ_EXPECT(qv::FitsBetweenQuotes(path) == plain);
  // The macro lies beside the view's file: the same folders, a file name of its own ending in ".mac".
  const std::string macro = gradivo::MacroPathOf(path);
  const std::size_t nameStart = path.find_last_of("\\/:") + 1;  // 0 without a folder
  QV_FUZZ_EXPECT(macro.size() >= 4 && macro.compare(macro.size() - 4, 4, ".mac") == 0);
  QV_FUZZ_EXPECT(macro.compare(0, nameStart, path, 0, nameStart) == 0);
  QV_FUZZ_EXPECT(macro.find_first_of("\\/:", nameStart) == std::string::npos);
  if (gradivo::LiesBesideList(listFile, path)) {
    const std::string list = qv::MapToFileSystem(listFile);
    const std::string folder = list.substr(0, list.rfind('/') + 1);
    const std::string file = std::filesystem::path(qv::MapToFileSystem(path)).lexically_normal().string();
    QV_FUZZ_EXPECT(file.size() > folder.size() && file.compare(0, folder.size(), folder) == 0);
    QV_FUZZ_EXPECT(file.find("/../") == std::string::npos);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  qv::fuzz::FreshHost();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string file = qv::fuzz::WriteWorkFile("quorvis_dxf.inf", bytes);

  const int views = gradivo::ViewCount(file);
  QV_FUZZ_EXPECT(views <= gradivo::kMaxListedViews);
  for (int view = 1; view <= std::min(views, kViewsLookedAt); ++view) {
    gradivo::ViewCaption(file, view);
    const std::optional<std::string> path = gradivo::ViewDxfPath(file, view);
    QV_FUZZ_EXPECT(!path || !path->empty());
    if (path) CheckPath(file, *path);
  }

  const gradivo::ConversionStyles styles = gradivo::ReadConversionStyles(file);
  for (int16_t type : {1, 2, 6, 12, 18, 22}) {
    for (uint8_t style : {0, 1, 2, 3, 4, 6, 7}) {
      ElementRecord record{};
      record.head.type = type;
      record.head.attributes.lineStyle = style;
      record.head.attributes.handleOrMask = 0x1234;
      gradivo::RestyleElement(record, styles);
      QV_FUZZ_EXPECT(record.head.attributes.handleOrMask == 0x1234);
    }
  }
  return 0;
}
