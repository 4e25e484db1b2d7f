// COptionenPositionssymbol (dialog 15007): the position-balloon options of [Einstellungen]: circle radius,
// reference-circle radius and whether it is drawn, the number's text height, and the attribute sets of the number
// and of leader and circle as owner-drawn samples that open the host's pickers.
#pragma once

#include "bom/balloon_settings.h"
#include "platform/dialog/cdialog.h"

class COptionenPositionssymbol : public CDialog {
  DECLARE_DYNAMIC(COptionenPositionssymbol)

 public:
  static constexpr int kTemplateId = 15007;
  static constexpr int kCircleRadius = 15002;
  static constexpr int kTextHeight = 15003;
  static constexpr int kReferenceRadius = 1015;
  static constexpr int kReferenceCircle = 1020;
  // The sample buttons: group, layer, pen, width, line style, colour; the text row, then the line row.
  static constexpr int kFirstTextButton = 15018;
  static constexpr int kFirstLineButton = 15025;

  explicit COptionenPositionssymbol(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;

  // The working values; the pens 1-based.
  qv::bom::BalloonOptionValues values;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnDrawItem(int idCtl, LPDRAWITEMSTRUCT drawItem) override;
  BOOL OnHelpInfo(HELPINFO* helpInfo) override;

 private:
  void OnAttributeButton(UINT id);
};
