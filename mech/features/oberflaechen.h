// Oberflaechen: the dialog of command 100, the surface texture symbol (dialog 136). Its OK handler draws the
// symbol; two bitmap buttons set symbols already drawn side by side in brackets.
#pragma once

#include <cstdint>

#include "mech/features/surface_symbol.h"
#include "mech/features/symbol_frame.h"

// The preview callback of the symbol's placement: a temporary line from the anchor (its data) to the cursor; it
// keeps the placement angle.
int32_t DrawSurfaceSymbolPreview(void* data);

class Oberflaechen : public CSymbolDialog {
 public:
  static constexpr int IDD = 136;
  static constexpr int kRaMin = 1003, kRaMax = 1004, kRz = 1005, kVerfahren = 1006, kTyp1 = 1007, kTyp2 = 1008,
                       kTyp3 = 1009, kRillen = 1010, kRz2 = 1012, kMitHaupt = 1013, kNurNeben = 1014,
                       kLabelRz = 1019, kLabelRaMin = 1029, kZugabe = 1030, kLabelZugabe = 1031, kHelp = 1032,
                       kLabelRillen = 1033, kLabelVerfahren = 1035, kLabelRaMax = 1036, kGroup = 1037,
                       kOptions = 1065, kPreview = 1090;

  explicit Oberflaechen(CWnd* parent = nullptr);

  // The dialog's values; the symbol type also as the radio shows it.
  CString m_RAmax, m_RAmin, m_Zugabe, m_Verfahren, m_RZ, m_RZ2, m_Rillen;
  int m_SymbolTyp = 1;
  // The representation before ISO 1302:2002 with Ra maximum and minimum ("IsoNorm" not 0).
  bool m_IsoNorm = false;

  // Sets the symbols the user picks again at a point, side by side, in brackets: with main and secondary
  // entries (first symbol before the brackets) or secondary entries only.
  void ComposeSymbols(bool secondaryOnly);
  // The symbol of the re-edit file's values at p (angle 0); p moves on past it. False, nothing drawn, when its
  // tag could not be made (said).
  bool DrawComposedSymbol(PointXY& p);

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnCancel() override;
  void OnPaint() override;
  void OnShowWindow(BOOL show, UINT status) override;

 private:
  void OnTyp1();
  void OnTyp2();
  void OnTyp3();
  void SetTyp(int typ);
  void OnRepaint();
  void OnOptions();
  void OnMitHaupt();
  void OnNurNeben();
  bool FillLists();
  void ShowRaFields();
  int SelectedTyp() const;
  SurfaceValues Values() const;
  void PlaceSurfaceSymbol(const SurfaceValues& values, const SymbolPlacement& placement, uint16_t handle);

  CBitmapButton m_MitHaupt;
  CBitmapButton m_NurNeben;
  // Composition: the symbols set so far (the brackets follow from it) and the bracket's distance.
  int m_Counter = 0;
  double m_BracketOffset = 0.0;
  int m_PreviewTyp = 3;
};
