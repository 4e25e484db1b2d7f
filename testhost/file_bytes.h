// A file's bytes read at once through one descriptor, without a stream buffer: the stand-in reads work and macro
// files once per part or insertion, thousands of times in a large drawing.
#pragma once

#include <string>

namespace qv {

// What reading a file found. `opened` is false when the file could not be opened; `missing` then says that
// nothing is there (or no path was given). A folder opens but holds no bytes: `folder`.
struct FileBytes {
  std::string bytes;
  bool opened = false;
  bool missing = false;
  bool folder = false;
};

// The bytes of the file at the file-system path. A read that fails part way keeps what came before it, as a
// stream would.
FileBytes ReadFileBytes(const std::string& posixPath);

}  // namespace qv
