// The picture holder and picture button of outside providers.
#include "platform/dialog/picture_control.h"

#include <cstdio>

#include "platform/text_file.h"

IMPLEMENT_DYNAMIC(CPictureHolder, CWnd)
IMPLEMENT_DYNAMIC(CPictureButton, CWnd)

namespace qv {
namespace {

std::vector<PictureLoad>& Loads() {
  static std::vector<PictureLoad> loads;
  return loads;
}

}  // namespace

const std::vector<PictureLoad>& PictureLoads() { return Loads(); }
void ClearPictureLoads() { Loads().clear(); }

}  // namespace qv

BOOL CPictureHolder::LoadPicture(const std::string& windowsPath) {
  FILE* file = qv::OpenFile(windowsPath, "rb");
  bool loaded = false;
  if (file != nullptr) {
    // A folder opens but cannot be read.
    std::fgetc(file);
    loaded = std::ferror(file) == 0;
    std::fclose(file);
  }
  picture_ = loaded ? windowsPath : std::string();
  qv::Loads().push_back({windowsPath, loaded});
  return loaded ? TRUE : FALSE;
}
