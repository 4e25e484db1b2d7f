// The material list of the steel-profile sketch.
#include "metal/profile_sketch_materials.h"

#include <cstdio>

#include "platform/app.h"
#include "platform/profile.h"
#include "platform/text_file.h"

namespace qv {

std::vector<std::string> SplitMaterialLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    // When find returns npos, substr takes the rest of the text, so a last line without a line
    // feed still yields a material.
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A CR left before the line feed is part of the line end, not of the material.
    if (end != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    // A text ending in a line feed leaves an empty view and the loop stops, so no trailing empty
    // material is added. For example, "a\n\nb\n" gives "a", "", "b".
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::string MaterialFileName() {
  const CWinApp* app = AfxGetApp();
  const std::string settings = app != nullptr ? app->profileName : std::string();
  // Zero-filled so the name is terminated; a longer setting is cut to the buffer's size.
  char name[kMaterialFileNameBytes] = {};
  GetPrivateProfileStringA("Standards", kMaterialFileKey, kMaterialFileDefault, name, sizeof name,
                           settings.c_str());
  return name;
}

bool ReadMaterialFile(const std::string& windowsPath, std::vector<std::string>* materials) {
  FILE* file = OpenFile(windowsPath, "r");
  if (file == nullptr) return false;
  std::string text;
  char chunk[4096];
  std::size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, got);
  std::fclose(file);
  *materials = SplitMaterialLines(text);
  return true;
}

}  // namespace qv
