// Kantenbemassung: the dialog of command 101, the edge symbol (dialog 141): a leader with an arrowhead from the
// edge to a corner, two legs at the corner and the four edge values around it.
#pragma once

#include <cstdint>

#include "mech/features/symbol_frame.h"

// The symbol of the anchor P0 and the corner P1 for text height H, with the four texts sized: the legs and the
// texts' places (computed at every cursor position and kept for the placement).
struct EdgeSymbol {
  PointXY p0{}, p1{};
  double height = 3.5;
  TextData a2{}, a3{}, a1oben{}, a1unten{};
  LineData verticalLeg{}, horizontalLeg{};
};
EdgeSymbol& EdgeSymbolState();
void ComputeEdgeSymbol(EdgeSymbol& symbol);

// The preview callback of the corner: the leader, the legs and the texts.
int32_t DrawEdgeSymbolPreview(void* data);

class Kantenbemassung : public CSymbolDialog {
 public:
  static constexpr int IDD = 141;
  static constexpr int kA2 = 1006, kA3 = 1010, kA1Oben = 1011, kA1Unten = 1012, kOptions = 1013, kHelp = 1021,
                       kLabel1 = 1037, kLabel2 = 1038, kPreview = 1090;

  explicit Kantenbemassung(CWnd* parent = nullptr);

  CString m_A2, m_A3, m_A1Oben, m_A1Unten;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnPaint() override;

 private:
  std::vector<SymbolValue> Values() const;
};
