// The dialogs of the double gates: CRahmenDoppelTor_Typ1 (straight, 4006), CRahmenDoppelTor_Typ2 (segmental
// arch, 4007) and CRahmenDoppelTor_Typ3 (swept arch, 4008), with the leaf logic they share.
#pragma once

#include <cstdint>

#include "foundation/profile_table.h"
#include "metal/double_gate_profiles.h"
#include "metal/double_gate_values.h"
#include "metal/stabaufteilung.h"
#include "platform/dialog/cdialog.h"

class CComboBox;
class CDataExchange;

// What sets the three dialogs apart.
struct DoubleGateDialogLayout {
  qv::DoubleGateKind kind;
  int templateId;
  const char* caption;
  int splitButton;           // "B1 = B2"
  int pickButton;            // "Auswahl", 0: none
  bool hasRise;              // "Stichhöhe" (4053)
  bool hasFillOptions;       // "Farbig füllen" (4065), "Verdecken" (4066)
  const char* helpTopic;     // page of "Hilfe" and F1, null: none
  bool loadsProfileTable;    // the combos list the profile table file; else the profile slots
  bool stileChoiceRecomputes;  // choosing a stile profile recomputes both leaves
  int highestSlot;           // profile slots 1 ... highestSlot
};

// The two-leaf gate's dialog. The generator sets `values`, the profile count and the profile slots before DoModal
// and reads `values` after OK; the leaf operations work on the controls and the two divisions.
class CDoppelTorDialog : public CDialog {
  DECLARE_DYNAMIC(CDoppelTorDialog)

 public:
  // Controls shared by the three dialogs.
  static constexpr int kBreite = 4000, kHoehe = 4001, kBreite1 = 4039, kBreite2 = 4044;
  static constexpr int kAbstandAB = 4047, kAbstandABT = 4050, kStichhoehe = 4053;
  static constexpr int kVorschlagLinks = 4033, kVorschlagRechts = 4011;
  static constexpr int kGewaehltLinks = 4034, kGewaehltRechts = 4012;
  static constexpr int kAbstandLinks = 4035, kAbstandRechts = 4013;
  static constexpr int kStabstaerke = 4014, kUeberstandOben = 4040, kUeberstandUnten = 4041;
  static constexpr int kMittellinie = 4031, kStabZeichnen = 4015, kFarbigFuellen = 4065, kVerdecken = 4066;
  static constexpr int kStabProfil = 4030, kProfilWerkstoff = 4028, kStabWerkstoff = 4029;
  static constexpr int kOptimieren = 4036, kOptionen = 4037, kHilfe = 4032;
  // The four profile rows: outer stiles, inner stiles, bottom rail, top rail.
  enum Row { kOuter, kInner, kBottom, kTop, kRows };
  struct RowControls {
    int combo, breite, hoehe, swap;
  };
  static constexpr RowControls kRowControls[kRows] = {
      {4007, 4016, 4017, 4024}, {4008, 4018, 4019, 4025}, {4009, 4020, 4021, 4026}, {4010, 4022, 4023, 4027}};

  explicit CDoppelTorDialog(const DoubleGateDialogLayout& layout, CWnd* parent = nullptr);
  ~CDoppelTorDialog() override;

  // Sets the divisions as the dialog opens them: t, L = B1 (left) or B2 (right), a = hA, b = hI, counts searched,
  // and copies counts and gaps into the suggestions and the gaps of `values`.
  void SetUpDivisions();

  qv::DoubleGateValues values;
  int32_t profileCount = 0;         // records in the profile slots, or in the loaded profile table
  qv::ProfileSlots profileSlots;    // filled by the generator
  CProfilTabelle profileTable;      // loaded by the dialog when it opens (Typ1, Typ2); owned
  CStabaufteilung leftDivision;
  CStabaufteilung rightDivision;

  const DoubleGateDialogLayout& Layout() const { return layout_; }

  // The leaf operations, each run by the reactions of the controls.
  void UpdateLeftLeaf();
  void UpdateRightLeaf();
  void UpdateRightLeafAndB1();
  void ApplyChosenCount(bool left);
  void RescaleLeaves();
  void SplitLeavesEvenly();
  void BalanceLeafGaps();
  void ApplyProfileRow(Row row);
  void ToggleOrientation(Row row);
  void ApplyBarProfile();
  void PickProfiles();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnHelpInfo(HELPINFO* helpInfo) override;
  // The right leaf's width typed and confirmed with Enter gives the left leaf the rest, as leaving it does.
  void OnOK() override;

 private:
  // A field as a number: its text evaluated by the host; `fallback` when the host cannot evaluate it (a field
  // the opening exchange has not filled yet).
  double ReadNumber(int id, double fallback = 0.0) const;
  void WriteNumber(int id, const char* format, double value);
  void WriteCount(int id, int count);
  // The profile record behind the selected entry of a combo (entry i is slot i + 1), null when none is selected
  // or no record stands behind it.
  const CQuorProfilliste* SelectedProfile(int comboId) const;
  const CQuorProfilliste* TableProfile(int index) const;
  CComboBox* Combo(int id) const;
  // Reads t, the stile heights (kept in values) and the leaf's width.
  void ReadLeaf(int widthId, double* t, double* width, double* a, double* b);
  void FillMaterials();
  void FillProfileCombos();

  void OnChangeBreite1() { UpdateLeftLeaf(); }
  void OnChangeBreite2() { UpdateRightLeaf(); }
  void OnKillFocusBreite2() { UpdateRightLeafAndB1(); }
  void OnChangeDistances();
  void OnChangeGewaehltLinks() { ApplyChosenCount(true); }
  void OnChangeGewaehltRechts() { ApplyChosenCount(false); }
  void OnSelOuter();
  void OnSelInner();
  void OnSelBottom() { ApplyProfileRow(kBottom); }
  void OnSelTop() { ApplyProfileRow(kTop); }
  void OnSwap(UINT id);
  void OnOptionen();
  void OnHilfe();

  DoubleGateDialogLayout layout_;
};

// Dialog "gerades Doppeltor" (4006) of command 200.
class CRahmenDoppelTor_Typ1 : public CDoppelTorDialog {
 public:
  static constexpr int kTemplateId = 4006;
  static constexpr int kSplitButton = 4052, kPickButton = 4053;
  explicit CRahmenDoppelTor_Typ1(CWnd* parent = nullptr);
};

// Dialog "Doppeltor mit Stichbogen" (4007) of command 201.
class CRahmenDoppelTor_Typ2 : public CDoppelTorDialog {
 public:
  static constexpr int kTemplateId = 4007;
  static constexpr int kSplitButton = 4055, kPickButton = 4056;
  explicit CRahmenDoppelTor_Typ2(CWnd* parent = nullptr);
};

// Dialog "Doppeltor mit Schweifbogen" (4008) of command 202: materials from the settings, profiles from the slots,
// no profile picker, no fill options, no help page.
class CRahmenDoppelTor_Typ3 : public CDoppelTorDialog {
 public:
  static constexpr int kTemplateId = 4008;
  static constexpr int kSplitButton = 4054;
  explicit CRahmenDoppelTor_Typ3(CWnd* parent = nullptr);
};
