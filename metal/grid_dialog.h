// The common part of the three grid dialogs (CRahmen_Typ1, CRahmen_Typ2, CRahmen_Typ3): the values, the
// opening, the bar division kept in step while the user types, the member and bar profiles, the constant gap,
// the profile picker, decorative bars, options, help and the checks on OK.
#pragma once

#include <string>
#include <vector>

#include "foundation/profile_table.h"
#include "metal/grid_values.h"
#include "metal/stabaufteilung.h"
#include "platform/dialog/cdialog.h"
#include "platform/dialog/combo_box.h"
#include "platform/dialog/picture_control.h"

// Controls the three dialogs share, by their ids.
namespace grid_ids {
constexpr int kLaenge = 4000;
constexpr int kHoehe = 4001;
constexpr int kProfilLinks = 4007, kProfilRechts = 4008, kProfilUnten = 4009, kProfilOben = 4010;
constexpr int kVorschlag = 4011;
constexpr int kGewaehlt = 4012;
constexpr int kAbstand = 4013;
constexpr int kStabstaerke = 4014;
constexpr int kStabZeichnen = 4015;
constexpr int kLinksBreite = 4016, kLinksHoehe = 4017, kRechtsBreite = 4018, kRechtsHoehe = 4019;
constexpr int kUntenBreite = 4020, kUntenHoehe = 4021, kObenBreite = 4022, kObenHoehe = 4023;
constexpr int kSwapLinks = 4024, kSwapRechts = 4025, kSwapUnten = 4026, kSwapOben = 4027;
constexpr int kProfilWerkstoff = 4028;
constexpr int kStabWerkstoff = 4029;
constexpr int kUeberstandOben = 4040;
constexpr int kUeberstandUnten = 4041;
constexpr int kPictureButton = 4053;
constexpr int kPictureHolder = 4056;
// The arched grids' rise, straight part and arch share.
constexpr int kStichhoehe = 4031;
constexpr int kLg = 4034;
constexpr int kLb = 4037;
}  // namespace grid_ids

// The ids that differ between the dialogs, and each dialog's help page.
struct GridDialogIds {
  int barProfile;   // "Stabprofil"
  int mittellinie;  // check box "Mittellinie"
  int zierstab;     // check box "Zierstab einfügen"
  int hilfe;
  int optionen;
  int auswahl;
  int ab;
  const char* helpTopic;
};

class CGridDialog : public CDialog {
  DECLARE_DYNAMIC(CGridDialog)

 public:
  ~CGridDialog() override;

  // The values the generator sets before and reads after the dialog.
  qv::GridValues values;
  // The profiles loaded at each opening; the generator looks its profiles up here after OK.
  CProfilTabelle profileTable;

  // The record of the profile table at a list index, or null outside the table.
  const CQuorProfilliste* ProfileAt(int index) const;

 protected:
  CGridDialog(const qv::DialogTemplate& dialogTemplate, const GridDialogIds& ids, CWnd* parent);

  BOOL OnInitDialog() override;
  BOOL OnHelpInfo(HELPINFO* helpInfo) override;
  // Opening steps after the lists are filled (the straight grid shows its drilling switch here).
  virtual void OnOpened() {}
  // Checks beyond bar profile, thickness, length and height; true when one failed.
  virtual bool CheckMore() { return false; }
  // The arched grids recompute the count once more after the constant gap.
  virtual bool RecountAfterConstantGap() const { return false; }

  // The fields every grid dialog exchanges first, in this order: member names, sizes and counts of the frame and
  // bars, member sizes and lists, the two materials. Each dialog exchanges its own fields after them.
  void ExchangeLeadingFields(CDataExchange* pDX);
  // The steps of the above.
  void ExchangeMemberNames(CDataExchange* pDX);
  void ExchangeMemberSizes(CDataExchange* pDX);
  void ExchangeMemberCombos(CDataExchange* pDX);

  // A field's text evaluated by the host; false when it holds no number (the value is then left as it was).
  bool EvaluateField(int id, double* value) const;
  // Shows "Unzulässiger Wert bei <label>" and puts the focus on the field.
  void RefuseField(int id, const char* label);
  // The number at the start of a field's text, 0 or less counts as failing; reported with its label.
  bool CheckPositive(int id, const char* label);

  const GridDialogIds ids_;
  CStabaufteilung division_;
  CComboBox memberCombos_[4];
  CComboBox barCombo_;
  CPictureButton pictureButton_;
  CPictureHolder pictureHolder_;

 private:
  struct MemberRow;
  static const MemberRow kMembers[4];

  void UpdateBarDivision();
  void ApplyChosenCount();
  void ToggleOrientation(UINT id);
  void ApplyProfileRow(int member);
  void ApplyBarProfile();
  void ReformatField(int id);
  void ApplyConstantGap();
  void PickProfiles();
  void ChooseDecorativeBars();
  void ShowOptions();
  void ShowHelp();
  void CheckBeforeOK();

  // Breite and Höhe of a profile into a member's row ("%.1f"); "flachkant" when the Höhe is the smaller.
  void ShowMemberProfile(int member, const CQuorProfilliste& profile);
  // Reads the left and right member's Höhe, the length and the thickness into the division.
  void TakeDivisionInputs();
};

namespace qv {
// The controls every grid dialog has, followed by a dialog's own; rects in dialog units.
std::vector<ControlTemplate> GridDialogControls(const GridDialogIds& ids);
// The number written with "%f", "%.1f" or "%i" as the dialogs write fields.
std::string FormatF(double value);
std::string Format1(double value);
std::string FormatI(int value);
}  // namespace qv
