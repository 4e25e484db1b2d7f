// The current directory on the path world's work folder.
#include "platform/current_directory.h"

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/paths.h"

DWORD GetCurrentDirectoryA(DWORD size, char* buffer) {
  const std::string& current = qv::Paths().workFolder;
  if (buffer == nullptr || size <= current.size()) return static_cast<DWORD>(current.size() + 1);
  std::memcpy(buffer, current.c_str(), current.size() + 1);
  return static_cast<DWORD>(current.size());
}

BOOL SetCurrentDirectoryA(const char* path) {
  if (path == nullptr || *path == '\0') return FALSE;
  std::string windowsPath = path;
  // A relative path starts at the current directory; a path with a drive stands for itself.
  if (windowsPath.size() < 2 || windowsPath[1] != ':') {
    windowsPath = qv::Paths().workFolder + (windowsPath.front() == '\\' ? "" : "\\") + windowsPath;
  }
  while (windowsPath.size() > 3 && (windowsPath.back() == '\\' || windowsPath.back() == '/')) windowsPath.pop_back();
  const std::string folder = qv::MapToFileSystem(windowsPath);
  std::error_code error;
  if (folder.empty() || !std::filesystem::is_directory(folder, error)) return FALSE;
  qv::PathConfig config = qv::Paths();
  config.workFolder = windowsPath;
  qv::ConfigurePaths(config);
  return TRUE;
}
