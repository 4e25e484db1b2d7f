// The picture holder and picture button of outside providers hosted in dialogs (Custom controls): the holder
// loads a picture file, the button shows a picture and reports clicks like any button.
#pragma once

#include <string>
#include <vector>

#include "platform/dialog/cwnd.h"

// A picture holder. LoadPicture takes a Windows path; a file that cannot be read leaves no picture and says
// nothing. Every load is recorded (qv::PictureLoads) for tests.
class QV_PLATFORM_API CPictureHolder : public CWnd {
  DECLARE_DYNAMIC(CPictureHolder)

 public:
  // TRUE when the file was read; its path is then the holder's first picture.
  BOOL LoadPicture(const std::string& windowsPath);
  const std::string& Picture() const { return picture_; }

 private:
  std::string picture_;
};

// A button that shows a picture; clicks reach the dialog's message map as BN_CLICKED.
class QV_PLATFORM_API CPictureButton : public CWnd {
  DECLARE_DYNAMIC(CPictureButton)

 public:
  void SetPicture(const std::string& picture) { picture_ = picture; }
  const std::string& Picture() const { return picture_; }

 private:
  std::string picture_;
};

namespace qv {

struct PictureLoad {
  std::string path;  // as given
  bool loaded = false;
};

QV_PLATFORM_API const std::vector<PictureLoad>& PictureLoads();
QV_PLATFORM_API void ClearPictureLoads();

}  // namespace qv
