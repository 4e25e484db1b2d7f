// The spreadsheet program's object model as the stand-in answers it: Application, Workbooks, Workbook, Sheets
// (also as Worksheets), Worksheet and Range, called by member name; the ProgIDs, the running instance and the
// main window; the call log.
#include <algorithm>
#include <cstdio>
#include <memory>

#include "platform/codepage.h"
#include "platform/outside_windows.h"
#include "platform/spreadsheet.h"
#include "platform/spreadsheet_books.h"

namespace {

using qv::DispatchPtr;
using qv::SameMember;
using qv::Variant;
using Args = std::vector<Variant>;

// The program's own error numbers, as its dispatch interface reports them.
constexpr SCODE kMethodFailed = static_cast<SCODE>(0x800A03ECU);
// SheetOf and Workbooks.Item raise this for a name no entry matches or an index outside 1 to the
// count, always with DISP_E_BADINDEX rather than kMethodFailed.
constexpr const char* kIndexOutOfRange = "Index au\xDF" "erhalb des g\xFCltigen Bereichs";
// The longest sheet name the program accepts, and the characters it refuses in one.
constexpr std::size_t kMaxSheetName = 31;
// Worksheet.Name refuses a name containing any one of these characters, matched by find_first_of,
// as well as an empty name, one longer than kMaxSheetName and one another sheet already has.
constexpr const char* kSheetNameForbidden = ":\\/?*[]";

// A sheet is held as tests see it, so that the save reads it in place.
using SheetData = qv::SpreadsheetSheet;
using SheetPtr = std::shared_ptr<SheetData>;

// One workbook as the object model edits it: the sheets in order, held by shared pointer so a
// Worksheet or Range object keeps its sheet; active points at one of them, and nextSheetNumber
// only grows, feeding FreeSheetName.
struct WorkbookData {
  std::string name;
  std::string path;
  std::vector<SheetPtr> sheets;
  SheetPtr active;
  int nextSheetNumber = 1;
  std::map<std::string, std::string> names;
};
using WorkbookPtr = std::shared_ptr<WorkbookData>;

// One instance: its workbooks in the order opened or added, the active one, and the counter that
// names the next Workbooks.Add book Mappe1, Mappe2 and so on, never reused.
struct ApplicationData {
  int version = 14;
  bool visible = false;
  bool running = false;
  std::vector<WorkbookPtr> workbooks;
  WorkbookPtr active;
  int nextWorkbookNumber = 1;
};
using ApplicationPtr = std::shared_ptr<ApplicationData>;

// All state, shared through TheProgram: the setup last configured, every instance started (created
// ones and the running one), the call log, the window opened for the setup, and the ProgIDs
// registered, kept so the next ConfigureSpreadsheet can unregister them.
struct Program {
  qv::SpreadsheetSetup setup;
  std::vector<ApplicationPtr> instances;
  std::vector<std::string> calls;
  HWND window = nullptr;
  std::vector<std::string> progIds;
};

// A function-local static built on first use, so every function here shares one Program.
Program& TheProgram() {
  static Program program;
  return program;
}

// Every object-model error ends here as a dispatch exception carrying the description and sc:
// kMethodFailed unless the caller passes DISP_E_BADINDEX, DISP_E_UNKNOWNNAME or DISP_E_EXCEPTION.
[[noreturn]] void Fail(const std::string& description, SCODE sc = kMethodFailed) {
  AfxThrowOleDispatchException(sc, description);
}

// Builds the log line from the object's label: for a put the last argument is the value, shown
// after " = ", and the others go in brackets. A Value2 put with the single argument "POS" counts 0
// as given, so no brackets, giving Range(Tabelle1!A1).Value2 = followed by the described value.
void Log(std::string object, const std::string& member, const Args& args, WORD flags) {
  // The label is taken by value, so the line is built in that copy and then moved into the log.
  std::string& line = object;
  line += '.';
  line += member;
  // A put's final argument is its value, not an index; a put with no arguments at all counts none
  // as given.
  const std::size_t given = (flags & DISPATCH_PROPERTYPUT) && !args.empty() ? args.size() - 1 : args.size();
  // A plain method call gets brackets even with no arguments, "()"; a call also flagged as a
  // property get does not.
  if (given > 0 || ((flags & DISPATCH_METHOD) && !(flags & DISPATCH_PROPERTYGET))) {
    line += '(';
    for (std::size_t i = 0; i < given; ++i) {
      if (i > 0) line += ", ";
      line += args[i].Describe();
    }
    line += ')';
  }
  if ((flags & DISPATCH_PROPERTYPUT) && !args.empty()) {
    line += " = ";
    line += args.back().Describe();
  }
  TheProgram().calls.push_back(std::move(line));
}

// A missing trailing argument reads as the omitted value instead of past the end; the static lives
// as long as the program, so the returned reference stays good.
const Variant& Arg(const Args& args, std::size_t i) {
  static const Variant kOmitted = Variant::Omitted();
  return i < args.size() ? args[i] : kOmitted;
}

// An argument counts only when present and not marked omitted, so an omitted Before is the same as
// none passed.
bool Given(const Args& args, std::size_t i) { return i < args.size() && !args[i].IsOmitted(); }

bool IsPut(WORD flags) { return (flags & DISPATCH_PROPERTYPUT) != 0; }

// Any member a type does not answer fails with DISP_E_UNKNOWNNAME and "Unknown name: Type.Member";
// each Invoke ends with this call, so none falls off its end.
[[noreturn]] void UnknownMember(const std::string& type, const std::string& member) {
  Fail("Unknown name: " + type + "." + member, DISP_E_UNKNOWNNAME);
}

// ---- sheets and workbooks ----

SheetPtr NewSheet(WorkbookData& book, const std::string& name) {
  // A new sheet has no cells and is visible by SpreadsheetSheet's default; the caller decides
  // where it goes.
  auto sheet = std::make_shared<SheetData>();
  sheet->name = name;
  (void)book;
  return sheet;
}

// Names compare without regard to case, so "tabelle1" clashes with "Tabelle1"; except lets a
// renamed sheet keep its own name, and null checks every sheet.
bool NameTaken(const WorkbookData& book, const std::string& name, const SheetData* except) {
  return std::any_of(book.sheets.begin(), book.sheets.end(), [&](const SheetPtr& s) {
    return s.get() != except && qv::AnsiEqualNoCase(s->name, name);
  });
}

// Tries the prefix with nextSheetNumber, advancing the counter on every try, until no sheet has
// the name; a number skipped because it was taken is never tried again.
std::string FreeSheetName(WorkbookData& book) {
  const std::string& prefix = TheProgram().setup.addedSheetPrefix;
  std::string name;
  do {
    name = prefix + std::to_string(book.nextSheetNumber++);
  } while (NameTaken(book, name, nullptr));
  return name;
}

// Gives the book the setup's new-sheet names, or the prefix with "1" when that list is empty so it
// always has a sheet, makes its first sheet active, and appends it to the instance as the active
// book. Workbooks.Add, Workbooks.Open and the running instance's workbooks all come through here.
WorkbookPtr NewWorkbook(ApplicationData& app, const std::string& name, const std::string& path) {
  auto book = std::make_shared<WorkbookData>();
  book->name = name;
  book->path = path;
  for (const std::string& sheetName : TheProgram().setup.newSheets) book->sheets.push_back(NewSheet(*book, sheetName));
  if (book->sheets.empty()) book->sheets.push_back(NewSheet(*book, TheProgram().setup.addedSheetPrefix + "1"));
  // The counter starts past the initial sheets: three sheets give 4, so the first Sheets.Add tries
  // Tabelle4.
  book->nextSheetNumber = static_cast<int>(book->sheets.size()) + 1;
  book->active = book->sheets.front();
  app.workbooks.push_back(book);
  app.active = book;
  return book;
}

// Position from 1 by pointer identity; 0 when the sheet is not in the workbook, which callers take
// as deleted or as no active sheet.
int IndexOfSheet(const WorkbookData& book, const SheetData* sheet) {
  for (std::size_t i = 0; i < book.sheets.size(); ++i) {
    if (book.sheets[i].get() == sheet) return static_cast<int>(i) + 1;
  }
  return 0;
}

// A sheet by its index (1-based) or name (without case); the program's index error otherwise.
SheetPtr SheetOf(const WorkbookData& book, const Variant& which) {
  // A text argument is a name matched without case; any other value is converted to an integer
  // index, so the text "2" looks for a sheet named 2 while the number 2 takes the second sheet.
  if (which.type == Variant::Type::Text) {
    for (const SheetPtr& sheet : book.sheets) {
      if (qv::AnsiEqualNoCase(sheet->name, which.text)) return sheet;
    }
    Fail(kIndexOutOfRange, DISP_E_BADINDEX);
  }
  const long long index = which.ToInteger();
  // Indexes run from 1 to the sheet count; 0 or the count plus one fail with the index error.
  if (index < 1 || index > static_cast<long long>(book.sheets.size())) Fail(kIndexOutOfRange, DISP_E_BADINDEX);
  return book.sheets[static_cast<std::size_t>(index - 1)];
}

// ---- the objects ----

// "A1": the column's letters and the row.
void AppendCell(std::string& text, int row, int column) {
  // Row 7 and column 28 append "AB7".
  text += qv::ColumnLetters(column);
  text += std::to_string(row);
}

// A rectangle of cells on one sheet, rows row1 to row2 and columns column1 to column2 inclusive,
// put in order by WorksheetObject::Range; it holds the workbook too, because Name writes the
// workbook's defined names.
class RangeObject : public qv::DispatchObject {
 public:
  RangeObject(WorkbookPtr book, SheetPtr sheet, int row1, int column1, int row2, int column2)
      : book_(std::move(book)), sheet_(std::move(sheet)), row1_(row1), column1_(column1), row2_(row2), column2_(column2) {}
  std::string TypeName() const override { return "Range"; }
  // The log's name for the range: one cell as Range(Tabelle1!A1), more as Range(Tabelle1!A1:B2),
  // with the sheet's name as it is at the time of the call.
  std::string Label() const {
    std::string text = "Range(";
    text += sheet_->name;
    text += '!';
    AppendCell(text, row1_, column1_);
    if (row2_ != row1_ || column2_ != column1_) {
      text += ':';
      AppendCell(text, row2_, column2_);
    }
    text += ')';
    return text;
  }
  Variant Invoke(const std::string& member, WORD flags, const Args& args) override {
    Log(Label(), member, args, flags);
    // Value and Value2 behave alike: a put writes the same text into every cell of the range, and
    // a get reads only the top-left cell, giving an empty Variant when it was never written.
    if (SameMember(member, "Value") || SameMember(member, "Value2")) {
      if (IsPut(flags)) {
        // The value is the last argument; with an empty list Arg returns the omitted value rather
        // than reading past the end.
        const std::string text = Arg(args, args.size() - 1).ToText();
        // ForEach creates cells that were never written, so a put on A1:B2 leaves four entries in
        // the sheet's map.
        ForEach([&](qv::SpreadsheetCell& cell) { cell.text = text; });
        return {};
      }
      const auto found = sheet_->cells.find({row1_, column1_});
      return found == sheet_->cells.end() ? Variant() : Variant::Of(found->second.text);
    }
    if (SameMember(member, "NumberFormat")) {
      if (IsPut(flags)) {
        const std::string format = Arg(args, args.size() - 1).ToText();
        ForEach([&](qv::SpreadsheetCell& cell) { cell.format = format; });
        return {};
      }
      const auto found = sheet_->cells.find({row1_, column1_});
      // A cell with no format, or one never written, reports "Standard"; the cells themselves keep
      // "" for the general format.
      return Variant::Of(found == sheet_->cells.end() || found->second.format.empty() ? std::string("Standard")
                                                                                       : found->second.format);
    }
    if (SameMember(member, "Name")) {
      // A defined name always refers to the top-left cell in absolute form, such as Tabelle1!$A$1,
      // even for a larger range.
      const std::string reference = sheet_->name + "!$" + qv::ColumnLetters(column1_) + "$" + std::to_string(row1_);
      if (IsPut(flags)) {
        const std::string name = Arg(args, args.size() - 1).ToText();
        // Only empty names and names containing a blank are refused; otherwise the name is set, or
        // moved to this cell if it already pointed elsewhere.
        if (name.empty() || name.find(' ') != std::string::npos) Fail("Der eingegebene Name ist ung\xFCltig.");
        book_->names[name] = reference;
        return {};
      }
      // A get returns the first name, in the map's key order, whose target is this cell; if there
      // is none, the call fails.
      for (const auto& [name, target] : book_->names) {
        if (target == reference) return Variant::Of(name);
      }
      Fail("Der Name ist nicht definiert.");
    }
    // Row and Column give the numbers of the top-left cell, counted from 1.
    if (SameMember(member, "Row")) return Variant::Of(static_cast<long>(row1_));
    if (SameMember(member, "Column")) return Variant::Of(static_cast<long>(column1_));
    UnknownMember("Range", member);
  }

 private:
  // Visits every cell of the rectangle row by row, creating missing ones through operator[].
  template <typename Fn>
  void ForEach(Fn fn) {
    for (int r = row1_; r <= row2_; ++r) {
      for (int c = column1_; c <= column2_; ++c) fn(sheet_->cells[{r, c}]);
    }
  }
  WorkbookPtr book_;
  SheetPtr sheet_;
  int row1_, column1_, row2_, column2_;
};

// One sheet of a workbook, kept alive by its pointer; after logging, each member first checks that
// the sheet is still in the workbook's list.
class WorksheetObject : public qv::DispatchObject {
 public:
  WorksheetObject(WorkbookPtr book, SheetPtr sheet) : book_(std::move(book)), sheet_(std::move(sheet)) {}
  std::string TypeName() const override { return "Worksheet"; }
  Variant Invoke(const std::string& member, WORD flags, const Args& args) override {
    Log("Worksheet(" + sheet_->name + ")", member, args, flags);
    // A sheet no longer in its workbook's list fails every member with DISP_E_EXCEPTION, after the
    // call has been logged.
    if (IndexOfSheet(*book_, sheet_.get()) == 0) Fail("Das Objekt wurde gel\xF6scht.", DISP_E_EXCEPTION);
    if (SameMember(member, "Name")) {
      if (!IsPut(flags)) return Variant::Of(sheet_->name);
      const std::string name = Arg(args, args.size() - 1).ToText();
      // Renaming a sheet to its own name, in any case, passes because NameTaken skips this sheet;
      // a 32-character name, or one containing a colon, fails.
      if (name.empty() || name.size() > kMaxSheetName || name.find_first_of(kSheetNameForbidden) != std::string::npos ||
          NameTaken(*book_, name, sheet_.get())) {
        Fail("Dieser Name wird bereits von einem anderen Blatt verwendet oder ist ung\xFCltig.");
      }
      sheet_->name = name;
      return {};
    }
    if (SameMember(member, "Visible")) {
      if (!IsPut(flags)) return Variant::Of(sheet_->visible);
      sheet_->visible = Arg(args, args.size() - 1).ToBool();
      return {};
    }
    if (SameMember(member, "Index")) return Variant::Of(static_cast<long>(IndexOfSheet(*book_, sheet_.get())));
    // Select and Activate both just make the sheet the workbook's active one, and a hidden sheet
    // cannot be made active.
    if (SameMember(member, "Select") || SameMember(member, "Activate")) {
      if (!sheet_->visible) Fail("Die Select-Methode des Worksheet-Objektes konnte nicht ausgef\xFChrt werden.");
      book_->active = sheet_;
      return {};
    }
    if (SameMember(member, "Copy")) return Copy(args);
    if (SameMember(member, "Range")) return Range(args);
    UnknownMember("Worksheet", member);
  }

 private:
  Variant Copy(const Args& args) {
    // Exactly one of Before and After must be given; passing both or neither fails.
    if (Given(args, 0) == Given(args, 1)) Fail("Die Copy-Methode des Worksheet-Objektes ist fehlgeschlagen.");
    const bool before = Given(args, 0);
    const DispatchPtr target = (before ? args[0] : args[1]).ToDispatch();
    auto* targetSheet = dynamic_cast<WorksheetObject*>(target.get());
    // The target must be a Worksheet of this same workbook; any other object, or none, fails.
    if (targetSheet == nullptr || targetSheet->book_ != book_) Fail("Die Copy-Methode des Worksheet-Objektes ist fehlgeschlagen.");
    // The copy takes the source's cells and visibility by value, so later writes to either do not
    // reach the other.
    auto copy = std::make_shared<SheetData>(*sheet_);
    // The copy takes the source's name with the next free number in brackets: "Tabelle3 (2)".
    for (int n = 2;; ++n) {
      copy->name = sheet_->name + " (" + std::to_string(n) + ")";
      if (!NameTaken(*book_, copy->name, nullptr)) break;
    }
    // Before puts the copy at the target's place and After one past it: for a target at index 2,
    // Before inserts at vector position 1 and After at 2.
    const int at = IndexOfSheet(*book_, targetSheet->sheet_.get()) - 1 + (before ? 0 : 1);
    book_->sheets.insert(book_->sheets.begin() + at, copy);
    book_->active = copy;
    return {};
  }

  // Accepts "A1", "A1:B2" or two cell arguments; a second argument replaces the far corner, so
  // Range("A1:C3", "B2") covers A1:B2, and the corners are then swapped into order, so Range("B2",
  // "A1") is A1:B2.
  Variant Range(const Args& args) {
    int row1 = 0, column1 = 0, row2 = 0, column2 = 0;
    const std::string first = Arg(args, 0).ToText();
    const std::size_t colon = first.find(':');
    bool valid = colon == std::string::npos
                     ? qv::ParseCellReference(first, &row1, &column1)
                     : qv::ParseCellReference(first.substr(0, colon), &row1, &column1) &&
                           qv::ParseCellReference(first.substr(colon + 1), &row2, &column2);
    // A single cell in the first argument serves as both corners unless a second argument says
    // otherwise.
    if (colon == std::string::npos) {
      row2 = row1;
      column2 = column1;
    }
    if (valid && Given(args, 1)) valid = qv::ParseCellReference(Arg(args, 1).ToText(), &row2, &column2);
    if (!valid) Fail("Die Methode 'Range' f\xFCr das Objekt '_Worksheet' ist fehlgeschlagen.");
    if (row2 < row1) std::swap(row1, row2);
    if (column2 < column1) std::swap(column1, column2);
    return Variant::Of(DispatchPtr(std::make_shared<RangeObject>(book_, sheet_, row1, column1, row2, column2)));
  }

  WorkbookPtr book_;
  SheetPtr sheet_;
};

// The workbook's sheet collection, answering both Sheets and Worksheets; it holds the workbook
// itself, so Count and Item also see sheets added or copied after it was made.
class SheetsObject : public qv::DispatchObject {
 public:
  explicit SheetsObject(WorkbookPtr book) : book_(std::move(book)) {}
  std::string TypeName() const override { return "Sheets"; }
  Variant Invoke(const std::string& member, WORD flags, const Args& args) override {
    Log("Sheets(" + book_->name + ")", member, args, flags);
    if (SameMember(member, "Count")) return Variant::Of(static_cast<long>(book_->sheets.size()));
    if (SameMember(member, "Item")) {
      return Variant::Of(DispatchPtr(std::make_shared<WorksheetObject>(book_, SheetOf(*book_, Arg(args, 0)))));
    }
    if (SameMember(member, "Add")) {
      // Without Before and After the new sheet stands before the active one, and becomes the active one.
      if (Given(args, 0) || Given(args, 1) || Given(args, 2) || Given(args, 3)) {
        Fail("Die Add-Methode des Sheets-Objektes wird hier nur ohne Argumente unterst\xFCtzt.");
      }
      SheetPtr sheet = NewSheet(*book_, FreeSheetName(*book_));
      // The new sheet goes in at the active sheet's vector position, or 0 when the active sheet is
      // not found: with three sheets and sheet 2 active, it is inserted at position 1 and becomes
      // index 2.
      const int at = std::max(IndexOfSheet(*book_, book_->active.get()), 1) - 1;
      book_->sheets.insert(book_->sheets.begin() + at, sheet);
      book_->active = sheet;
      return Variant::Of(DispatchPtr(std::make_shared<WorksheetObject>(book_, sheet)));
    }
    UnknownMember("Sheets", member);
  }

 private:
  WorkbookPtr book_;
};

// A workbook paired with its instance, which Activate needs to make this workbook the instance's
// active one.
class WorkbookObject : public qv::DispatchObject {
 public:
  WorkbookObject(ApplicationPtr app, WorkbookPtr book) : app_(std::move(app)), book_(std::move(book)) {}
  std::string TypeName() const override { return "Workbook"; }
  Variant Invoke(const std::string& member, WORD flags, const Args& args) override {
    Log("Workbook(" + book_->name + ")", member, args, flags);
    if (SameMember(member, "Sheets") || SameMember(member, "Worksheets")) {
      return Variant::Of(DispatchPtr(std::make_shared<SheetsObject>(book_)));
    }
    if (SameMember(member, "Name")) return Variant::Of(book_->name);
    if (SameMember(member, "ActiveSheet")) {
      // Wraps whatever sheet the workbook marks active, as set by NewWorkbook, Select, Activate,
      // Copy and Sheets.Add.
      return Variant::Of(DispatchPtr(std::make_shared<WorksheetObject>(book_, book_->active)));
    }
    if (SameMember(member, "Activate")) {
      app_->active = book_;
      return {};
    }
    UnknownMember("Workbook", member);
  }

 private:
  ApplicationPtr app_;
  WorkbookPtr book_;
};

// The file's name without folder and extension names the workbook opened from it.
std::string WorkbookNameOf(const std::string& path) {
  // Keeps the part after the last backslash or slash (npos plus one is 0 when there is none), then
  // drops everything from the last dot unless the dot comes first: C:\data\liste.xls gives liste,
  // while .profile stays as it is.
  std::string name = path.substr(path.find_last_of("\\/") + 1);
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

// The instance's open workbooks; Add and Open both go through NewWorkbook, so the new book is
// appended and made active.
class WorkbooksObject : public qv::DispatchObject {
 public:
  explicit WorkbooksObject(ApplicationPtr app) : app_(std::move(app)) {}
  std::string TypeName() const override { return "Workbooks"; }
  Variant Invoke(const std::string& member, WORD flags, const Args& args) override {
    Log("Workbooks", member, args, flags);
    if (SameMember(member, "Count")) return Variant::Of(static_cast<long>(app_->workbooks.size()));
    if (SameMember(member, "Add")) {
      if (Given(args, 0)) Fail("Die Add-Methode des Workbooks-Objektes wird hier nur ohne Vorlage unterst\xFCtzt.");
      // New books are named Mappe1, Mappe2 and so on by the instance's counter, which a book from
      // Open does not advance.
      const WorkbookPtr book = NewWorkbook(*app_, "Mappe" + std::to_string(app_->nextWorkbookNumber++), "");
      return Variant::Of(DispatchPtr(std::make_shared<WorkbookObject>(app_, book)));
    }
    if (SameMember(member, "Open")) {
      // The file's cells are not read: the workbook opened has the sheets of a new one.
      const std::string path = Arg(args, 0).ToText();
      // Only an empty path fails here; nothing checks whether the file exists.
      if (path.empty()) Fail("Die Datei konnte nicht gefunden werden.");
      const WorkbookPtr book = NewWorkbook(*app_, WorkbookNameOf(path), path);
      return Variant::Of(DispatchPtr(std::make_shared<WorkbookObject>(app_, book)));
    }
    if (SameMember(member, "Item")) {
      const Variant& which = Arg(args, 0);
      // As in SheetOf, text picks a workbook by name without case, and any other value picks by
      // index from 1.
      if (which.type == Variant::Type::Text) {
        for (const WorkbookPtr& book : app_->workbooks) {
          if (qv::AnsiEqualNoCase(book->name, which.text)) return Variant::Of(DispatchPtr(std::make_shared<WorkbookObject>(app_, book)));
        }
        Fail(kIndexOutOfRange, DISP_E_BADINDEX);
      }
      const long long index = which.ToInteger();
      if (index < 1 || index > static_cast<long long>(app_->workbooks.size())) Fail(kIndexOutOfRange, DISP_E_BADINDEX);
      return Variant::Of(DispatchPtr(std::make_shared<WorkbookObject>(app_, app_->workbooks[static_cast<std::size_t>(index - 1)])));
    }
    UnknownMember("Workbooks", member);
  }

 private:
  ApplicationPtr app_;
};

// The root object handed out by each factory call and by the running-object registration;
// Workbooks and ActiveWorkbook return fresh wrappers over the same ApplicationData.
class ApplicationObject : public qv::DispatchObject {
 public:
  explicit ApplicationObject(ApplicationPtr app) : app_(std::move(app)) {}
  std::string TypeName() const override { return "Application"; }
  Variant Invoke(const std::string& member, WORD flags, const Args& args) override {
    Log("Application", member, args, flags);
    if (SameMember(member, "Visible")) {
      if (!IsPut(flags)) return Variant::Of(app_->visible);
      app_->visible = Arg(args, args.size() - 1).ToBool();
      return {};
    }
    if (SameMember(member, "Workbooks")) return Variant::Of(DispatchPtr(std::make_shared<WorkbooksObject>(app_)));
    if (SameMember(member, "ActiveWorkbook")) {
      // With no workbook yet, ActiveWorkbook returns an empty dispatch rather than an error.
      if (!app_->active) return Variant::Of(DispatchPtr());
      return Variant::Of(DispatchPtr(std::make_shared<WorkbookObject>(app_, app_->active)));
    }
    // The version is returned as text: 14 gives "14.0".
    if (SameMember(member, "Version")) return Variant::Of(std::to_string(app_->version) + ".0");
    UnknownMember("Application", member);
  }

 private:
  ApplicationPtr app_;
};

// Every instance, whether created through a ProgID or registered as the running one, is appended
// to the program's list and logged as "started version 14" or "started version 14 (running)".
ApplicationPtr StartInstance(int version, bool running) {
  auto app = std::make_shared<ApplicationData>();
  app->version = version;
  app->running = running;
  TheProgram().instances.push_back(app);
  TheProgram().calls.push_back("started version " + std::to_string(version) + (running ? " (running)" : ""));
  return app;
}

// The number of the active sheet, 1 when it is none of the workbook's.
int ActiveSheetNumber(const WorkbookData& book) { return std::max(IndexOfSheet(book, book.active.get()), 1); }

}  // namespace

namespace qv {

// Every ProgID that ConfigureSpreadsheet registers maps to this class id, and the running instance
// is registered under it too.
const char* const kSpreadsheetClassId = "{00024500-0000-0000-C000-000000000046}";

std::string SpreadsheetProgId(int version) {
  // Version 0 gives the version-free ProgID; 12 gives Excel.Application.12.
  return version == 0 ? std::string("Excel.Application") : "Excel.Application." + std::to_string(version);
}

// First undoes the previous configuration (ProgIDs, running object, window, instances and both
// logs), so calling this again replaces that setup rather than adding to it.
void ConfigureSpreadsheet(const SpreadsheetSetup& setup) {
  Program& program = TheProgram();
  for (const std::string& progId : program.progIds) UnregisterProgId(progId);
  program.progIds.clear();
  const CLSID clsid{kSpreadsheetClassId};
  RevokeActiveObject(clsid);
  if (program.window != nullptr) CloseOutsideWindow(program.window);
  program.window = nullptr;
  program.instances.clear();
  program.calls.clear();
  ClearOutsideWindowCalls();
  program.setup = setup;

  // Each creatable ProgID gets a factory that starts a fresh instance of its version, not the
  // running one, on every create.
  auto factory = [](int version) -> DispatchFactory {
    return [version]() -> DispatchPtr { return std::make_shared<ApplicationObject>(StartInstance(version, false)); };
  };
  int highest = 0;
  for (const int version : setup.resolvable) {
    // Version 13 is never creatable, even when listed; highest tracks the newest creatable
    // version. With the defaults, 8 to 14 resolve, 8 to 12 and 14 create, and highest ends at 14.
    const bool creatable = setup.creatable.count(version) > 0 && version != kSpreadsheetVersionWithoutCreation;
    if (creatable) highest = std::max(highest, version);
    // A version that resolves but cannot be created is registered without a factory.
    RegisterProgId(SpreadsheetProgId(version), clsid, creatable ? factory(version) : nullptr);
    program.progIds.push_back(SpreadsheetProgId(version));
  }
  if (setup.versionFreeResolves) {
    // The version-free ProgID creates the highest creatable version, or nothing at all when no
    // version is creatable.
    RegisterProgId(SpreadsheetProgId(0), clsid, highest > 0 ? factory(highest) : nullptr);
    program.progIds.push_back(SpreadsheetProgId(0));
  }
  // The running instance opens its listed workbooks as new ones with no path, and is then placed
  // in the running-object table.
  if (setup.running) {
    const ApplicationPtr app = StartInstance(setup.runningVersion, true);
    for (const std::string& name : setup.runningWorkbooks) NewWorkbook(*app, name, "");
    RegisterActiveObject(clsid, std::make_shared<ApplicationObject>(app));
  }
  // A top-level window of class XLMAIN is opened, and its handle is kept so the next configuration
  // closes it.
  if (setup.window) program.window = OpenOutsideWindow("XLMAIN", "Microsoft Excel");
}

const std::vector<std::string>& SpreadsheetCalls() { return TheProgram().calls; }

void ClearSpreadsheetCalls() { TheProgram().calls.clear(); }

// A malformed reference and a cell that was never written both give null.
const SpreadsheetCell* SpreadsheetSheet::Cell(const std::string& reference) const {
  int row = 0, column = 0;
  if (!ParseCellReference(reference, &row, &column)) return nullptr;
  const auto found = cells.find({row, column});
  return found == cells.end() ? nullptr : &found->second;
}

// Takes deep copies: sheets are copied by value, so a test's snapshot does not change with later
// calls; activeSheet falls back to 1.
std::vector<SpreadsheetInstance> SpreadsheetInstances() {
  std::vector<SpreadsheetInstance> all;
  for (const ApplicationPtr& app : TheProgram().instances) {
    SpreadsheetInstance instance;
    instance.version = app->version;
    instance.visible = app->visible;
    instance.running = app->running;
    for (const WorkbookPtr& book : app->workbooks) {
      SpreadsheetWorkbook copy;
      copy.name = book->name;
      copy.path = book->path;
      copy.names = book->names;
      for (const SheetPtr& sheet : book->sheets) copy.sheets.push_back(*sheet);
      copy.activeSheet = ActiveSheetNumber(*book);
      instance.workbooks.push_back(std::move(copy));
    }
    all.push_back(std::move(instance));
  }
  return all;
}

// Unlike SpreadsheetInstances, this passes pointers to the live sheets and references to the live
// name and names, which hold only while visit runs.
void ForEachOpenWorkbook(const std::function<void(const SpreadsheetBookView&)>& visit) {
  for (const ApplicationPtr& app : TheProgram().instances) {
    for (const WorkbookPtr& book : app->workbooks) {
      SpreadsheetBookView view{book->name, {}, ActiveSheetNumber(*book), book->names};
      for (const SheetPtr& sheet : book->sheets) view.sheets.push_back(sheet.get());
      visit(view);
    }
  }
}

// Works in base 26 with no zero digit: subtracting 1 before each step makes Z end a place. For 28,
// the first digit is 1 (B), then 27/26 leaves 1, whose digit is 0 (A), giving AB; 0 or less gives
// "".
std::string ColumnLetters(int column) {
  std::string letters;
  while (column > 0) {
    const int digit = (column - 1) % 26;
    letters.insert(letters.begin(), static_cast<char>('A' + digit));
    column = (column - 1) / 26;
  }
  return letters;
}

// Reads an optional $, one to four letters in any case, another optional $, then one to eight
// digits that must end the text: $AB$7 gives row 7 and column 28. The outputs are written only on
// success.
bool ParseCellReference(const std::string& text, int* row, int* column) {
  std::size_t i = 0;
  if (i < text.size() && text[i] == '$') ++i;
  long long c = 0;
  const std::size_t lettersStart = i;
  while (i < text.size() && qv::IsAsciiLetter(text[i]) && i - lettersStart < 4) {
    c = c * 26 + (qv::AnsiToUpper(text[i]) - 'A' + 1);
    ++i;
  }
  // No letters, or a column past 16384, fails before any digit is read; five letters fail later,
  // because the fifth is not a digit.
  if (i == lettersStart || c > kSpreadsheetMaxColumns) return false;
  if (i < text.size() && text[i] == '$') ++i;
  long long r = 0;
  const std::size_t digitsStart = i;
  while (i < text.size() && qv::IsAsciiDigit(text[i]) && i - digitsStart < 8) {
    r = r * 10 + (text[i] - '0');
    ++i;
  }
  // The digits must reach the end of the text, and the row must lie between 1 and 1048576, so
  // "A0", "A1x" and a nine-digit row all fail.
  if (i == digitsStart || i != text.size() || r < 1 || r > kSpreadsheetMaxRows) return false;
  *row = static_cast<int>(r);
  *column = static_cast<int>(c);
  return true;
}

}  // namespace qv
