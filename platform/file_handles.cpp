// Files opened by handle.
#include "platform/file_handles.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/file_sharing.h"
#include "platform/paths.h"

HANDLE CreateFileA(const char* path, DWORD access, DWORD shareMode, void* /*security*/, DWORD disposition,
                   DWORD /*attributes*/, HANDLE /*templateFile*/) {
  if (path == nullptr) return INVALID_HANDLE_VALUE;
  const std::string posix = qv::MapToFileSystem(path);
  if (posix.empty()) return INVALID_HANDLE_VALUE;
  const bool reads = (access & GENERIC_READ) != 0;
  const bool writes = (access & GENERIC_WRITE) != 0;
  int flags = writes ? (reads ? O_RDWR : O_WRONLY) : O_RDONLY;
  bool truncates = false;
  switch (disposition) {
    case CREATE_NEW: flags |= O_CREAT | O_EXCL; break;
    case CREATE_ALWAYS:
      flags |= O_CREAT;
      truncates = true;
      break;
    case OPEN_EXISTING: break;
    case OPEN_ALWAYS: flags |= O_CREAT; break;
    case TRUNCATE_EXISTING: truncates = true; break;
    default: return INVALID_HANDLE_VALUE;
  }
  // Truncating needs write access, on Windows as here.
  if (truncates && !writes) return INVALID_HANDLE_VALUE;
  const int descriptor = open(posix.c_str(), flags | O_CLOEXEC, 0644);
  if (descriptor < 0) return INVALID_HANDLE_VALUE;
  // The content is touched only once the open may stand beside the file's other opens: a file another handle
  // holds, or writes through a mapping, keeps every byte.
  if (!qv::ShareOpenFile(descriptor, shareMode) || (truncates && !qv::TruncateUnlessMapped(descriptor))) {
    close(descriptor);
    return INVALID_HANDLE_VALUE;
  }
  return qv::OpenHandle(std::make_shared<qv::FileObject>(descriptor, writes));
}

namespace qv {

FileObject::~FileObject() { close(descriptor_); }

}  // namespace qv
