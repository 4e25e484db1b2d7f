// Icons as handles that remember their resource id, and the image list that holds them.
#include "platform/dialog/image_list.h"

IMPLEMENT_DYNAMIC(CImageList, CObject)

namespace {

// Handles are the id itself in a range of their own (apart from the bitmaps'), so that the same id gives the
// same handle.
constexpr uintptr_t kIconHandleBase = 0xC0000000u;
constexpr uintptr_t kMaxIconId = 0xFFFF;

}  // namespace

HICON LoadIconA(HINSTANCE, LPCSTR name) {
  const uintptr_t id = reinterpret_cast<uintptr_t>(name);
  if (id == 0 || id > kMaxIconId) return nullptr;
  return reinterpret_cast<HICON>(kIconHandleBase + id);
}

namespace qv {

int IconResourceId(HICON icon) {
  const uintptr_t value = reinterpret_cast<uintptr_t>(icon);
  if (value <= kIconHandleBase || value > kIconHandleBase + kMaxIconId) return 0;
  return static_cast<int>(value - kIconHandleBase);
}

}  // namespace qv

BOOL CImageList::Create(int cx, int cy, UINT, int, int) {
  if (cx <= 0 || cy <= 0) return FALSE;
  created_ = true;
  cx_ = cx;
  cy_ = cy;
  icons_.clear();
  return TRUE;
}

BOOL CImageList::DeleteImageList() {
  const bool was = created_;
  created_ = false;
  cx_ = cy_ = 0;
  icons_.clear();
  return was ? TRUE : FALSE;
}

int CImageList::Add(HICON icon) {
  if (!created_ || icon == nullptr) return -1;
  icons_.push_back(icon);
  return static_cast<int>(icons_.size()) - 1;
}

BOOL CImageList::Remove(int image) {
  if (image == -1) {
    icons_.clear();
    return TRUE;
  }
  if (image < 0 || image >= static_cast<int>(icons_.size())) return FALSE;
  icons_.erase(icons_.begin() + image);
  return TRUE;
}

int CImageList::GetImageCount() const { return static_cast<int>(icons_.size()); }

BOOL CImageList::GetIconSize(int* cx, int* cy) const {
  if (cx != nullptr) *cx = cx_;
  if (cy != nullptr) *cy = cy_;
  return created_ ? TRUE : FALSE;
}

HICON CImageList::GetIcon(int image) const {
  return image >= 0 && image < static_cast<int>(icons_.size()) ? icons_[static_cast<std::size_t>(image)] : nullptr;
}
