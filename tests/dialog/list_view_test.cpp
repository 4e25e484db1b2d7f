// List views: columns and rows, texts, deletion, selection walks, state-change notifications from code and from
// the user's clicks, scrolling into view, the hot row and column widths.
#include "dialog_fixture.h"
#include "platform/dialog/image_list.h"

namespace {

// Template 400: the list view is 60 dialog units high, which leaves room for exactly four rows.
// The scroll and select tests count on that.
const qv::DialogTemplate kEditor{
    400,
    "Profildaten",
    {0, 0, 400, 200},
    {
        {4045, qv::ControlKind::ListView, "", LVS_REPORT, {0, 0, 300, 60}},
        {4011, qv::ControlKind::Edit},
        {IDOK, qv::ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON},
        {IDCANCEL, qv::ControlKind::PushButton, "Abbrechen"},
    }};

using ListViews = DialogFixture;

// Logs each LVN_ITEMCHANGED as "row i old->new" and each click event as "click", in the order they
// arrive. OnInitDialog fills three columns and three rows before onInit runs.
class EditorDialog : public TestDialog {
 public:
  EditorDialog() : TestDialog(kEditor) {
    // In the logged states LVIS_FOCUSED is 1 and LVIS_SELECTED is 2, so 3 means selected and
    // focused.
    AddNotify(4045, LVN_ITEMCHANGED, [this](NMHDR* header, LRESULT*) {
      const auto* change = reinterpret_cast<NMLISTVIEW*>(header);
      log.push_back("row " + std::to_string(change->iItem) + " " + std::to_string(change->uOldState) + "->" +
                    std::to_string(change->uNewState));
    });
    MapEvent(4045, qv::ControlEvent::Click, [this] { log.push_back("click"); });
  }

  // The base OnInitDialog runs first, so the control window exists when DDX() binds list to it.
  // The rows are filled before onInit, so each test callback starts from the same three rows.
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    DDX();
    list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP | LVS_EX_GRIDLINES);
    list.InsertColumn(0, "Nr.");
    list.InsertColumn(1, "Matchcode");
    list.InsertColumn(2, "Norm");
    const char* rows[][3] = {{"1", "HEA 100", "DIN 1025"}, {"2", "IPE 80", "DIN 1025-5"}, {"3", "FL 40x5", ""}};
    for (const auto& row : rows) {
      // Inserting at GetItemCount appends, so the rows keep the order of the table, and the
      // returned index addresses their sub-item texts.
      const int item = list.InsertItem(list.GetItemCount(), row[0]);
      list.SetItemText(item, 1, row[1]);
      list.SetItemText(item, 2, row[2]);
    }
    if (onInit) onInit(*this);
    return TRUE;
  }

  void DDX() {
    // FALSE selects the loading direction; the exchange is used here only so DDX_Control attaches
    // list to control 4045.
    CDataExchange exchange(this, FALSE);
    DDX_Control(&exchange, 4045, list);
  }

  CListCtrl list;
};

TEST_F(ListViews, RowsTextsAndDeletion) {
  EditorDialog dialog;
  dialog.onInit = [](TestDialog& d) {
    CListCtrl& list = static_cast<EditorDialog&>(d).list;
    EXPECT_EQ(d.GetDlgItem(4045), &list) << "the bound member speaks for the control";
    EXPECT_EQ(list.GetExtendedStyle(), LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP | LVS_EX_GRIDLINES);
    EXPECT_EQ(qv::ListViewHeadings(list.m_hWnd), (std::vector<std::string>{"Nr.", "Matchcode", "Norm"}));
    EXPECT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(list.GetItemText(1, 1), "IPE 80");
    EXPECT_EQ(list.GetItemText(2, 2), "");
    // The columns are 0 to 2 and the rows 0 to 2, so column 3 and row 3 fail.
    EXPECT_FALSE(list.SetItemText(1, 3, "no such column"));
    EXPECT_FALSE(list.SetItemText(3, 1, "no such row"));
    EXPECT_EQ(list.GetItemText(7, 0), "");

    EXPECT_TRUE(list.DeleteItem(1));
    EXPECT_FALSE(list.DeleteItem(5));
    ASSERT_EQ(list.GetItemCount(), 2);
    // Deleting row 1 moves the former row 2 ("3") up to index 1.
    EXPECT_EQ(list.GetItemText(1, 0), "3") << "the rows after move up; their texts stay";
    // Index 9 lies past the two remaining rows, so the row lands at index 2.
    EXPECT_EQ(list.InsertItem(9, "4"), 2) << "past the end appends";
    char buffer[4];
    // "HEA 100" is cut to three characters plus the terminator to fit four bytes, and the return
    // counts the three characters.
    EXPECT_EQ(list.GetItemText(0, 1, buffer, sizeof buffer), 3);
    EXPECT_STREQ(buffer, "HEA");
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(list.GetItemCount(), 0);
  };
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.list.m_hWnd, nullptr) << "the member lets go of the control when the dialog closes";
}

TEST_F(ListViews, RowPicturesImageListsAndBackColours) {
  EditorDialog dialog;
  CImageList images;
  images.Create(16, 16, ILC_COLOR, 2, 2);
  dialog.onInit = [&images](TestDialog& d) {
    CListCtrl& list = static_cast<EditorDialog&>(d).list;
    EXPECT_EQ(list.GetImageList(LVSIL_SMALL), nullptr);
    // SetImageList returns the list it replaces, which is null the first time.
    EXPECT_EQ(list.SetImageList(&images, LVSIL_SMALL), nullptr);
    EXPECT_EQ(list.GetImageList(LVSIL_SMALL), &images);
    EXPECT_EQ(list.GetImageList(LVSIL_NORMAL), nullptr);
    // Inserting at index 1 moves the rows that were at 1 and 2 to 2 and 3. Index 2 below is
    // therefore the former row 1.
    EXPECT_EQ(list.InsertItem(1, "pictured", 7), 1);
    EXPECT_EQ(list.GetItemImage(1), 7);
    EXPECT_EQ(list.GetItemImage(0), -1) << "a row inserted without a picture has none";
    EXPECT_EQ(list.GetItemImage(2), -1) << "the rows after keep theirs";
    EXPECT_EQ(list.GetItemImage(9), -1);
    EXPECT_EQ(list.GetBkColor(), CLR_NONE);
    EXPECT_TRUE(list.SetBkColor(RGB(255, 255, 255)));
    EXPECT_TRUE(list.SetTextBkColor(RGB(255, 255, 255)));
    // RGB(255, 255, 255) reads back as 0xFFFFFF.
    EXPECT_EQ(list.GetBkColor(), 0xFFFFFFu);
    EXPECT_EQ(list.GetTextBkColor(), 0xFFFFFFu);
  };
  EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST_F(ListViews, StateChangesFromCodeNotifyAndSelectionCanBeWalked) {
  EditorDialog dialog;
  dialog.onInit = [](TestDialog& d) {
    CListCtrl& list = static_cast<EditorDialog&>(d).list;
    d.log.clear();
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    // Row 2 is already selected, so this call changes nothing and is not logged.
    list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(d.log, (std::vector<std::string>{"row 0 0->2", "row 2 0->2"})) << "an unchanged state notifies nothing";
    EXPECT_EQ(list.GetSelectedCount(), 2u);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 0);
    EXPECT_EQ(list.GetNextItem(0, LVNI_SELECTED), 2);
    EXPECT_EQ(list.GetNextItem(2, LVNI_SELECTED), -1);
    // LVNI_ALL returns the next row whatever its state.
    EXPECT_EQ(list.GetNextItem(0, LVNI_ALL), 1);
    std::vector<int> walked;
    // GetNextSelectedItem returns the row at the position and advances it. The position becomes
    // null after the last selected row.
    for (POSITION at = list.GetFirstSelectedItemPosition(); at != nullptr;) walked.push_back(list.GetNextSelectedItem(at));
    EXPECT_EQ(walked, (std::vector<int>{0, 2}));
    // Index -1 applies the change to every row. State 0 under the mask LVIS_SELECTED clears the
    // selection everywhere.
    list.SetItemState(-1, 0, LVIS_SELECTED);
    EXPECT_EQ(list.GetSelectedCount(), 0u);
    EXPECT_EQ(list.GetFirstSelectedItemPosition(), nullptr);
    list.SetItemState(1, LVIS_FOCUSED, LVIS_FOCUSED);
    list.SetItemState(2, LVIS_FOCUSED, LVIS_FOCUSED);
    // Focusing row 2 takes the focus mark from row 1.
    EXPECT_EQ(list.GetItemState(1, LVIS_FOCUSED), 0u) << "one row has the focus mark";
    EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), 2);
  };
  EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST_F(ListViews, AUsersClickSelectsOneRowNotifiesTheChangesThenTheClick) {
  EditorDialog dialog;
  dialog.onInit = [](TestDialog& d) {
    // Row 0 is selected before the script starts, and the log is cleared, so only the user's
    // changes are logged.
    static_cast<EditorDialog&>(d).list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    d.log.clear();
  };
  Script(R"([{"dialog": 400, "actions": [{"expect": 4045, "selected": [0]}, {"select": 4045, "row": 2},
                                         {"select": 4045, "row": 1, "ctrl": true}, {"expect": 4045, "selected": [1, 2]},
                                         {"select": 4045, "row": -1}, {"expect": 4045, "selected": []},
                                         {"ok": true}]}])");
  EXPECT_EQ(dialog.DoModal(), IDOK);
  // A plain click on row 2 deselects row 0 and gives row 2 both marks. A Ctrl click on row 1 moves
  // the focus from row 2 to row 1 and adds row 1 to the selection. A click on row -1 clears both
  // rows.
  const std::vector<std::string> expected = {
      "row 0 2->0", "row 2 0->3", "click",                      // a plain click: only row 2, focused
      "row 2 3->2", "row 1 0->3", "click",                      // with Ctrl: row 1 joins, the focus moves
      "row 1 3->1", "row 2 2->0", "click"};                     // the empty area: nothing selected
  EXPECT_EQ(dialog.log, expected);
  // This script expects row 2 selected, but the copied onInit selects only row 0. The expectation
  // fails and DoModal throws.
  Script(R"([{"dialog": 400, "actions": [{"expect": 4045, "selected": [2]}]}])");
  EditorDialog differing;
  differing.onInit = dialog.onInit;
  EXPECT_THROW(differing.DoModal(), std::runtime_error) << "row 0 is selected";
}

// The row a dialog's next action takes after it made or moved one: that row alone selected, focused and in view, as
// a click leaves it, with the changes notified; an index that names no row leaves none selected.
TEST_F(ListViews, SelectOnlyRowLeavesThatRowAloneSelectedFocusedAndInView) {
  EditorDialog dialog;
  dialog.onInit = [](TestDialog& d) {
    CListCtrl& list = static_cast<EditorDialog&>(d).list;
    // Appends rows "4" to "20" at indices 3 to 19, giving 20 rows, so row 12 starts out of view.
    for (int i = 3; i < 20; ++i) list.InsertItem(i, std::to_string(i + 1).c_str());
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    list.SetItemState(2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    d.log.clear();
    qv::SelectOnlyRow(list, 12);
    // Row 0 loses its selection. Row 2 loses its selection first (3->1) and its focus in a second
    // step (1->0). Row 12 then gains both marks at once.
    EXPECT_EQ(d.log, (std::vector<std::string>{"row 0 2->0", "row 2 3->1", "row 2 1->0", "row 12 0->3"}));
    EXPECT_EQ(list.GetSelectedCount(), 1u);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 12);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), 12);
    // With four rows shown, making row 12 the last one puts row 12 - 4 + 1 = 9 at the top.
    EXPECT_EQ(list.GetTopIndex(), 9) << "four rows fit: row 12 is the last shown";
    // -1 and 20, one past the last of the 20 rows, name no row, and each call clears the
    // selection.
    for (const int none : {-1, 20}) {
      qv::SelectOnlyRow(list, none);
      EXPECT_EQ(list.GetSelectedCount(), 0u) << none;
    }
  };
  EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST_F(ListViews, ScrollingHotRowAndColumnWidths) {
  EditorDialog dialog;
  dialog.onInit = [](TestDialog& d) {
    CListCtrl& list = static_cast<EditorDialog&>(d).list;
    // Appends rows up to index 19, so there are 20 rows and only four show at a time.
    for (int i = 3; i < 20; ++i) list.InsertItem(i, std::to_string(i + 1).c_str());
    // 60 dialog units are 98 pixels: a heading of 20 and four rows of 17.
    EXPECT_TRUE(list.EnsureVisible(10, FALSE));
    // Row 10 becomes the last of four visible rows: 10 - 3 = 7.
    EXPECT_EQ(list.GetTopIndex(), 7);
    EXPECT_TRUE(list.EnsureVisible(2, FALSE));
    // Row 2 lies above the top row 7, so the list scrolls up until row 2 is first.
    EXPECT_EQ(list.GetTopIndex(), 2);
    // The rows run from 0 to 19.
    EXPECT_FALSE(list.EnsureVisible(20, FALSE));

    // SetHotItem returns the previous hot row, which is -1 when there is none.
    EXPECT_EQ(list.SetHotItem(4), -1);
    EXPECT_EQ(list.GetHotItem(), 4);
    list.DeleteItem(0);
    // Deleting row 0 moves hot row 4 to index 3.
    EXPECT_EQ(list.GetHotItem(), 3) << "the hot row follows its row";

    // LVSCW_AUTOSIZE fits the column to its texts only. LVSCW_AUTOSIZE_USEHEADER also fits the
    // heading, which is wider here.
    list.SetColumnWidth(1, LVSCW_AUTOSIZE);
    const int fitted = list.GetColumnWidth(1);
    list.SetColumnWidth(1, LVSCW_AUTOSIZE_USEHEADER);
    EXPECT_GT(list.GetColumnWidth(1), 0);
    EXPECT_GT(list.GetColumnWidth(1), fitted) << "\"Matchcode\" is longer than the matchcodes left";
    int order[3] = {2, 0, 1};
    // The display order becomes column 2, then 0, then 1.
    EXPECT_TRUE(list.SetColumnOrderArray(3, order));
    int read[3] = {};
    EXPECT_TRUE(list.GetColumnOrderArray(read));
    EXPECT_EQ(read[0], 2);
    // Row 1 is the former row 2 after row 0 was deleted. Sub-items are still addressed by column
    // index.
    EXPECT_EQ(list.GetItemText(1, 1), "FL 40x5") << "the display order does not move the texts";
  };
  EXPECT_EQ(dialog.DoModal(), IDOK);
}

}  // namespace

namespace {

TEST_F(ListViews, DoubleClickNotifiesAfterItsClickAndKeepsTheSelectionMark) {
  EditorDialog dialog;
  // -2 cannot be returned by GetSelectionMark, so any other value shows that the handler ran.
  int marked = -2;
  dialog.AddNotify(4045, NM_DBLCLK, [&](NMHDR* header, LRESULT*) {
    dialog.log.push_back("double " + std::to_string(reinterpret_cast<NMITEMACTIVATE*>(header)->iItem));
    marked = dialog.list.GetSelectionMark();
  });
  dialog.onInit = [](TestDialog& d) {
    EXPECT_EQ(static_cast<EditorDialog&>(d).list.GetSelectionMark(), -1);
    d.log.clear();
  };
  Script(R"([{"dialog": 400, "actions": [{"dblclick": 4045, "row": 1}, {"ok": true}]}])");
  EXPECT_EQ(dialog.DoModal(), IDOK);
  // The double click first acts as a click (row 1 selected and focused, then the click event) and
  // notifies NM_DBLCLK after that.
  EXPECT_EQ(dialog.log, (std::vector<std::string>{"row 1 0->3", "click", "double 1"}));
  // The click set the selection mark to row 1 before the double-click handler read it.
  EXPECT_EQ(marked, 1);
}

TEST_F(ListViews, DraggedHeadingChangesTheColumnOrder) {
  EditorDialog dialog;
  std::vector<int> order(3, -1);
  std::vector<std::string> headings;
  // The handler reads the order at the select that follows the drag, while the dialog is still
  // open.
  dialog.AddNotify(4045, NM_CLICK, [&](NMHDR*, LRESULT*) {
    dialog.list.GetColumnOrderArray(order.data());
    headings = qv::ListViewHeadings(dialog.list.m_hWnd);
  });
  Script(R"([{"dialog": 400, "actions": [{"dragheading": 4045, "from": 0, "to": 2}, {"select": 4045, "row": 0},
                                         {"ok": true}]}])");
  EXPECT_EQ(dialog.DoModal(), IDOK);
  // Dragging the heading at display position 0 to position 2 gives the display order 1, 2, 0.
  EXPECT_EQ(order, (std::vector<int>{1, 2, 0}));
  // Headings are listed by column index, so the drag does not change them.
  EXPECT_EQ(headings, (std::vector<std::string>{"Nr.", "Matchcode", "Norm"}))
      << "the columns keep their own order";
  // Position 3 lies past the last of the three columns, so the script is at fault and DoModal
  // throws.
  Script(R"([{"dialog": 400, "actions": [{"dragheading": 4045, "from": 0, "to": 3}]}])");
  EditorDialog faulty;
  EXPECT_THROW(faulty.DoModal(), std::runtime_error);
}

}  // namespace
