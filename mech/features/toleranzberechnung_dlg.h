// The ISO fit calculation's dialog: nominal size, hole and shaft zones with their limits of size and deviations
// from the tolerance file, and the maximum and minimum clearance of the pair.
#pragma once

#include "platform/dialog/framework.h"

class ToleranzberechnungsDLG : public CDialog {
 public:
  enum {
    IDD = 0,
    kNominal = 1001,
    kHoleMaximum = 1002,
    kHoleMinimum = 1003,
    kHoleUpper = 1004,
    kHoleLower = 1005,
    kHoleLetters = 1006,
    kShaftMaximum = 1009,
    kHoleGrade = 1010,
    kShaftLetters = 1011,
    kShaftGrade = 1012,
    kShaftMinimum = 1013,
    kShaftUpper = 1014,
    kShaftLower = 1015,
    kMaximumClearance = 1016,
    kMinimumClearance = 1017,
    kPrefix = 1018,
    kEnterHoleFit = 1020,
    kCalculate = 1021,
    kEnterShaftFit = 1022,
    kHelp = 1032,
    kInsertHoleLimits = 1076,
    kInsertHoleDeviations = 1077,
    kInsertShaftLimits = 1078,
    kInsertShaftDeviations = 1079,
  };

  explicit ToleranzberechnungsDLG(CWnd* parent = nullptr);

  CString m_Nominal;
  CString m_Prefix;
  CString m_HoleLetters, m_HoleGrade, m_HoleMaximum, m_HoleMinimum, m_HoleUpper, m_HoleLower;
  CString m_ShaftLetters, m_ShaftGrade, m_ShaftMaximum, m_ShaftMinimum, m_ShaftUpper, m_ShaftLower;
  BOOL m_EnterHoleFit = FALSE;
  BOOL m_EnterShaftFit = FALSE;
  BOOL m_InsertHoleLimits = FALSE;
  BOOL m_InsertHoleDeviations = FALSE;
  BOOL m_InsertShaftLimits = FALSE;
  BOOL m_InsertShaftDeviations = FALSE;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnHelpInfo(HELPINFO* helpInfo) override;
  // "Zuweisen": the nominal size typed and confirmed with Enter is evaluated as when it is left.
  void OnOK() override;

 private:
  // One side of the fit: its two lists, its four value fields and its "Eintragen" box.
  struct Side {
    int letters, grade, maximum, minimum, upper, lower, enter;
  };
  static const Side kHole;
  static const Side kShaft;

  void ShowTexts();
  void OnChangeNominal();
  void OnKillNominal();
  void OnHoleLetters() { Refresh(kHole, kHole.letters); }
  void OnHoleGrade() { Refresh(kHole, kHole.grade); }
  void OnShaftLetters() { Refresh(kShaft, kShaft.letters); }
  void OnShaftGrade() { Refresh(kShaft, kShaft.grade); }
  // The side's values from the zone of its two lists at the nominal size; changed is the list that changed.
  void Refresh(const Side& side, int changed);
  void BlankSide(const Side& side);
  void Calculate();
  void OnHelp();
  void OnInsert(UINT id);
  void MapListChanges(int id, void (ToleranzberechnungsDLG::*handler)());
};
