// CBitmapButton: an owner-drawn push button that shows a picture for each of its states, in the manner of MFC.
#pragma once

#include <string>

#include "platform/dialog/cbutton.h"

// There are no resource sections here: the pictures are kept by their resource names, which tests read back.
class QV_PLATFORM_API CBitmapButton : public CButton {
  DECLARE_DYNAMIC(CBitmapButton)

 public:
  // The pictures by resource name: up, down (pressed), focused, disabled; null leaves a state without one.
  // FALSE without an up picture.
  BOOL LoadBitmaps(const char* up, const char* down = nullptr, const char* focus = nullptr,
                   const char* disabled = nullptr);
  // Binds the dialog's button `id` to this object and loads the pictures named after the button's caption in
  // upper case with "U", "D", "F" and "X" appended ("Wands": "WANDSU", "WANDSD", ...), as MFC does. FALSE when the
  // dialog has no such button or it has no caption.
  BOOL AutoLoad(UINT id, CWnd* parent);
  // MFC sizes the button to its up picture; here the size stays as the template gives it.
  void SizeToContent() {}

  const std::string& UpPicture() const { return up_; }
  const std::string& DownPicture() const { return down_; }
  const std::string& FocusPicture() const { return focus_; }
  const std::string& DisabledPicture() const { return disabled_; }

 private:
  std::string up_, down_, focus_, disabled_;
};
