// The outside tree-list control: rows with levels and cells, the relations the structure list walks by (155,
// 156, children), removal with children (in any order, against a plain list), the recorded calls, the outline a
// script checks the whole list by, and the user's click with its events.
#include "dialog_fixture.h"

namespace {

// Dialog 15008 holds only the custom tree-list control 15038 and the two buttons, and the scripts
// address the dialog and the list by these ids.
const qv::DialogTemplate kTreeListDialog{
    15008,
    "Strukturansicht",
    {0, 0, 334, 292},
    {
        {15038, qv::ControlKind::Custom},
        {IDOK, qv::ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON},
        {IDCANCEL, qv::ControlKind::PushButton, "Abbrechen"},
    }};

// The dialog binds control 15038 to `list` during data exchange, so `list` already works when
// onInit runs. AddControlEvent is made public so the click test can register handlers from outside
// the class.
class TreeListDialog : public TestDialog {
 public:
  TreeListDialog() : TestDialog(kTreeListDialog) {}
  using CDialog::AddControlEvent;
  CTreeListCtrl list;

 protected:
  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 15038, list); }
};

using TreeList = DialogFixture;

// Levels of rows A 1, B 2, C 2, D 3, E 2, F 1.
void Fill(CTreeListCtrl& list) {
  // Each text character becomes one row's tree text. Row data 10 + i names a row by its original
  // place even after removals shift it, so data 14 is always E.
  const char* texts = "ABCDEF";
  const short levels[] = {1, 2, 2, 3, 2, 1};
  for (int i = 0; i < 6; ++i) {
    // AddRow returns the new row's index, which equals i because the list starts empty and rows
    // are appended.
    EXPECT_EQ(list.AddRow(std::string(1, texts[i]), static_cast<short>(i + 1), levels[i]), i);
    list.SetRowData(i, 10 + i);
  }
}

TEST_F(TreeList, RowsLevelsCellsAndRelations) {
  TreeListDialog dialog;
  dialog.onInit = [](TestDialog& d) {
    CTreeListCtrl& list = static_cast<TreeListDialog&>(d).list;
    // AddColumn returns the column's index in the order the columns are added.
    EXPECT_EQ(list.AddColumn("Baugruppe", 60), 0);
    EXPECT_EQ(list.AddColumn("Menge", 60), 1);
    list.SetColumnWidth(1, 80);
    list.SetColumnDataType(1, 11);
    // Only column 1 gets SetColumn222, so column 0 still reads 0.
    list.SetColumn222(1, TRUE);
    EXPECT_EQ(list.GetColumnWidth(1), 80);
    EXPECT_EQ(list.GetColumnDataType(1), 11);
    EXPECT_EQ(list.GetColumn222(0), 0);
    Fill(list);
    list.SetRowSummaryText("F summary");
    EXPECT_EQ(list.GetRowSummaryText(5), "F summary") << "the summary goes to the row added last";
    // Cell columns count from 1: cell column 1 is the tree text and cell column 2 is the first
    // field column.
    list.SetCellText(2, 2, "3");
    EXPECT_EQ(list.GetCellText(2, 2), "3");
    EXPECT_EQ(list.GetCellText(2, 1), "C") << "cell column 1 is the tree column";
    list.SetCellText(2, 1, "C neu");
    EXPECT_EQ(list.GetRowText(2), "C neu");
    EXPECT_EQ(list.RowLevel(3), 3);
    // A row has children when the row after it is deeper. A (1) is followed by B (2) and C (2) by
    // D (3), but B is followed by C at its own level and F has no row after it.
    EXPECT_TRUE(list.RowHasChildren(0));
    EXPECT_TRUE(list.RowHasChildren(2));
    EXPECT_FALSE(list.RowHasChildren(1));
    EXPECT_FALSE(list.RowHasChildren(5)) << "the last row";

    // The table gives each row's next and previous row at its own level inside the same parent,
    // with -1 when there is none. For example, C (row 2) has next E (4) because D lies deeper, and
    // previous B (1). E has no next because F is level 1, and D has neither.
    struct Case { long row; long next; long goOn; } cases[] = {
        {0, 5, -1}, {1, 2, -1}, {2, 4, 1}, {3, -1, -1}, {4, -1, 2}, {5, -1, 0},
    };
    for (const Case& c : cases) {
      EXPECT_EQ(list.Operation156(c.row), c.next) << c.row;
      EXPECT_EQ(list.Operation155(c.row), c.goOn) << c.row;
    }
    // A row beyond the six rows has no next row.
    EXPECT_EQ(list.Operation156(9), -1);

    list.SetCurrentRow(4);
    // Removing C also takes its child D, so the count is 2, and E (data 14), which was current at
    // row 4, moves up to row 2.
    EXPECT_EQ(list.RemoveRow(2), 2) << "a row goes with its children";
    EXPECT_EQ(list.GetRowCount(), 4);
    EXPECT_EQ(list.GetCurrentRow(), 2) << "the current row keeps its row";
    EXPECT_EQ(list.GetRowData(2), 14);
    list.SetCurrentRow(3);
    // The rows are now A, B, E, F. F is current and childless, so the returned 2 is E's row, which
    // becomes current.
    EXPECT_EQ(list.RemoveCurrentRow(), 2) << "the last row gone: the row before it becomes current";
    EXPECT_EQ(list.GetRowData(list.GetCurrentRow()), 14);
    list.PrintList();
    // Operations 142, 161 and 170 are checked here only by what they return, and after DoModal by
    // the calls they record in the event log.
    EXPECT_EQ(list.Operation142(), 3);
    list.Operation161(2);
    EXPECT_TRUE(list.Operation170());
    // ClearTree empties rows and columns alike and leaves no current row.
    list.ClearTree();
    EXPECT_EQ(list.GetRowCount(), 0);
    EXPECT_EQ(list.GetColumnCount(), 0);
    EXPECT_EQ(list.GetCurrentRow(), -1);
  };
  // All checks run in onInit, so the script only has to close the dialog.
  Script(R"([{"dialog": 15008, "actions": [{"ok": true}]}])");
  EXPECT_EQ(dialog.DoModal(), IDOK);
  const std::string log = qv::Events().ToUtf8Text();
  // Each record is searched as a substring, so other log entries and their order do not matter.
  for (const char* recorded : {"tree list print: control 15038, 3 rows", "tree list: control 15038: 142",
                               "tree list: control 15038: 161 2", "tree list: control 15038: 170"}) {
    EXPECT_NE(log.find(recorded), std::string::npos) << recorded;
  }
}

// A plain list of the rows a tree list should hold: data and level, a row removed with the rows after it of a
// greater level.
struct PlainRow {
  long data;
  short level;
};

// An index outside the rows removes nothing. For levels 1, 2, 2, 3, 1, removing index 2 also
// removes index 3 (level 3) and stops at index 4 (level 1, not deeper).
void RemovePlain(std::vector<PlainRow>& rows, long row) {
  if (row < 0 || row >= static_cast<long>(rows.size())) return;
  // The range starts just past the removed row and grows over every following row that is strictly
  // deeper.
  auto end = rows.begin() + row + 1;
  while (end != rows.end() && end->level > rows[static_cast<std::size_t>(row)].level) ++end;
  rows.erase(rows.begin() + row, end);
}

void ExpectRows(const CTreeListCtrl& list, const std::vector<PlainRow>& rows) {
  // The count is asserted first so the loop cannot read rows the list lacks. The cell text and
  // summary are derived from the data, so a row that kept another row's texts shows as a failure.
  ASSERT_EQ(list.GetRowCount(), static_cast<long>(rows.size()));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const long row = static_cast<long>(i);
    EXPECT_EQ(list.GetRowData(row), rows[i].data) << row;
    EXPECT_EQ(list.RowLevel(row), rows[i].level) << row;
    EXPECT_EQ(list.GetCellText(row, 2), "c" + std::to_string(rows[i].data)) << row;
    EXPECT_EQ(list.GetRowSummaryText(row), "s" + std::to_string(rows[i].data)) << row;
  }
}

// Rows removed down the list (as a structure list removes balloons), up it, back and forth, from the front until
// most are gone, and at the end: the rows left are a plain list's, each with its own data, level and texts, the
// current row where it stood; rows added afterwards come last.
TEST_F(TreeList, RowsRemovedInAnyOrderLeaveThePlainListsRows) {
  struct Case {
    const char* order;
    // In "past the rows", 40 and -1 lie outside the 40 rows and must remove nothing, so RemoveRow
    // must return 0.
    std::vector<long> removals;  // rows as numbered when each is removed
  } cases[] = {
      {"down", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"up", {38, 30, 24, 17, 9, 3, 0}},
      {"back and forth", {20, 2, 25, 0, 15, 3, 21, 1}},
      {"from the front", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"at the end", {39, 38, 30, 31, 0, 29}},
      {"past the rows", {40, -1, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    TreeListDialog dialog;
    dialog.onInit = [&](TestDialog& d) {
      CTreeListCtrl& list = static_cast<TreeListDialog&>(d).list;
      list.AddColumn("Baugruppe", 60);
      list.AddColumn("Menge", 60);
      std::vector<PlainRow> rows;
      auto add = [&](long data, short level) {
        const long row = list.AddRow("r" + std::to_string(data), static_cast<short>(data), level);
        list.SetRowData(row, data);
        list.SetCellText(row, 2, "c" + std::to_string(data));
        list.SetRowSummaryText("s" + std::to_string(data));
        rows.push_back({data, level});
      };
      const short levels[] = {1, 2, 2, 3, 1};
      // Builds 40 rows whose data equals their first index and whose levels repeat 1, 2, 2, 3, 1.
      for (long data = 0; data < 40; ++data) add(data, levels[data % 5]);
      for (const long removal : c.removals) {
        // The last row is made current before each removal so that row's survival can be checked
        // below.
        list.SetCurrentRow(static_cast<long>(rows.size()) - 1);
        const long currentData = list.GetRowData(list.GetCurrentRow());
        const std::size_t before = rows.size();
        RemovePlain(rows, removal);
        // RemoveRow must return the number of rows the plain model dropped, which counts the row
        // and its deeper followers.
        EXPECT_EQ(list.RemoveRow(removal), static_cast<long>(before - rows.size())) << removal;
        ExpectRows(list, rows);
        // The current row is checked only when the removal was in range and the last plain row is
        // still the one that was current, that is, when it was not removed with the others.
        if (removal >= 0 && removal < static_cast<long>(before) && !rows.empty() &&
            rows.back().data == currentData) {
          EXPECT_EQ(list.GetRowData(list.GetCurrentRow()), currentData) << "the current row stays with its row";
        }
      }
      // New rows must come after all survivors: `add` also appends to the model, so ExpectRows
      // checks them at the end.
      add(100, 1);
      add(101, 2);
      ExpectRows(list, rows);
    };
    Script(R"([{"dialog": 15008, "actions": [{"ok": true}]}])");
    EXPECT_EQ(dialog.DoModal(), IDOK);
  }
}

// The outline: indented by level, the picture, then every field column's cell (an empty one and one never written
// alike); the script's check takes it whole and names the first line that differs.
TEST_F(TreeList, TheOutlineShowsEveryRowAndAScriptChecksItWhole) {
  TreeListDialog dialog;
  dialog.onInit = [](TestDialog& d) {
    CTreeListCtrl& list = static_cast<TreeListDialog&>(d).list;
    // Three columns give two field cell columns, 2 and 3, after the tree column.
    for (const char* title : {"Baugruppe", "Menge", "Bezeichnung"}) list.AddColumn(title, 60);
    Fill(list);
    // Only row A gets picture 1, which the outline shows as "[1]". Every other row shows "[0]".
    list.SetRowPicture(0, 1);
    list.SetCellText(0, 2, "2");
    list.SetCellText(0, 3, "Getriebe");
    list.SetCellText(3, 3, "Dübel");
    // D's column 2 is written empty, while the other rows' cells are never written. Both must show
    // as nothing between the bars.
    list.SetCellText(3, 2, "");
    EXPECT_EQ(qv::TreeListOutline(list.m_hWnd), (std::vector<std::string>{"A [1]|2|Getriebe", "  B [0]||",
                                                                         "  C [0]||", "    D [0]||Dübel",
                                                                         "  E [0]||", "F [0]||"}));
  };
  Script(R"([{"dialog": 15008, "actions": [
      {"treelist": 15038, "outline": ["A [1]|2|Getriebe", "  B [0]||", "  C [0]||", "    D [0]||D\u00fcbel",
                                      "  E [0]||", "F [0]||"]},
      {"treelist": 15038, "outline": ["A [1]|2|Getriebe", "  B [0]||", "  C [0]||", "    D [0]||Dubel"]}]}])");
  try {
    dialog.DoModal();
    // This is reached only if the second outline check fails to throw.
    ADD_FAILURE() << "the second outline differs";
  } catch (const std::runtime_error& fault) {
    const std::string what = fault.what();
    // The found text holds the UTF-8 bytes of "ü". The literal is split so that "bel" does not
    // continue the hex escape.
    EXPECT_NE(what.find("outline line 4: expected \"    D [0]||Dubel\", found \"    D [0]||D\xC3\xBC" "bel\""),
              std::string::npos)
        << what;
    EXPECT_NE(what.find("the list found:\nA [1]|2|Getriebe\n"), std::string::npos) << what;
  }
}

TEST_F(TreeList, TheUsersClickMakesARowCurrentAndFiresTheEvents) {
  TreeListDialog dialog;
  std::vector<std::string> events;
  dialog.onInit = [](TestDialog& d) { Fill(static_cast<TreeListDialog&>(d).list); };
  // The handler records the current row at the moment the click event fires, so it shows the row
  // was made current before the event.
  dialog.AddControlEvent(15038, qv::kTreeListClickEvent, [&](long row) {
    events.push_back("click " + std::to_string(row) + " current " + std::to_string(dialog.list.GetCurrentRow()));
  });
  dialog.AddControlEvent(15038, qv::kTreeListDoubleClickEvent,
                         [&](long row) { events.push_back("double " + std::to_string(row)); });
  // The double-click action yields a click event and then a double event for row 1. Row 6 lies
  // past rows 0 to 5.
  Script(R"([{"dialog": 15008, "actions": [{"select": 15038, "row": 3}, {"select": 15038, "row": 1, "double": true},
             {"select": 15038, "row": 6}]}])");
  EXPECT_THROW(dialog.DoModal(), std::runtime_error) << "row 6 does not exist";
  // Events from the actions before the failing one are kept.
  EXPECT_EQ(events, (std::vector<std::string>{"click 3 current 3", "click 1 current 1", "double 1"}));
}

}  // namespace
