// Bytes and names on the disk before a run goes on: a new file is flushed before it is given its name, its folder
// after, so that after a power cut the name holds the old file or the whole new one, never an empty or partly
// written file.
#pragma once

#include <string>

#include "platform/platform_api.h"

namespace qv {

// The file's bytes on the disk (fsync through a descriptor of its own; the writers have closed it or flushed their
// streams). A file system that cannot flush a file (EINVAL) has it on the disk another way: true. False with errno
// set when the file cannot be opened or flushed.
QV_PLATFORM_API bool FlushFileAt(const std::string& path);

// The folder's entries on the disk, so that a name just given survives a power cut. A file system that cannot flush
// a folder has it on the disk another way (or not at all): the file is in place all the same, so nothing is said.
QV_PLATFORM_API void FlushFolderOf(const std::string& path);

}  // namespace qv
