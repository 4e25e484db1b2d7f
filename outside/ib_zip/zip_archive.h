// The zip library's stand-in at its core, on libzip: member names as they are stored, packing a list of files
// into an archive and reading an archive's member names.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ibzip {

// The name a file (a Windows path) is stored under: below the current folder (a Windows path) relative to it,
// elsewhere its full path; without drive, leading separator, "." and ".." parts, with "/" between the folders;
// keepFolders false keeps the file name alone. "" when nothing is left.
std::string MemberName(const std::string& windowsPath, const std::string& currentFolder, bool keepFolders);

// Error numbers of Pack (negative, as the library's IB_Zip answers them).
enum PackError {
  kNoArchive = -1,     // no archive named
  kNoFiles = -2,       // no file named
  kFileMissing = -3,   // a file to pack cannot be read
  kNotWritten = -4,    // the archive cannot be written
  kBadMemberName = -5, // a file leaves no name to store it under
};

struct PackRequest {
  std::string archive;             // Windows path
  std::vector<std::string> files;  // Windows paths; one named twice is packed once
  std::string currentFolder;       // Windows path the member names are relative to
  bool keepFolders = true;
  bool replaceArchive = true;      // false: the files join an existing archive
  bool deletePacked = false;       // the files packed are deleted after the archive was written
};

// Packs the files; the number of files packed, or a PackError. Nothing is written or deleted on an error.
int Pack(const PackRequest& request);

// The member names of an archive (a file-system path, or the archive's bytes) in stored order, in 1252; no value
// when it cannot be read as a ZIP archive.
std::optional<std::vector<std::string>> MemberNamesOfFile(const std::string& posixPath);
std::optional<std::vector<std::string>> MemberNamesOfBytes(const std::string& bytes);

}  // namespace ibzip
