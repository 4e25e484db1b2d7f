// The archive path the finishing step may write.
#include "exchange/bundrel/archive_target.h"

#include <filesystem>
#include <fstream>

#include "platform/paths.h"

namespace bundrel {

namespace {

namespace fs = std::filesystem;

// The file-system path a Windows path names, without case where no file decides it; "" on no drive.
std::string FileOf(const std::string& windowsPath) {
  std::string path = qv::MapToFileSystem(windowsPath);
  for (char& c : path) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return path;
}

bool SameFile(const std::string& a, const std::string& b) {
  const std::string posixA = qv::MapToFileSystem(a);
  const std::string posixB = qv::MapToFileSystem(b);
  if (posixA.empty() || posixB.empty()) return false;
  std::error_code error;
  if (fs::exists(posixA, error) && fs::exists(posixB, error)) return fs::equivalent(posixA, posixB, error);
  return FileOf(a) == FileOf(b);
}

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
    if (SameFile(archive, file)) {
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
