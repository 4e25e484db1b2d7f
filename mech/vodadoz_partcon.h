// CVodadozPartCon (dialog 212 "Wandstärken setzen") and command 110: the wall thicknesses of a screw connection,
// typed or measured between two points, handed to the catalogue's connection program.
#pragma once

#include <cstdint>
#include <string>

#include "platform/dialog/framework.h"

class CVodadozPartCon : public CDialog {
 public:
  static constexpr int IDD = 212;
  static constexpr int kWallS = 1001, kWallM = 1002;
  static constexpr int kSackloch = 1007, kDurchgang = 1008;
  static constexpr int kLabelS = 1036, kLabelM = 1038;
  static constexpr int kPickS = 1013, kPickM = 1021;

  // How the dialog was left with OK.
  enum Mode : int16_t { kModeOk = 0, kModePickS = 1, kModePickM = 2 };
  // The hole kind.
  static constexpr int16_t kBlindHole = 1, kThroughHole = 2;

  explicit CVodadozPartCon(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;

  double m_WallS = 0.0;
  double m_WallM = 0.0;
  int16_t m_HoleKind = kThroughHole;
  int16_t m_Mode = kModeOk;
  CBitmapButton m_PickS, m_PickM;
  CToolTipCtrl m_ToolTip;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnHelpInfo(HELPINFO* helpInfo) override;
  BOOL PreTranslateMessage(MSG* message) override;
  // A wall typed and confirmed with Enter is evaluated as when it is left.
  void OnOK() override;

 private:
  void OnPickS();
  void OnPickM();
  void OnSackloch();
  void OnDurchgang();
  void OnLeaveWallS();
  void OnLeaveWallM();
};

// The plane text of the walls: "    1,%5.1f,%5.1f,   -1" when wall M is 0, else with "    2".
std::string PlaneText(double wallS, double wallM);

// Command 110. Returns 0.
int16_t RunVodadozPartCon();
