// The grid dialogs under a scripted user: the bar division kept in step while typing, a field's number taken
// whole on OK, member and bar profiles, swap buttons, constant gap, profile picker, the drilling switch, help, the
// picture, the checks on OK, and the arched dialogs' rise correction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "metal/arched_grid_dialogs.h"
#include "metal/straight_grid_dialog.h"
#include "platform/dialog/picture_control.h"
#include "tests/foundation/ui_fixture.h"

namespace grid_dialog_test {
namespace {

// Four profiles. The third and fourth fields are the width and height the dialog shows, so RR
// 60x40x3.0 gives 60 and 40. "VK 12" is the fourth entry, which is why selection 3 appears on
// open.
const std::string kProfiles =
    "[Profile]\r\nAnz=4\r\n"
    "1=VKT 40x40x3.0;VKT;40;40;3;3.303;VKT-040-040-30;6;3;0;EN 10219;\r\n"
    "2=RR 60x40x3.0;RR;60;40;3;4.245;RR-060-040-30;6;3;0;EN 10219;\r\n"
    "3=VKT 50x50x3.0;VKT;50;50;3;4.245;VKT-050-050-30;6;3;0;EN 10219;\r\n"
    "4=VK 12;VK;12;12;12;1.13;VK-012;0;0;0;EN 10059;\r\n";

class GridDialog : public qv::test::UiFixture {
 protected:
  GridDialog() {
    WriteWorkFile("profiles.dat", kProfiles);
    WriteWorkFile("materials.txt", "S235JR\r\n1.4301\r\n");
    Settings("");
    qv::ClearPictureLoads();
  }

  // The settings file with the shared keys and `more` after them.
  void Settings(const std::string& more) {
    // Rewrites Test.ini with the shared keys, appending `more`, so that a test can add a section
    // or key before the next dialog runs.
    WriteWorkFile("Test.ini", "[Standards]\r\nWerkstoff=.\\materials.txt\r\nStahlprofile1=.\\profiles.dat\r\n"
                              "Hilfe=C:\\QUORVIS\\Strevo.chm\r\n" + more);
  }

  // The stored values of the straight grid: defaults with real profiles.
  static qv::GridValues Stored() {
    // The stored count of 12 and gap of 12 do not match the sizes; the dialog recomputes 7 bars
    // and a gap of 104.5 when it opens, which shows that the stored division is not reused.
    qv::GridValues v;
    v.laenge = 1000;
    v.hoehe = 800;
    v.stabstaerke = 12;
    v.stabAbstand = 12;
    v.stabzahlGewaehlt = v.stabzahlVorschlag = 12;
    v.linksBreite = v.linksHoehe = v.rechtsBreite = v.rechtsHoehe = 40;
    v.untenBreite = v.untenHoehe = v.obenBreite = v.obenHoehe = 40;
    v.profilLinks = v.profilRechts = v.profilOben = v.profilUnten = "VKT 40x40x3.0";
    v.profilWerkstoff = v.stabWerkstoff = "1.4301";
    v.stabProfil = "VK 12";
    v.ueberstandOben = v.ueberstandUnten = 10;
    v.stichhoehe = 300;
    v.lg = 100;
    v.lb = 66.666666;
    return v;
  }

  // Runs a dialog with the values and the user's actions (a JSON list); returns its result.
  template <class Dialog>
  int Run(Dialog& dialog, const std::string& actions) {
    Script(("{\"steps\": [{\"dialog\": " + std::to_string(Dialog::kTemplateId) + ", \"actions\": " + actions +
            "}]}").c_str());
    return static_cast<int>(dialog.DoModal());
  }

  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& box : qv::MessageBoxes()) texts.push_back(box.text);
    return texts;
  }
};

TEST_F(GridDialog, OpensWithTheDivisionRecomputedFromTheStoredSizes) {
  CRahmen_Typ1 dialog;
  dialog.values = Stored();
  // Worked example: stiles of 40 on each side leave 920. Seven bars of 12 take 84, and 836 / 8 =
  // 104.5.
  EXPECT_EQ(Run(dialog, R"([{"expect": 4012, "text": "7"}, {"expect": 4011, "text": "7"},
                             {"expect": 4013, "text": "104.500000"}, {"expect": 4030, "selection": 3},
                             {"expect": 4007, "selection": 0}, {"ok": true}])"),
            IDOK);
  EXPECT_EQ(dialog.values.stabzahlGewaehlt, 7);
  EXPECT_EQ(dialog.values.stabAbstand, 104.5);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(GridDialog, MoreThanFiftyBarsShowFiftyAndTheirGap) {
  CRahmen_Typ1 dialog;
  dialog.values = Stored();
  dialog.values.laenge = 10000;
  // A length of 10000 leaves 9920 inside the stiles. 75 bars are suggested, but 50 are computed:
  // (9920 - 600) / 51 = 182.745098.
  EXPECT_EQ(Run(dialog, R"([{"expect": 4012, "text": "75"}, {"expect": 4011, "text": "50"},
                             {"expect": 4013, "text": "182.745098"}, {"ok": true}])"),
            IDOK);
  EXPECT_EQ(dialog.values.stabzahlGewaehlt, 75);

  CRahmen_Typ1 typed;
  typed.values = Stored();
  // A typed 60 is computed as 50 on 920: (920 - 600) / 51 = 6.274510. A count of 0 leaves one gap,
  // the whole 920.
  EXPECT_EQ(Run(typed, R"([{"type": 4012, "text": "60"}, {"expect": 4011, "text": "50"},
                            {"expect": 4013, "text": "6.274510"}, {"expect": 4012, "text": "60"},
                            {"type": 4012, "text": "0"}, {"expect": 4013, "text": "920.000000"}, {"ok": true}])"),
            IDOK);
}

// The host evaluates an expression as the field is left: by Tab, by the click on OK, and by Enter, which OK takes as
// leaving the field first. OK takes a field's number only whole, so the expression is never cut to its first number.
TEST_F(GridDialog, AnExpressionIsRecomputedWhileTypedAndTakenOnceTheHostEvaluatedIt) {
  // The three ways of confirming are Enter, clicking OK, and leaving the field and then pressing
  // Enter. Each must store the evaluated 1000 with no message.
  for (const char* confirm : {R"({"enter": true})", R"({"ok": true})", R"({"leave": 4000}, {"enter": true})"}) {
    SCOPED_TRACE(confirm);
    CRahmen_Typ1 dialog;
    dialog.values = Stored();
    EXPECT_EQ(Run(dialog, std::string(R"([{"type": 4000, "text": "2*500"}, {"expect": 4012, "text": "7"}, )") +
                              confirm + "]"),
              IDOK);
    EXPECT_EQ(dialog.values.laenge, 1000);
    EXPECT_TRUE(Messages().empty());
  }
}

// Records which control has the focus when the user escapes.
class FocusAtCancel : public CRahmen_Typ1 {
 public:
  // The id of the control focused at cancel, or 0 when no control has the focus.
  int focused = 0;

 protected:
  // The focus is read before the base OnCancel runs, so it still reflects the state the user left.
  void OnCancel() override {
    CWnd* focus = CWnd::GetFocus();
    focused = focus != nullptr ? focus->GetDlgCtrlID() : 0;
    CRahmen_Typ1::OnCancel();
  }
};

TEST_F(GridDialog, FailingChecksReportInOrderAndLeaveTheFocusOnTheLast) {
  FocusAtCancel dialog;
  dialog.values = Stored();
  dialog.values.stabProfil = "no such bar";
  // Four values are invalid: the height "abc", the length -5, the thickness 0, and the bar
  // profile. The messages list them from the bar profile up to the height, and the focus ends on
  // the height field.
  EXPECT_EQ(Run(dialog, R"([{"set": 4001, "text": "abc"}, {"set": 4000, "text": "-5"}, {"set": 4014, "text": "0"},
                             {"ok": true}, {"escape": true}])"),
            IDCANCEL);
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "Unzulässiger Wert bei Stabprofil", "Unzulässiger Wert bei Stabstärke",
                            "Unzulässiger Wert bei Länge", "Unzulässiger Wert bei Höhe"}));
  EXPECT_EQ(qv::MessageBoxes()[0].caption, "Test");
  EXPECT_EQ(dialog.focused, 4001);
}

TEST_F(GridDialog, SwapButtonAlternatesBetweenTheTablesSizes) {
  CRahmen_Typ1 dialog;
  dialog.values = Stored();
  // For RR 60x40x3.0 each click of the swap button exchanges 60 and 40 and toggles the label.
  // Choosing a new profile resets the label to "flachkant" and shows that profile's own sizes.
  EXPECT_EQ(Run(dialog, R"([{"choose": 4008, "entry": "RR 60x40x3.0"}, {"expect": 4018, "text": "60.0"},
                             {"expect": 4019, "text": "40.0"}, {"expect": 4025, "text": "flachkant"},
                             {"click": 4025}, {"expect": 4025, "text": "hochkant"},
                             {"expect": 4018, "text": "40.0"}, {"expect": 4019, "text": "60.0"},
                             {"click": 4025}, {"expect": 4025, "text": "flachkant"},
                             {"expect": 4018, "text": "60.0"}, {"expect": 4019, "text": "40.0"},
                             {"choose": 4008, "entry": "VKT 50x50x3.0"}, {"expect": 4025, "text": "flachkant"},
                             {"expect": 4019, "text": "50.0"}, {"ok": true}])"),
            IDOK);
  EXPECT_EQ(dialog.values.rechtsHoehe, 50);
  EXPECT_EQ(dialog.values.profilRechts, "VKT 50x50x3.0");
}

TEST_F(GridDialog, WithoutASelectedProfileTheProfileHandlersChangeNothing) {
  CRahmen_Typ1 dialog;
  dialog.values = Stored();
  // Unknown names leave the lists without a selection, so the swap click keeps the width at 33 and
  // the label at "hochkant".
  dialog.values.profilLinks = "unknown";
  dialog.values.linksBreite = 33;
  dialog.values.stabProfil = "unknown";
  EXPECT_EQ(Run(dialog, R"([{"expect": 4007, "selection": -1}, {"click": 4024}, {"expect": 4016, "text": "33"},
                             {"expect": 4024, "text": "hochkant"}, {"cancel": true}])"),
            IDCANCEL);
}

TEST_F(GridDialog, ConstantGapSetsTheLengthWithTheThicknessTheDialogOpenedWith) {
  CRahmen_Typ1 unchanged;
  unchanged.values = Stored();
  // Worked example: 13 gaps of 50, plus 12 bars of 12, plus stiles of 80 gives 650 + 144 + 80 =
  // 874.
  EXPECT_EQ(Run(unchanged, R"([{"type": 4012, "text": "12"}, {"expect": 4012, "text": "12"}, {"click": 4033},
                                {"dialog": 4029, "actions": [{"set": 4000, "text": "50"}, {"ok": true}]},
                                {"expect": 4000, "text": "874.0"}, {"expect": 4012, "text": "12"},
                                {"expect": 4013, "text": "50.000000"}, {"ok": true}])"),
            IDOK);

  CRahmen_Typ1 thicker;
  thicker.values = Stored();
  // The length still uses the opening thickness of 12, giving 874. The gap is then recomputed with
  // 20: (874 - 80 - 240) / 13 = 42.615385.
  EXPECT_EQ(Run(thicker, R"([{"set": 4014, "text": "20"}, {"type": 4012, "text": "12"}, {"click": 4033},
                              {"dialog": 4029, "actions": [{"set": 4000, "text": "50"}, {"ok": true}]},
                              {"expect": 4000, "text": "874.0"}, {"expect": 4013, "text": "42.615385"},
                              {"ok": true}])"),
            IDOK);

  // The arched dialogs recompute the count once more and end the same.
  CRahmen_Typ2 arched;
  arched.values = Stored();
  EXPECT_EQ(Run(arched, R"([{"type": 4012, "text": "12"}, {"click": 4038},
                             {"dialog": 4029, "actions": [{"set": 4000, "text": "50"}, {"ok": true}]},
                             {"expect": 4000, "text": "874.0"}, {"expect": 4012, "text": "12"},
                             {"expect": 4013, "text": "50.000000"}, {"ok": true}])"),
            IDOK);

  // The count is taken whole, blanks around it allowed; any other text is refused once with the focus kept, before
  // the gap is asked for: the length and the count stay as typed, never computed from a count cut or made 0.
  CRahmen_Typ1 blanks;
  blanks.values = Stored();
  EXPECT_EQ(Run(blanks, R"([{"type": 4012, "text": " 12 "}, {"click": 4033},
                             {"dialog": 4029, "actions": [{"set": 4000, "text": "50"}, {"ok": true}]},
                             {"expect": 4000, "text": "874.0"}, {"expect": 4012, "text": "12"}, {"ok": true}])"),
            IDOK);
  EXPECT_TRUE(Messages().empty());
  // Each text is not a whole integer: it has a decimal separator, an exponent, a unit, is empty,
  // or overflows. Each is refused once; the count and the length of 1000 stay, and the focus stays
  // on the count.
  for (const std::string typed : {"6,5", "6.5", "1e1", "10 mm", "", "abc", "1e400"}) {
    SCOPED_TRACE("\"" + typed + "\"");
    qv::ClearMessageBoxes();
    FocusAtCancel refused;
    refused.values = Stored();
    EXPECT_EQ(Run(refused, R"([{"set": 4012, "text": ")" + typed + R"("}, {"click": 4033}, {"message": "ok"},
                                {"expect": 4012, "text": ")" + typed + R"("}, {"expect": 4000, "text": "1000.000000"},
                                {"escape": true}])"),
              IDCANCEL);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Enter an integer."});
    EXPECT_EQ(refused.focused, 4012);
    EXPECT_EQ(refused.values.stabzahlGewaehlt, 12) << "the count of the opening stays";
  }
}

TEST_F(GridDialog, PickedProfileGoesToTheChosenSidesAndTheThicknessFollowsTheBarProfile) {
  CRahmen_Typ1 dialog;
  dialog.values = Stored();
  // The picked profile goes to the two checked sides only. The thickness set to 30 is replaced by
  // the bar profile's 12 because the bar profile is unchanged.
  EXPECT_EQ(Run(dialog, R"([{"set": 4014, "text": "30"}, {"click": 4036},
                             {"dialog": 4028, "actions": [{"choose": 4007, "entry": "RR 60x40x3.0"},
                                                          {"check": 4015, "value": true},
                                                          {"check": 4018, "value": true}, {"ok": true}]},
                             {"expect": 4007, "text": "RR 60x40x3.0"}, {"expect": 4016, "text": "60.0"},
                             {"expect": 4024, "text": "flachkant"}, {"expect": 4009, "text": "RR 60x40x3.0"},
                             {"expect": 4021, "text": "40.0"}, {"expect": 4008, "text": "VKT 40x40x3.0"},
                             {"expect": 4014, "text": "12.0"}, {"ok": true}])"),
            IDOK);
  EXPECT_EQ(dialog.values.profilUnten, "RR 60x40x3.0");
  EXPECT_EQ(dialog.values.linksBreite, 60);
}

// A dialog whose own table lost its last record after it opened, as when the file changed since.
class ShorterTable : public CRahmen_Typ1 {
 protected:
  void OnOpened() override {
    CRahmen_Typ1::OnOpened();
    // The table holds owned pointers, so the last record is deleted before its slot is removed.
    // This leaves "VK 12" outside the dialog's own table.
    const int last = static_cast<int>(profileTable.GetSize()) - 1;
    delete profileTable.GetAt(last);
    profileTable.RemoveAt(last);
  }
};

TEST_F(GridDialog, PickedIndexOutsideTheDialogsOwnTableChangesNothing) {
  ShorterTable dialog;
  dialog.values = Stored();
  // The picker still offers "VK 12", but its index no longer exists in the shortened table, so the
  // profile, the width and the typed thickness stay unchanged.
  EXPECT_EQ(Run(dialog, R"([{"set": 4014, "text": "30"}, {"click": 4036},
                             {"dialog": 4028, "actions": [{"choose": 4007, "entry": "VK 12"},
                                                          {"check": 4015, "value": true}, {"ok": true}]},
                             {"expect": 4007, "text": "VKT 40x40x3.0"}, {"expect": 4016, "text": "40"},
                             {"expect": 4014, "text": "30.000000"}, {"cancel": true}])"),
            IDCANCEL);
}

TEST_F(GridDialog, DrillingSwitchShowsOnlyWithTarnek) {
  CRahmen_Typ1 hidden;
  hidden.values = Stored();
  hidden.values.bohrprogramm = 1;
  // Without the Tarnek key the switch is hidden and unchecked, and OK stores 0 even though 1 was
  // stored before.
  EXPECT_EQ(Run(hidden, R"([{"expect": 4042, "visible": false, "checked": false}, {"ok": true}])"), IDOK);
  EXPECT_EQ(hidden.values.bohrprogramm, 0);

  Settings("[Tor_Typ1]\r\nTarnek=1\r\n");
  CRahmen_Typ1 shown;
  shown.values = Stored();
  shown.values.bohrprogramm = 1;
  // With Tarnek=1 the switch shows the stored 1 as checked and keeps it on OK.
  EXPECT_EQ(Run(shown, R"([{"expect": 4042, "visible": true, "checked": true}, {"ok": true}])"), IDOK);
  EXPECT_EQ(shown.values.bohrprogramm, 1);
}

TEST_F(GridDialog, HelpButtonAndF1ShowTheDialogsPage) {
  struct Case {
    int help;
    const char* page;
  } cases[] = {{4032, "gradesgitter"}, {4035, "gittermitstichbogen"}, {4043, "gittermitschweifbogen"}};
  for (const Case& c : cases) {
    qv::ClearHelpRequests();
    const std::string actions =
        "[{\"click\": " + std::to_string(c.help) + "}, {\"f1\": true}, {\"cancel\": true}]";
    CRahmen_Typ1 straight;
    CRahmen_Typ2 segmental;
    CRahmen_Typ3 swept;
    // All three dialogs receive values, but only the one matching the case's help id is run, so
    // each case yields exactly three requests.
    straight.values = segmental.values = swept.values = Stored();
    if (c.help == 4032) Run(straight, actions);
    if (c.help == 4035) Run(segmental, actions);
    if (c.help == 4043) Run(swept, actions);
    const std::string page = std::string("C:\\QUORVIS\\Strevo.chm::/WordDocuments/") + c.page + ".htm";
    ASSERT_EQ(qv::HelpRequests().size(), 3u) << c.page;
    EXPECT_EQ(qv::HelpRequests()[0].file, page);
    EXPECT_EQ(qv::HelpRequests()[1].file, page);
    // The first two requests come from the button and from F1 on the dialog's page; F1 then also
    // reaches the default WinHelp handling.
    EXPECT_EQ(qv::HelpRequests()[2].viewer, "WinHelp");  // F1 goes on to the default handling
  }
}

TEST_F(GridDialog, PictureHolderLoadsTheButtonImageSilently) {
  CRahmen_Typ1 missing;
  missing.values = Stored();
  // With no image setting, the picture holder is given " " as its path, the load fails, and no
  // message is shown.
  Run(missing, R"([{"cancel": true}])");
  ASSERT_EQ(qv::PictureLoads().size(), 1u);
  EXPECT_EQ(qv::PictureLoads()[0].path, " ");
  EXPECT_FALSE(qv::PictureLoads()[0].loaded);
  EXPECT_TRUE(Messages().empty());

  WriteWorkFile("bars.bmp", "BM");
  // A file holding "BM" is enough for the load to report success.
  Settings("ButtonImage1=C:\\QUORVIS\\bars.bmp\r\n");
  CRahmen_Typ1 shown;
  shown.values = Stored();
  Run(shown, R"([{"cancel": true}])");
  ASSERT_EQ(qv::PictureLoads().size(), 2u);
  EXPECT_TRUE(qv::PictureLoads()[1].loaded);
}

TEST_F(GridDialog, PictureButtonClickOpensTheDecorativeBars) {
  CRahmen_Typ1 dialog;
  dialog.values = Stored();
  // The nested step is taken only when the picker opens.
  EXPECT_EQ(Run(dialog, R"([{"click": 4053}, {"dialog": 4014, "actions": [{"cancel": true}]}, {"ok": true}])"),
            IDOK);
}

TEST_F(GridDialog, RiseIsHeldBetweenATenthAndHalfTheLength) {
  CRahmen_Typ2 stored;
  stored.values = Stored();
  stored.values.laenge = 800;
  stored.values.stichhoehe = 500;
  // A stored rise of 500 on a length of 800 shows as 400, which is half the length. A typed 0
  // becomes 0.1. Once the length is 1500, a rise of 1000 shows as 750. Shortening the length to
  // 600 keeps 750 until the rise field is left, when it becomes 300. A typed -20 is left as typed.
  EXPECT_EQ(Run(stored, R"([{"expect": 4031, "text": "400.000000"}, {"type": 4031, "text": "0"},
                             {"expect": 4031, "text": "0.100000"}, {"set": 4000, "text": "1500"},
                             {"set": 4031, "text": "1000"}, {"expect": 4031, "text": "750.000000"},
                             {"set": 4000, "text": "600"}, {"expect": 4031, "text": "750.000000"},
                             {"leave": 4031}, {"expect": 4031, "text": "300.000000"},
                             {"set": 4031, "text": "-20"}, {"expect": 4031, "text": "-20"}, {"ok": true}])"),
            IDOK);
  EXPECT_EQ(stored.values.stichhoehe, -20);  // the segmental arch takes a sag

  CRahmen_Typ2 noLength;
  noLength.values = Stored();
  noLength.values.laenge = 0;
  // With a length of 0, half the length is below 0.1, so any typed rise shows 0.1.
  EXPECT_EQ(Run(noLength, R"([{"expect": 4031, "text": "0.100000"}, {"type": 4031, "text": "7"},
                               {"expect": 4031, "text": "0.100000"}, {"cancel": true}])"),
            IDCANCEL);
}

TEST_F(GridDialog, SweptArchRefusesARiseOfZeroOrLess) {
  CRahmen_Typ3 dialog;
  dialog.values = Stored();
  // The expression "2*50" becomes 100.000000 when its field is left. OK then refuses the rise of
  // -20, so only Cancel ends the dialog.
  EXPECT_EQ(Run(dialog, R"([{"set": 4031, "text": "-20"}, {"set": 4034, "text": "2*50"}, {"leave": 4034},
                             {"expect": 4034, "text": "100.000000"}, {"ok": true}, {"cancel": true}])"),
            IDCANCEL);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Unzulässiger Wert bei Stichhöhe"}));

  CRahmen_Typ3 accepted;
  accepted.values = Stored();
  // Leaving the rise at the stored 300 and setting lb to 50 passes the checks, and both values are
  // stored on OK.
  EXPECT_EQ(Run(accepted, R"([{"set": 4037, "text": "50"}, {"ok": true}])"), IDOK);
  EXPECT_EQ(accepted.values.lb, 50);
  EXPECT_EQ(accepted.values.stichhoehe, 300);
}

}  // namespace
}  // namespace grid_dialog_test
