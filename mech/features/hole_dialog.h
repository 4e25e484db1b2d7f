// CHoleDialog: what the dialogs of plain holes (CDBohrung) and tapped holes (CGewindeBohrung) share: the view,
// the chamfer with its width, the blind hole with its drill point angle, the hiding area, the outline flag and
// the centre line; their controls, settings keys and handlers; and the top view's record with its preview.
#pragma once

#include <string>
#include <vector>

#include "mech/features/feature_dialog.h"
#include "mech/features/hole_placement.h"

namespace hole_ids {
constexpr int kTopView = 1007;
constexpr int kSideView = 1008;
constexpr int kChamfer = 1020;
constexpr int kChamferWidth = 1001;
constexpr int kBlind = 1022;
constexpr int kPointAngle = 1010;
constexpr int kSize = 1006;
constexpr int kHidingArea = 1076;
constexpr int kOutlineNotRedrawn = 1021;
constexpr int kCentreLine = 1077;
constexpr int kViewGroup = 1039;
constexpr int kSizeLabel = 1037;
}  // namespace hole_ids

// The controls both hole dialogs have (buttons, view, chamfer, blind hole, the three checks), the size combo
// box with its preloaded entries and the point-angle combo box with its style.
std::vector<qv::ControlTemplate> HoleDialogControls(std::vector<std::string> sizeEntries, DWORD angleStyle);

class CHoleDialog : public CFeatureDialog {
 public:
  // Settings values: view 1 top, 2 side; chamfer 2 with, 1 without; blind 1, through 0.
  int m_Typ = 1;
  int m_Fase = 1;
  int m_Sackloch = 0;
  CString m_Durchmesser;
  double m_Fasenbreite = 0.0;
  CString m_Spitzenwinkel;
  int m_Flaeche = 0;
  int m_FlaecheZeichnen = 1;
  int m_Mittellinie = 0;

 protected:
  // Reads the values of the section; blindControls: the controls the blind-hole check enables.
  CHoleDialog(const qv::DialogTemplate& dialogTemplate, const char* section, const char* languageSection,
              const char* titleBuiltIn, const char* helpTopic, std::vector<FeatureText> texts,
              std::vector<int> blindControls);

  // Radios, checks and the enabling of the chamfer width and the blind-hole controls.
  void ShowStates();
  // The shared fields; on saving the chamfer width must lie in 0..9999 and a blind hole's point angle be a number
  // (read whole, as typed numbers are) strictly between 0 and 180 degrees.
  void ExchangeHoleValues(CDataExchange* pDX);
  // The drill point angle in degrees as typed.
  double PointAngle() const { return FeatureNumber(m_Spitzenwinkel); }
  // The chamfer's width as drawn (mm): without chamfer the chamfer segments keep a width next to nothing.
  double DrawnChamferWidth() const;
  // The entries of a list section of the hole table (norms, executions, thread types).
  std::vector<std::string> ReadHoleList(const std::string& section) const;

  const char* section_;
  // The hole table, found as the dialog opens.
  std::string table_;

 private:
  void OnTopView();
  void OnSideView();
  void OnChamfer();
  void OnBlind();

  std::vector<int> blindControls_;
};

// The top-view record fitted to its centre: the chamfer circle moved there (without chamfer its radius becomes
// the drill radius) and the centre line built with the chamfer circle's radius.
void FitHoleRecord(HoleTopViewRecord& record);
// Preview of the top view of a plain hole: the drill circle, the chamfer circle, the centre line.
int32_t DrawHolePreview(void* record);
