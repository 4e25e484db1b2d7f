// Short path names.
#include "platform/short_path.h"

#include <cstring>

DWORD GetShortPathNameA(LPCSTR longPath, LPSTR shortPath, DWORD size) {
  if (longPath == nullptr) return 0;
  const std::size_t length = std::strlen(longPath);
  // A buffer of exactly the path's length has no room for the zero, so size must exceed length; a
  // 4-character path needs 5.
  if (shortPath == nullptr || size <= length) return static_cast<DWORD>(length + 1);
  std::memmove(shortPath, longPath, length + 1);
  return static_cast<DWORD>(length);
}
