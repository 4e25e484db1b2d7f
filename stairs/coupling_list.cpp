// The coupling list file and the names derived from it.
#include "stairs/coupling_list.h"

#include <cstdio>
#include <filesystem>

#include "platform/file_extension.h"
#include "platform/list_count.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "stairs/gradivo_texts.h"

namespace gradivo {

namespace {

constexpr const char* kCountKey = "Anz";

std::string Key(const char* format, int view) {
  char key[32];
  std::snprintf(key, sizeof key, format, view);
  return key;
}

std::string ListText(const std::string& listFile, const std::string& key, const char* def) {
  char text[kTextChars + 1] = {};
  GetPrivateProfileStringA(kListSection, key.c_str(), def, text, sizeof text, listFile.c_str());
  return text;
}

}  // namespace

std::string CouplingListFile() { return ProfileText("Standards", "Gradivo_Conv", kListFileDefault); }

qv::ResultForm CouplingListForm() { return qv::SectionListForm(kListSection, kCountKey, {"DXF_", "BES_"}); }

int ViewCount(const std::string& listFile) {
  if (!qv::ListCountFits(listFile, kListSection, kCountKey, kMaxListedViews)) return 0;
  return static_cast<int>(GetPrivateProfileIntA(kListSection, kCountKey, 0, listFile.c_str()));
}

std::string ViewCaption(const std::string& listFile, int view) {
  return ListText(listFile, Key("BES_%i", view), kMissingListEntry);
}

std::optional<std::string> ViewDxfPath(const std::string& listFile, int view) {
  std::string path = ListText(listFile, Key("DXF_%i", view), "");
  if (path.empty()) return std::nullopt;
  return path;
}

bool LiesBesideList(const std::string& listFile, const std::string& path) {
  // The mapping resolves "." and ".." and matches each existing folder without case, so both sides compare as
  // the file system spells them.
  const std::string listPosix = qv::MapToFileSystem(listFile);
  const std::string posix = qv::MapToFileSystem(path);
  if (listPosix.empty() || posix.empty()) return false;
  const std::filesystem::path folder = std::filesystem::path(listPosix).lexically_normal().parent_path();
  const std::filesystem::path file = std::filesystem::path(posix).lexically_normal();
  const std::filesystem::path inside = file.lexically_relative(folder);
  return !inside.empty() && *inside.begin() != ".." && *inside.begin() != "." && inside.is_relative();
}

std::string MacroPathOf(const std::string& dxfPath) { return qv::WithExtension(dxfPath, "mac"); }

void ShowRefusedPath(const std::string& path) {
  std::string shown;
  for (char c : path) shown += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
  // "enthält", "unzulässiges", "Anführungszeichen" with byte escapes (code page 1252): this file is built into a
  // fuzz target, whose compiler keeps UTF-8.
  AfxMessageBox("Der Pfad enth\xE4lt ein unzul\xE4ssiges Zeichen (Anf\xFChrungszeichen oder Steuerzeichen):\n" + shown,
                MB_OK);
}

}  // namespace gradivo
