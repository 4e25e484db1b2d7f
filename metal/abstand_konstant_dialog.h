// The constant-gap dialog: asks for the clear gap that a grid's bars are to keep.
#pragma once

#include "platform/dialog/cdialog.h"

// Dialog "Abstand" (template 4029) with one number field. The caller presets m_abstand, runs the dialog and reads
// m_abstand back after OK. The field takes a plain number only; an expression is refused on OK.
class CAbstandKonstantDlg : public CDialog {
  DECLARE_DYNAMIC(CAbstandKonstantDlg)

 public:
  static constexpr int kTemplateId = 4029;
  static constexpr int kAbstandField = 4000;

  explicit CAbstandKonstantDlg(CWnd* parent = nullptr);

  double m_abstand = 0.0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
};
