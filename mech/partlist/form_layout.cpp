// The placement of the parts list's texts on its forms.
#include "mech/partlist/form_layout.h"

#include <cmath>
#include <cstdlib>

#include "mech/partlist/partlist_keys.h"

namespace kelvrin {
namespace {

// The norm and the size are joined by one space, which stays even when both values are empty.
std::string NormText(const EntryText& entry) { return ValueOf(entry, "Norm") + " " + ValueOf(entry, kSizeKey); }

// The landscape form's quantity column for an entry's level.
double QuantityColumn(const FormLayout& layout, const EntryText& entry) {
  // An empty or non-numeric level gives 0 from atoi, and so the default quantity column, like
  // level 1.
  switch (std::atoi(ValueOf(entry, "Ebene").c_str())) {
    case 2: return layout.menge2;
    case 3: return layout.menge3;
    case 4: return layout.menge4;
    default: return layout.menge;
  }
}

// The flag in each placed text is true except for the norm and remark texts of stacked rows.
void AddRowTexts(std::vector<PlacedText>& texts, const FormLayout& layout, const EntryText& entry, bool landscape,
                 double x0, double y, bool stacked) {
  auto add = [&](double column, std::string text, bool side = true) {
    texts.push_back({x0 + column + kColumnInset, y, std::move(text), kRowStyle, side});
  };
  add(layout.pos, ValueOf(entry, "POS"));
  add(landscape ? QuantityColumn(layout, entry) : layout.menge, ValueOf(entry, "Anzahl"));
  add(layout.einheit, ValueOf(entry, "Einheit"));
  add(layout.bez, ValueOf(entry, "Bezeichnung"));
  add(layout.norm, NormText(entry), !stacked);
  if (landscape) {
    add(layout.werkstoff, ValueOf(entry, "Werkstoff"));
    add(layout.gewicht, ValueOf(entry, "Gewicht"));
  }
  add(layout.bemerkung, ValueOf(entry, "Bemerkung"), !stacked);
}

}  // namespace

// Ceiling division: 25 entries at 10 lines give 2 sheets plus 1 for the remainder, 3 in all.
int SheetCount(int entries, int lines) {
  if (lines <= 0) return 0;
  return entries / lines + (entries % lines != 0 ? 1 : 0);
}

std::vector<FormSheet> LayOutA4Sheets(const FormLayout& layout, const std::vector<EntryText>& entries,
                                      const TitleBlock& title, bool landscape, double x0, double y0) {
  std::vector<FormSheet> sheets;
  // Without this check no row would ever be consumed and the sheet loop would never end.
  if (layout.lines <= 0) return sheets;
  const int count = static_cast<int>(entries.size());
  const int sheetCount = SheetCount(count, layout.lines);
  const double pitch = landscape ? kLandscapeSheetPitch : kPortraitSheetPitch;
  // Each title-block field's text starts one unit right of the layout's field position.
  const double titleX = layout.zNameX + 1, numberX = layout.zNrX + 1, dateX = layout.datumX + 1,
               nameX = layout.nameX + 1, sheetX = layout.blattX + 1;
  std::size_t next = 0;
  // The first sheet is always made, so an empty list still yields one sheet carrying only its
  // title block.
  for (int s = 1; s == 1 || next < entries.size(); ++s) {
    // Sheet s sits (s - 1) pitches right of x0, so sheet 3 starts at x0 + 2 * pitch.
    FormSheet sheet{x0 + (s - 1) * pitch, y0, {}};
    const double x = sheet.x0;
    auto add = [&](double dx, double depth, const std::string& text, TextStyle style) {
      sheet.texts.push_back({x + dx, y0 - depth, text, style, true});
    };
    add(titleX, layout.zNameY, title.name, kTitleStyle);
    add(numberX, layout.zNrY, title.number, kTitleStyle);
    add(dateX, layout.z1y, title.draftdate, kFieldStyle);
    add(nameX, layout.z1y, title.draftsman, kFieldStyle);
    add(dateX, layout.z2y, title.checkdate, kFieldStyle);
    add(nameX, layout.z2y, title.checker, kFieldStyle);
    add(dateX, layout.z3y, title.normdate, kFieldStyle);
    add(nameX, layout.z3y, title.normman, kFieldStyle);
    add(sheetX, layout.blattZ1, std::to_string(s), kFieldStyle);
    add(sheetX, layout.blattZ2, std::to_string(sheetCount), kFieldStyle);
    for (int k = 0; k < layout.lines && next < entries.size(); ++k, ++next) {
      // Rows run downward from y0, each text at its row's middle: with spalt 10 and lineAbs 8, row
      // 0 sits at y0 - 14 - kRowTextDrop.
      const double y = y0 - layout.spalt - layout.lineAbs * (k + 0.5) - kRowTextDrop;
      AddRowTexts(sheet.texts, layout, entries[next], landscape, x, y, false);
    }
    sheets.push_back(std::move(sheet));
  }
  return sheets;
}

StackedList LayOutStackedList(const FormLayout& layout, double rowPitch, const std::vector<EntryText>& entries,
                              double px, double py, double qy) {
  StackedList list;
  // The usable height is the truncated distance between py + spalt and qy, in either direction.
  const double height = std::trunc(std::fabs(py + layout.spalt - qy));
  // A non-positive row pitch leaves no room; the count is clamped so that it fits an int.
  const double room = rowPitch > 0 ? std::floor(height / rowPitch) : 0.0;
  list.room = room < 1e9 ? static_cast<int>(room) : 1000000000;
  int n = 0;
  for (const EntryText& entry : entries) {
    StackedRow row;
    // Unlike the sheets, stacked rows run upward from py, one row pitch per entry.
    const double y = py + layout.spalt + rowPitch / 2 - kRowTextDrop + n * rowPitch;
    AddRowTexts(row.texts, layout, entry, false, px, y, true);
    ++n;
    row.frameX = px;
    row.frameY = py + n * rowPitch;
    list.rows.push_back(std::move(row));
    // The check follows the push, so one row is placed even when the room is 0.
    if (n >= list.room) break;
  }
  // With no entries the closing line lies at py + spalt.
  list.closingY = py + layout.spalt + n * rowPitch;
  list.shortOfRoom = list.rows.size() < entries.size();
  return list;
}

}  // namespace kelvrin
