// The Windows path world: mounts, the work and Windows folders, and the mapping in both directions.
#include "platform/paths.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/codepage.h"

namespace fs = std::filesystem;

namespace qv {

namespace {

struct State {
  PathConfig config;
  bool configured = false;
};

State& Current() {
  static State state;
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

// The entry of `folder` named `component` without regard to case: the exact spelling when it exists, else the
// first match in name order, else the component as given (a file yet to be made).
std::string MatchComponent(const fs::path& folder, const std::string& component) {
  const std::string wanted = AnsiToUtf8(component);
  std::error_code error;
  // The exact spelling first: one look at the disk for the common case.
  if (fs::exists(folder / wanted, error)) return wanted;
  if (!fs::is_directory(folder, error)) return wanted;
  std::optional<std::string> best;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (AnsiEqualNoCase(Utf8ToAnsi(name), component) && (!best || name < *best)) best = name;
  }
  return best.value_or(wanted);
}

std::string MapAbsolute(const WindowsPath& path) {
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
  if (chosen == nullptr) return "";
  fs::path result = chosen->second;
  for (std::size_t i = covered; i < path.parts.size(); ++i) result /= MatchComponent(result, path.parts[i]);
  return result.string();
}

std::string Map(const std::string& windowsPath, bool settingsFile) {
  if (windowsPath.empty()) return "";
  if (windowsPath[0] == '/') return windowsPath;
  const PathConfig& config = Current().config;
  const bool bareName = windowsPath.find_first_of("\\/:") == std::string::npos;
  const std::string& baseText = settingsFile && bareName ? config.windowsFolder : config.workFolder;
  const std::optional<WindowsPath> base = Parse(baseText, nullptr);
  const std::optional<WindowsPath> path = Parse(windowsPath, base ? &*base : nullptr);
  return path ? MapAbsolute(*path) : "";
}

}  // namespace

void ConfigurePaths(const PathConfig& config) {
  State& state = Current();
  state.config = config;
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

std::string MapToFileSystem(const std::string& windowsPath) { return Map(windowsPath, false); }

std::string MapSettingsFile(const std::string& windowsPath) { return Map(windowsPath, true); }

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
