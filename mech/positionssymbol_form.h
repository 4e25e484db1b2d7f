// Kelvrin's own forms of the position-symbol dialog (240) and its options (243): the circle choice and the balloon
// keys of [Einstellungen] in Kelvrin's module profile. OK only closes; Kelvrin's commands place the balloons.
#pragma once

#include "bom/balloon_settings.h"
#include "platform/dialog/cdialog.h"

namespace kelvrin {

class CPositionssymbol : public CDialog {
  DECLARE_DYNAMIC(CPositionssymbol)

 public:
  static constexpr int kTemplateId = 240;
  static constexpr int kWithCircle = 1007;
  static constexpr int kWithoutCircle = 1008;
  static constexpr int kOptions = 1021;

  explicit CPositionssymbol(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;

  int circleChoice = 0;

 protected:
  BOOL OnHelpInfo(HELPINFO* helpInfo) override;

 private:
  void OnWithCircle();
  void OnWithoutCircle();
  void OnOptions();
};

// Dialog 243: plain edit fields with range checks instead of samples and pickers; no text height.
class COptionPositionssymbol : public CDialog {
  DECLARE_DYNAMIC(COptionPositionssymbol)

 public:
  static constexpr int kTemplateId = 243;
  static constexpr int kCircleRadius = 1001;
  static constexpr int kReferenceRadius = 1015;
  static constexpr int kReferenceCircle = 1020;
  // Group, layer, pen, width, line style, colour: the text row, then the line row.
  static constexpr int kFirstTextEdit = 1002;
  static constexpr int kFirstLineEdit = 1008;

  explicit COptionPositionssymbol(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;

  qv::bom::BalloonOptionValues values;  // the pens 1-based

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  BOOL OnHelpInfo(HELPINFO* helpInfo) override;

 private:
  // On leaving a radius: its text evaluated by the host and written back "%f".
  void EvaluateRadius(int id);
  void OnKillCircleRadius() { EvaluateRadius(kCircleRadius); }
  void OnKillReferenceRadius() { EvaluateRadius(kReferenceRadius); }
};

}  // namespace kelvrin
