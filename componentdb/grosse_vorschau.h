// The large preview "große Vorschau" (template 15003): the macro file drawn in a frame that follows the size of
// the resizable window, and a button to close it.
#pragma once

#include <string>

#include "platform/dialog/framework.h"

class CGVorschau : public CDialog {
  DECLARE_DYNAMIC(CGVorschau)

 public:
  static constexpr int kTemplateId = 15003;
  static constexpr int kFrame = 15034;

  explicit CGVorschau(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;

  std::string m_Datei;        // the macro file drawn, at most 255 characters
  int m_LayoutBereit = 0;     // 1 once the dialog has been painted or resized

 protected:
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint() override;
};
