// CBitmapButton: the pictures of an owner-drawn button, kept by resource name.
#include "platform/dialog/bitmap_button.h"

#include "platform/codepage.h"

IMPLEMENT_DYNAMIC(CBitmapButton, CButton)

BOOL CBitmapButton::LoadBitmaps(const char* up, const char* down, const char* focus, const char* disabled) {
  // Null becomes "", so a state without a picture reads as an empty name.
  up_ = up != nullptr ? up : "";
  down_ = down != nullptr ? down : "";
  focus_ = focus != nullptr ? focus : "";
  disabled_ = disabled != nullptr ? disabled : "";
  return up_.empty() ? FALSE : TRUE;
}

// Fails without loading when the button cannot be bound or has no caption. Otherwise the result is
// LoadBitmaps', which is TRUE since the up name is never empty.
BOOL CBitmapButton::AutoLoad(UINT id, CWnd* parent) {
  if (parent == nullptr || !SubclassDlgItem(id, parent)) return FALSE;
  CString caption;
  GetWindowText(caption);
  if (caption.empty()) return FALSE;
  const std::string name = qv::AnsiUpper(caption);
  return LoadBitmaps((name + "U").c_str(), (name + "D").c_str(), (name + "F").c_str(), (name + "X").c_str());
}
