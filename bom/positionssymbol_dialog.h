// CPositionssymbol (dialog 15003): the position-symbol dialog of command 101 and the structure tree. The radio
// buttons choose whether the number gets a circle and write "PosiKreis" at once; OK places the balloons.
#pragma once

#include <cstdint>

#include "platform/dialog/cdialog.h"

class CPositionssymbol : public CDialog {
  DECLARE_DYNAMIC(CPositionssymbol)

 public:
  static constexpr int kTemplateId = 15003;
  static constexpr int kWithCircle = 1007;
  static constexpr int kWithoutCircle = 1008;
  static constexpr int kOptions = 1021;

  explicit CPositionssymbol(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;

  int circleChoice = 0;   // 1 balloon with number circle, 0 without
  int placementMode = 0;  // 0 the user picks the parts; 1 the caller gives partHandle
  int32_t partHandle = 0;  // placement mode 1: the group header of the given part

 protected:
  void OnOK() override;
  BOOL OnHelpInfo(HELPINFO* helpInfo) override;

 private:
  void OnWithCircle();
  void OnWithoutCircle();
  void OnOptions();
};

// Command 101: the dialog in placement mode 0. Returns 0.
int16_t RunPositionssymbol();
