// ib-zip.dll, the stand-in of the outside zip library: its twelve functions by name, C calling convention. The
// settings a caller makes are kept until IB_Zip packs; the error mode, the language and the progress window are
// only recorded, one line each in ".\ib-zip.log".
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "outside/ib_zip/zip_archive.h"
#include "platform/current_directory.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace {

struct Settings {
  std::string archive;
  std::vector<std::string> files;
  bool keepFolders = false;
  bool replaceArchive = false;
  bool deletePacked = false;
};

Settings& Current() {
  static Settings settings;
  return settings;
}

void Record(const std::string& line) {
  if (FILE* log = qv::OpenFile(".\\ib-zip.log", "a")) {
    std::fprintf(log, "%s\n", line.c_str());
    std::fclose(log);
  }
}

std::string Text(const char* text) { return text != nullptr ? text : ""; }

}  // namespace

#define IB_EXPORT extern "C" __attribute__((visibility("default")))

IB_EXPORT void IB_Error(int mode) { Record("IB_Error " + std::to_string(mode)); }
IB_EXPORT void IB_Language(int language) { Record("IB_Language " + std::to_string(language)); }
IB_EXPORT void IB_ZipArchiveFile(char* archive) { Current().archive = Text(archive); }
IB_EXPORT void IB_ZipFileSpec(char* file) { Current().files = {Text(file)}; }
IB_EXPORT void IB_ZipAddFileSpec(char* file) { Current().files.push_back(Text(file)); }
// Folders are never searched: each name given is one file.
IB_EXPORT void IB_ZipRecurseDirs(int recurse) { Record("IB_ZipRecurseDirs " + std::to_string(recurse)); }
IB_EXPORT void IB_ZipStoredDirNames(int keep) { Current().keepFolders = keep == 1; }
IB_EXPORT void IB_Overwrite(int mode) { Current().replaceArchive = mode == 2; }
IB_EXPORT void IB_ProgressMode(int mode, char* title) {
  Record("IB_ProgressMode " + std::to_string(mode) + " " + Text(title));
}
IB_EXPORT void IB_ZipMove(int move) { Current().deletePacked = move == 1; }

IB_EXPORT int IB_Zip(int /*mode*/) {
  Settings& settings = Current();
  char folder[260] = {};
  GetCurrentDirectoryA(sizeof folder, folder);
  const ibzip::PackRequest request{settings.archive, settings.files, folder, settings.keepFolders,
                                   settings.replaceArchive, settings.deletePacked};
  const int result = ibzip::Pack(request);
  Record("IB_Zip " + settings.archive + " " + std::to_string(result));
  settings = Settings{};
  return result;
}

// The archive's member names into the list file, one a line; nothing is written for an archive that cannot be
// read, nor when the environment variable IB_ZIP_FAILS names this function (a list the library could not write).
IB_EXPORT void IB_PrfZipFiles(char* archive, char* listFile) {
  if (const char* fails = std::getenv("IB_ZIP_FAILS"); fails != nullptr && Text(fails) == "IB_PrfZipFiles") return;
  const auto names = ibzip::MemberNamesOfFile(qv::MapToFileSystem(Text(archive)));
  if (!names) return;
  FILE* list = qv::OpenFile(Text(listFile), "w");
  if (list == nullptr) return;
  for (const std::string& name : *names) std::fprintf(list, "%s\n", name.c_str());
  std::fclose(list);
}
