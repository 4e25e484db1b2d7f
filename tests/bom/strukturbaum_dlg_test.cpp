// The structure tree's dialog without the command: the layout of a small stored window at opening and on a
// resize, the hidden tree kept in step with the visible rows, OK storing widths and window, and F1.
#include <gtest/gtest.h>

#include "bom/strukturbaum_dlg.h"
#include "platform/help.h"
#include "platform/profile.h"
#include "tests/foundation/ui_fixture.h"

namespace strukturbaum_dlg_test {
namespace {

// The settings hold three columns (fields 0, 1 and 7) and a stored width for column 2 only. The
// stored window runs from (10,20) to (110,120), which is 100 by 100.
constexpr const char* kDbIni =
    "[Felder]\r\nAnz=8\r\n0=POS\r\n1=Anzahl\r\n7=Bezeichnung\r\n"
    "[Views]\r\nLastview=Baum\r\n"
    "[View_Baum]\r\nAnz=3\r\n1=0\r\n2=1\r\n3=7\r\nBreiteStrukturBaum_2=80\r\n"
    "[Strukturbaum]\r\nPosLeft=10\r\nPosTop=20\r\nPosRight=110\r\nPosBottom=120\r\n";

// Records the layout after opening and after the user made the window small again.
class LayoutProbe : public CStrukturbaumDlg {
 public:
  RECT cancelAtOpening{};
  RECT treeAtOpening{};
  RECT cancelAfterResize{};
  std::vector<std::string> outline;
  std::vector<int> icons;

 protected:
  // The base class runs first, so the controls are laid out and the tree is filled before anything
  // is measured. MoveWindow then forces the window back to 100 by 100 to exercise the resize
  // layout.
  BOOL OnInitDialog() override {
    CStrukturbaumDlg::OnInitDialog();
    GetDlgItem(IDCANCEL)->GetWindowRect(&cancelAtOpening);
    GetDlgItem(kTreeListId)->GetWindowRect(&treeAtOpening);
    MoveWindow(10, 20, 100, 100);
    GetDlgItem(IDCANCEL)->GetWindowRect(&cancelAfterResize);
    // The hidden tree is read so it can be checked against the visible rows.
    outline = qv::TreeOutline(tree.m_hWnd);
    // Only root items are walked, so icons gets one id for each top-level entry: A and D.
    for (HTREEITEM item = tree.GetRootItem(); item != nullptr; item = tree.GetNextSiblingItem(item)) {
      icons.push_back(qv::TreeItemIconId(tree.m_hWnd, item));
    }
    return TRUE;
  }
};

class StructureTreeDialog : public qv::test::UiFixture {
 protected:
  StructureTreeDialog() {
    WriteWorkFile("kelvrin/db.ini", kDbIni);
    // A is at level 1 with position 1, B and C sit under it at level 2, and D is at level 1. The
    // outline shows each position as "[n]".
    const struct { const char* name; int level; float position; } parts[] = {
        {"A", 1, 1}, {"B", 2, 0}, {"C", 2, 0}, {"D", 1, 0}};
    for (const auto& part : parts) {
      // The entries are allocated here and freed by DeleteEntries in the destructor. Each dialog
      // only copies the pointers, so the fixture must outlive it.
      auto* entry = new CMyStkListe;
      entry->macroName = part.name;
      entry->designation = std::string("Teil ") + part.name;
      entry->level = part.level;
      entry->position = part.position;
      entries_.Add(entry);
    }
  }
  ~StructureTreeDialog() override { DeleteEntries(entries_); }
  CStkListeArray entries_;
};

TEST_F(StructureTreeDialog, ASmallWindowOpensAs300By450AndResizesAs300By350) {
  LayoutProbe dialog;
  for (INT_PTR i = 0; i < entries_.GetSize(); ++i) dialog.entries.Add(entries_[i]);
  Script(R"({"steps": [{"dialog": 15008, "actions": [{"cancel": true}]}]})");
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  // Although 100 by 100 is stored, the dialog opens at 300 by 450. Cancel is 110 wide and 25 high.
  // The tree ends 10 to the left of Cancel (170 against 180) and 10 above it (405 against 415).
  EXPECT_EQ(dialog.cancelAtOpening.left, 180);
  EXPECT_EQ(dialog.cancelAtOpening.right, 290);
  EXPECT_EQ(dialog.cancelAtOpening.top, 415);
  EXPECT_EQ(dialog.cancelAtOpening.bottom, 440);
  EXPECT_EQ(dialog.treeAtOpening.right, 170);
  EXPECT_EQ(dialog.treeAtOpening.bottom, 405);
  // When the height drops from 450 to 350, Cancel moves up by the same 100 (415 to 315, 440 to
  // 340), so its bottom margin is kept.
  EXPECT_EQ(dialog.cancelAfterResize.top, 315);
  EXPECT_EQ(dialog.cancelAfterResize.bottom, 340);
  EXPECT_EQ(dialog.outline, (std::vector<std::string>{"A [1]", "  B [0]", "  C [0]", "D [0]"}));
  // A, which has children, and D, which has none, get different icon ids.
  EXPECT_EQ(dialog.icons, (std::vector<int>{15010, 15013}));
  // After Cancel the stored window right edge is still the 110 from the settings.
  EXPECT_EQ(qv::ReadProfileString("C:\\QUORVIS\\kelvrin\\db.ini", "Strukturbaum", "PosRight", ""), "110")
      << "Cancel stores nothing";
}

// Records what the tree list and the hidden tree hold after opening.
class RowProbe : public CStrukturbaumDlg {
 public:
  long rows = 0;
  std::vector<short> sequences;  // of the rows asked for
  std::vector<long> data;
  UINT items = 0;
  std::vector<long> asked;

 protected:
  BOOL OnInitDialog() override {
    CStrukturbaumDlg::OnInitDialog();
    rows = treeList.GetRowCount();
    // For each row in asked, the row's sequence number and its data are recorded.
    for (long row : asked) {
      sequences.push_back(treeList.GetRowSequence(row));
      data.push_back(treeList.GetRowData(row));
    }
    items = tree.GetCount();
    return TRUE;
  }
};

// The control numbers its rows in 16 bits: past 32,767 the numbers stay at the greatest, never turn negative, and
// every row is there with its own entry.
TEST_F(StructureTreeDialog, RowsPastTheSixteenBitSequenceNumbersAreAllThere) {
  // 32770 entries reach three rows past 32767, the largest signed 16-bit value.
  constexpr int kEntries = 32770;
  CStkListeArray many;
  for (int i = 0; i < kEntries; ++i) {
    auto* entry = new CMyStkListe;
    entry->macroName = "T" + std::to_string(i);
    // Levels alternate 1 and 2, so each even-numbered entry has exactly one child.
    entry->level = 1 + i % 2;
    many.Add(entry);
  }
  RowProbe dialog;
  for (INT_PTR i = 0; i < many.GetSize(); ++i) dialog.entries.Add(many[i]);
  // The rows asked are the first row, the two rows on either side of the 16-bit limit, and the
  // last row.
  dialog.asked = {0, 32766, 32767, kEntries - 1};
  // The script checks that the last row (32769) reads "T32769" at level 2. It then selects row
  // 32768 and expects "T32768" in control 15002.
  Script(R"({"steps": [{"dialog": 15008, "actions": [
      {"treelist": 15038, "row": 32769, "text": "T32769", "level": 2}, {"select": 15038, "row": 32768},
      {"expect": 15002, "text": "T32768"}, {"cancel": true}]}]})");
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.rows, kEntries);
  EXPECT_EQ(dialog.items, static_cast<UINT>(kEntries));
  // Row n gets sequence n+1 up to 32767. Row 0 gets 1 and row 32766 gets 32767, while rows 32767
  // and 32769 stay at 32767 instead of wrapping negative.
  EXPECT_EQ(dialog.sequences, (std::vector<short>{1, 32767, 32767, 32767}));
  // The row data is the entry index, so rows past the limit still point to their own entries.
  EXPECT_EQ(dialog.data, (std::vector<long>{0, 32766, 32767, kEntries - 1}));
  // Selecting row 32768 makes entry 32768 the selection, which is kEntries - 2.
  EXPECT_EQ(dialog.selectedEntry, kEntries - 2);
  DeleteEntries(many);
}

TEST_F(StructureTreeDialog, OkStoresTheColumnWidthsAndTheWindowAndF1ShowsItsTopic) {
  CStrukturbaumDlg dialog;
  for (INT_PTR i = 0; i < entries_.GetSize(); ++i) dialog.entries.Add(entries_[i]);
  // Selecting row 2 shows "C" in control 15002 and selects item "C" in control 15019. The script
  // then asks for help and confirms.
  Script(R"({"steps": [{"dialog": 15008, "actions": [
      {"select": 15038, "row": 2}, {"expect": 15002, "text": "C"}, {"expect": 15019, "item": "C"},
      {"f1": true}, {"ok": true}]}]})");
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.selectedEntry, 2);
  const std::string db = "C:\\QUORVIS\\kelvrin\\db.ini";
  // Column 2 keeps its stored width of 80. Column 3 had no stored width and is written with 60.
  EXPECT_EQ(qv::ReadProfileString(db, "View_Baum", "BreiteStrukturBaum_2", ""), "80");
  EXPECT_EQ(qv::ReadProfileString(db, "View_Baum", "BreiteStrukturBaum_3", ""), "60");
  // After OK the window keys still read 110 and 120, not the 300 by 450 size the dialog opened at.
  EXPECT_EQ(qv::ReadProfileString(db, "Strukturbaum", "PosRight", ""), "110");
  EXPECT_EQ(qv::ReadProfileString(db, "Strukturbaum", "PosBottom", ""), "120");
  ASSERT_FALSE(qv::HelpRequests().empty());
  EXPECT_NE(qv::HelpRequests().front().file.find("::/WordDocuments/strukturansicht.htm"), std::string::npos);
}

}  // namespace
}  // namespace strukturbaum_dlg_test
