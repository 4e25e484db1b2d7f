// The spreadsheet program's stand-in through late-bound calls: the registry and running-object table, the object
// model's sheet rules and errors, the call log, the main window, the settings file, and the .xlsx files read
// back by an independent reader; the file dialog and the current directory.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/automation.h"
#include "platform/clock.h"
#include "platform/current_directory.h"
#include "platform/dialog/file_dialog.h"
#include "platform/dialog/window_functions.h"
#include "platform/outside_windows.h"
#include "platform/paths.h"
#include "platform/spreadsheet.h"
#include "platform/user_script.h"
#include "tests/support/host_locale.h"
#include "tests/support/temp_folder.h"
#include "tests/support/xlsx_reader.h"

namespace {

using qv::Variant;

// True when the call throws the program's dispatch exception (deleted here, as its catcher must).
template <typename Fn>
bool ThrowsDispatchError(Fn fn) {
  // The exception is thrown as a pointer and freed by its own Delete, so it is deleted before true
  // is returned; any other exception type passes through uncaught.
  try {
    fn();
  } catch (COleDispatchException* error) {
    error->Delete();
    return true;
  }
  return false;
}

class Spreadsheet : public ::testing::Test {
 protected:
  Spreadsheet() { qv::ConfigureSpreadsheet({}); }
  ~Spreadsheet() override { qv::ConfigureSpreadsheet({}); }

  // A new instance with one new workbook; its Sheets collection.
  COleDispatchDriver NewSheets() {
    // Version 14 is creatable under the default setup, and the new workbook starts with three
    // sheets.
    EXPECT_TRUE(app.CreateDispatch("Excel.Application.14"));
    COleDispatchDriver books(app.GetObject("Workbooks"));
    COleDispatchDriver book(books.Call("Add").ToDispatch());
    return COleDispatchDriver(book.GetObject("Sheets"));
  }
  // Item takes a 1-based index; index 0 is refused in the missing-sheet test.
  static std::string NameOf(COleDispatchDriver& sheets, int i) {
    return COleDispatchDriver(sheets.GetObject("Item", {Variant::Of(i)})).GetProperty("Name").ToText();
  }

  COleDispatchDriver app;
};

// Under the default setup versions 8 to 14 all resolve to a class id, but creating version 13
// fails with REGDB_E_CLASSNOTREG and version 15 is unknown.
TEST_F(Spreadsheet, RegistryResolvesEveryVersionCreatesAllButThirteenNoneRunningNoWindow) {
  CLSID clsid;
  for (int version : {8, 9, 10, 11, 12, 13, 14}) {
    EXPECT_EQ(CLSIDFromProgID(qv::SpreadsheetProgId(version).c_str(), &clsid), S_OK) << version;
    COleException error;
    EXPECT_EQ(app.CreateDispatch(qv::SpreadsheetProgId(version).c_str(), &error), version != 13 ? TRUE : FALSE);
    if (version == 13) {
      EXPECT_EQ(error.m_sc, REGDB_E_CLASSNOTREG);
    }
  }
  EXPECT_EQ(CLSIDFromProgID("Excel.Application.15", &clsid), CO_E_CLASSSTRING);
  EXPECT_TRUE(clsid.text.empty()) << "a failed lookup leaves no class id";
  // The version-free name resolves too, and its class id is what GetActiveObject is asked for;
  // with nothing running it answers MK_E_UNAVAILABLE.
  ASSERT_EQ(CLSIDFromProgID("excel.application", &clsid), S_OK);
  qv::DispatchPtr running;
  EXPECT_EQ(GetActiveObject(clsid, nullptr, &running), MK_E_UNAVAILABLE);
  EXPECT_EQ(FindWindowA("XLMAIN", nullptr), nullptr);
}

TEST_F(Spreadsheet, RunningInstanceAndWindowAsConfigured) {
  qv::SpreadsheetSetup setup;
  setup.running = true;
  setup.runningWorkbooks = {"Offen"};
  setup.window = true;
  // An empty creatable set makes CreateDispatch fail, so the only way to reach the instance is to
  // attach the running one.
  setup.creatable = {};
  qv::ConfigureSpreadsheet(setup);
  EXPECT_FALSE(app.CreateDispatch("Excel.Application.14"));
  qv::DispatchPtr running;
  ASSERT_EQ(GetActiveObject(CLSID{qv::kSpreadsheetClassId}, nullptr, &running), S_OK);
  app.AttachDispatch(running);
  COleDispatchDriver books(app.GetObject("Workbooks"));
  EXPECT_EQ(books.GetProperty("Count").ToInteger(), 1);
  EXPECT_EQ(COleDispatchDriver(app.GetObject("ActiveWorkbook")).GetProperty("Name").ToText(), "Offen");
  // The window class is found without regard to case. The three window calls are recorded in order
  // as logged text, with SW_SHOWNORMAL written as 1.
  HWND window = FindWindowA("xlmain", nullptr);
  ASSERT_NE(window, nullptr);
  ShowWindow(window, SW_SHOWNORMAL);
  UpdateWindow(window);
  BringWindowToTop(window);
  EXPECT_EQ(qv::OutsideWindowCalls(),
            (std::vector<std::string>{"ShowWindow XLMAIN 1", "UpdateWindow XLMAIN", "BringWindowToTop XLMAIN"}));
}

// With Tabelle2 selected at index 2, Add puts Tabelle4 at 2 and moves Tabelle2 to 3. Copying the
// fourth sheet, Tabelle3, before index 1 yields "Tabelle3 (2)" as sheet 1 of five, which leaves
// Tabelle2 at index 4.
TEST_F(Spreadsheet, AddGoesBeforeTheActiveSheetAndCopyBeforeTheGivenOne) {
  COleDispatchDriver sheets = NewSheets();
  EXPECT_EQ(sheets.GetProperty("Count").ToInteger(), 3);
  COleDispatchDriver(sheets.GetObject("Item", {Variant::Of(2)})).Call("Select");
  sheets.Call("Add");
  EXPECT_EQ(NameOf(sheets, 2), "Tabelle4");
  EXPECT_EQ(NameOf(sheets, 3), "Tabelle2");
  COleDispatchDriver last(sheets.GetObject("Item", {Variant::Of(4)}));
  // The omitted second argument is the After position, so only Before places the copy.
  last.Call("Copy", {Variant::Of(sheets.GetObject("Item", {Variant::Of(1)})), Variant::Omitted()});
  EXPECT_EQ(NameOf(sheets, 1), "Tabelle3 (2)");
  EXPECT_EQ(sheets.GetProperty("Count").ToInteger(), 5);
  // A sheet by name, without case.
  EXPECT_EQ(COleDispatchDriver(sheets.GetObject("Item", {Variant::Of("tabelle2")})).GetProperty("Index").ToInteger(), 4);
}

// Index 0, index 4 past the three sheets and an unknown name all raise DISP_E_BADINDEX with the
// same description.
TEST_F(Spreadsheet, AMissingSheetOrBadNameIsADispatchExceptionWithCodeAndDescription) {
  COleDispatchDriver sheets = NewSheets();
  struct Case {
    Variant which;
  } cases[] = {{Variant::Of(0)}, {Variant::Of(4)}, {Variant::Of("Gibtsnicht")}};
  for (const Case& c : cases) {
    try {
      sheets.GetObject("Item", {c.which});
      ADD_FAILURE() << c.which.Describe();
    } catch (COleDispatchException* error) {
      EXPECT_EQ(error->m_scError, DISP_E_BADINDEX);
      EXPECT_EQ(error->m_strDescription, "Index au\xDF" "erhalb des g\xFCltigen Bereichs");
      error->Delete();
    }
  }
  COleDispatchDriver second(sheets.GetObject("Item", {Variant::Of(2)}));
  // A name is refused when it equals another sheet's name without regard to case, is empty, holds
  // a colon, or reaches 32 characters, as the last one does.
  for (const char* name : {"TABELLE1", "", "a:b", "0123456789012345678901234567890x"}) {
    try {
      second.SetProperty("Name", Variant::Of(name));
      ADD_FAILURE() << name;
    } catch (COleDispatchException* error) {
      error->Delete();
    }
  }
  // A hidden sheet cannot be selected.
  second.SetProperty("Visible", Variant::Of(false));
  EXPECT_TRUE(ThrowsDispatchError([&] { second.Call("Select"); }));
}

TEST_F(Spreadsheet, CellsLoggedAsWrittenAndSavedAsXlsxWithFormatsNamesAndSheets) {
  COleDispatchDriver sheets = NewSheets();
  COleDispatchDriver sheet(sheets.GetObject("Item", {Variant::Of(1)}));
  sheet.Call("Select");
  // Range takes one or two references; here both name the same cell.
  COleDispatchDriver a1(sheet.GetObject("Range", {Variant::Of("A1"), Variant::Of("A1")}));
  a1.SetProperty("Value2", Variant::Of("Gr\xF6\xDF" "e"));
  COleDispatchDriver d7(sheet.GetObject("Range", {Variant::Of("AB7"), Variant::Of("AB7")}));
  // Value and NumberFormat are kept as given: the text "12.5" is saved as 12.5 and the format
  // "0,00" is saved unchanged.
  d7.SetProperty("Value", Variant::Of("12.5"));
  d7.SetProperty("NumberFormat", Variant::Of("0,00"));
  d7.SetProperty("Name", Variant::Of("Summe"));
  const std::string longText(300, 'x');
  COleDispatchDriver(sheet.GetObject("Range", {Variant::Of("B2")})).SetProperty("Value2", Variant::Of(longText));
  // Row 0 lies above the sheet and XFE lies past the last column, XFD, so both raise a dispatch
  // error.
  EXPECT_TRUE(ThrowsDispatchError([&] { sheet.GetObject("Range", {Variant::Of("A0")}); }));
  EXPECT_TRUE(ThrowsDispatchError([&] { sheet.GetObject("Range", {Variant::Of("XFE1")}); }));
  // Each write is logged as Range(Sheet!Cell).Property = "text", with the text bytes exactly as
  // passed.
  const auto& calls = qv::SpreadsheetCalls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "Range(Tabelle1!A1).Value2 = \"Gr\xF6\xDF" "e\""), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "Range(Tabelle1!AB7).Value = \"12.5\""), calls.end());

  qv::test::TempFolder folder;
  // Each open workbook is written into the folder as its name plus .xlsx, and the paths are
  // returned; the new workbook is Mappe1.
  const auto written = qv::SaveOpenWorkbooks(folder.path().string());
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(std::filesystem::path(written[0]).filename(), "Mappe1.xlsx");
  const std::string read = qv::test::ReadXlsx(written[0]);
  // The reader lists each sheet with its visibility, then its cells by row and then column with
  // value and format, then the defined names with absolute references. The single-byte text given
  // comes back as UTF-8.
  EXPECT_EQ(read, "sheet\tTabelle1\tvisible\n"
                  "Tabelle1!A1\tGr\xC3\xB6\xC3\x9F" "e\t\n"
                  "Tabelle1!B2\t" + longText + "\t\n"
                  "Tabelle1!AB7\t12.5\t0,00\n"
                  "sheet\tTabelle2\tvisible\n"
                  "sheet\tTabelle3\tvisible\n"
                  "name\tSumme\t'Tabelle1'!$AB$7\n");
}

// A cell holds 32,767 characters: a longer text keeps that many, whole, however many bytes each takes in the file.
TEST_F(Spreadsheet, ALongCellKeepsItsFirst32767CharactersWhole) {
  COleDispatchDriver sheets = NewSheets();
  COleDispatchDriver sheet(sheets.GetObject("Item", {Variant::Of(1)}));
  COleDispatchDriver a1(sheet.GetObject("Range", {Variant::Of("A1")}));
  // 40000 copies of byte E4 become 32767 characters of two UTF-8 bytes each, so the cut is counted
  // in characters rather than bytes and never splits a character.
  a1.SetProperty("Value2", Variant::Of(std::string(40000, '\xE4')));
  qv::test::TempFolder folder;
  const auto written = qv::SaveOpenWorkbooks(folder.path().string());
  ASSERT_EQ(written.size(), 1u);
  std::string umlauts;
  for (int i = 0; i < 32767; ++i) umlauts += "\xC3\xA4";
  EXPECT_TRUE(qv::test::ReadXlsx(written[0]).starts_with("sheet\tTabelle1\tvisible\nTabelle1!A1\t" + umlauts + "\t\n"));
}

// The writer sorts the defined names by their text in lower case; names alike but for case, a sheet-local name or
// a reserved one it takes in the workbook's order, refusing the ones it cannot place.
TEST_F(Spreadsheet, DefinedNamesAreSavedInTheWritersOrder) {
  // Compared in lower case character by character, "b_10" precedes "b_2" because '1' < '2', and
  // "pos_10_1" precedes "pos_1_1" because '0' < '_'. "Pos_9_1" follows both, and the Ä name,
  // written as UTF-8, sorts last.
  struct Case {
    std::vector<std::string> names;  // given to cells A1, A2, ... in this order
    std::vector<std::string> saved;
  } cases[] = {
      {{"b_2", "B_10", "A", "a_1", "Pos_10_1", "Pos_9_1", "pos_1_1", "\xC4rger"},
       {"A", "a_1", "B_10", "b_2", "Pos_10_1", "pos_1_1", "Pos_9_1", "\xC3\x84rger"}},
      {{"x", "Dup", "DUP"}, {"Dup", "DUP", "x"}},
      {{"Tabelle1!Lokal", "Global", "_xlnm.Print_Area"}, {"Global", "Lokal", "_xlnm.Print_Area"}},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh instance, so its own Mappe1 is the only workbook saved.
    qv::ConfigureSpreadsheet({});
    COleDispatchDriver sheets = NewSheets();
    COleDispatchDriver sheet(sheets.GetObject("Item", {Variant::Of(1)}));
    for (std::size_t i = 0; i < c.names.size(); ++i) {
      const std::string cell = "A" + std::to_string(i + 1);
      COleDispatchDriver(sheet.GetObject("Range", {Variant::Of(cell)})).SetProperty("Name", Variant::Of(c.names[i]));
    }
    qv::test::TempFolder folder;
    const auto written = qv::SaveOpenWorkbooks(folder.path().string());
    ASSERT_EQ(written.size(), 1u);
    std::vector<std::string> saved;
    const std::string read = qv::test::ReadXlsx(written[0]);
    // Each name line starts with "name\t", and the name runs to the next tab.
    for (std::size_t at = read.find("name\t"); at != std::string::npos; at = read.find("name\t", at + 1)) {
      saved.push_back(read.substr(at + 5, read.find('\t', at + 5) - at - 5));
    }
    EXPECT_EQ(saved, c.saved) << read;
  }
}

// Open names the workbook after the file's title without folder or extension, and the instance
// keeps the full path as given; this file opens with three worksheets.
TEST_F(Spreadsheet, OpenNamesTheWorkbookAfterTheFile) {
  ASSERT_TRUE(app.CreateDispatch("Excel.Application.9"));
  COleDispatchDriver books(app.GetObject("Workbooks"));
  books.Call("Open", {Variant::Of("C:\\QUORVIS\\kelvrin\\Vorlage.xlt")});
  COleDispatchDriver active(app.GetObject("ActiveWorkbook"));
  EXPECT_EQ(active.GetProperty("Name").ToText(), "Vorlage");
  EXPECT_EQ(COleDispatchDriver(active.GetObject("Worksheets")).GetProperty("Count").ToInteger(), 3);
  EXPECT_EQ(qv::SpreadsheetInstances().at(0).workbooks.at(0).path, "C:\\QUORVIS\\kelvrin\\Vorlage.xlt");
}

TEST_F(Spreadsheet, SettingsFileSetsUpTheStandIn) {
  qv::test::TempFolder folder;
  qv::test::WriteBytes(folder.path() / "spreadsheet.ini",
                       "[Spreadsheet]\r\nVersionFree=0\r\nResolves=9, 13\r\nCreatable=9 13\r\nRunning=1\r\n"
                       "RunningVersion=11\r\nWindow=1\r\nNewSheets=Blatt A, Blatt B\r\n");
  qv::PathConfig saved = qv::Paths();
  // The settings file is named by a Windows path, so C:\T is mapped onto the temporary folder and
  // the earlier mapping is restored right after both reads.
  qv::ConfigurePaths({{{"C:\\T", folder.path().string()}}, "C:\\T", "C:\\T"});
  const qv::SpreadsheetSetup setup = qv::ReadSpreadsheetSetup("C:\\T\\spreadsheet.ini");
  // A missing file yields the default setup rather than an error.
  const qv::SpreadsheetSetup defaults = qv::ReadSpreadsheetSetup("C:\\T\\missing.ini");
  qv::ConfigurePaths(saved);
  EXPECT_FALSE(setup.versionFreeResolves);
  EXPECT_EQ(setup.resolvable, (std::set<int>{9, 13}));
  EXPECT_EQ(setup.creatable, (std::set<int>{9, 13}));
  EXPECT_TRUE(setup.running);
  EXPECT_EQ(setup.runningVersion, 11);
  EXPECT_TRUE(setup.window);
  EXPECT_EQ(setup.newSheets, (std::vector<std::string>{"Blatt A", "Blatt B"}));
  EXPECT_EQ(defaults.creatable, qv::SpreadsheetSetup{}.creatable);
  EXPECT_FALSE(defaults.running);
}

TEST(FileDialog, ChosenFileMovesTheCurrentDirectoryUnlessToldNot) {
  qv::test::TempFolder folder;
  std::filesystem::create_directories(folder.path() / "sub");
  const qv::PathConfig saved = qv::Paths();
  qv::ConfigurePaths({{{"C:\\W", folder.path().string()}}, "C:\\W", "C:\\W"});
  // Each DoModal takes the user script's next step as the chosen file, in order.
  qv::UserScript::Instance().Load(nlohmann::json::parse(
      R"({"steps": [{"file": "C:\\W\\sub\\Vorlage.xlt"}, {"file": "C:\\W\\sub\\b.xls"}]})"));
  // The filter text pairs a label with a pattern, separated by | and ended by ||, which gives two
  // pairs here.
  CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, "Excel Dateien (*.xls)|*.xls|Alle Dateien (*.*)|*.*||");
  ASSERT_EQ(dialog.Filters().size(), 2u);
  EXPECT_EQ(dialog.Filters()[1].second, "*.*");
  // Without OFN_NOCHANGEDIR the chosen file's folder becomes the current directory, and
  // GetFileTitle drops both folder and extension.
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.GetPathName(), "C:\\W\\sub\\Vorlage.xlt");
  EXPECT_EQ(dialog.GetFileTitle(), "Vorlage");
  char current[260];
  GetCurrentDirectoryA(sizeof current, current);
  EXPECT_STREQ(current, "C:\\W\\sub");
  EXPECT_TRUE(SetCurrentDirectoryA("C:\\W"));
  // With OFN_NOCHANGEDIR the current directory stays C:\W although b.xls lies in sub.
  CFileDialog keeps(TRUE, nullptr, nullptr, OFN_NOCHANGEDIR);
  EXPECT_EQ(keeps.DoModal(), IDOK);
  GetCurrentDirectoryA(sizeof current, current);
  EXPECT_STREQ(current, "C:\\W");
  EXPECT_EQ(keeps.DoModal(), IDCANCEL) << "no step left: cancelled";
  // A mapped path to a folder that does not exist cannot become current.
  EXPECT_FALSE(SetCurrentDirectoryA("C:\\W\\missing"));
  qv::UserScript::Instance().Reset();
  qv::ConfigurePaths(saved);
}

// Under a host's locale (a decimal comma; Turkish case rules, where "i" and "I" are no pair) members and references
// are found without case as under any other, and a workbook saved at a fixed time is the same file.
TEST_F(Spreadsheet, MembersReferencesAndTheSavedFileAreTheSameUnderAHostsLocale) {
  // The same workbook is built on each call. The lower-case "item", "index" and "i5" must resolve
  // as they do under the "C" locale, and the saved file's bytes are returned for comparison.
  const auto saved = [&](const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    COleDispatchDriver sheets = NewSheets();
    COleDispatchDriver sheet(sheets.GetObject("item", {Variant::Of(1)}));
    EXPECT_EQ(sheet.GetProperty("index").ToInteger(), 1);
    COleDispatchDriver cell(sheet.GetObject("Range", {Variant::Of("i5")}));
    cell.SetProperty("Value", Variant::Of("1234.5"));
    cell.SetProperty("NumberFormat", Variant::Of("0.00"));
    cell.SetProperty("Name", Variant::Of("Summe"));
    const auto written = qv::SaveOpenWorkbooks(folder.string());
    EXPECT_EQ(written.size(), 1u);
    qv::ConfigureSpreadsheet({});  // the instance and its workbook ended
    return written.empty() ? std::string() : qv::test::ReadBytes(written[0]);
  };
  // A fixed clock makes the time stamps written into the file equal on every save, so the saved
  // files can be compared byte for byte.
  qv::SetClock(1700000000);
  qv::test::TempFolder folder;
  const std::string c = saved(folder.path() / "C");
  int row = 0, column = 0;
  EXPECT_TRUE(qv::ParseCellReference("i5", &row, &column));
  EXPECT_EQ(column, 9);
  for (const char* name : qv::test::kHostLocales) {
    SCOPED_TRACE(name);
    qv::test::ScopedHostLocale locale(name);
    ASSERT_TRUE(locale.set());
    EXPECT_TRUE(qv::ParseCellReference("i5", &row, &column));
    EXPECT_EQ(column, 9);
    EXPECT_TRUE(saved(folder.path() / name) == c) << "the workbook differs from the one saved in the \"C\" locale";
  }
  qv::ResetClock();
}

}  // namespace
