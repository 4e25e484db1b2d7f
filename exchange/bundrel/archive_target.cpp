// The archive path the finishing step may write.
#include "exchange/bundrel/archive_target.h"

#include <filesystem>
#include <fstream>

#include "platform/paths.h"

namespace bundrel {

namespace {

namespace fs = std::filesystem;

// A zip archive starts with a local file header, an empty one with the end record.
bool IsZipArchive(const std::string& posixPath) {
  std::ifstream file(posixPath, std::ios::binary);
  char head[4] = {};
  if (!file.read(head, sizeof head)) return false;
  const std::string signature(head, sizeof head);
  return signature == std::string("PK\x03\x04", 4) || signature == std::string("PK\x05\x06", 4);
}

}  // namespace

std::string ArchiveRefusal(const std::string& archive, const std::vector<std::string>& files) {
  for (const std::string& file : files) {
    if (qv::SameFile(archive, file)) {
      return "Das ZIP-Archiv darf keine der Dateien sein, die hineingepackt werden:\n" + archive +
             "\nBitte einen anderen Namen für das Archiv angeben.";
    }
  }
  const std::string posix = qv::MapToFileSystem(archive);
  std::error_code error;
  if (!posix.empty() && fs::exists(posix, error) && !IsZipArchive(posix)) {
    return "Die Datei ist kein ZIP-Archiv und wird nicht überschrieben:\n" + archive +
           "\nBitte einen anderen Namen für das Archiv angeben.";
  }
  return "";
}

}  // namespace bundrel
