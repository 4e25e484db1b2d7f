// Seeding and linking of the work folder, so that the shipped defaults and the built libraries are found at
// "C:\QUORVIS\..." out of the box.
#include "testhost/work_folder.h"

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/codepage.h"

namespace qv {
namespace fs = std::filesystem;

namespace {

// The entry of a folder whose name equals the given one without case, or an empty path.
fs::path FindNoCase(const fs::path& folder, const std::string& name) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (AnsiEqualNoCase(entry.path().filename().string(), name)) return entry.path();
  }
  return {};
}

}  // namespace

bool SeedWorkFolder(const std::string& workFolder, const std::string& dataFolder, std::string* fault) {
  if (fault != nullptr) fault->clear();
  std::error_code error;
  const bool isNew = !fs::exists(workFolder, error) || fs::is_empty(workFolder, error);
  fs::create_directories(workFolder, error);
  if (!isNew) return false;
  if (!dataFolder.empty() && fs::is_directory(dataFolder, error)) {
    fs::copy(dataFolder, workFolder, fs::copy_options::recursive | fs::copy_options::skip_existing, error);
    if (error && fault != nullptr) *fault = "cannot copy " + dataFolder + ": " + error.message();
  } else if (fault != nullptr) {
    *fault = "the shipped data folder " + dataFolder + " is not there";
  }
  return true;
}

bool MakeWorkFolder(const std::string& workFolder, std::string* error) {
  std::error_code fault;
  if (fs::is_directory(workFolder, fault)) return true;
  if (fs::exists(workFolder, fault)) {
    *error = "it is a file, not a folder";
    return false;
  }
  fs::create_directories(workFolder, fault);
  if (fault || !fs::is_directory(workFolder)) {
    *error = fault ? fault.message() : std::string("it was not made");
    return false;
  }
  return true;
}

std::string MakeTemporaryWorkFolder(std::string* error) {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/qvhost-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (mkdtemp(name.data()) == nullptr) {
    *error = pattern + ": " + std::strerror(errno);
    return {};
  }
  return name.data();
}

void LinkPlugins(const std::string& workFolder, const std::string& pluginFolder, std::string* fault) {
  if (fault != nullptr) fault->clear();
  std::error_code error;
  if (pluginFolder.empty() || !fs::is_directory(pluginFolder, error)) return;
  const fs::path root = fs::absolute(pluginFolder, error);
  for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const fs::path relative = fs::relative(it->path(), root, error);
    // Walk down the work folder component by component, matching names without case.
    fs::path target = workFolder;
    bool present = true;
    for (auto component = relative.begin(); component != relative.end(); ++component) {
      fs::path found = present ? FindNoCase(target, component->string()) : fs::path();
      if (found.empty()) {
        present = false;
        target /= *component;
      } else {
        target = found;
      }
    }
    if (present || fs::is_symlink(target, error)) continue;
    std::error_code linkError;
    fs::create_directories(target.parent_path(), linkError);
    if (!linkError) fs::create_symlink(it->path(), target, linkError);
    // A link another host made meanwhile in the same folder is as good as one of ours.
    if (linkError == std::errc::file_exists) continue;
    if (linkError && fault != nullptr && fault->empty()) {
      *fault = "cannot link " + relative.string() + " of the plug-in folder: " + linkError.message();
    }
  }
}

std::vector<std::string> FindInWorkFolder(const std::string& workFolder, const std::string& fileName) {
  std::vector<std::string> found;
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(workFolder, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (it->is_directory(error) && name.starts_with(".")) {
      it.disable_recursion_pending();
      continue;
    }
    if (AnsiEqualNoCase(name, fileName) && !it->is_directory(error)) found.push_back(it->path().string());
  }
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace qv
