// CImageList: a list of small pictures (icons by resource id) that a tree control shows beside its items.
#pragma once

#include <vector>

#include "platform/dialog/cwnd.h"

using HICON = struct HICON__*;

// There are no resource sections here: an icon given by its id loads as a handle that remembers the id (the same
// handle for the same id); a named icon or id 0 gives null. The module handle is not looked at.
QV_PLATFORM_API HICON LoadIconA(HINSTANCE module, LPCSTR name);

namespace qv {
// The resource id an icon was loaded from; 0 for null or an unknown handle.
QV_PLATFORM_API int IconResourceId(HICON icon);
}  // namespace qv

// Image-list flags of Create (kept, not used: there is nothing to draw).
constexpr UINT ILC_MASK = 0x0001;
constexpr UINT ILC_COLOR = 0x0000;
constexpr UINT ILC_COLOR4 = 0x0004;
constexpr UINT ILC_COLOR8 = 0x0008;
constexpr UINT ILC_COLOR16 = 0x0010;
constexpr UINT ILC_COLOR24 = 0x0018;
constexpr UINT ILC_COLOR32 = 0x0020;

// The pictures are counted from 0 in the order added. Create fixes the picture size; Add before Create, or of a
// null icon, adds nothing and answers -1.
class QV_PLATFORM_API CImageList : public CObject {
  DECLARE_DYNAMIC(CImageList)

 public:
  CImageList() = default;
  BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
  BOOL DeleteImageList();
  // Appends the icon; its index, -1 when it was not added.
  int Add(HICON icon);
  BOOL Remove(int image);
  int GetImageCount() const;
  // The picture size given to Create (0 × 0 before).
  BOOL GetIconSize(int* cx, int* cy) const;
  // The icon at an index (null outside the list).
  HICON GetIcon(int image) const;
  BOOL IsCreated() const { return created_ ? TRUE : FALSE; }

 private:
  bool created_ = false;
  int cx_ = 0;
  int cy_ = 0;
  std::vector<HICON> icons_;
};
