// Combo boxes: searches by prefix without case that wrap round, selection from code without a handler and by the
// user with one, sorted and unsorted lists, drop-down lists, and the list messages dialog code sends.
#include "dialog_fixture.h"

namespace {

// Drives one template with three combo boxes and a sorted list box, through CComboBox and CListBox
// calls made from OnInitDialog and through scripted user actions that DoModal replays. Tests that
// look from code use WhileOpen, which runs their checks from OnInitDialog. Tests about
// notifications map handlers with MapEvent and AddCommand, make changes from code in onInit and
// then let a script choose or type, so the log holds only what the user caused. Each test builds
// its own TestDialog, and the fixture resets the script and the message boxes before each test.
const qv::DialogTemplate kProfiles{
    300,
    "Proffilauswahl",
    {0, 0, 200, 100},
    {
        {4007, qv::ControlKind::ComboBox, "", CBS_DROPDOWN, {}, {"HEA 100", "hea 120", "IPE 80", "HEB 100"}},
        {4008, qv::ControlKind::ComboBox, "", CBS_DROPDOWN | CBS_SORT, {}, {"mach.2", "mach.1"}},
        {4009, qv::ControlKind::ComboBox, "", CBS_DROPDOWNLIST, {}, {"S235", "S355"}},
        {4010, qv::ControlKind::ListBox, "", LBS_SORT},
        {IDOK, qv::ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON},
        {IDCANCEL, qv::ControlKind::PushButton, "Abbrechen"},
    }};

using ComboBoxes = DialogFixture;

// Runs the dialog with the default user and the test's look inside while it is open.
void WhileOpen(TestDialog& dialog, std::function<void(TestDialog&)> look) {
  // onInit runs after CDialog::OnInitDialog, so the controls already hold their template entries
  // when the look starts.
  dialog.onInit = std::move(look);
  // The result of DoModal is not checked; only the expectations inside the look count.
  dialog.DoModal();
}

// Entries are 0 "HEA 100", 1 "hea 120", 2 "IPE 80", 3 "HEB 100". Starting after 1 with "hea", the
// search tries 2 and 3, wraps and matches 0. Starting after 2 with "HE" it matches 3. A start of
// 7, beyond the list, searches from the top. "HEA 100 " is longer than every entry and matches
// nothing.
TEST_F(ComboBoxes, SelectStringFindsAPrefixWithoutCaseFromTheEntryAfterTheStartAndWraps) {
  TestDialog dialog(kProfiles);
  WhileOpen(dialog, [](TestDialog& d) {
    auto* combo = static_cast<CComboBox*>(d.GetDlgItem(4007));
    struct Case {
      int startAfter;
      const char* text;
      int found;
    } cases[] = {
        {-1, "hea", 0}, {0, "HEA", 1}, {1, "hea", 0},  {3, "he", 0},  {2, "HE", 3},
        {-1, "ipe 8", 2}, {-1, "X", CB_ERR}, {-1, "HEA 100 ", CB_ERR}, {7, "hea", 0},
    };
    for (const Case& c : cases) {
      // Resets the selection to 3 each round so that a failed search can be told apart from one
      // that moved the selection.
      combo->SetCurSel(3);
      EXPECT_EQ(combo->SelectString(c.startAfter, c.text), c.found) << c.startAfter << " " << c.text;
      EXPECT_EQ(combo->GetCurSel(), c.found == CB_ERR ? 3 : c.found) << "no match leaves the selection";
      // FindString uses the same search but changes no selection.
      EXPECT_EQ(combo->FindString(c.startAfter, c.text), c.found);
    }
    combo->SelectString(-1, "hea 12");
    EXPECT_EQ(TextOf(d, 4007), "hea 120") << "the selected entry's text shows in the edit field";
    // FindStringExact also ignores case but needs the whole text, so the prefix "IPE" finds
    // nothing.
    EXPECT_EQ(combo->FindStringExact(-1, "ipe 80"), 2);
    EXPECT_EQ(combo->FindStringExact(-1, "IPE"), CB_ERR);
  });
}

TEST_F(ComboBoxes, SelectionFromCodeRunsNoHandlerAChoiceByTheUserDoes) {
  TestDialog dialog(kProfiles);
  // The handler logs the selection index and the edit text, so each entry shows that both were
  // updated before SelChange ran.
  dialog.MapEvent(4007, qv::ControlEvent::SelChange, [&] {
    auto* combo = static_cast<CComboBox*>(dialog.GetDlgItem(4007));
    dialog.log.push_back(std::to_string(combo->GetCurSel()) + " " + TextOf(dialog, 4007));
  });
  dialog.MapEvent(4007, qv::ControlEvent::Change, [&] { dialog.log.push_back("typed"); });
  // Every change here is made from code, by wrapper calls, a raw CB_SETCURSEL and SetDlgItemText,
  // and none of them may add to the log.
  dialog.onInit = [](TestDialog& d) {
    auto* combo = static_cast<CComboBox*>(d.GetDlgItem(4007));
    combo->SetCurSel(1);
    combo->SelectString(-1, "IPE");
    d.SendDlgItemMessage(4007, CB_SETCURSEL, 3, 0);
    d.SetDlgItemText(4007, "von Hand");
  };
  // Choosing by the text "ipe 80" matches without case and logs "2 IPE 80". The two typed
  // characters give two "typed" entries, and the selection stays 0.
  Script(R"([{"dialog": 300, "actions": [
      {"choose": 4007, "entry": "ipe 80"}, {"choose": 4007, "entry": 0},
      {"type": 4007, "text": "ab"}, {"expect": 4007, "selection": 0}, {"ok": true}]}])");
  EXPECT_EQ(dialog.DoModal(), IDOK);
  const std::vector<std::string> expected = {"2 IPE 80", "0 HEA 100", "typed", "typed"};
  EXPECT_EQ(dialog.log, expected) << "typing changes the text, not the selection";
}

TEST_F(ComboBoxes, TheUsersChoiceClosesTheListAndTypingUpdatesBeforeTheChange) {
  TestDialog dialog(kProfiles);
  dialog.MapEvent(4007, qv::ControlEvent::SelChange, [&] { dialog.log.push_back("selchange"); });
  dialog.MapEvent(4007, qv::ControlEvent::Change, [&] { dialog.log.push_back("editchange"); });
  // The raw notification codes are logged alongside the mapped events, so the expected log fixes
  // their order: SelChange before CBN_CLOSEUP for a choice, CBN_EDITUPDATE before Change for
  // typing.
  dialog.AddCommand(4007, CBN_CLOSEUP, [&] { dialog.log.push_back("closeup"); });
  dialog.AddCommand(4007, CBN_EDITUPDATE, [&] { dialog.log.push_back("editupdate"); });
  dialog.onInit = [](TestDialog& d) {
    static_cast<CComboBox*>(d.GetDlgItem(4007))->SetCurSel(1);
    d.SetDlgItemText(4007, "von Hand");
  };
  Script(R"([{"dialog": 300, "actions": [{"choose": 4007, "entry": 2}, {"type": 4007, "text": "a"}, {"ok": true}]}])");
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.log, (std::vector<std::string>{"selchange", "closeup", "editupdate", "editchange"}))
      << "nothing for changes from code";
}

TEST_F(ComboBoxes, SortedListsKeepTheirOrderWithoutCaseUnsortedTheirs) {
  TestDialog dialog(kProfiles);
  WhileOpen(dialog, [](TestDialog& d) {
    auto* sorted = static_cast<CComboBox*>(d.GetDlgItem(4008));
    auto entries = [](CComboBox* combo) {
      std::vector<std::string> texts;
      for (int i = 0; i < combo->GetCount(); ++i) {
        CString text;
        combo->GetLBText(i, text);
        texts.push_back(text);
      }
      return texts;
    };
    EXPECT_EQ(entries(sorted), (std::vector<std::string>{"mach.1", "mach.2"})) << "template entries are sorted too";
    sorted->ResetContent();
    // Punctuation sorts before letters, and case is ignored, so "A" and "ab" come before "b".
    // "Überstand" comes before "Unten", as if compared as "Uberstand".
    for (const char* text : {"b", "A", "c", "=", "<>", "Überstand", "Unten", "ab"}) sorted->AddString(text);
    EXPECT_EQ(entries(sorted),
              (std::vector<std::string>{"<>", "=", "A", "ab", "b", "c", "Überstand", "Unten"}))
        << "an umlaut sorts with its plain letter";
    // After the eight entries "<>" … "Unten", "d" lands after "c" at index 6, and AddString
    // returns that position.
    EXPECT_EQ(sorted->AddString("d"), 6);
    // On a sorted list InsertString puts the entry at the given index, here ahead of "<>".
    EXPECT_EQ(sorted->InsertString(0, "zuerst"), 0) << "InsertString does not sort";

    auto* unsorted = static_cast<CComboBox*>(d.GetDlgItem(4007));
    // The unsorted box holds its four template entries, so AddString appends at 4 and InsertString
    // with -1 appends at 5.
    EXPECT_EQ(unsorted->AddString("AAA"), 4);
    EXPECT_EQ(unsorted->InsertString(-1, "ZZZ"), 5);
    // An index beyond the six entries is refused with CB_ERR.
    EXPECT_EQ(unsorted->InsertString(9, "zu weit"), CB_ERR);

    // LBS_SORT places "Alpha" ahead of "beta", though "Alpha" was added second.
    auto* list = static_cast<CListBox*>(d.GetDlgItem(4010));
    list->AddString("beta");
    list->AddString("Alpha");
    CString first;
    list->GetText(0, first);
    EXPECT_EQ(first, "Alpha");
  });
}

TEST_F(ComboBoxes, ListMessagesAndDeletionKeepTheSelectionOnItsEntry) {
  TestDialog dialog(kProfiles);
  WhileOpen(dialog, [](TestDialog& d) {
    auto* combo = static_cast<CComboBox*>(d.GetDlgItem(4007));
    // Selects "IPE 80". Deleting entry 0 before it returns the 3 entries left and moves the
    // selection down to 1.
    combo->SetCurSel(2);
    EXPECT_EQ(combo->DeleteString(0), 3);
    EXPECT_EQ(combo->GetCurSel(), 1) << "the selection follows its entry";
    // This time the selected entry itself is deleted.
    EXPECT_EQ(combo->DeleteString(1), 2);
    EXPECT_EQ(combo->GetCurSel(), CB_ERR) << "deleting the selected entry leaves none selected";
    EXPECT_EQ(combo->DeleteString(9), CB_ERR);

    char buffer[32] = {};
    // The list is now "hea 120", "HEB 100". CB_GETLBTEXT copies entry 1 into the buffer and
    // returns its length, 7, without the terminator.
    EXPECT_EQ(d.SendDlgItemMessage(4007, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(buffer)), 7);
    EXPECT_STREQ(buffer, "HEB 100");
    EXPECT_EQ(d.SendDlgItemMessage(4007, CB_GETLBTEXTLEN, 5, 0), CB_ERR);
    // Index 5 is outside the two remaining entries.
    EXPECT_EQ(combo->SetCurSel(5), CB_ERR);
    EXPECT_EQ(TextOf(d, 4007), "") << "a selection outside the list clears the field";

    combo->SetItemData(0, 4711);
    EXPECT_EQ(combo->GetItemData(0), 4711u);
    // Puts text into the field first, so the check below shows ResetContent clearing it rather
    // than a field that was already empty.
    combo->SetWindowText("Text");
    combo->ResetContent();
    EXPECT_EQ(combo->GetCount(), 0);
    EXPECT_EQ(TextOf(d, 4007), "") << "ResetContent empties the list and the edit field";
  });
}

TEST_F(ComboBoxes, DropDownListShowsItsSelectionAndTakesNoText) {
  TestDialog dialog(kProfiles);
  // "S3" is a prefix: on opening, DDX_CBString selects the entry starting with it, "S355".
  CString material = "S3";
  dialog.exchange = [&](CDataExchange* pDX) { DDX_CBString(pDX, 4009, material); };
  dialog.onInit = [](TestDialog& d) {
    EXPECT_EQ(TextOf(d, 4009), "S355");
    // A drop-down list has no edit field, so setting its text from code leaves the selected
    // entry's text.
    d.SetDlgItemText(4009, "S999");
    EXPECT_EQ(TextOf(d, 4009), "S355");
  };
  Script(R"([{"dialog": 300, "actions": [{"choose": 4009, "entry": "s235"}, {"ok": true}]}])");
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(material, "S235") << "entries are chosen without case";

  // A fresh dialog whose script types into 4009; the scripted typing throws std::runtime_error out
  // of DoModal.
  TestDialog typing(kProfiles);
  Script(R"([{"dialog": 300, "actions": [{"type": 4009, "text": "S"}]}])");
  EXPECT_THROW(typing.DoModal(), std::runtime_error) << "a drop-down list has no field to type into";
}

}  // namespace
