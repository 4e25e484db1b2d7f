// Rendering the image export's bitmap and saving it as the work file.
#include "exchange/pictavo/bitmap_render.h"

#include "exchange/pictavo/dib.h"
#include "foundation/part_preview.h"
#include "platform/codepage.h"
#include "platform/dialog/device_context.h"
#include "platform/message_box.h"
#include "platform/new_file_beside.h"

namespace pictavo {
namespace {

constexpr int kBitsPerPixel = 24;

// A memory context released however the rendering ends, its default bitmap selected back first.
class MemoryContext {
 public:
  MemoryContext() : dc_(CreateCompatibleDC(nullptr)) {}
  ~MemoryContext() {
    if (previous_ != nullptr) SelectObject(dc_, previous_);
    DeleteDC(dc_);
  }
  MemoryContext(const MemoryContext&) = delete;
  MemoryContext& operator=(const MemoryContext&) = delete;
  HDC Get() const { return dc_; }
  void Select(HBITMAP bitmap) { previous_ = SelectObject(dc_, bitmap); }

 private:
  HDC dc_;
  HBITMAP previous_ = nullptr;
};

}  // namespace

bool RenderBitmap(const RasterPlan& plan, const Margins& margins, const std::string& sourceDrawing,
                  const std::string& hostSettingsPath, const std::string& workFileOem) {
  if (plan.width <= 0 || plan.height <= 0 || plan.PixelBytes() > kMaxRasterBytes) {
    AfxMessageBox(kBitmapFailed, MB_OK);
    return false;
  }
  const int width = static_cast<int>(plan.width);
  const int height = static_cast<int>(plan.height);
  CDib dib(width, height, kBitsPerPixel);
  // Made after the bitmap, so that it is released before the bitmap goes.
  MemoryContext dc;
  const HBITMAP section = dib.CreateDibSection(dc.Get());
  if (section == nullptr) {
    AfxMessageBox(kBitmapFailed, MB_OK);
    return false;
  }
  dib.Header()->biXPelsPerMeter = plan.pixelsPerMetre;
  dib.Header()->biYPelsPerMeter = plan.pixelsPerMetre;
  dc.Select(section);
  // The default pen and brush: a white raster with a black border.
  Rectangle(dc.Get(), 0, 0, width, height);
  if (margins.Sum() > 0) {
    const RECT& r = plan.marginRect;
    DrawPartInRect(dc.Get(), sourceDrawing.c_str(), hostSettingsPath.c_str(), r.left, r.top, r.right, r.bottom);
  } else {
    DrawPartWidened(dc.Get(), sourceDrawing.c_str(), hostSettingsPath.c_str(), 0, 0, width, height);
  }
  // The work bitmap is written beside its name and named when whole: a run ended during the write leaves no empty
  // or torn bitmap under the name, and the next run removes what it left beside (qv::NewFileBeside).
  qv::NewFileBeside bitmap(qv::OemToAnsi(workFileOem));
  if (bitmap.Path().empty() || !dib.SaveAsBitmapFile(bitmap.Path().c_str()) || !bitmap.Name()) {
    AfxMessageBox(kSaveFailed, MB_OK);
    return false;
  }
  return true;
}

}  // namespace pictavo
