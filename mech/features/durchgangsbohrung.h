// CDBohrung (dialog 253 "Durchgangsbohrung"): through and blind holes of a diameter from the hole table or typed,
// placed in top view by their centres or in side view along an axis of two points (command 123).
#pragma once

#include "mech/features/hole_dialog.h"

class CDBohrung : public CHoleDialog {
 public:
  static constexpr int IDD = 253;
  static constexpr int kNorm = 1011;
  static constexpr int kExecution = 1012;

  explicit CDBohrung(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

 private:
  void OnNormChanged();
  void OnExecutionChanged();
  // Combo 1006 emptied and filled with the sizes of the norm and execution, the first selected.
  void FillDiameters(const std::string& execution);
  void Place();

  std::string holeType_;
};
