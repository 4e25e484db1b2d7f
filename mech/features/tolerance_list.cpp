// The tolerance list of the table of fits: collected from the drawing's dimensions, sorted, laid out.
#include "mech/features/tolerance_list.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "hostapi/host_functions.h"
#include "mech/features/toleranzsuche.h"
#include "platform/number_text.h"

namespace {

// Both the buffer handed to the walk and its size argument use this value, so they stay equal.
constexpr int16_t kListInfoBytes = 32000;
// The dimension's three strings lie in this many bytes.
constexpr std::size_t kListDimensionTextBytes = 255;
// A fit gives an entry when its first character, as a signed byte, is at least "A".
constexpr signed char kFirstFitCharacter = 'A';
// A line of the table is this many text heights high: 1.6 x 1.375.
constexpr double kRowHeights = 2.2;
// Texts stand this far right of their column's left line.
constexpr double kTextInset = 5.0;

// The n-th of the dimension's three strings.
std::string ListDimensionString(const char* strings, int n) {
  const char* at = strings;
  const char* end = strings + kListDimensionTextBytes;
  // Skips n NUL-terminated strings, each bounded by the bytes left; for "20\0H7\0g6" and n = 2 it
  // passes "20" and "H7" (three bytes each) and lands at offset 6. If the block ends first, the
  // result is empty.
  for (int i = 0; i < n && at < end; ++i) at += strnlen(at, static_cast<std::size_t>(end - at)) + 1;
  return at < end ? std::string(at, strnlen(at, static_cast<std::size_t>(end - at))) : std::string();
}

bool GivesEntry(const std::string& fit) {
  // As signed chars, bytes from 0x80 up are negative and give no entry; "H7" gives one, "" and
  // "+0.1" give none.
  return !fit.empty() && static_cast<signed char>(fit[0]) >= kFirstFitCharacter;
}

std::string DeviationText(double value) { return qv::Printf("%.3f", value); }

}  // namespace

std::vector<ToleranceListEntry>& ToleranceList() {
  // One list for the whole program, built on first use and shared by every caller.
  static std::vector<ToleranceListEntry> list;
  return list;
}

int32_t CollectToleranceDimension(ElementRecord* record) {
  std::vector<ToleranceListEntry>& list = ToleranceList();
  // Checked before the null test, so a full list ends the walk whatever the record.
  if (list.size() >= kMaxToleranceEntries) return 2;
  if (record == nullptr) return 0;
  const auto& d = record->As<DimensionData>();
  if (d.textGiven == 0 || d.text == nullptr) return 0;
  const std::string text = ListDimensionString(d.text, 0);
  const std::size_t digit = text.find_first_of("0123456789");
  if (digit == std::string::npos) return 0;
  // The number starts at the text's first digit: for "x20" it is "20", and Atof makes the nominal
  // size 20.
  const std::string number = text.substr(digit, kToleranceEntryChars);
  // Strings 1 and 2 are the two fits; each one that passes adds its own entry, so one dimension
  // can add two.
  for (int fit = 1; fit <= 2; ++fit) {
    const std::string zone = ListDimensionString(d.text, fit);
    if (!GivesEntry(zone)) continue;
    if (list.size() >= kMaxToleranceEntries) return 2;
    list.push_back({number, zone.substr(0, kToleranceEntryChars), qv::Atof(number.c_str()), 0.0, 0.0, false});
    // The lookup gets the index of the entry just pushed.
    LookupTableEntryDeviations(static_cast<int>(list.size()) - 1);
  }
  return list.size() >= kMaxToleranceEntries ? 2 : 0;
}

namespace {
int32_t CollectCallback(void* data) { return CollectToleranceDimension(static_cast<ElementRecord*>(data)); }
}  // namespace

void CollectToleranceList() {
  // Cleared first so that a second collection does not append to the old entries.
  ToleranceList().clear();
  // Record and info buffer live only for the walk; the callback reads its data as the
  // ElementRecord.
  auto record = std::make_unique<ElementRecord>();
  auto info = std::make_unique<char[]>(kListInfoBytes);
  HostForEachElement(kMaskDimensions, kMaskDimensions, &CollectCallback, record.get(), info.get(), nullptr,
                     kListInfoBytes);
}

void SortToleranceList() {
  std::vector<ToleranceListEntry>& list = ToleranceList();
  // A bubble sort that repeats until a pass swaps nothing; only strictly smaller sizes swap, so
  // equal sizes keep their order.
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (std::size_t i = 1; i < list.size(); ++i) {
      if (list[i].nominalSize < list[i - 1].nominalSize) {
        std::swap(list[i], list[i - 1]);
        swapped = true;
      }
    }
  }
}

ToleranceTableLayout LayOutToleranceTable(const std::vector<ToleranceListEntry>& entries, int form, int corner,
                                          double textHeight, const std::vector<std::string>& titles,
                                          const std::vector<double>& widths) {
  // Only form 1 shows deviations; any other form gets the three columns of form 0.
  const bool deviations = form == 1;
  const std::size_t columns = deviations ? 2 : 3;
  // The row height: a text height of 3.5 gives 7.7.
  const double r = kRowHeights * textHeight;
  const double n = static_cast<double>(entries.size());
  const double rowsPerEntry = deviations ? 2.0 : 1.0;
  double width = 0.0;
  for (std::size_t c = 0; c < columns; ++c) width += widths[c];
  if (corner < 1 || corner > 4) corner = 1;
  // Corners 2 and 3 put the table left of the insertion point: widths 40+30+30 give left = 5 - 100
  // = -95.
  const double left = corner == 2 || corner == 3 ? kTextInset - width : kTextInset;
  // Corners 2 and 4 put the frame's bottom on the insertion point (3 entries of form 0, r = 7.7:
  // middle 23.1, bottom 0); the others put its top there (middle = -r, top = 0).
  const double middle = corner == 2 || corner == 4 ? rowsPerEntry * n * r : -r;

  ToleranceTableLayout layout;
  layout.columns.resize(columns);
  double x = left;
  for (std::size_t c = 0; c < columns; ++c) {
    // Titles and widths must hold at least as many items as there are columns.
    layout.columns[c].lines.push_back(titles[c]);
    layout.columns[c].x = x;
    x += widths[c];
  }
  for (const ToleranceListEntry& e : entries) {
    layout.columns[0].lines.push_back(e.text + " " + e.zone);
    if (deviations) {
      // A blank line keeps column 0 in step with the two deviation lines of column 1.
      layout.columns[0].lines.push_back("");
      layout.columns[1].lines.push_back(e.deviationsFound ? DeviationText(e.upperDeviation) : "?");
      layout.columns[1].lines.push_back(e.deviationsFound ? DeviationText(e.lowerDeviation) : "?");
    } else {
      // Form 0 shows limits: size 20 with deviations 0 and +0.021 gives 20.000 and 20.021.
      layout.columns[1].lines.push_back(e.deviationsFound ? DeviationText(e.nominalSize + e.lowerDeviation) : "?");
      layout.columns[2].lines.push_back(e.deviationsFound ? DeviationText(e.nominalSize + e.upperDeviation) : "?");
    }
  }
  // Places the first text line in the middle of the header row.
  layout.textY = middle + r / 2 - textHeight;

  const double x0 = left - kTextInset;
  const double top = middle + r;
  const double bottom = middle - rowsPerEntry * n * r;
  layout.lines.push_back({x0, top, x0 + width, top});
  double edge = x0;
  layout.lines.push_back({edge, top, edge, bottom});
  for (std::size_t c = 0; c < columns; ++c) {
    edge += widths[c];
    layout.lines.push_back({edge, top, edge, bottom});
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Entry i's top edge; for i = 0 this is the line under the header.
    const double y = middle - rowsPerEntry * static_cast<double>(i) * r;
    layout.lines.push_back({x0, y, x0 + width, y});
  }
  layout.lines.push_back({x0, bottom, x0 + width, bottom});
  return layout;
}
