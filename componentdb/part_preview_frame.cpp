// The component preview in a dialog's frame.
#include "componentdb/part_preview_frame.h"

#include "foundation/part_preview.h"
#include "platform/dialog/device_context.h"
#include "platform/dialog/framework.h"

namespace {
constexpr const char* kHostSettingsName = "quorvis.ini";
}

void DrawPreviewInFrame(CWnd& dialog, int frameId, const std::string& file) {
  CWnd* frame = dialog.GetDlgItem(frameId);
  const HWND window = frame != nullptr ? frame->m_hWnd : nullptr;
  // The device context is taken from the frame's window and released with the same window right
  // after the one drawing call.
  const HDC dc = GetDC(window);
  DrawComponentPreview(window, dc, file.c_str(), kHostSettingsName);
  ReleaseDC(window, dc);
}
