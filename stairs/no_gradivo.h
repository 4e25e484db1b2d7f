// The notice shown in place of a stair command while the plug-in profile names no stair program (dialog 15020),
// with a button that opens the setup.
#pragma once

#include "platform/dialog/framework.h"

class CNoGradivo : public CDialog {
 public:
  enum : int {
    kHelp = 15004,
    kSetup = 15005,
    kTitleLine = 15019,
    kFailedLine = 15035,
    kNeededLine = 15036,
    kSetupHintLine = 15022,
    kManualLine = 15023,
  };

  explicit CNoGradivo(CWnd* parent = nullptr);

 protected:
  BOOL OnInitDialog() override;
  BOOL OnHelpInfo(HELPINFO* helpInfo) override;

 private:
  void OnSetup();
  void OnHelp();
};
