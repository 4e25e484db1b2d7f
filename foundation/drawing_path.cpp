// The current drawing's path from the host, and the refusal of one that may have been cut.
#include "foundation/drawing_path.h"

#include <vector>

#include "hostapi/host_functions.h"

namespace qv {

namespace {

// Room beyond what the host writes, so that a host writing more than it says is no overflow.
constexpr std::size_t kPathBufferBytes = 2 * kHostDrawingPathBytes;

}  // namespace

std::string CurrentDrawingPath() {
  std::vector<char> path(kPathBufferBytes, '\0');
  HostGetDrawingFileName(path.data());
  path.back() = '\0';
  return path.data();
}

bool DrawingPathMayBeCut(const std::string& path) { return path.size() + 1 >= kHostDrawingPathBytes; }

std::string DrawingPathTooLongText(const std::string& path) {
  return "Der Pfad der Zeichnung ist zu lang (" + std::to_string(kHostDrawingPathBytes - 1) +
         " Zeichen oder mehr) und kann nicht verwendet werden:\n" + path;
}

}  // namespace qv
