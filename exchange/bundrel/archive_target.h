// Which archive path the finishing step may write: the zip library overwrites whatever file the path names, so
// the path must not be one of the files going into the archive, nor an existing file that is not an archive.
#pragma once

#include <string>
#include <vector>

namespace bundrel {

// The message refusing the archive path, or "" when the archive may be written there. `files` are the paths that
// go into the archive or are written on the way (the chosen files and, in mode 2, their converted names); paths
// compare as the files they name, without case, after "." and "..".
std::string ArchiveRefusal(const std::string& archive, const std::vector<std::string>& files);

}  // namespace bundrel
