// CRefPunkte (dialog 272 "Referenz- und Nullpunkte"): the coordinate zero point, the workpiece zero point or the
// reference point of a manufacturing drawing, a circle with filled quarters and a cross (command 133).
#pragma once

#include <vector>

#include "hostapi/records.h"
#include "mech/features/feature_dialog.h"

class CRefPunkte : public CFeatureDialog {
 public:
  static constexpr int IDD = 272;
  static constexpr int kDiameter1 = 1001;
  static constexpr int kDiameter2 = 1002;
  static constexpr int kZeroPoint = 1007;
  static constexpr int kWorkpieceZero = 1008;
  static constexpr int kReferencePoint = 1009;

  explicit CRefPunkte(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;

  double m_D1 = 10.0;
  double m_D2 = 12.0;
  int m_Typ = 3;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

 private:
  void OnSymbolChosen(UINT id);
  void OnDiameterLeft(UINT id);

  std::string storedD1_;
  std::string storedD2_;
};

// The fill's boundary of the symbol (1, 2, 3) for the radius r1: its quarters, with h the rise of a quarter arc.
std::vector<PolylineVertex> ReferenceFillBoundary(int symbol, double r1);

// Inserts the symbol with the diameters (drawing units as typed) and the drawing unit factor s in the fill.
void DrawReferenceSymbol(int symbol, double d1, double d2, double s);
