// CGewindeBohrung (dialog 256 "Gewindebohrung"): tapped holes of the regular threads of the hole table, drawn
// with the core diameter and thin thread lines at the nominal diameter (command 125).
#pragma once

#include "mech/features/hole_dialog.h"

class CGewindeBohrung : public CHoleDialog {
 public:
  static constexpr int IDD = 256;
  static constexpr int kThreadType = 1011;
  static constexpr int kRunOut = 1002;

  explicit CGewindeBohrung(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;

  double m_Auslauf = 0.0;
  CString m_Gewindetyp;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

 private:
  // Combo 1006 refilled with the sizes of the chosen thread type, the first selected; then UpdateRunOutLength.
  void FillThreadSizes();
  // The run-out length of the chosen size into edit 1002; a size without record leaves the field as it is.
  void UpdateRunOutLength();
  void Place(double coreDiameter, double nominalDiameter);
};
