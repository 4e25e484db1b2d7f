// What the list forms of the parts-list output show, as pure functions: the entries chosen for the forms, the
// value of a fill field's keyword, the lines of a filled field, the number of sheets, and the list's text file.
// No host here.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "bom/stk_liste.h"

namespace qv::bom {

// The ten title texts of a list form, in the order the context keeps them.
enum TitleText : int {
  kTitleName,       // "Name"
  kTitleDraftsman,  // "Draftsman"
  kTitleNumber,     // "Number"
  kTitleDraftdate,  // "Draftdate"
  kTitleChecker,    // "Checker"
  kTitleCheckdate,  // "Checkdate"
  kTitleNormman,    // "Normman"
  kTitleNormdate,   // "Normdate"
  kTitleSheet,      // the number of the sheet or of the stacked row form
  kTitleSheets,     // the number of sheets
  kTitleCount
};
using TitleTexts = std::array<std::string, kTitleCount>;
// The profile key of each of the first eight title texts.
const char* TitleKey(TitleText title);

// The choice of the entries that go into the forms: one per group of equal entries, its first that passes.
struct OutputFilter {
  bool onlyLevel1 = false;    // "nur Level 0": no entry below the outermost level
  bool onlyBalloons = false;  // "nur Positionsnummern auswerten"
};
// For the forms: with onlyBalloons off, balloons are taken like parts. Each index taken is reported (0-based).
std::vector<CMyStkListe*> SelectForForms(const std::vector<CMyStkListe*>& entries, const OutputFilter& filter,
                                         const std::function<void(int)>& taken = {});
// For the text file: groups in group-number order, each its first entry that passes; with onlyBalloons off,
// balloons are left out.
std::vector<const CMyStkListe*> SelectForFile(const std::vector<CMyStkListe*>& entries, const OutputFilter& filter);

// The row keywords that name extra fields: field number and the settings file's name of it.
using ExtraKeywords = std::vector<std::pair<int, std::string>>;

// The value a keyword gives for an entry; title keywords give their title text and set title. A keyword that
// matches nothing gives " " (a row keyword).
std::string KeywordValue(const std::string& keyword, const CMyStkListe& entry, const ExtraKeywords& extras,
                         const TitleTexts& titles, bool& title);

// A filled field: its lines (the keyword first) and the index after the last entry it listed.
struct FilledField {
  std::vector<std::string> lines;
  int nextIndex = 0;
};
// The lines of one fill field. Entries from start on, at most rowsPerForm of them (at least one); a title keyword
// gives its one value line. A start before the first entry (the header form of a stacked list) gives title
// keywords their value and row keywords none.
FilledField FillField(const std::string& keyword, const std::vector<CMyStkListe*>& selected, int start,
                      int rowsPerForm, const ExtraKeywords& extras, const TitleTexts& titles);

// The smallest whole number of sheets of rowsPerForm rows that holds n entries (0 for none). rowsPerForm > 0.
int SheetCount(int entries, int rowsPerForm);

// The stacked list: stop before a row form whose y passes the height point (the step's sign gives the direction).
bool StackedRowStops(double y, double heightY, double step);

// ---- The list's text file ----
// [OVPartlist-Eintraege] "CSV-Trennung": 1 ";" with decimal commas, else ",".
char OutputSeparator(int setting);
// The header line of the eleven column names, with its line end "\n".
std::string OutputFileHeader(char separator);
// One entry's line: position and quantity "%f", unit, designation, norm and extra fields 9 to 14, each followed by
// the separator, with its line end. With ";" the "." of position, quantity and unit become ",". A field holding
// the separator, a double quote, CR or LF is written in double quotes with inner quotes doubled.
std::string OutputFileLine(const CMyStkListe& entry, char separator);

}  // namespace qv::bom
