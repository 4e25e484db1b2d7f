// CRahmen_Typ2 and CRahmen_Typ3: the dialogs of the segmental-arch grid (command 101) and the swept-arch grid
// (command 102). They add the rise, held between 0.1 and half the length while it is typed, and the swept
// arch's straight part and arch share.
#pragma once

#include "metal/grid_dialog.h"

class CArchedGridDialog : public CGridDialog {
  DECLARE_DYNAMIC(CArchedGridDialog)

 protected:
  CArchedGridDialog(const qv::DialogTemplate& dialogTemplate, const GridDialogIds& ids, CWnd* parent);
  bool RecountAfterConstantGap() const override { return true; }

  // The rise correction, whenever the rise field changes: at most half the length, never 0.
  void LimitRise();
};

// "Gitter mit Stichbogen", template 4002.
class CRahmen_Typ2 : public CArchedGridDialog {
  DECLARE_DYNAMIC(CRahmen_Typ2)

 public:
  static constexpr int kTemplateId = 4002;
  static constexpr int kBarProfile = 4033;
  static constexpr int kMittellinie = 4034;
  static constexpr int kHilfe = 4035;
  static constexpr int kZierstab = 4036;
  static constexpr int kAuswahl = 4037;
  static constexpr int kAb = 4038;
  static constexpr int kOptionen = 4043;

  explicit CRahmen_Typ2(CWnd* parent = nullptr);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
};

// "Gitter mit geschweiften Bogen", template 4004. OK also refuses a rise of 0 or less.
class CRahmen_Typ3 : public CArchedGridDialog {
  DECLARE_DYNAMIC(CRahmen_Typ3)

 public:
  static constexpr int kTemplateId = 4004;
  static constexpr int kBarProfile = 4039;
  static constexpr int kMittellinie = 4042;
  static constexpr int kHilfe = 4043;
  static constexpr int kOptionen = 4044;
  static constexpr int kZierstab = 4045;
  static constexpr int kAuswahl = 4046;
  static constexpr int kAb = 4047;

  explicit CRahmen_Typ3(CWnd* parent = nullptr);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  bool CheckMore() override;
};
