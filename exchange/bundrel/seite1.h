// Page 1 of the archive wizard (dialog 15001): what to do with the files.
#pragma once

#include <cstdint>

#include "platform/dialog/framework.h"

class CSeite1 : public CDialog {
 public:
  explicit CSeite1(CWnd* parent = nullptr);

  // 1 pack the files as they are, 2 convert them first.
  int16_t mode = 1;
  // 0 none, 1 DXF, 2 DWG.
  int16_t format = 0;
  int16_t deleteConverted = 0;
  int16_t sendMail = 0;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL OnHelpInfo(HELPINFO* helpInfo) override;

 private:
  void OnPack();
  void OnConvert();
  void OnDxf();
  void OnDwg();
  void OnHelp();
};
