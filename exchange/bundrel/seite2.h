// Page 2 of the archive wizard (dialog 15003): the archive, the files, and "Fertigstellen".
#pragma once

#include <cstdint>

#include "platform/dialog/framework.h"

class CSeite_2 : public CDialog {
 public:
  explicit CSeite_2(CWnd* parent = nullptr);

  // The choices of page 1.
  int32_t mode = 1;
  int32_t format = 0;
  int32_t deleteConverted = 0;
  int32_t sendMail = 0;
  // 2: the user pressed "<< zurück".
  int32_t state = 0;
  int32_t rowCount = 0;
  int32_t lastRow = -1;
  // The working directory when the page was prepared.
  static constexpr int kWorkDirBytes = 260;
  char workDir[kWorkDirBytes] = {};

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnHelpInfo(HELPINFO* helpInfo) override;

 private:
  void AddFile(const char* pattern);
  void OnAddPrt();
  void OnAddMac();
  void OnItemChanged(NMHDR* header, LRESULT* result);
  void OnRemove();
  void OnChooseArchive();
  void OnBack();
  void OnHelp();
  void RestoreWorkDir();
};
