// A host's save that fails leaves no file of its own making behind.
#include "foundation/host_file_save.h"

#include "platform/file_copy.h"
#include "platform/text_file.h"

bool SaveThroughHost(const std::string& file, const std::function<bool()>& save) {
  const bool existed = qv::FileExists(file);
  if (save()) return true;
  if (!existed) DeleteFileA(file.c_str());
  return false;
}
