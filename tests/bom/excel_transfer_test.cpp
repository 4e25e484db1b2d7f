// The spreadsheet connection against the stand-in program (starting with the version fallback, attaching, the
// caught automation errors, sheets and cells) and the cells a plain or profile transfer plans.
#include <gtest/gtest.h>

#include "bom/excel_com.h"
#include "bom/transfer_profile.h"
#include "platform/message_box.h"
#include "platform/outside_windows.h"
#include "platform/paths.h"
#include "platform/spreadsheet.h"
#include "tests/support/temp_folder.h"

namespace {

namespace bom = qv::bom;

// Drives CExcelCom against the spreadsheet configured through qv::ConfigureSpreadsheet, checking
// its recorded automation calls, instances and workbooks, message boxes and window calls. The
// TransferPlan tests then check, with no spreadsheet at all, the cell writes that
// PlanPlainTransfer and PlanProfileTable plan from a TransferGrid. The fixture maps C:\T onto a
// temporary folder and resets the spreadsheet setup and message boxes before each test. It
// restores the saved paths afterwards, so a file written under C:\T is the one the code reads.
// Setup has to run before a CExcelCom starts or attaches, because the setup in force at that
// moment decides what it finds.
class ExcelComTest : public ::testing::Test {
 protected:
  ExcelComTest() {
    // The paths are saved before being replaced so the destructor can put them back for the tests
    // that follow.
    saved_ = qv::Paths();
    qv::ConfigurePaths({{{"C:\\T", folder_.path().string()}}, "C:\\T", "C:\\T"});
    qv::ConfigureSpreadsheet({});
    qv::ClearMessageBoxes();
  }
  ~ExcelComTest() override {
    qv::ConfigureSpreadsheet({});
    qv::ConfigurePaths(saved_);
  }
  // creatable lists the versions a new instance can be made for. running adds an existing
  // instance, and window makes its main window findable; AttachRunning needs both.
  static void Setup(std::set<int> creatable, bool running = false, bool window = false) {
    qv::SpreadsheetSetup setup;
    setup.creatable = std::move(creatable);
    setup.running = running;
    setup.window = window;
    qv::ConfigureSpreadsheet(setup);
  }
  // The whole recorded line must match, for example Range(Tabelle1!AB7).Value2 = "x".
  static bool Logged(const std::string& line) {
    const auto& calls = qv::SpreadsheetCalls();
    return std::find(calls.begin(), calls.end(), line) != calls.end();
  }
  static std::vector<std::string> SheetNames() {
    std::vector<std::string> names;
    const std::vector<qv::SpreadsheetInstance> instances = qv::SpreadsheetInstances();
    // Only the first instance's first workbook is read, and at() throws if either is missing, so
    // the test fails instead of reading out of range.
    for (const auto& sheet : instances.at(0).workbooks.at(0).sheets) names.push_back(sheet.name);
    return names;
  }
  void WriteFile(const std::string& name, const std::string& bytes) { qv::test::WriteBytes(folder_.path() / name, bytes); }

  qv::test::TempFolder folder_;
  qv::PathConfig saved_;
};

// Each case gives the creatable versions, the request, and the expected version and status. A
// request of 14 with only 9 creatable falls back to 9 with status 0. When nothing usable is found
// it returns 7 with status 1; 13 alone does not satisfy a request of 14, nor does 14 alone a
// request of 12. Requests of 7 and 15 return 2 with status 2. None of these cases shows a message
// box.
TEST_F(ExcelComTest, StartFallsBackThroughTheVersionsThatCanBeCreated) {
  struct Case {
    std::set<int> creatable;
    int16_t requested, version;
    int32_t status;
  } cases[] = {
      {{8, 9, 10, 11, 12, 14}, 14, 14, 0}, {{9}, 14, 9, 0},  {{}, 14, 7, 1},     {{13}, 14, 7, 1},
      {{12}, 13, 12, 0},                   {{14}, 12, 7, 1}, {{8}, 8, 8, 0},     {{14}, 7, 2, 2},
      {{14}, 15, 2, 2},
  };
  for (const Case& c : cases) {
    Setup(c.creatable);
    CExcelCom excel;
    EXPECT_EQ(excel.StartApplication(c.requested), c.version) << c.requested << " " << c.creatable.size();
    EXPECT_EQ(excel.status, c.status) << c.requested;
    // An application is held exactly when the status is 0.
    EXPECT_EQ(excel.HasApplication(), c.status == 0) << c.requested;
  }
  EXPECT_TRUE(qv::MessageBoxes().empty());
}

// With a single creatable version, a request for 14 falls back to it. Version 9 writes cells
// through Value and 10 through Value2. A new workbook has three sheets, the write lands in AB7 of
// the first sheet, Tabelle1, and the program is made visible.
TEST_F(ExcelComTest, VersionNineWritesThroughValueTenAndAboveThroughValue2) {
  for (const auto& [creatable, member] : {std::pair{9, "Value"}, std::pair{10, "Value2"}}) {
    Setup({creatable});
    CExcelCom excel;
    ASSERT_EQ(excel.StartApplication(14), creatable);
    excel.EnsureWorkbook();
    ASSERT_EQ(excel.CountSheets(), 3);
    excel.SelectSheet(1);
    excel.SetCell("AB", 7, "x");
    EXPECT_TRUE(Logged(std::string("Range(Tabelle1!AB7).") + member + " = \"x\"")) << member;
    EXPECT_EQ(qv::SpreadsheetInstances().at(0).workbooks.at(0).sheets.at(0).Cell("AB7")->text, "x");
    EXPECT_TRUE(qv::SpreadsheetInstances().at(0).visible);
  }
}

TEST_F(ExcelComTest, StartTakesTheRunningInstanceAndTwelveLooksUpFourteenLast) {
  Setup({8, 9, 10, 11, 12, 14}, true, true);
  {
    CExcelCom excel;
    EXPECT_EQ(excel.StartApplication(14), 14);
    EXPECT_EQ(qv::SpreadsheetInstances().size(), 1u) << "nothing new started";
    // Taking over the running instance shows, updates and raises its window rather than creating a
    // new one.
    EXPECT_EQ(qv::OutsideWindowCalls(),
              (std::vector<std::string>{"ShowWindow XLMAIN 1", "UpdateWindow XLMAIN", "BringWindowToTop XLMAIN"}));
  }
  // This setup resolves only the names for 12 and 13 and has no findable window. The count of 2 is
  // the running instance plus the one created for the request of 12.
  qv::SpreadsheetSetup setup;
  setup.resolvable = {12, 13};
  setup.running = true;
  qv::ConfigureSpreadsheet(setup);
  CExcelCom excel;
  EXPECT_EQ(excel.StartApplication(12), 12);
  EXPECT_EQ(qv::SpreadsheetInstances().size(), 2u) << "\".14\" did not resolve: no class id, a new instance";
}

// With no window, AttachRunning returns 1. With a window it returns the requested 8, but it holds
// an application only when an instance is also running.
TEST_F(ExcelComTest, AttachNeedsTheWindowAndARunningInstance) {
  {
    CExcelCom excel;
    EXPECT_EQ(excel.AttachRunning(8), 1);
    EXPECT_FALSE(excel.HasApplication());
  }
  Setup({14}, false, true);
  {
    CExcelCom excel;
    EXPECT_EQ(excel.AttachRunning(8), 8);
    EXPECT_FALSE(excel.HasApplication());
  }
  Setup({14}, true, true);
  {
    CExcelCom excel;
    EXPECT_EQ(excel.AttachRunning(8), 8);
    EXPECT_TRUE(excel.HasApplication());
    EXPECT_TRUE(qv::SpreadsheetInstances().at(0).visible);
    excel.EnsureWorkbook();  // the workbooks of a program attached to are taken when first needed
    EXPECT_EQ(excel.CountSheets(), 3);
  }
  // Only the first two blocks fail, one box each, and their texts are checked in order.
  ASSERT_EQ(qv::MessageBoxes().size(), 2u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Excel nicht gestartet!");
  EXPECT_EQ(qv::MessageBoxes()[1].text, "Verkn\xFCpfung hat nicht geklappt!");
}

// When the version-free name does not resolve, attaching turns to the numbered names. Resolvable
// 10 and 11 give 10, while none resolvable returns 14 with no application held.
TEST_F(ExcelComTest, AttachFindsTheVersionFromTheNumberedNames) {
  struct Case {
    std::set<int> resolvable;
    int16_t version;
  } cases[] = {{{10, 11}, 10}, {{}, 14}};
  for (const Case& c : cases) {
    qv::SpreadsheetSetup setup;
    setup.versionFreeResolves = false;
    setup.resolvable = c.resolvable;
    setup.window = true;
    setup.running = true;
    qv::ConfigureSpreadsheet(setup);
    CExcelCom excel;
    EXPECT_EQ(excel.AttachRunning(8), c.version);
    EXPECT_EQ(excel.HasApplication(), !c.resolvable.empty());
  }
}

// An application whose Visible fails as the program reports it, or whose Workbooks answers nothing.
class FaultyApplication : public qv::DispatchObject {
 public:
  explicit FaultyApplication(bool dispatchError) : dispatchError_(dispatchError) {}
  std::string TypeName() const override { return "Application"; }
  // Only Visible throws, and only when dispatchError is set. Every other call returns an empty
  // Variant, so Workbooks yields no object.
  qv::Variant Invoke(const std::string& member, WORD, const std::vector<qv::Variant>&) override {
    if (dispatchError_ && qv::SameMember(member, "Visible")) {
      AfxThrowOleDispatchException(static_cast<SCODE>(0x800A03ECU), "kaputt");
    }
    return {};
  }

 private:
  bool dispatchError_;
};

// string_exl.txt under C:\T supplies key 12 of section [0] as the caption of the first box.
// Registering the id for version 14 makes StartApplication create a FaultyApplication, and it
// still returns 14 on both runs. The thrown dispatch exception gives the first box, with its code
// and description. The empty Workbooks on the second run gives an OLE exception under the caption
// 0-11.
TEST_F(ExcelComTest, AutomationErrorsWhileStartingGoToASystemBoxWithTheLanguageFilesCaption) {
  WriteFile("string_exl.txt", "[0]\r\n12=Excel-Fehler\r\n");
  for (const bool dispatchError : {true, false}) {
    qv::RegisterProgId("Excel.Application.14", CLSID{"{faulty}"},
                       [=] { return std::make_shared<FaultyApplication>(dispatchError); });
    CExcelCom excel;
    EXPECT_EQ(excel.StartApplication(14), 14);
  }
  ASSERT_EQ(qv::MessageBoxes().size(), 2u);
  EXPECT_EQ(qv::MessageBoxes()[0].caption, "Excel-Fehler");
  EXPECT_EQ(qv::MessageBoxes()[0].text, "COleDispatchException. SCODE: 800a03ec, Description: \"kaputt\".");
  EXPECT_EQ(qv::MessageBoxes()[0].type, MB_ICONINFORMATION | MB_SETFOREGROUND);
  EXPECT_EQ(qv::MessageBoxes()[1].caption, "0-11");
  EXPECT_EQ(qv::MessageBoxes()[1].text, "COleException. SCODE: 80004003.");
}

// Copying sheet 3 under the name Neu places it before the old third sheet, making four. FindSheet
// compares names without regard to case and returns 1-based positions.
TEST_F(ExcelComTest, CopyFindAndListSheets) {
  CExcelCom excel;
  ASSERT_EQ(excel.StartApplication(14), 14);
  excel.EnsureWorkbook();
  ASSERT_EQ(excel.CountSheets(), 3);
  excel.CopySheet(3, 3, "Neu");
  EXPECT_EQ(excel.CountSheets(), 4);
  EXPECT_EQ(SheetNames(), (std::vector<std::string>{"Tabelle1", "Tabelle2", "Neu", "Tabelle3"}));
  EXPECT_EQ(excel.FindSheet("tabelle1"), 1);
  EXPECT_EQ(excel.FindSheet("NEU"), 3);
  // An unknown name: count + 1, and the last sheet is made visible.
  qv::ClearSpreadsheetCalls();
  EXPECT_EQ(excel.FindSheet("Gibtsnicht"), 5);
  EXPECT_EQ(qv::SpreadsheetCalls().back(), "Worksheet(Tabelle3).Visible = 1");
  // Selecting the sheet it returned is the automation error the caller meets.
  try {
    excel.SelectSheet(5);
    ADD_FAILURE() << "sheet 5 selected";
  } catch (COleDispatchException* error) {
    // MFC throws these exceptions as pointers, so the catcher frees one with Delete.
    error->Delete();
  }
  // The four sheets plus 260 added ones make 264. The last sheet is still Tabelle3, so added
  // sheets go in before it.
  for (int i = 0; i < 260; ++i) excel.AddSheet();
  EXPECT_EQ(excel.ListSheetNames(), 264);
  EXPECT_EQ(excel.SheetNames().size(), 264u) << "the list grows past 254 sheets";
  EXPECT_EQ(excel.SheetName(264), "Tabelle3");
}

// Of 53 titled columns only 52 are written, A to AZ: the titles in row 1, then each grid row
// below, giving 3 times 52 writes. writes[53] is column B of row 2, a number column, so "a,b"
// becomes "a.b", while column A keeps the comma. Empty texts are still written, and no write sets
// a format.
TEST(TransferPlan, PlainTransferTitlesFirstAtMost52ColumnsAndDecimalPoints) {
  bom::TransferGrid grid;
  for (int c = 0; c < 53; ++c) grid.titles.push_back("F" + std::to_string(c));
  grid.numeric.assign(53, false);
  grid.numeric[1] = true;
  grid.rows = {std::vector<std::string>(53, "a,b"), std::vector<std::string>(53, "")};
  const auto writes = bom::PlanPlainTransfer(grid);
  ASSERT_EQ(writes.size(), 3u * 52u);
  EXPECT_EQ(writes[0].letters + std::to_string(writes[0].row), "A1");
  EXPECT_EQ(writes[51].letters + std::to_string(writes[51].row) + writes[51].text, "AZ1F51");
  EXPECT_EQ(writes[52].letters + std::to_string(writes[52].row) + writes[52].text, "A2a,b");
  EXPECT_EQ(writes[53].text, "a.b") << "a number column";
  EXPECT_EQ(writes.back().letters + std::to_string(writes.back().row) + writes.back().text, "AZ3");
  for (const auto& w : writes) EXPECT_FALSE(w.setFormat);
}

// The profile gives table 1 a header row of 3, a list start of 5 and a row step of 2, so the two
// grid rows go to rows 5 and 7. Each profile key matching a grid title supplies that title's
// column letters, header text and format.
TEST(TransferPlan, ProfileTableRowsHeadersAndFormats) {
  qv::test::TempFolder folder;
  qv::test::WriteBytes(folder.path() / "p.epr",
                       "[Allgemein]\r\nAnzTabellen=1\r\n[Felder_1]\r\nKopfzeile=3\r\nListenstart=5\r\nZeilenabstand=2\r\n"
                       "Bezeichnung=A\r\nBezeichnung_Kopf=Text\r\nBezeichnung_Format=0,00\r\nPOS=B\r\nPOS_Kopf=\r\n"
                       "Anzahl=D\r\nAnzahl_Kopf=Menge\r\nAnzahl_Format=0\r\nNorm_Kopf=Norm\r\n");
  const qv::PathConfig saved = qv::Paths();
  qv::ConfigurePaths({{{"C:\\T", folder.path().string()}}, "C:\\T", "C:\\T"});
  bom::TransferGrid grid;
  grid.titles = {"POS", "Anzahl", "Bezeichnung", "Norm"};
  grid.numeric = {false, true, false, false};
  grid.rows = {{"1", "12,5", "Schraube", "DIN 912"}, {"2", "3", "Mutter", "ISO 4032"}};
  const auto writes = bom::PlanProfileTable("C:\\T\\p.epr", 1, grid);
  // This read has to happen before the paths are restored, while C:\T still maps onto the
  // temporary folder.
  const bom::TransferTable table = bom::ReadTransferTable("C:\\T\\p.epr", 1);
  qv::ConfigurePaths(saved);
  EXPECT_EQ(table.sheet, 0) << "the transfer's default";
  std::vector<std::string> cells;
  for (const auto& w : writes) {
    cells.push_back(w.letters + std::to_string(w.row) + "=" + w.text + (w.setFormat ? " [" + w.format + "]" : ""));
  }
  // Headers only where the text is not empty; a field without letters gets its header in "A" (Norm).
  EXPECT_EQ(cells, (std::vector<std::string>{"D3=Menge", "A3=Text", "A3=Norm", "B5=1", "D5=12.5 [0]", "A5=Schraube",
                                             "B7=2", "D7=3 [0]", "A7=Mutter"}));
}

// The list start and the row step are both the int32 maximum. The third row's number, 2147483647 +
// 2 × 2147483647, is held in 64 bits and lands far past the sheet instead of wrapping.
TEST(TransferPlan, ADamagedRowStepGivesRowsBeyondTheSheetNotAnOverflow) {
  qv::test::TempFolder folder;
  qv::test::WriteBytes(folder.path() / "p.epr", "[Felder_1]\r\nListenstart=2147483647\r\nZeilenabstand=2147483647\r\nA=A\r\n");
  const qv::PathConfig saved = qv::Paths();
  qv::ConfigurePaths({{{"C:\\T", folder.path().string()}}, "C:\\T", "C:\\T"});
  bom::TransferGrid grid{{"A"}, {false}, {{"x"}, {"y"}, {"z"}}};
  const auto writes = bom::PlanProfileTable("C:\\T\\p.epr", 1, grid);
  qv::ConfigurePaths(saved);
  ASSERT_EQ(writes.size(), 3u);
  EXPECT_EQ(writes[2].row, 3LL * 2147483647LL);
}

}  // namespace
