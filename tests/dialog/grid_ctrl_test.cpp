// The grid control: rows of its bound query on a real ODBC data source, cell texts, the current row with its
// change event and the scripted user's "select"; a data source that cannot be opened leaves it empty.
#include <cstdlib>

#include "../support/sqlite_source.h"
#include "../support/temp_folder.h"
#include "dialog_fixture.h"

namespace {

using qv::test::SqliteConnection;
using qv::test::SqliteRun;
using qv::test::TempFolder;

// Template 4014 puts grid 4057 in the lower part of the dialog and passes it the connection string
// and the query as properties. Edit 4000 receives the text that OnRowChange copies.
qv::DialogTemplate GridTemplate(const std::string& connection, const std::string& query) {
  return {4014, "Zierstab", {0, 0, 481, 254}, {
      {IDOK, qv::ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON},
      {IDCANCEL, qv::ControlKind::PushButton, "Abbrechen"},
      {4057, qv::ControlKind::Grid, "", 0, {0, 120, 481, 130}, {},
       {{qv::kGridConnectionProperty, connection}, {qv::kGridQueryProperty, query}}},
      {4000, qv::ControlKind::Edit},
  }};
}

// Binds the member grid to control 4057 through DDX and routes the grid's row-change event to
// OnRowChange.
class GridDialog : public TestDialog {
 public:
  explicit GridDialog(const qv::DialogTemplate& t) : TestDialog(t) {
    MapControlEvent(4057, qv::kGridRowChangeEvent, &GridDialog::OnRowChange);
  }
  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 4057, grid); }
  // Logs the row the event names next to GetRow, so a test can see that the current row has
  // already changed when the event arrives. It then copies column 1 of that row into edit 4000.
  void OnRowChange(long row) {
    log.push_back("row " + std::to_string(row) + " current " + std::to_string(grid.GetRow()));
    SetDlgItemText(4000, grid.GetCellText(grid.GetRow(), 1));
  }
  CGridCtrl grid;
};

class Grids : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    // Each test gets a new database file in its own temporary folder. Row 2 has a NULL Gewicht and
    // row 3 has gesperrt=1, which the filtered query leaves out.
    SqliteRun(database_, {
        "CREATE TABLE Teile (ID INTEGER PRIMARY KEY, Bezeichnung TEXT, Gewicht TEXT, gesperrt INTEGER)",
        // The data source keeps UTF-8; the suite sees Windows ANSI.
        "INSERT INTO Teile VALUES (1, 'Blüte', '2.5', 0)",
        "INSERT INTO Teile VALUES (2, 'Ranke', NULL, 0)",
        "INSERT INTO Teile VALUES (3, 'Spitze', '1', 1)",
    });
  }

  TempFolder folder_;
  // This must be declared after folder_, because members are initialised in declaration order and
  // this initialiser reads folder_.path().
  std::filesystem::path database_ = folder_.path() / "teile.db";
};

TEST_F(Grids, ShowsTheRowsOfItsQueryAndReportsTheRowTheUserMakesCurrent) {
  // The query, with CRLF line breaks and nested parentheses, keeps rows 1 and 2. Teile.* gives all
  // four columns, with Bezeichnung at index 1.
  GridDialog dialog(GridTemplate(SqliteConnection(database_),
                                 "SELECT Teile.*\r\nFROM Teile\r\nWHERE (((Teile.gesperrt)=0));"));
  dialog.onInit = [](TestDialog& d) {
    CGridCtrl& grid = static_cast<GridDialog&>(d).grid;
    EXPECT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(grid.GetColumnCount(), 4);
    EXPECT_EQ(grid.GetColumnHeading(1), "Bezeichnung");
    EXPECT_EQ(grid.GetRow(), -1) << "no row is current before the user makes one current";
    // Row 0 is ID 1 and column 1 is Bezeichnung.
    EXPECT_EQ(grid.GetCellText(0, 1), "Bl\xFCte");
    // Row 1 is ID 2, whose Gewicht (column 2) is NULL.
    EXPECT_EQ(grid.GetCellText(1, 2), "") << "NULL reads as an empty text";
    EXPECT_EQ(grid.GetCellText(2, 1), "") << "outside the rows";
    EXPECT_EQ(grid.GetCellText(0, 9), "") << "outside the columns";
  };
  Script(R"([{"dialog": 4014, "actions": [
      {"select": 4057, "row": 1}, {"select": 4057, "row": 1}, {"select": 4057, "row": 0},
      {"expect": 4057, "selection": 0}, {"expect": 4000, "text": "Bl\u00fcte"}, {"ok": true}]}])");
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.log, (std::vector<std::string>{"row 1 current 1", "row 0 current 0"}))
      << "one event per change of the current row";
}

TEST_F(Grids, FindsItsOdbcDataSourceByTheOleDbDataSourceName) {
  // A data source set up as the host's work folder does: odbcinst.ini names the driver, odbc.ini the database.
  qv::test::WriteBytes(folder_.path() / "odbcinst.ini",
                       std::string("[SQLite3]\nDriver=") + QV_TEST_SQLITE_ODBC_DRIVER + "\n");
  qv::test::WriteBytes(folder_.path() / "odbc.ini",
                       "[Quor_Teile]\nDriver=SQLite3\nDatabase=" + database_.string() + "\n");
  // These are set before DoModal because the grid has its rows by the time onInit runs, which is
  // where the count is read.
  setenv("ODBCSYSINI", folder_.path().c_str(), 1);
  setenv("ODBCINI", (folder_.path() / "odbc.ini").c_str(), 1);
  GridDialog dialog(GridTemplate("Provider=MSDASQL.1;Persist Security Info=False;Data Source=Quor_Teile",
                                 "SELECT * FROM Teile"));
  long rows = -1;
  dialog.onInit = [&](TestDialog& d) { rows = static_cast<GridDialog&>(d).grid.GetRowCount(); };
  dialog.DoModal();
  // Both variables are removed again, so later tests do not look up data sources in this folder.
  unsetenv("ODBCSYSINI");
  unsetenv("ODBCINI");
  // The query has no WHERE clause, so all three rows appear.
  EXPECT_EQ(rows, 3);
}

TEST_F(Grids, ADataSourceThatCannotBeOpenedLeavesTheGridEmpty) {
  // No ini file names Quor_Nirgends, so the grid cannot open it.
  GridDialog dialog(GridTemplate("Provider=MSDASQL.1;Data Source=Quor_Nirgends", "SELECT * FROM Teile"));
  long rows = -1;
  dialog.onInit = [&](TestDialog& d) { rows = static_cast<GridDialog&>(d).grid.GetRowCount(); };
  Script(R"([{"dialog": 4014, "actions": [{"select": 4057, "row": 0}]}])");
  // The row count was taken in onInit, before the script's select of row 0 found no row and made
  // DoModal throw.
  EXPECT_THROW(dialog.DoModal(), std::runtime_error) << "a row that does not exist is a fault of the script";
  EXPECT_EQ(rows, 0);
  bool reported = false;
  // Looks through the whole event log for any entry of kind "grid".
  for (const qv::Event& event : qv::Events().All()) reported = reported || event.kind == "grid";
  EXPECT_TRUE(reported) << "the control reports the failure in its own way";
}

TEST(OdbcConnectionStrings, NameTheOdbcDataSource) {
  struct Case { const char* given; const char* odbc; } cases[] = {
      {"Provider=MSDASQL.1;Persist Security Info=False;Data Source=Quor_Ruvarodazizoru", "DSN=Quor_Ruvarodazizoru"},
      {"Provider=MSDASQL.1;Data Source=Quelle;Extended Properties=x", "DSN=Quelle"},
      {"ODBC;DSN=Quor_RuvaroDazizoru", "DSN=Quor_RuvaroDazizoru"},
      {"DRIVER=x.so;Database=/tmp/a.db", "DRIVER=x.so;Database=/tmp/a.db"},
  };
  // An MSDASQL provider string is reduced to DSN= with its Data Source value, and keys such as
  // Extended Properties are dropped. A leading "ODBC;" is dropped. A string that is already an
  // ODBC string passes through unchanged.
  for (const auto& c : cases) EXPECT_EQ(qv::OdbcConnectionString(c.given), c.odbc) << c.given;
}

}  // namespace
