// CDiagonaleDlg1: the input of the diagonal pitch (template 15002 "Eingabe").
#pragma once

#include "platform/dialog/cdialog.h"

class CDiagonaleDlg1 : public CDialog {
  DECLARE_DYNAMIC(CDiagonaleDlg1)

 public:
  static constexpr int kTemplateId = 15002;

  CDiagonaleDlg1(double diagonal, int decimals, CWnd* parent = nullptr);

  double m_Diagonale;
  int m_Nachkomma;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  // The diagonal typed is evaluated as when the field is left, also when Enter confirms it.
  void OnOK() override;

 private:
  void OnKillDiagonale();
};
