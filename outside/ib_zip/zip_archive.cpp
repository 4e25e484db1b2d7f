// The zip library's stand-in at its core, on libzip.
#include "outside/ib_zip/zip_archive.h"

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>

#include "platform/codepage.h"
#include "platform/file_replace.h"
#include "platform/paths.h"

namespace ibzip {

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }
bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The folder's path with a separator at its end, for a prefix comparison without case.
bool StartsWithFolder(const std::string& path, const std::string& folder) {
  if (folder.empty() || path.size() <= folder.size()) return false;
  std::string prefix = folder;
  if (!IsSeparator(prefix.back())) prefix += '\\';
  return path.size() > prefix.size() && qv::AnsiEqualNoCase(path.substr(0, prefix.size()), prefix);
}

std::optional<std::vector<std::string>> NamesOf(zip_t* archive) {
  std::vector<std::string> names;
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    if (name == nullptr) return std::nullopt;
    names.push_back(qv::Utf8ToAnsi(name));
  }
  return names;
}

std::string Mapped(const std::string& windowsPath) { return qv::MapToFileSystem(windowsPath); }

}  // namespace

std::string MemberName(const std::string& windowsPath, const std::string& currentFolder, bool keepFolders) {
  std::string path = windowsPath;
  if (StartsWithFolder(path, currentFolder)) path.erase(0, currentFolder.size());
  // Leading separators and drives, as often as they come ("\\server", "C:\D:\x").
  for (;;) {
    const std::size_t start = path.find_first_not_of("\\/");
    path.erase(0, std::min(start, path.size()));
    if (path.size() < 2 || path[1] != ':' || !IsDriveLetter(path[0])) break;
    path.erase(0, 2);
  }
  std::vector<std::string> parts;
  std::string part;
  for (std::size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || IsSeparator(path[i])) {
      // A drive names no folder, wherever it stands ("\\.\C:\x", "C:x").
      while (part.size() >= 2 && part[1] == ':' && IsDriveLetter(part[0])) part.erase(0, 2);
      if (!part.empty() && part != "." && part != "..") parts.push_back(part);
      part.clear();
    } else {
      part += path[i];
    }
  }
  if (parts.empty()) return {};
  if (!keepFolders) return parts.back();
  std::string name;
  for (const std::string& p : parts) name += (name.empty() ? "" : "/") + p;
  return name;
}

namespace {

// A source of the archive's bytes, freed when the holder goes.
struct SourceHolder {
  zip_source_t* source;
  ~SourceHolder() { zip_source_free(source); }
};

// Every byte a source holds.
std::optional<std::string> BytesOf(zip_source_t* source) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_source_stat(source, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0 || zip_source_open(source) != 0) {
    return std::nullopt;
  }
  std::string bytes(static_cast<std::size_t>(stat.size), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const zip_int64_t count = zip_source_read(source, bytes.data() + done, bytes.size() - done);
    if (count <= 0) break;
    done += static_cast<std::size_t>(count);
  }
  zip_source_close(source);
  if (done != bytes.size()) return std::nullopt;
  return bytes;
}

}  // namespace

int Pack(const PackRequest& request) {
  if (request.archive.empty()) return kNoArchive;
  if (request.files.empty()) return kNoFiles;
  struct Member {
    std::string source;  // file-system path
    std::string name;
  };
  std::vector<Member> members;
  std::set<std::string> sources, names;
  for (const std::string& file : request.files) {
    const std::string source = Mapped(file);
    std::error_code error;
    if (source.empty() || !std::filesystem::is_regular_file(source, error)) return kFileMissing;
    if (!sources.insert(std::filesystem::weakly_canonical(source, error).string()).second) continue;
    const std::string name = MemberName(file, request.currentFolder, request.keepFolders);
    if (name.empty()) return kBadMemberName;
    // Two files of one stored name: the first is kept.
    if (!names.insert(qv::AnsiToUtf8(name)).second) continue;
    members.push_back({source, name});
  }
  const std::string target = Mapped(request.archive);
  if (target.empty()) return kNotWritten;
  // The archive is made in memory and then replaces the file whole (written beside it and renamed): a run ended
  // half way leaves the old archive, or none, and nothing of the new one beside it.
  std::string existing;
  if (!request.replaceArchive) {
    std::error_code error;
    if (std::filesystem::exists(target, error)) {
      std::ifstream in(target, std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      if (!in) return kNotWritten;
      existing = bytes.str();
    }
  }
  zip_error_t sourceError;
  zip_error_init(&sourceError);
  zip_source_t* buffer = zip_source_buffer_create(existing.empty() ? nullptr : existing.data(), existing.size(), 0,
                                                  &sourceError);
  zip_error_fini(&sourceError);
  if (buffer == nullptr) return kNotWritten;
  // Kept past the archive's close, which writes into it.
  zip_source_keep(buffer);
  const SourceHolder holder{buffer};
  zip_error_t openError;
  zip_error_init(&openError);
  zip_t* archive = zip_open_from_source(buffer, ZIP_CREATE | (request.replaceArchive ? ZIP_TRUNCATE : 0), &openError);
  zip_error_fini(&openError);
  if (archive == nullptr) {
    // An archive that does not open leaves its source to the caller: the reference the open would have taken goes.
    zip_source_free(buffer);
    return kNotWritten;
  }
  for (const Member& member : members) {
    zip_source_t* source = zip_source_file(archive, member.source.c_str(), 0, -1);
    if (source == nullptr ||
        zip_file_add(archive, qv::AnsiToUtf8(member.name).c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
      if (source != nullptr) zip_source_free(source);
      zip_discard(archive);
      return kNotWritten;
    }
  }
  if (zip_close(archive) != 0) {
    zip_discard(archive);
    return kNotWritten;
  }
  const std::optional<std::string> bytes = BytesOf(buffer);
  if (!bytes || !qv::ReplaceFileAtPath(target, *bytes)) return kNotWritten;
  if (request.deletePacked) {
    for (const Member& member : members) {
      std::error_code error;
      std::filesystem::remove(member.source, error);
    }
  }
  return static_cast<int>(members.size());
}

std::optional<std::vector<std::string>> MemberNamesOfFile(const std::string& posixPath) {
  int zipError = 0;
  zip_t* archive = zip_open(posixPath.c_str(), ZIP_RDONLY, &zipError);
  if (archive == nullptr) return std::nullopt;
  auto names = NamesOf(archive);
  zip_discard(archive);
  return names;
}

std::optional<std::vector<std::string>> MemberNamesOfBytes(const std::string& bytes) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (source == nullptr) {
    zip_error_fini(&error);
    return std::nullopt;
  }
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
  zip_error_fini(&error);
  if (archive == nullptr) {
    zip_source_free(source);
    return std::nullopt;
  }
  auto names = NamesOf(archive);
  zip_discard(archive);
  return names;
}

}  // namespace ibzip
