// The dialog of the steel-profile sketch: profile type, material, view and the three drawing options.
#pragma once

#include <cstdint>

#include "platform/dialog/cdialog.h"

class CDataExchange;

// Dialog "Profile" (template 4027). Of its choices only the three drawing options reach the drawing; the
// profile type, the material and the view are offered and kept, not used.
class CStahlprofileDlg : public CDialog {
  DECLARE_DYNAMIC(CStahlprofileDlg)

 public:
  static constexpr int kTemplateId = 4027;
  static constexpr int kTypCombo = 4007;
  static constexpr int kWerkstoffCombo = 4028;
  static constexpr int kQuerschnittRadio = 4058;
  static constexpr int kSeitenansichtRadio = 4059;
  static constexpr int kDraufsichtRadio = 4060;
  static constexpr int kSchraffurCheck = 4015;
  static constexpr int kFuellungCheck = 4031;
  static constexpr int kVerdeckungCheck = 4032;
  static constexpr int kOptionenButton = 4024;

  explicit CStahlprofileDlg(CWnd* parent = nullptr);

  BOOL schraffur = FALSE;
  BOOL fuellung = FALSE;
  BOOL verdeckungsflaeche = FALSE;
  CString profileType;
  int16_t view = 1;  // 1 cross-section, 2 side view, 3 top view

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

 private:
  void OnSchraffur();
  void OnFuellung();
  void OnVerdeckung();
  void OnView(UINT id);
  void OnOptionen();
};
