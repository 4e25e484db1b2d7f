// A file's bytes read at once through one descriptor, without a stream buffer: the stand-in reads work and macro
// files once per part or insertion, thousands of times in a large drawing.
#pragma once

#include <sys/types.h>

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

// Reads what ReadFileBytes reads, for a caller that reads one file over and over (the host's text-file reader, once
// per part of a write-back): the last regular file read stays open, and while one look at the path shows it still
// leads to that file (its device and inode), its bytes are read again from the start through the open descriptor.
// The bytes are read anew every time; only the open and close are spared.
class RepeatedFileReader {
 public:
  RepeatedFileReader() = default;
  ~RepeatedFileReader() { Close(); }
  RepeatedFileReader(const RepeatedFileReader&) = delete;
  RepeatedFileReader& operator=(const RepeatedFileReader&) = delete;

  FileBytes Read(const std::string& posixPath);

 private:
  void Close();

  int descriptor_ = -1;
  std::string path_;
  dev_t device_ = 0;
  ino_t inode_ = 0;
};

}  // namespace qv
