// The attribute grid of the symbol options dialogs: one row per attribute set of a symbol, six owner-drawn
// buttons per row (group, layer, pen, width, line style, colour) that show the host's sample of the value and
// open its picker. Row r, column c is button 15018 + 6r + c.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dialog/framework.h"

class SymbolAttributeGrid {
 public:
  static constexpr int kFirstButton = 15018;
  static constexpr int kGroup = 0, kLayer = 1, kPen = 2, kWidth = 3, kLineStyle = 4, kColour = 5, kColumns = 6;
  // The profile key of each column behind a row's prefix ("Text-Gruppe", ...).
  static constexpr std::array<const char*, kColumns> kKeys{"Gruppe", "Layer", "Pen", "Width", "Lstyle", "Color"};

  // One set as the profile holds it, in column order; the pen counted from 1.
  using Row = std::array<int, kColumns>;

  static int ButtonId(int row, int column) { return kFirstButton + kColumns * row + column; }

  // The six buttons of each of rows rows, the first at (x, y) in dialog units.
  static void AddButtons(qv::DialogTemplate& dialogTemplate, int rows, int x, int y);

  explicit SymbolAttributeGrid(int rows) : rows_(static_cast<std::size_t>(rows)) {}

  Row& operator[](int row) { return rows_[static_cast<std::size_t>(row)]; }
  const Row& operator[](int row) const { return rows_[static_cast<std::size_t>(row)]; }
  int Rows() const { return static_cast<int>(rows_.size()); }

  int LastButton() const { return ButtonId(Rows() - 1, kColumns - 1); }

  // A click of a grid button: the column's picker with the value in and out, then the dialog's controls into
  // its members (UpdateData(TRUE)). False for another control.
  bool Click(CDialog& dialog, int id);
  // Draws the sample of a grid button (code 109); false for another control.
  bool DrawItem(int id, const DRAWITEMSTRUCT& drawItem) const;

 private:
  std::vector<Row> rows_;
};

// The pen as the host's sample takes it: counted from 0, or as stored when [Version] "Version" of the profile is
// 2004 (default 2005).
int SamplePen(int storedPen);
