// Where the parts list's texts go on the A4 list forms and on the stacked list: the layout keys as values, the
// entries in, sheets and rows of placed texts out. No host, no settings.
#pragma once

#include <string>
#include <vector>

#include "mech/partlist/work_list.h"

namespace kelvrin {

// The three text styles of the list: character width, text height, character spacing.
struct TextStyle {
  double width;
  double height;
  double spacing;
};
constexpr TextStyle kRowStyle{1.4, 2.5, 0.5};
constexpr TextStyle kTitleStyle{2.5, 5.0, 1.0};
constexpr TextStyle kFieldStyle{0.8, 1.8, 0.55};

// A row's text lies this far below its row's centre line: half the text height and 0.29 of it.
constexpr double kRowTextDrop = 0.79 * 2.5;
// A text starts this far right of its column's line.
constexpr double kColumnInset = 1.25;
// Sheets of the upright and the across form lie this far apart.
constexpr double kPortraitSheetPitch = 230.0;
constexpr double kLandscapeSheetPitch = 320.0;
// The stacked list's closing line is as long as its row frame is wide.
constexpr double kStackedWidth = 187.2;

// The layout keys of one form section ([A4-Port], [A4-Land], [A4-Aufsetz]) with their defaults.
struct FormLayout {
  int lines = 28;
  double lineAbs = 8.64;
  double spalt = 12.69;
  double pos = 0, menge = 10.16, menge2 = 22.86, menge3 = 35.56, menge4 = 48.26, einheit = 22.86, bez = 33.8;
  double norm = 80.6, werkstoff = 80.6, gewicht = 80.6, bemerkung = 151.64;
  double datumX = 151.64, nameX = 151.64, z1y = 151.64, z2y = 151.64, z3y = 151.64;
  double zNameX = 151.64, zNameY = 151.64, zNrX = 151.64, zNrY = 151.64;
  double blattX = 151.64, blattZ1 = 151.64, blattZ2 = 151.64;
  std::string macro;
  std::string macro1, macro2;  // the stacked list's header and row
};

// The eight title-block texts of [Partlist].
struct TitleBlock {
  std::string name, number, draftsman, draftdate, checker, checkdate, normman, normdate;
};

struct PlacedText {
  double x;
  double y;
  std::string text;
  TextStyle style;
  bool sideBlock = true;  // stored with the side block of 1.0 at bytes 0, 40, 80, 120
};

struct FormSheet {
  double x0;  // the form's insertion point
  double y0;
  std::vector<PlacedText> texts;  // title block, sheet fields, then the rows
};

// The number of sheets for n entries of lines rows each (lines above 0).
int SheetCount(int entries, int lines);

// The sheets of the upright (landscape false) or across form with their insertion points from the first one's
// (x0, y0); every entry once, in list order, L to a sheet; one sheet also for no entries. lines must be above 0.
std::vector<FormSheet> LayOutA4Sheets(const FormLayout& layout, const std::vector<EntryText>& entries,
                                      const TitleBlock& title, bool landscape, double x0, double y0);

struct StackedRow {
  std::vector<PlacedText> texts;
  double frameX;  // where the row macro is inserted after the row's texts
  double frameY;
};

struct StackedList {
  int room = 0;  // rows the height holds
  std::vector<StackedRow> rows;
  double closingY = 0;  // the closing line from (Px, closingY) to (Px + 187.2, closingY)
  bool shortOfRoom = false;  // fewer rows than entries were drawn
};

// The stacked list from the insertion point P and the highest point Q: the header's height is "Spalt" of the
// stacked section, the row pitch rowPitch ([A4-Port] "LineABS"); the rows that fit (at least one row when there is
// an entry), each entry once.
StackedList LayOutStackedList(const FormLayout& layout, double rowPitch, const std::vector<EntryText>& entries,
                              double px, double py, double qy);

}  // namespace kelvrin
