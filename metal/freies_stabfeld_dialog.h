// The free bar field dialog: the picked contour's size, the bar count proposed for a thickness, profile,
// material, overhangs and what is drawn.
#pragma once

#include <cstdint>

#include "metal/profile_slots.h"
#include "metal/stabaufteilung.h"
#include "platform/dialog/cdialog.h"
#include "platform/dialog/combo_box.h"

class CDataExchange;

// Dialog "freies Stabfeld" (template 4013). The command fills the fields and the profile slots before it opens and
// reads the fields after OK; numbers are exchanged strictly. Typing a count or a thickness recomputes the
// proposal at once through the bar division; the count taken for the computation is at most kMaxComputedBars.
class CFreiesStabfeld : public CDialog {
  DECLARE_DYNAMIC(CFreiesStabfeld)

 public:
  static constexpr int kTemplateId = 4013;
  static constexpr int kLengthEdit = 4000;
  static constexpr int kHeightEdit = 4001;
  static constexpr int kSuggestedCountEdit = 4011;
  static constexpr int kChosenCountEdit = 4012;
  static constexpr int kGapEdit = 4013;
  static constexpr int kThicknessEdit = 4014;
  static constexpr int kDrawBarsCheck = 4015;
  static constexpr int kMaterialCombo = 4029;
  static constexpr int kBarProfileCombo = 4030;
  static constexpr int kCentreLineCheck = 4031;
  static constexpr int kOptionenButton = 4035;
  static constexpr int kHilfeButton = 4024;
  static constexpr int kOverhangTopEdit = 4040;
  static constexpr int kOverhangBottomEdit = 4041;
  // The count handler computes with at most this many bars.
  static constexpr int kMaxComputedBars = 50;

  explicit CFreiesStabfeld(CWnd* parent = nullptr);

  double length = 0;
  double height = 0;
  int suggestedCount = 0;
  int chosenCount = 0;
  double gap = 0;
  double thickness = 0;
  int drawBars = 0;
  CString material;
  CString barProfile;
  double overhangTop = 0;
  double overhangBottom = 0;
  int centreLine = 0;
  qv::ProfileSlots profiles{qv::kDialogProfileSlots};
  CComboBox barProfileList;
  CStabaufteilung division;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnHelpInfo(HELPINFO* helpInfo) override;

 private:
  void OnSelChangeBarProfile();
  void OnChangeChosenCount();
  void OnChangeThickness();
  void OnOptionen();
  void OnHilfe();
  // Thickness, length and count (at most kMaxComputedBars) from the fields, set into the division.
  void ReadDivisionFromFields();
  double EvaluateField(int id) const;
  void SetNumber(int id, const char* format, double value);
  void SetCount(int id, int value);
};
