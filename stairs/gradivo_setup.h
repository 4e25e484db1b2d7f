// The stair program's setup (dialog 15021): where the program is, the coupling's list file, the number of the
// last stair project; stored in the plug-in profile on OK.
#pragma once

#include "platform/dialog/framework.h"

class CGradivoSetup : public CDialog {
 public:
  enum : int {
    kProgramPath = 15001,
    kLastProjectNumber = 15002,
    kCouplingFile = 15003,
    kBrowseProgram = 15004,
    kHelp = 15005,
    kBrowseCouplingFile = 15006,
    kProgramLabel = 15019,
    kCouplingFileLabel = 15020,
    kProjectNumberLabel = 15035,
  };

  explicit CGradivoSetup(CWnd* parent = nullptr);

  CString programPath;        // [Standards] "Gradivo"
  CString lastProjectNumber;  // [Last] "Nr"
  CString couplingFile;       // [Standards] "Gradivo_Conv"

  // The three fields as the plug-in profile holds them ("Nr" defaults to "0").
  void PresetFromProfile();

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  BOOL OnHelpInfo(HELPINFO* helpInfo) override;

 private:
  void OnBrowseProgram();
  void OnBrowseCouplingFile();
  void OnHelp();
  // The host's file selection with the title and preset name; the choice's short form goes into the edit.
  void BrowseInto(int editId, const std::string& title, const char* presetName);
};

// The setup as the coupling opens it: preset from the profile, shown modally.
void RunGradivoSetup();
