// CRahmen_Typ1: the dialog "Gitter grade" of the straight grid (command 100).
#pragma once

#include "metal/grid_dialog.h"
#include "platform/dialog/cbutton.h"

// Template 4000. Besides the common grid dialog it has "Farbig füllen", "Verdecken" and the switch that writes
// the tube-drilling program, which shows only where [Tor_Typ1] "Tarnek" is 1.
class CRahmen_Typ1 : public CGridDialog {
  DECLARE_DYNAMIC(CRahmen_Typ1)

 public:
  static constexpr int kTemplateId = 4000;
  static constexpr int kBarProfile = 4030;
  static constexpr int kMittellinie = 4031;
  static constexpr int kHilfe = 4032;
  static constexpr int kAb = 4033;
  static constexpr int kZierstab = 4034;
  static constexpr int kOptionen = 4035;
  static constexpr int kAuswahl = 4036;
  static constexpr int kBohrprogramm = 4042;
  static constexpr int kFarbigFuellen = 4065;
  static constexpr int kVerdecken = 4066;

  explicit CRahmen_Typ1(CWnd* parent = nullptr);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOpened() override;

 private:
  CButton drillSwitch_;
};
