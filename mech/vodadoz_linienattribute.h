// CVodadozLinienattribute (dialog 213 "Linieneinstellungen"): the attribute sets of the line classes the
// catalogue coupling and the machine features draw with, one settings section each, edited through the host's
// pickers on 60 owner-drawn sample buttons and written on OK.
#pragma once

#include <cstdint>

#include "platform/dialog/framework.h"

class CVodadozLinienattribute : public CDialog {
 public:
  static constexpr int IDD = 213;
  // Rows 1 to 9: one section each, six columns; rows 10 and 11: the dimension's help lines and text.
  static constexpr int kSectionRows = 9;
  static constexpr int kColumns = 6;  // Gruppe, Layer, Pen, Width, Lstyle, Color
  static constexpr int kGruppe = 0, kLayer = 1, kPen = 2, kWidth = 3, kLstyle = 4, kColor = 5;
  static constexpr int kValues = 60;
  // Button of row r (from 0) and column c: kFirstButton + kColumns * r + c, 11 rows.
  static constexpr int kFirstButton = 15018;
  static constexpr int kLastButton = 15083;
  static constexpr int kRowLabelHeading = 1046;  // headings 1046 to 1052

  explicit CVodadozLinienattribute(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;

  // The six values of each section row in column order, then hlpen, hlwid, hlcol, tpen, twid, tcol; pens as
  // stored (counted from 1).
  int32_t m_values[kValues];

  // The value behind a button; -1 for the hidden buttons of rows 10 and 11.
  static int ValueIndexOf(int buttonId);
  // The button's column.
  static int ColumnOf(int buttonId) { return (buttonId - kFirstButton) % kColumns; }

 protected:
  void OnOK() override;
  void OnDrawItem(int idCtl, LPDRAWITEMSTRUCT drawItem) override;
  BOOL OnHelpInfo(HELPINFO* helpInfo) override;

 private:
  void OnAttributeButton(UINT id);
  void WriteValues();
};

// Sections of the rows 1 to 9, top to bottom.
extern const char* const kLinienattributSections[CVodadozLinienattribute::kSectionRows];

// Command 113: runs the dialog once. Returns 0.
int16_t RunVodadozLinienattribute();
