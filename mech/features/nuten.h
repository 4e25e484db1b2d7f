// CNuten (dialog 250 "Nuten"): the cross-section of a keyway in a shaft (hatched) or in a hub bore, its width,
// height and depth proposed from the keyway table for the chosen type and shaft diameter (command 122).
#pragma once

#include <vector>

#include "hostapi/records.h"
#include "mech/features/feature_dialog.h"

class CNuten : public CFeatureDialog {
 public:
  static constexpr int IDD = 250;
  static constexpr int kShaftKeyway = 1007;
  static constexpr int kHubKeyway = 1008;
  static constexpr int kWidth = 1001;
  static constexpr int kHeight = 1002;
  static constexpr int kDepth = 1003;
  static constexpr int kDiameter = 1006;
  static constexpr int kType = 1009;

  explicit CNuten(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;

  int m_Typ = 1;
  double m_Breite = 0.0;
  double m_Hoehe = 0.0;
  double m_Tiefe = 0.0;
  CString m_Durchmesser;
  CString m_Federtyp;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

 private:
  void OnShaftKeyway();
  void OnHubKeyway();
  void ShowKind();
  void OnDiameterChosen();
  void OnTypeChosen();
  // Proposes b, H and t1 for the diameter; the message when the table has none.
  void LookupKeywayDimensions(double d, const char* message);
  void ChangeKeywayType();
  // Combo 1006 emptied and filled with the shaft diameters of the current type's range.
  void FillDiameters();
  // The control's value when its text reads as a typed number; else the value stays.
  void TakeNumber(int id, double& value) const;
  void DrawCrossSection();

  std::string table_;
  std::string storedWidth_;
  std::string storedHeight_;
  std::string storedDepth_;
};

// The keyway's outline about the shaft centre (mm): kind 1 the shaft's seat of depth t1, else the hub's keyway
// reaching the height H.
std::vector<PolylineVertex> KeywayOutline(int kind, double d, double b, double height, double depth);
