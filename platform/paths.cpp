// The Windows path world: mounts, the work and Windows folders, and the mapping in both directions.
#include "platform/paths.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <unordered_map>

#include "platform/codepage.h"
#include "platform/file_stamp.h"

namespace fs = std::filesystem;

namespace qv {

namespace {

// What a folder looked like when it was looked through: any entry made, removed or renamed in it since shows in
// its stamp, where the stamp is settled (platform/file_stamp.h); a look through a folder whose stamp is not is not
// kept.
std::optional<detail::FileStamp> StampOfFolder(const std::string& folder) {
  detail::FileStamp stamp = detail::StampOf(folder);
  if (!stamp.exists || !stamp.folder) return std::nullopt;
  return stamp;
}

// A mapping kept by its Windows path (and a mark for the rule of settings files), when every component but the
// last exists in the spelling asked for: one look at the disk then tells whether mapping again would give the
// same. The last component exists as spelled (folder empty: the path must still exist), or was looked for
// through its folder (the folder must be unchanged). Any other mapping is made afresh each time.
struct KnownMapping {
  std::string path;
  std::string folder;
  std::optional<detail::FileStamp> folderStamp;
};
using KnownMappings = std::unordered_map<std::string, KnownMapping>;

// Enough for every file a session of commands uses; beyond it the list starts again.
constexpr std::size_t kMostKnownMappings = 4096;

struct PathState {
  PathConfig config;
  bool configured = false;
  KnownMappings known;
};

PathState& Current() {
  static PathState state;
  if (!state.configured) {
    std::error_code error;
    fs::path here = fs::current_path(error);
    state.config.mounts = {{"C:\\", error ? std::string("/") : here.string()}};
    state.config.workFolder = "C:\\";
    state.config.windowsFolder = "C:\\WINDOWS";
    state.configured = true;
  }
  return state;
}

// A Windows path taken apart: its root ("C:", or "\\" for a network path) and its components, with "." and ".."
// already resolved so that the path cannot climb above its root.
struct WindowsPath {
  std::string root;
  std::vector<std::string> parts;
};

bool HasDrive(const std::string& path) {
  return path.size() >= 2 && path[1] == ':' &&
         ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

void AppendComponents(const std::string& text, std::vector<std::string>& parts) {
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\\', start);
    if (end == std::string::npos) end = text.size();
    const std::string part = text.substr(start, end - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
}

// Splits an absolute Windows path; relative ones start at `base` (itself absolute), or yield nothing without one.
std::optional<WindowsPath> Parse(std::string path, const WindowsPath* base) {
  std::replace(path.begin(), path.end(), '/', '\\');
  WindowsPath result;
  if (HasDrive(path)) {
    result.root = path.substr(0, 2);
    AppendComponents(path.substr(2), result.parts);
  } else if (path.rfind("\\\\", 0) == 0) {
    result.root = "\\\\";
    AppendComponents(path.substr(2), result.parts);
  } else if (base == nullptr) {
    return std::nullopt;
  } else if (!path.empty() && path[0] == '\\') {
    result.root = base->root;
    AppendComponents(path, result.parts);
  } else {
    result = *base;
    AppendComponents(path, result.parts);
  }
  return result;
}

std::string Join(const WindowsPath& path) {
  std::string text = path.root;
  if (path.root != "\\\\") text += '\\';
  for (std::size_t i = 0; i < path.parts.size(); ++i) {
    if (i > 0) text += '\\';
    text += path.parts[i];
  }
  return text;
}

// How many components of `path` the mount covers, or nothing when it does not hold the path.
std::optional<std::size_t> MountCovers(const WindowsPath& mount, const WindowsPath& path) {
  if (!AnsiEqualNoCase(mount.root, path.root) || mount.parts.size() > path.parts.size()) return std::nullopt;
  for (std::size_t i = 0; i < mount.parts.size(); ++i) {
    if (!AnsiEqualNoCase(mount.parts[i], path.parts[i])) return std::nullopt;
  }
  return mount.parts.size();
}

// How a component was found: in the spelling asked for, by a complete look through its folder (in another case,
// or not at all), or otherwise (no such folder, a folder that could not be read).
enum class Found { Exact, Listed, Other };

// The entry of `folder` named `component` without regard to case: the exact spelling when it exists, else the
// first match in name order, else the component as given (a file yet to be made).
// `stamp`: the folder's, taken before it was looked through, so that a change during the look shows later.
std::string MatchComponent(const fs::path& folder, const std::string& component, Found& found,
                           std::optional<detail::FileStamp>& stamp) {
  const std::string wanted = AnsiToUtf8(component);
  std::error_code error;
  found = Found::Exact;
  // The exact spelling first: one look at the disk for the common case.
  if (fs::exists(folder / wanted, error)) return wanted;
  found = Found::Other;
  stamp = StampOfFolder(folder.string());
  if (!stamp) return wanted;
  std::optional<std::string> best;
  fs::directory_iterator it(folder, error);
  for (fs::directory_iterator end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (AnsiEqualNoCase(Utf8ToAnsi(name), component) && (!best || name < *best)) best = name;
  }
  if (!error) found = Found::Listed;
  return best.value_or(wanted);
}

// A mapping and what it rests on: whether every component below the mount but the last exists in the spelling
// asked for, and how the last was found in `lastFolder` (stamped when it was looked through).
struct Mapping {
  std::string path;
  bool allButLastExact = false;
  Found last = Found::Other;
  std::string lastFolder;
  std::optional<detail::FileStamp> lastFolderStamp;
};

Mapping MapAbsolute(const WindowsPath& path) {
  const PathConfig& config = Current().config;
  const std::pair<std::string, std::string>* chosen = nullptr;
  std::size_t covered = 0;
  for (const auto& mount : config.mounts) {
    const std::optional<WindowsPath> prefix = Parse(mount.first, nullptr);
    if (!prefix) continue;
    const std::optional<std::size_t> count = MountCovers(*prefix, path);
    if (count && (chosen == nullptr || *count > covered)) {
      chosen = &mount;
      covered = *count;
    }
  }
  Mapping mapping;
  if (chosen == nullptr) return mapping;
  fs::path result = chosen->second;
  mapping.allButLastExact = true;
  mapping.last = Found::Exact;
  for (std::size_t i = covered; i < path.parts.size(); ++i) {
    if (mapping.last != Found::Exact) mapping.allButLastExact = false;
    mapping.lastFolder = result.string();
    mapping.lastFolderStamp.reset();
    result /= MatchComponent(result, path.parts[i], mapping.last, mapping.lastFolderStamp);
  }
  mapping.path = result.string();
  return mapping;
}

bool Exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

// Whether a kept mapping still holds: when every component exists in the spelling asked for, the path still
// exists; when the last was looked for through its folder, that folder is unchanged (and the others, being above
// it, still exist as spelled).
bool StillHolds(const KnownMapping& known) {
  if (!known.folderStamp) return Exists(known.path);
  return detail::CopyStillHolds(*known.folderStamp, detail::StampOf(known.folder));
}

std::string Map(const std::string& windowsPath, bool settingsFile) {
  if (windowsPath.empty()) return "";
  if (IsFileSystemPath(windowsPath)) return windowsPath;
  PathState& state = Current();
  const std::string key = (settingsFile ? "S" : "F") + windowsPath;
  const auto known = state.known.find(key);
  if (known != state.known.end()) {
    if (StillHolds(known->second)) return known->second.path;
    state.known.erase(known);
  }
  const PathConfig& config = state.config;
  const bool bareName = windowsPath.find_first_of("\\/:") == std::string::npos;
  const std::string& baseText = settingsFile && bareName ? config.windowsFolder : config.workFolder;
  const std::optional<WindowsPath> base = Parse(baseText, nullptr);
  const std::optional<WindowsPath> path = Parse(windowsPath, base ? &*base : nullptr);
  if (!path) return "";
  Mapping mapping = MapAbsolute(*path);
  if (mapping.path.empty() || !mapping.allButLastExact) return mapping.path;
  KnownMapping keep{mapping.path, {}, std::nullopt};
  if (mapping.last == Found::Listed) {
    if (!mapping.lastFolderStamp || !mapping.lastFolderStamp->settled) return mapping.path;
    keep.folder = mapping.lastFolder;
    keep.folderStamp = mapping.lastFolderStamp;
  } else if (mapping.last != Found::Exact) {
    return mapping.path;
  }
  if (state.known.size() >= kMostKnownMappings) state.known.clear();
  state.known.emplace(key, std::move(keep));
  return mapping.path;
}

}  // namespace

void ConfigurePaths(const PathConfig& config) {
  PathState& state = Current();
  state.config = config;
  state.known.clear();
  for (auto& mount : state.config.mounts) {
    std::error_code error;
    fs::path folder = fs::absolute(mount.second, error);
    if (error) folder = mount.second;
    folder = folder.lexically_normal();
    std::string text = folder.string();
    if (text.size() > 1 && text.back() == '/') text.pop_back();
    mount.second = text;
  }
}

const PathConfig& Paths() { return Current().config; }

bool IsFileSystemPath(std::string_view path) { return !path.empty() && path[0] == '/'; }

std::string MapToFileSystem(const std::string& windowsPath) { return Map(windowsPath, false); }

std::string MapSettingsFile(const std::string& windowsPath) { return Map(windowsPath, true); }

std::optional<std::string> KeptExactMapping(const std::string& windowsPath) {
  if (windowsPath.empty() || IsFileSystemPath(windowsPath)) return std::nullopt;
  const KnownMappings& known = Current().known;
  const auto found = known.find("F" + windowsPath);
  if (found == known.end() || found->second.folderStamp) return std::nullopt;
  return found->second.path;
}

std::string ToWindowsPath(const std::string& posixPath) {
  std::error_code error;
  fs::path path = fs::absolute(posixPath, error);
  if (error) return posixPath;
  path = path.lexically_normal();
  const PathConfig& config = Current().config;
  const std::pair<std::string, std::string>* chosen = nullptr;
  fs::path rest;
  std::size_t longest = 0;
  for (const auto& mount : config.mounts) {
    const fs::path relative = path.lexically_relative(mount.second);
    if (relative.empty() || *relative.begin() == "..") continue;
    if (chosen == nullptr || mount.second.size() > longest) {
      chosen = &mount;
      rest = relative;
      longest = mount.second.size();
    }
  }
  if (chosen == nullptr) return posixPath;
  std::optional<WindowsPath> windows = Parse(chosen->first, nullptr);
  if (!windows) return posixPath;
  for (const fs::path& part : rest) {
    if (part != ".") windows->parts.push_back(Utf8ToAnsi(part.string()));
  }
  std::string text = Join(*windows);
  if (!posixPath.empty() && posixPath.back() == '/' && text.back() != '\\') text += '\\';
  return text;
}

}  // namespace qv
