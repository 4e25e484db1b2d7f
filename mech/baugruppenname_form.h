// Kelvrin's own form of the assembly-name dialog (234 "Baugruppen / Bauteilname") for its structure view: one
// name of at most 255 characters; OK cuts the leading blanks.
#pragma once

#include "platform/dialog/cdialog.h"

namespace kelvrin {

class CBaugruppenname : public CDialog {
  DECLARE_DYNAMIC(CBaugruppenname)

 public:
  static constexpr int kTemplateId = 234;
  static constexpr int kNameEdit = 1001;
  static constexpr int kNameLabel = 1037;
  static constexpr int kMaxNameChars = 255;

  explicit CBaugruppenname(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;

  CString name;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
};

}  // namespace kelvrin
