// CVodadozKonfig (dialog 271 "Konfiguration "): whether the catalogue's library trees are its 2D or its 3D ones
// ([VODADOZ] "Kopplung", written at the click of a radio button) and whether GAIN is in use ([Standards] "GAIN").
#pragma once

#include <cstdint>

#include "platform/dialog/framework.h"

class CVodadozKonfig : public CDialog {
 public:
  static constexpr int IDD = 271;
  static constexpr int kGainCheck = 1020;
  static constexpr int kLibraryGroup = 1046;
  static constexpr int kLibraryText1 = 1037, kLibraryText2 = 1038, kLibraryText3 = 1039;
  static constexpr int kRadio2D = 1007, kRadio3D = 1008;
  static constexpr int kHilfe = 1013;

  explicit CVodadozKonfig(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;

  int m_Gain = 0;  // check box 1020

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnHelpInfo(HELPINFO* helpInfo) override;

 private:
  void OnRadio2D();
  void OnRadio3D();
  void OnHilfe();
};

// Command 126: runs the dialog once and writes [Standards] "GAIN" after it closed, whichever way. Returns 0.
int16_t RunVodadozKonfig();
