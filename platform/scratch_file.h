// A work file written afresh again and again while it stays open.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/platform_api.h"

namespace qv {

// A file opened once by Windows path and then given one content after another: each written over the last in place
// and cut to its length (where it is shorter than the last: the file is the object's own while it is open), as
// RewriteFile does (a file emptied and closed again for every part of a drawing is
// written to disk each time), without opening and closing it for each. Closed by Close or when the object goes.
class QV_PLATFORM_API ScratchFile {
 public:
  ScratchFile() = default;
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  // Opens the file (created as needed, its content kept until the first Replace); true at once when it is open.
  // False with errno set when it cannot be opened.
  bool Open(const std::string& windowsPath);
  bool IsOpen() const { return descriptor_ >= 0; }
  // Makes the bytes the whole content of the open file; false with errno set when they could not all be written
  // (or the file is not open).
  bool Replace(std::string_view bytes);
  void Close();

 private:
  static constexpr std::size_t kUnknownLength = static_cast<std::size_t>(-1);
  int descriptor_ = -1;
  std::string path_;                     // the file-system path
  std::size_t length_ = kUnknownLength;  // what the last Replace left in the file
};

}  // namespace qv
