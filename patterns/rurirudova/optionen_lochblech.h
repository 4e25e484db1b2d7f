// COptionenLochblech: the line attributes of the perforated sheet (template 15001 "Optionen"): four attribute
// sets, one row of six owner-drawn buttons each, which show the host's samples and open its pickers.
#pragma once

#include "hostapi/records.h"
#include "platform/dialog/cdialog.h"

class COptionenLochblech : public CDialog {
  DECLARE_DYNAMIC(COptionenLochblech)

 public:
  static constexpr int kTemplateId = 15001;
  // Rows: holes ("Linien"), outer contour, hole area, repeat unit.
  static constexpr int kLinien = 0, kAussenkontur = 1, kLochbereich = 2, kWiederholmuster = 3, kRows = 4;
  // Columns: group, layer, pen, width, line style, colour.
  static constexpr int kGroup = 0, kLayer = 1, kPen = 2, kWidth = 3, kLineStyle = 4, kColour = 5, kColumns = 6;
  // The button of each row and column.
  static const int kButtons[kRows][kColumns];

  explicit COptionenLochblech(CWnd* parent = nullptr);

  AttributeSet m_sets[kRows];

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnDrawItem(int idCtl, LPDRAWITEMSTRUCT drawItem) override;

 private:
  void OnAttributeButton(int row, int column);
};

// The settings section of each row.
extern const char* const kLochblechAttributeSections[COptionenLochblech::kRows];
