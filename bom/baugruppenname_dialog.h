// CBaugruppenname (dialog 15015 "Baugruppenname"): the name of one group of the drawing, edited for the structure
// tree; OK cuts the leading blanks and refuses a name longer than the host keeps (kHostTextChars).
#pragma once

#include "platform/dialog/cdialog.h"

class CBaugruppenname : public CDialog {
  DECLARE_DYNAMIC(CBaugruppenname)

 public:
  static constexpr int kTemplateId = 15015;
  static constexpr int kNameEdit = 15002;
  static constexpr int kNameLabel = 15008;

  explicit CBaugruppenname(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;

  CString name;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  BOOL OnHelpInfo(HELPINFO* helpInfo) override;
};
