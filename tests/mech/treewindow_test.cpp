// Treewindow (dialog 135): the tree built from "Macros.txt" with its parents and pictures, "Hdad" written, the
// part to select, a part's data shown read-only, delete and rename with their refusals, F1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mech/structure/treewindow.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "tests/foundation/ui_fixture.h"

namespace treewindow_test {
namespace {

// The path the dialog is given. The fixture writes it fresh as the work file "Macros.txt", and Key
// reads it back.
constexpr const char* kMacros = "C:\\QUORVIS\\Macros.txt";

// Sections of levels 1, 2, 2, 3, 1; the last with an empty "Pos" and "?Pos" 4; "Größe" of the first in 1252.
constexpr const char* kSections =
    "[1]\r\nmacid=11\r\nEbene=1\r\nName=Getriebe\r\nPOS=1\r\nBezeichnung=Getriebe\r\nGr\xF6\xDF" "e=G1\r\n"
    "Anzahl=2\r\nGesperrt=1\r\n"
    "[2]\r\nmacid=12\r\nEbene=2\r\nName=Welle\r\n"
    "[3]\r\nmacid=13\r\nEbene=2\r\nName=Lager\r\n"
    "[4]\r\nmacid=14\r\nEbene=3\r\nName=Ring\r\n"
    "[5]\r\nmacid=15\r\nEbene=1\r\nName=Deckel\r\nPos=\r\n?Pos=4\r\n"
    "[Anzahl]\r\nAnz=5\r\n";

// The dialog with its tree's outline taken as it opens.
class ProbeWindow : public kelvrin::Treewindow {
 public:
  using Treewindow::Treewindow;
  std::vector<std::string> outline;
  // The outline is read after the base OnInitDialog, once the tree has been filled.
  BOOL OnInitDialog() override {
    const BOOL result = Treewindow::OnInitDialog();
    outline = qv::TreeOutline(GetDlgItem(kTree)->m_hWnd);
    return result;
  }
};

class TreewindowTest : public qv::test::UiFixture {
 protected:
  // Each test starts from the full five sections, so a deletion in one test does not reach the
  // next.
  TreewindowTest() { WriteWorkFile("Macros.txt", kSections); }
  std::string Key(int section, const char* key) {
    // Returns "(none)" when the section has no such key.
    return qv::ReadProfileString(kMacros, std::to_string(section), key, "(none)");
  }
};

// partToSelect 14 is Ring's macid, and the script checks that Ring is the item selected in tree
// 1002.
TEST_F(TreewindowTest, TreeFollowsTheLevelsWithItsPicturesAndWritesHdad) {
  Script(R"({"steps": [{"dialog": 135, "actions": [{"expect": 1002, "item": "Ring"}, {"ok": true}]}]})");
  ProbeWindow dialog(kMacros);
  dialog.partToSelect = 14;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.closingAction, kelvrin::kNoAction);
  ASSERT_EQ(dialog.outline.size(), 5u);
  // rfind(x, 0) == 0 checks for a prefix, so the two spaces per level of indent are checked as
  // well.
  EXPECT_EQ(dialog.outline[0].rfind("Getriebe", 0), 0u) << dialog.outline[0];
  EXPECT_EQ(dialog.outline[1].rfind("  Welle", 0), 0u) << dialog.outline[1];
  EXPECT_EQ(dialog.outline[2].rfind("  Lager", 0), 0u);
  EXPECT_EQ(dialog.outline[3].rfind("    Ring", 0), 0u);
  EXPECT_EQ(dialog.outline[4].rfind("Deckel", 0), 0u);
  // The pictures are Getriebe, positioned with members; Welle and Ring, parts without a position;
  // Lager, a member-holding section without a position; and Deckel, positioned only by "?Pos".
  const std::vector<std::string> pictures = {"[0]", "[3]", "[2]", "[3]", "[1]"};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_NE(dialog.outline[i].find(pictures[i]), std::string::npos) << dialog.outline[i];
  }
  // Opening the dialog writes Hdad into every one of the five sections.
  for (int k = 1; k <= 5; ++k) EXPECT_NE(Key(k, "Hdad"), "(none)") << k;
  EXPECT_EQ(dialog.itemHandles.size(), 6u);
}

// Each button closes the dialog with IDOK and leaves its own action in closingAction. Welle, the
// selected item, is section 2.
TEST_F(TreewindowTest, ButtonsCloseWithTheirActions) {
  struct Case {
    int button;
    int action;
  } cases[] = {{1018, kelvrin::kPlaceBalloon}, {1015, kelvrin::kPickPart}, {1014, kelvrin::kHighlightPart}};
  for (const Case& c : cases) {
    // The script is reset so that each case runs only its own steps.
    qv::UserScript::Instance().Reset();
    Script(("{\"steps\": [{\"dialog\": 135, \"actions\": [{\"select\": 1002, \"item\": \"Welle\"}, {\"click\": " +
            std::to_string(c.button) + "}]}]}").c_str());
    kelvrin::Treewindow dialog(kMacros);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.closingAction, c.action);
    EXPECT_EQ(dialog.SelectedSection(), 2);
  }
}

// A double click opens dialog 238 with the part's data. Changing the Bezeichnung there and
// pressing OK writes nothing to Macros.txt.
TEST_F(TreewindowTest, PartDataIsShownReadOnly) {
  Script(R"({"steps": [{"dialog": 135, "actions": [{"select": 1002, "item": "Getriebe", "double": true},
      {"dialog": 238, "actions": [{"expect": 1001, "text": "1"}, {"expect": 1005, "text": "G1"},
                                  {"expect": 1004, "text": "Getriebe"}, {"expect": 1014, "text": "2"},
                                  {"expect": 1022, "checked": true, "visible": true}, {"set": 1004, "text": "X"},
                                  {"ok": true}]},
      {"cancel": true}]}]})");
  kelvrin::Treewindow dialog(kMacros);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(Key(1, "Bezeichnung"), "Getriebe") << "nothing written back";
}

// Deleting Lager (button 1017) sends host call 54 with its macid, 13. The next opening shows three
// items, because Ring, Lager's member, is removed with it.
TEST_F(TreewindowTest, DeletedPartLeavesTheRebuiltTree) {
  Script(R"({"steps": [{"dialog": 135, "actions": [{"select": 1002, "item": "Lager"}, {"click": 1017},
      {"ok": true}]}, {"dialog": 135, "actions": [{"ok": true}]}]})");
  ProbeWindow dialog(kMacros);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(host().Called(54, "handle=13"));
  ProbeWindow again(kMacros);
  EXPECT_EQ(again.DoModal(), IDOK);
  ASSERT_EQ(again.outline.size(), 3u) << "Lager and its ring are gone";
  EXPECT_EQ(again.outline[2].rfind("Deckel", 0), 0u);
}

// F1 asks for the help page "strukturansicht.htm".
TEST_F(TreewindowTest, F1ShowsTheStructureViewPage) {
  Script(R"({"steps": [{"dialog": 135, "actions": [{"f1": true}, {"cancel": true}]}]})");
  kelvrin::Treewindow dialog(kMacros);
  dialog.DoModal();
  ASSERT_FALSE(qv::HelpRequests().empty());
  EXPECT_NE(qv::HelpRequests().back().file.find("strukturansicht.htm"), std::string::npos);
}

}  // namespace
}  // namespace treewindow_test
