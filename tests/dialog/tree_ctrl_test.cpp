// The standard tree control: items under parents in the order shown, their relations, pictures from an image
// list, the selection with TVN_SELCHANGED, and the user's click on an item.
#include "dialog_fixture.h"

#include <algorithm>
#include <map>
#include <random>

#include "platform/codepage.h"

namespace {

// Tree 1002 holds the items. The notify test copies the newly selected item's text into edit box
// 1001, so the script can check it there.
const qv::DialogTemplate kTreeDialog{
    135,
    "Strukturansicht",
    {0, 0, 300, 200},
    {
        {1002, qv::ControlKind::Tree},
        {1001, qv::ControlKind::Edit},
        {IDOK, qv::ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON},
        {IDCANCEL, qv::ControlKind::PushButton, "Abbrechen"},
    }};

using Tree = DialogFixture;

TEST_F(Tree, ItemsUnderParentsInTheOrderShown) {
  TestDialog dialog(kTreeDialog);
  dialog.onInit = [&](TestDialog& d) {
    auto* tree = static_cast<CTreeCtrl*>(d.GetDlgItem(1002));
    ASSERT_TRUE(tree->IsKindOf(RUNTIME_CLASS(CTreeCtrl)));
    const HTREEITEM a = tree->InsertItem("A", 2, 2);
    const HTREEITEM b = tree->InsertItem("B", 3, 3, a);
    const HTREEITEM d2 = tree->InsertItem("D", 1, 1);
    const HTREEITEM c = tree->InsertItem("C", 3, 3, a);
    // The insert form with one image number and a parent is appended under that parent. TVI_FIRST,
    // a sibling handle or TVI_SORT set the place instead, and those items show image 0.
    const HTREEITEM first = tree->InsertItem("first", a, TVI_FIRST);
    const HTREEITEM afterB = tree->InsertItem("after B", a, b);
    tree->InsertItem("c", d2, TVI_SORT);
    tree->InsertItem("a", d2, TVI_SORT);
    // TVI_SORT ignores case, so the children of D end up in the order a, B, c.
    tree->InsertItem("B", d2, TVI_SORT);
    EXPECT_EQ(qv::TreeOutline(tree->m_hWnd),
              (std::vector<std::string>{"A [2]", "  first [0]", "  B [3]", "  after B [0]", "  C [3]", "D [1]",
                                        "  a [0]", "  B [0]", "  c [0]"}));
    // There are nine items: A with its four children, and D with its three.
    EXPECT_EQ(tree->GetCount(), 9u);
    EXPECT_EQ(tree->GetRootItem(), a);
    EXPECT_EQ(tree->GetChildItem(a), first);
    EXPECT_EQ(tree->GetNextSiblingItem(b), afterB);
    EXPECT_EQ(tree->GetNextSiblingItem(c), nullptr);
    EXPECT_EQ(tree->GetPrevSiblingItem(b), first);
    EXPECT_EQ(tree->GetParentItem(c), a);
    EXPECT_EQ(tree->GetParentItem(a), nullptr);
    // TVGN_NEXT gives the next sibling, which for the first root item is the second, D.
    EXPECT_EQ(tree->GetNextItem(a, TVGN_NEXT), d2);
    EXPECT_TRUE(tree->ItemHasChildren(a));
    EXPECT_FALSE(tree->ItemHasChildren(c));
    // d2 is a root item, not a child of c, so it cannot be the item to follow.
    EXPECT_EQ(tree->InsertItem("x", c, d2), nullptr) << "the sibling to follow must be the parent's child";

    EXPECT_TRUE(tree->SetItemData(c, 42));
    EXPECT_EQ(tree->GetItemData(c), 42u);
    EXPECT_TRUE(tree->SetItemText(c, "C neu"));
    EXPECT_EQ(tree->GetItemText(c), "C neu");
    int image = 0;
    int selected = 0;
    EXPECT_TRUE(tree->GetItemImage(b, image, selected));
    EXPECT_EQ(image, 3);

    EXPECT_TRUE(tree->DeleteItem(a));
    // Deleting A removes A and its four children, which takes the count from 9 to 4.
    EXPECT_EQ(tree->GetCount(), 4u) << "an item goes with its children";
    EXPECT_EQ(tree->GetItemText(c), "") << "the handles of deleted items are unknown";
    EXPECT_FALSE(tree->SetItemData(b, 1));
    // The items after those deleted are found by their handles at their new places.
    EXPECT_EQ(tree->GetRootItem(), d2);
    EXPECT_EQ(tree->GetItemText(d2), "D");
    const HTREEITEM under = tree->InsertItem("0", d2, TVI_FIRST);
    // Without a place, the new item is appended under its parent.
    const HTREEITEM deeper = tree->InsertItem("00", under);
    EXPECT_EQ(tree->GetParentItem(deeper), under);
    EXPECT_EQ(qv::TreeOutline(tree->m_hWnd),
              (std::vector<std::string>{"D [1]", "  0 [0]", "    00 [0]", "  a [0]", "  B [0]", "  c [0]"}));
    EXPECT_EQ(tree->GetItemText(tree->GetNextSiblingItem(under)), "a");
    EXPECT_TRUE(tree->DeleteAllItems());
    EXPECT_EQ(tree->GetRootItem(), nullptr);
  };
  Script(R"([{"dialog": 135, "actions": [{"ok": true}]}])");
  EXPECT_EQ(dialog.DoModal(), IDOK);
}

// A tree as a plain list of children per parent, against which the control's answers are checked.
struct TreeModel {
  // The children of each parent are kept in display order, and the top-level items are filed under
  // the nullptr key.
  std::map<HTREEITEM, std::vector<HTREEITEM>> children;  // nullptr: the top
  // Maps each item to its parent, which is nullptr for a top-level item.
  std::map<HTREEITEM, HTREEITEM> parent;
  std::map<HTREEITEM, std::string> text;

  // parent.at throws for an item the model does not hold.
  std::vector<HTREEITEM>& Siblings(HTREEITEM item) { return children[parent.at(item)]; }
  // at must not exceed the parent's current child count.
  void Add(HTREEITEM item, HTREEITEM under, std::size_t at, const std::string& name) {
    parent[item] = under;
    text[item] = name;
    children[under].insert(children[under].begin() + static_cast<std::ptrdiff_t>(at), item);
  }
  // Children are removed last first and recursively, so each list is emptied before its owner
  // leaves the maps. children[item] may create an empty entry, which the erase removes again.
  void Remove(HTREEITEM item) {
    while (!children[item].empty()) Remove(children[item].back());
    auto& siblings = Siblings(item);
    siblings.erase(std::find(siblings.begin(), siblings.end(), item));
    children.erase(item);
    parent.erase(item);
    text.erase(item);
  }
  // Every line ends in " [0]" because the random test inserts only by place, and such items show
  // image 0.
  void Outline(HTREEITEM under, int depth, std::vector<std::string>& lines) {
    for (HTREEITEM child : children[under]) {
      lines.push_back(std::string(static_cast<std::size_t>(depth) * 2, ' ') + text[child] + " [0]");
      Outline(child, depth + 1, lines);
    }
  }
};

// Inserts at every kind of place and deletes of subtrees, in a random order: after each step every item's parent,
// first child and siblings, the order shown and the selection's moves are those of the plain model.
TEST_F(Tree, RelationsHoldThroughInsertsAndDeletesAnywhere) {
  TestDialog dialog(kTreeDialog);
  dialog.onInit = [&](TestDialog& d) {
    auto* tree = static_cast<CTreeCtrl*>(d.GetDlgItem(1002));
    TreeModel model;
    // The fixed seed makes the 600 steps repeat identically.
    std::mt19937 random(7);
    auto pick = [&](std::size_t count) { return static_cast<std::size_t>(random() % count); };
    std::vector<HTREEITEM> all;
    for (int step = 0; step < 600; ++step) {
      // Once items exist, about one step in four deletes a subtree.
      const bool remove = !all.empty() && pick(4) == 0;
      if (remove) {
        const HTREEITEM doomed = all[pick(all.size())];
        // A random item is selected first. This shows where the selection goes when it lies inside
        // the deleted subtree, and that it stays put otherwise.
        const HTREEITEM selected = all[pick(all.size())];
        tree->SelectItem(selected);
        bool inside = false;
        // The walk climbs the model's parents up to nullptr and notes whether the doomed item is
        // passed.
        for (HTREEITEM at = selected; at != nullptr; at = model.parent.at(at)) inside = inside || at == doomed;
        HTREEITEM expected = selected;
        if (inside) {
          const auto& siblings = model.Siblings(doomed);
          const auto at = std::find(siblings.begin(), siblings.end(), doomed) - siblings.begin();
          const auto count = static_cast<std::ptrdiff_t>(siblings.size());
          // The selection moves to the next sibling, or to the previous one, or else to the
          // parent. For example, with the doomed item at index 2 of 3 siblings, 3 is not below 3,
          // so it goes to index 1.
          expected = at + 1 < count ? siblings[static_cast<std::size_t>(at + 1)]
                     : at > 0      ? siblings[static_cast<std::size_t>(at - 1)]
                                   : model.parent.at(doomed);
        }
        ASSERT_TRUE(tree->DeleteItem(doomed));
        model.Remove(doomed);
        // The doomed item and all its descendants are dropped from the candidate list.
        all.erase(std::remove_if(all.begin(), all.end(), [&](HTREEITEM each) { return !model.parent.count(each); }),
                  all.end());
        EXPECT_EQ(tree->GetSelectedItem(), expected) << "step " << step;
      } else {
        // When no items exist, or in about one insert in five, the new item goes to the top level.
        // The model's nullptr is passed to the control as TVI_ROOT.
        const HTREEITEM under = all.empty() || pick(5) == 0 ? nullptr : all[pick(all.size())];
        auto& siblings = model.children[under];
        // A random letter followed by the step number keeps every name distinct.
        const std::string name = std::string(1, static_cast<char>('a' + pick(26))) + std::to_string(step);
        HTREEITEM item = nullptr;
        std::size_t at = siblings.size();
        // An empty sibling list always uses case 0, because case 2 needs an existing sibling to
        // follow.
        switch (siblings.empty() ? 0 : pick(4)) {
          case 0: item = tree->InsertItem(name.c_str(), under ? under : TVI_ROOT, TVI_LAST); break;
          case 1:
            item = tree->InsertItem(name.c_str(), under ? under : TVI_ROOT, TVI_FIRST);
            at = 0;
            break;
          case 2: {
            const std::size_t after = pick(siblings.size());
            item = tree->InsertItem(name.c_str(), under ? under : TVI_ROOT, siblings[after]);
            // Following the sibling at index after puts the new item at after + 1.
            at = after + 1;
            break;
          }
          default:
            item = tree->InsertItem(name.c_str(), under ? under : TVI_ROOT, TVI_SORT);
            // The new item goes before the first sibling that compares greater without regard to
            // case, so it follows any equal ones. For example, "B5" among "a1" and "c2" lands at
            // index 1.
            at = static_cast<std::size_t>(
                std::find_if(siblings.begin(), siblings.end(),
                             [&](HTREEITEM each) { return qv::CompareNoCase(model.text[each], name) > 0; }) -
                siblings.begin());
            break;
        }
        ASSERT_NE(item, nullptr);
        model.Add(item, under, at, name);
        all.push_back(item);
      }
      // After every step, each remaining item's parent, first child, children flag and both
      // siblings must match the model.
      for (HTREEITEM item : all) {
        const auto& siblings = model.Siblings(item);
        const auto at = static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), item) - siblings.begin());
        const auto& below = model.children[item];
        ASSERT_EQ(tree->GetParentItem(item), model.parent.at(item)) << "step " << step;
        ASSERT_EQ(tree->GetChildItem(item), below.empty() ? nullptr : below.front()) << "step " << step;
        ASSERT_EQ(tree->ItemHasChildren(item), below.empty() ? FALSE : TRUE) << "step " << step;
        ASSERT_EQ(tree->GetNextSiblingItem(item), at + 1 < siblings.size() ? siblings[at + 1] : nullptr);
        ASSERT_EQ(tree->GetPrevSiblingItem(item), at > 0 ? siblings[at - 1] : nullptr) << "step " << step;
      }
      const auto& top = model.children[nullptr];
      ASSERT_EQ(tree->GetRootItem(), top.empty() ? nullptr : top.front());
      // The count must equal the number of handles still in the model.
      ASSERT_EQ(tree->GetCount(), all.size());
    }
    std::vector<std::string> lines;
    model.Outline(nullptr, 0, lines);
    // The final outline must match the model's, line for line and in the same indentation.
    EXPECT_EQ(qv::TreeOutline(tree->m_hWnd), lines);
  };
  EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST_F(Tree, PicturesComeFromTheImageList) {
  const HICON icon = LoadIconA(nullptr, MAKEINTRESOURCEA(230));
  // Loading the same icon resource twice gives the same handle.
  EXPECT_EQ(LoadIconA(nullptr, MAKEINTRESOURCEA(230)), icon);
  EXPECT_EQ(qv::IconResourceId(icon), 230);
  EXPECT_EQ(LoadIconA(nullptr, "NAMED"), nullptr);
  CImageList images;
  // Add gives -1 until Create has been called.
  EXPECT_EQ(images.Add(icon), -1) << "nothing is added before Create";
  ASSERT_TRUE(images.Create(16, 16, ILC_COLOR8 | ILC_MASK, 4, 40));
  // The four icons get indices 0 to 3 in the order they are added.
  for (int id = 230; id <= 233; ++id) EXPECT_EQ(images.Add(LoadIconA(nullptr, MAKEINTRESOURCEA(id))), id - 230);
  EXPECT_EQ(images.GetImageCount(), 4);
  int cx = 0;
  int cy = 0;
  EXPECT_TRUE(images.GetIconSize(&cx, &cy));
  EXPECT_EQ(cx, 16);

  TestDialog dialog(kTreeDialog);
  dialog.onInit = [&](TestDialog& d) {
    auto* tree = static_cast<CTreeCtrl*>(d.GetDlgItem(1002));
    EXPECT_EQ(tree->SetImageList(&images, TVSIL_NORMAL), nullptr);
    EXPECT_EQ(tree->GetImageList(TVSIL_NORMAL), &images);
    const HTREEITEM part = tree->InsertItem("Welle", 3, 3);
    // Image 3 is the fourth icon added, resource 233.
    EXPECT_EQ(qv::TreeItemIconId(tree->m_hWnd, part), 233);
    tree->SetItemImage(part, 9, 9);
    // Image 9 is past the list's four entries, so the item shows no icon.
    EXPECT_EQ(qv::TreeItemIconId(tree->m_hWnd, part), 0) << "a picture the list does not have";
  };
  EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST_F(Tree, SelectionChangesNotifyFromCodeAndFromTheUser) {
  TestDialog dialog(kTreeDialog);
  std::vector<std::string> seen;
  HTREEITEM a = nullptr;
  HTREEITEM b = nullptr;
  HTREEITEM c = nullptr;
  dialog.onInit = [&](TestDialog& d) {
    auto* tree = static_cast<CTreeCtrl*>(d.GetDlgItem(1002));
    a = tree->InsertItem("Baugruppe");
    b = tree->InsertItem("Welle", a);
    c = tree->InsertItem("Lager", a);
    tree->SetItemData(b, 7);
    // Selecting b from code notifies with action 0 and no old item, giving "0:Welle:7:". Selecting
    // b again adds no notification.
    EXPECT_TRUE(tree->SelectItem(b));
    EXPECT_TRUE(tree->SelectItem(b)) << "the same item again changes nothing";
    EXPECT_EQ(tree->GetSelectedItem(), b);
  };
  dialog.AddNotify(1002, TVN_SELCHANGED, [&](NMHDR* header, LRESULT*) {
    const auto* change = reinterpret_cast<NMTREEVIEW*>(header);
    auto* tree = static_cast<CTreeCtrl*>(dialog.GetDlgItem(1002));
    EXPECT_EQ(change->itemNew.hItem, tree->GetSelectedItem());
    // Each entry reads action, the new item's text, the new item's data, and the old item's text.
    seen.push_back(std::to_string(change->action) + ":" + tree->GetItemText(change->itemNew.hItem) + ":" +
                   std::to_string(change->itemNew.lParam) + ":" + tree->GetItemText(change->itemOld.hItem));
    dialog.SetDlgItemText(1001, tree->GetItemText(change->itemNew.hItem));
  });
  int clicks = 0;
  int doubles = 0;
  dialog.AddNotify(1002, NM_CLICK, [&](NMHDR*, LRESULT*) { ++clicks; });
  dialog.AddNotify(1002, NM_DBLCLK, [&](NMHDR*, LRESULT*) {
    ++doubles;
    // Deleting c, which is then selected, moves the selection to its neighbour b. That produces
    // the third entry, "0:Welle:7:".
    static_cast<CTreeCtrl*>(dialog.GetDlgItem(1002))->DeleteItem(c);
  });
  // The entry "lager" selects "Lager" despite the case, as a user's choice with action 1. Both
  // select steps count as clicks, and the double one also fires NM_DBLCLK.
  Script(R"([{"dialog": 135, "actions": [{"expect": 1002, "item": "Welle"}, {"select": 1002, "item": "lager"},
             {"expect": 1001, "text": "Lager"}, {"select": 1002, "item": 2, "double": true},
             {"expect": 1002, "item": "Welle"}, {"ok": true}]}])");
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(seen, (std::vector<std::string>{"0:Welle:7:", "1:Lager:0:Welle", "0:Welle:7:"}))
      << "deleting the selected item selects its neighbour";
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(doubles, 1);
  EXPECT_NE(qv::Events().ToUtf8Text().find("1002: item selected: \"Welle\" of 2"), std::string::npos);
}

TEST_F(Tree, SelChangeMapsToTheTreesNotificationAndUnknownItemsAreScriptFaults) {
  TestDialog dialog(kTreeDialog);
  int changes = 0;
  dialog.MapEvent(1002, qv::ControlEvent::SelChange, [&] { ++changes; });
  dialog.onInit = [](TestDialog& d) { static_cast<CTreeCtrl*>(d.GetDlgItem(1002))->InsertItem("Welle"); };
  Script(R"([{"dialog": 135, "actions": [{"select": 1002, "item": 0}, {"select": 1002, "item": "Nabe"}]}])");
  EXPECT_THROW(dialog.DoModal(), std::runtime_error);
  // Item 0 fires the mapped SelChange handler once. The unknown "Nabe" then ends the script with
  // an exception, so no second change is counted.
  EXPECT_EQ(changes, 1);
}

}  // namespace
