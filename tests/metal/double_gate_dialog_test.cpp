// The double-gate dialogs: the leaf examples, the nested chains of the leaf fields, profile rows and picker,
// help, the strict exchange on OK, and what sets the swept-arch gate's dialog apart.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "metal/double_gate_dialog.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "tests/foundation/ui_fixture.h"

namespace {

// Four profile records under [Profile]. Anz=4 is the count Load returns in Make, which the
// profileCount checks expect. Record 1's 3.303 and 2.5 feed the weight and price traced at the end
// of the file.
constexpr const char* kProfiles =
    "[Profile]\r\nAnz=4\r\n"
    "1=VKT 40x40x3.0;VKT;40;40;3;3.303;VKT-040-040-30;6;3;2.5;EN 10219;Stahlbau\r\n"
    "2=RR 60x40x3.0;RR;60;40;3;4.245;RR-060-040-30;6;3;0;EN 10219;\r\n"
    "3=VK 12;VK;12;12;12;1.13;VK-012;0;0;0;EN 10059;\r\n"
    "4=FL 50x10;FL;50;10;10;3.925;FL-050-10;0;0;0;EN 10058;\r\n";

// The fixture writes a Test.ini that points to Profile.dat and Werkstoffe.txt by relative paths
// and sets MinAbstand=120. Single tests rewrite these files to change what the dialog reads.
class DoubleGateDialog : public qv::test::UiFixture {
 protected:
  DoubleGateDialog() {
    WriteWorkFile("Test.ini",
                  "[Standards]\r\nStahlprofile1=.\\Profile.dat\r\nWerkstoff=.\\Werkstoffe.txt\r\n"
                  "[Stabaufteilung]\r\nMinAbstand=120\r\n");
    WriteWorkFile("Profile.dat", kProfiles);
    WriteWorkFile("Werkstoffe.txt", "S235JR\r\n1.4301\r\n");
  }

  // The gate of the leaf examples as the generator hands it to the dialog: B 3500, AB = ABT = 10, t 12, stiles 40.
  template <class Dialog>
  std::unique_ptr<Dialog> Make(double b1 = 800, double b2 = 1500) {
    // All values are filled in before SetUpDivisions, so the counts and gaps it derives start from
    // them. b2 is stored here, but the opening test shows the dialog replaces it.
    auto dialog = std::make_unique<Dialog>();
    qv::DoubleGateValues& v = dialog->values;
    v.height = 2000;
    v.width = 3500;
    v.leftWidth = b1;
    v.rightWidth = b2;
    v.sideDistance = 10;
    v.leafDistance = 10;
    v.barThickness = 12;
    v.outerHeight = v.innerHeight = v.topHeight = v.bottomHeight = 40;
    v.outerBreite = v.innerBreite = v.topBreite = v.bottomBreite = 40;
    v.outerProfile = v.innerProfile = v.topProfile = v.bottomProfile = "VKT 40x40x3.0";
    v.barProfile = " ";
    v.chosenLeft = v.chosenRight = 12;
    v.rise = 300;
    // The loaded count becomes profileCount. The profile combos and FindProfile look only within
    // that count.
    dialog->profileCount = dialog->profileSlots.Load("C:\\QUORVIS\\Profile.dat");
    dialog->SetUpDivisions();
    return dialog;
  }

  // Runs the dialog with these actions (a JSON list) and returns its result.
  template <class Dialog>
  INT_PTR Run(Dialog& dialog, const std::string& actions) {
    // The script step is keyed by this dialog's own template id, so nested steps for other dialogs
    // must name their own ids.
    Script(("{\"steps\": [{\"dialog\": " + std::to_string(dialog.GetTemplate().id) + ", \"actions\": " + actions +
            "}]}")
               .c_str());
    return dialog.DoModal();
  }

  // Every scripted step must have been consumed; an expect step the dialog never reached would
  // otherwise pass unnoticed.
  void ExpectScriptUsed() { EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u); }
};

// b2 is ignored on opening: the right leaf becomes 3500 − 2×10 − 10 − 800 = 2670 for each b2. The
// left gap is (800 − 2×40 − 5×12)/6 = 110. The right gap is (2670 − 80 − 19×12)/20 = 118.1.
TEST_F(DoubleGateDialog, OpeningSharesTheLeafSpaceWhateverB2Was) {
  for (double b2 : {1500.0, 0.0, 99999.0}) {
    auto dialog = Make<CRahmenDoppelTor_Typ1>(800, b2);
    EXPECT_EQ(Run(*dialog, R"([
        {"expect": 4039, "text": "800.000000"}, {"expect": 4044, "text": "2670.000000"},
        {"expect": 4033, "text": "5"}, {"expect": 4034, "text": "5"}, {"expect": 4035, "text": "110.000000"},
        {"expect": 4011, "text": "19"}, {"expect": 4012, "text": "19"}, {"expect": 4013, "text": "118.100000"},
        {"expect": 4017, "text": "40"}, {"expect": 4024, "text": "hochkant"},
        {"expect": 4007, "text": "VKT 40x40x3.0", "selection": 0}, {"expect": 4028, "text": ""},
        {"ok": true}])"),
              IDOK)
        << b2;
    EXPECT_DOUBLE_EQ(dialog->values.rightWidth, 2670) << b2;
    EXPECT_EQ(dialog->values.chosenLeft, 5);
    EXPECT_EQ(dialog->values.chosenRight, 19);
    EXPECT_EQ(dialog->profileCount, 4);
  }
  ExpectScriptUsed();
}

// Balancing from b1 800 gives 837.34 and 2632.66, which still sum to 3470. From 1700 it gives
// equal halves of 1735 with 12 bars and a gap of (1735 − 80 − 144)/13 = 116.230769.
TEST_F(DoubleGateDialog, BalancingGivesTheLeafExamplesInAllThreeDialogs) {
  struct Case {
    const char* b1;
    const char* expected;
  } cases[] = {
      {"800", R"({"expect": 4039, "text": "837.340000"}, {"expect": 4044, "text": "2632.660000"},
                 {"expect": 4034, "text": "5"}, {"expect": 4012, "text": "19"},
                 {"expect": 4033, "text": "5"}, {"expect": 4011, "text": "19"},
                 {"expect": 4035, "text": "116.223333"}, {"expect": 4013, "text": "116.233000"})"},
      {"1700", R"({"expect": 4039, "text": "1735.000000"}, {"expect": 4044, "text": "1735.000000"},
                  {"expect": 4034, "text": "12"}, {"expect": 4012, "text": "12"},
                  {"expect": 4035, "text": "116.230769"}, {"expect": 4013, "text": "116.230769"})"},
  };
  for (const Case& c : cases) {
    const std::string actions = std::string(R"([{"type": 4039, "text": ")") + c.b1 + R"("}, {"click": 4036}, )" +
                                c.expected + R"(, {"ok": true}])";
    // The same script runs against each of the three dialog classes, so the test passes only if
    // all three balance alike.
    auto typ1 = Make<CRahmenDoppelTor_Typ1>();
    EXPECT_EQ(Run(*typ1, actions), IDOK) << c.b1;
    auto typ2 = Make<CRahmenDoppelTor_Typ2>();
    EXPECT_EQ(Run(*typ2, actions), IDOK) << c.b1;
    auto typ3 = Make<CRahmenDoppelTor_Typ3>();
    EXPECT_EQ(Run(*typ3, actions), IDOK) << c.b1;
    EXPECT_NEAR(typ3->values.leftWidth + typ3->values.rightWidth, 3470, 1e-9);
  }
  ExpectScriptUsed();
}

// Typing the left width updates the right one at once: 3500 − 30 − 10 = 3460. A typed right width
// takes effect only when its field is left. Then the left becomes 3470 − 1470 = 2000, and the
// right gap field keeps 10 throughout.
TEST_F(DoubleGateDialog, B1DrivesB2AtOnceB2DrivesB1WhenItIsLeft) {
  auto dialog = Make<CRahmenDoppelTor_Typ1>();
  EXPECT_EQ(Run(*dialog, R"([
      {"type": 4039, "text": "10"}, {"expect": 4044, "text": "3460.000000"},
      {"type": 4039, "text": "1000"}, {"expect": 4044, "text": "2470.000000"},
      {"type": 4044, "text": "1470"}, {"expect": 4039, "text": "1000"}, {"expect": 4012, "text": "10"},
      {"leave": 4044}, {"expect": 4039, "text": "2000.000000"}, {"expect": 4044, "text": "1470.000000"},
      {"expect": 4034, "text": "14"}, {"expect": 4012, "text": "10"},
      {"ok": true}])"),
            IDOK);
  EXPECT_DOUBLE_EQ(dialog->values.leftWidth, 2000);
  ExpectScriptUsed();
}

// Raising the side distance from 10 to 20 takes 2×10 from the right leaf, giving 2650. Raising the
// leaf distance from 10 to 30 takes 20 more, giving 2630. The left width stays 800.
TEST_F(DoubleGateDialog, DistancesGiveTheirChangeToTheRightLeaf) {
  auto dialog = Make<CRahmenDoppelTor_Typ1>();
  EXPECT_EQ(Run(*dialog, R"([
      {"set": 4047, "text": "20"}, {"expect": 4039, "text": "800.000000"}, {"expect": 4044, "text": "2650.000000"},
      {"set": 4050, "text": "30"}, {"expect": 4044, "text": "2630.000000"},
      {"ok": true}])"),
            IDOK);
  ExpectScriptUsed();
}

// A count of 4 gives (720 − 48)/5 = 134.4, and 0 gives the whole 720. The input "x7" leaves 720 as
// it was. " +3abc" is read as 3: (2590 − 36)/4 = 638.5. Setting the distance again to its same
// value counts as a leaf change, which restores the count of 5 and the gap of 110.
TEST_F(DoubleGateDialog, ChosenCountStaysUntilTheNextLeafChange) {
  auto dialog = Make<CRahmenDoppelTor_Typ1>();
  EXPECT_EQ(Run(*dialog, R"([
      {"set": 4034, "text": "4"}, {"expect": 4035, "text": "134.400000"}, {"expect": 4033, "text": "5"},
      {"set": 4034, "text": "0"}, {"expect": 4035, "text": "720.000000"},
      {"set": 4034, "text": "x7"}, {"expect": 4035, "text": "720.000000"},
      {"set": 4012, "text": " +3abc"}, {"expect": 4013, "text": "638.500000"},
      {"set": 4034, "text": "4"},
      {"set": 4047, "text": "10"}, {"expect": 4034, "text": "5"}, {"expect": 4035, "text": "110.000000"},
      {"ok": true}])"),
            IDOK);
  EXPECT_EQ(dialog->values.chosenLeft, 5);
  ExpectScriptUsed();
}

// A width of 6970 leaves 6940 between the distances, twice 3470, so both leaves double to 1600 and
// 5340. A width of 30 leaves nothing. Zero widths then stay zero when the width grows back, until
// b1 is typed again.
TEST_F(DoubleGateDialog, WidthChangeKeepsTheRatioAndZeroWidthsStay) {
  auto dialog = Make<CRahmenDoppelTor_Typ1>();
  EXPECT_EQ(Run(*dialog, R"([
      {"set": 4000, "text": "6970"},
      {"expect": 4039, "text": "1600.000000"}, {"expect": 4044, "text": "5340.000000"},
      {"set": 4000, "text": "30"}, {"expect": 4039, "text": "0.000000"}, {"expect": 4044, "text": "0.000000"},
      {"set": 4000, "text": "3500"}, {"expect": 4039, "text": "0.000000"}, {"expect": 4044, "text": "0.000000"},
      {"type": 4039, "text": "800"}, {"expect": 4044, "text": "2670.000000"},
      {"ok": true}])"),
            IDOK);
  ExpectScriptUsed();
}

// Even splitting ignores the count of 2 set before and ends with 12 bars in each 1735 leaf.
TEST_F(DoubleGateDialog, EvenSplitEndsWithTheSearchedCounts) {
  auto dialog = Make<CRahmenDoppelTor_Typ2>();
  EXPECT_EQ(Run(*dialog, R"([
      {"set": 4034, "text": "2"}, {"click": 4055},
      {"expect": 4039, "text": "1735.000000"}, {"expect": 4044, "text": "1735.000000"},
      {"expect": 4034, "text": "12"}, {"expect": 4012, "text": "12"}, {"expect": 4035, "text": "116.230769"},
      {"ok": true}])"),
            IDOK);
  ExpectScriptUsed();
}

// In Typ1, choosing a stile profile recomputes the leaves and drops the set count of 4 back to 5
// with gap 110. Typ3 keeps 4 and 134.4. Choosing the square profile afterwards leaves the row's
// orientation as it was.
TEST_F(DoubleGateDialog, StileProfileChoiceRecomputesTheLeavesExceptInTheSweptArchGate) {
  auto typ1 = Make<CRahmenDoppelTor_Typ1>();
  EXPECT_EQ(Run(*typ1, R"([
      {"set": 4034, "text": "4"},
      {"choose": 4007, "entry": "RR 60x40x3.0"},
      {"expect": 4016, "text": "60.0"}, {"expect": 4017, "text": "40.0"}, {"expect": 4024, "text": "flachkant"},
      {"expect": 4034, "text": "5"}, {"expect": 4035, "text": "110.000000"},
      {"choose": 4007, "entry": "VKT 40x40x3.0"}, {"expect": 4024, "text": "flachkant"},
      {"ok": true}])"),
            IDOK);
  auto typ3 = Make<CRahmenDoppelTor_Typ3>();
  EXPECT_EQ(Run(*typ3, R"([
      {"set": 4034, "text": "4"},
      {"choose": 4008, "entry": "FL 50x10"},
      {"expect": 4018, "text": "50.0"}, {"expect": 4019, "text": "10.0"}, {"expect": 4025, "text": "flachkant"},
      {"expect": 4034, "text": "4"}, {"expect": 4035, "text": "134.400000"},
      {"ok": true}])"),
            IDOK);
  ExpectScriptUsed();
}

// Each click swaps the two shown dimensions and the orientation label. After two clicks the row is
// back at 50 by 10, and topHeight ends at 10.
TEST_F(DoubleGateDialog, SwapButtonTurnsTheRowsProfile) {
  auto dialog = Make<CRahmenDoppelTor_Typ1>();
  EXPECT_EQ(Run(*dialog, R"([
      {"choose": 4010, "entry": "FL 50x10"}, {"expect": 4027, "text": "flachkant"},
      {"click": 4027}, {"expect": 4027, "text": "hochkant"}, {"expect": 4022, "text": "10.0"},
      {"expect": 4023, "text": "50.0"},
      {"click": 4027}, {"expect": 4027, "text": "flachkant"}, {"expect": 4022, "text": "50.0"},
      {"expect": 4023, "text": "10.0"},
      {"ok": true}])"),
            IDOK);
  EXPECT_DOUBLE_EQ(dialog->values.topHeight, 10);
  ExpectScriptUsed();
}

TEST_F(DoubleGateDialog, EmptyProfileNameSelectsNoEntry) {
  auto dialog = Make<CRahmenDoppelTor_Typ1>();
  // The blank " " set in Make is replaced by a truly empty name here.
  dialog->values.barProfile = "";  // a blank name written back is read as an empty one
  EXPECT_EQ(Run(*dialog, R"([{"expect": 4030, "text": "", "selection": -1}, {"ok": true}])"), IDOK);
  EXPECT_EQ(dialog->values.barProfile, "");
  ExpectScriptUsed();
}

TEST_F(DoubleGateDialog, SwapWithoutSelectionLeavesTheRowAlone) {
  auto dialog = Make<CRahmenDoppelTor_Typ1>();
  // With no list entry selected, the swap click changes only the label. The dimension stays 40 and
  // the typed name is written back unchanged.
  dialog->values.bottomProfile = "Eigenes Profil";  // not in the list: nothing selected
  EXPECT_EQ(Run(*dialog, R"([
      {"expect": 4009, "text": "Eigenes Profil", "selection": -1},
      {"click": 4026}, {"expect": 4026, "text": "hochkant"}, {"expect": 4020, "text": "40"},
      {"ok": true}])"),
            IDOK);
  EXPECT_EQ(dialog->values.bottomProfile, "Eigenes Profil");
  ExpectScriptUsed();
}

// Choosing a bar profile overwrites a typed thickness with that profile's dimension: 12 for VK 12,
// 50 for FL 50x10. With bars 50 wide, the value shown in field 4033 drops to 4.
TEST_F(DoubleGateDialog, BarProfileSetsTheThicknessAndRecomputes) {
  auto dialog = Make<CRahmenDoppelTor_Typ1>();
  EXPECT_EQ(Run(*dialog, R"([
      {"set": 4014, "text": "20"}, {"expect": 4035, "text": "110.000000"},
      {"choose": 4030, "entry": "VK 12"}, {"expect": 4014, "text": "12.0"},
      {"set": 4014, "text": "20"}, {"choose": 4030, "entry": "FL 50x10"}, {"expect": 4014, "text": "50.0"},
      {"expect": 4033, "text": "4"},
      {"ok": true}])"),
            IDOK);
  EXPECT_EQ(dialog->values.barProfile, "FL 50x10");
  ExpectScriptUsed();
}

// The picker writes its chosen profile only into the rows whose boxes were ticked. The other two
// rows keep VKT 40x40x3.0 and their orientation.
TEST_F(DoubleGateDialog, PickerFillsTheTickedRowsOnly) {
  auto dialog = Make<CRahmenDoppelTor_Typ1>();
  EXPECT_EQ(Run(*dialog, R"([
      {"click": 4053},
      {"dialog": 4028, "actions": [{"choose": 4007, "entry": "RR 60x40x3.0"}, {"click": 4015}, {"click": 4017},
                                   {"ok": true}]},
      {"expect": 4007, "text": "RR 60x40x3.0"}, {"expect": 4016, "text": "60.0"}, {"expect": 4024, "text": "flachkant"},
      {"expect": 4010, "text": "RR 60x40x3.0"}, {"expect": 4023, "text": "40.0"}, {"expect": 4027, "text": "flachkant"},
      {"expect": 4008, "text": "VKT 40x40x3.0"}, {"expect": 4009, "text": "VKT 40x40x3.0"},
      {"expect": 4025, "text": "hochkant"},
      {"ok": true}])"),
            IDOK);
  EXPECT_EQ(dialog->values.outerProfile, "RR 60x40x3.0");
  EXPECT_EQ(dialog->values.topProfile, "RR 60x40x3.0");
  EXPECT_EQ(dialog->values.innerProfile, "VKT 40x40x3.0");
  ExpectScriptUsed();
}

// A dialog whose profile file grows after it loaded its table, so the picker offers records the dialog lacks.
class GrowingTableDialog : public CRahmenDoppelTor_Typ1 {
 public:
  // Called right after the base OnInitDialog, so the file changes only once the dialog has loaded
  // its table.
  std::function<void()> afterOpening;

 protected:
  BOOL OnInitDialog() override {
    const BOOL result = CRahmenDoppelTor_Typ1::OnInitDialog();
    afterOpening();
    return result;
  }
};

// The dialog loads a one-record table. The picker then reads the grown file and offers FL 50x10 at
// an index beyond that table, so the stile profile, its dimensions and the bar thickness all stay
// as they were.
TEST_F(DoubleGateDialog, PickerIndexOutsideTheDialogsTableChangesNothing) {
  WriteWorkFile("Profile.dat", "[Profile]\r\nAnz=1\r\n1=VKT 40x40x3.0;VKT;40;40;3;3.303;;6;3;0;;\r\n");
  auto dialog = Make<GrowingTableDialog>();
  dialog->afterOpening = [this] { WriteWorkFile("Profile.dat", kProfiles); };
  EXPECT_EQ(Run(*dialog, R"([
      {"click": 4053},
      {"dialog": 4028, "actions": [{"choose": 4007, "entry": "FL 50x10"}, {"click": 4024}, {"ok": true}]},
      {"expect": 4007, "text": "VKT 40x40x3.0"}, {"expect": 4016, "text": "40"}, {"expect": 4014, "text": "12"},
      {"ok": true}])"),
            IDOK);
  ExpectScriptUsed();
}

TEST_F(DoubleGateDialog, HelpShowsTheGatesPageAndF1GoesOnToTheDefault) {
  struct Case {
    int templateId;
    std::unique_ptr<CDoppelTorDialog> dialog;
    const char* page;
  };
  Case cases[] = {
      {4006, Make<CRahmenDoppelTor_Typ1>(), "::/WordDocuments/gradesdoppeltor.htm"},
      {4007, Make<CRahmenDoppelTor_Typ2>(), "::/WordDocuments/doppeltormitstichbogen.htm"},
      {4008, Make<CRahmenDoppelTor_Typ3>(), nullptr},
  };
  // Test.ini is rewritten after the dialogs are made, so the help file path is read when help is
  // asked for.
  WriteWorkFile("Test.ini", "[Standards]\r\nHilfe=C:\\QUORVIS\\Strevo.chm\r\nStahlprofile1=.\\Profile.dat\r\n");
  for (Case& c : cases) {
    qv::ClearHelpRequests();
    EXPECT_EQ(Run(*c.dialog, R"([{"click": 4032}, {"f1": true}, {"cancel": true}])"), IDCANCEL);
    const auto& requests = qv::HelpRequests();
    // Typ3 has no page of its own, so only the default F1 request is recorded.
    if (c.page == nullptr) {
      ASSERT_EQ(requests.size(), 1u) << c.templateId;
    } else {
      // For the two gates that have pages, the first two requests open the gate's page through
      // HtmlHelp. The last is the default WinHelp request.
      ASSERT_EQ(requests.size(), 3u) << c.templateId;
      for (int i : {0, 1}) {
        EXPECT_EQ(requests[i].viewer, "HtmlHelp");
        EXPECT_EQ(requests[i].file, std::string("C:\\QUORVIS\\Strevo.chm") + c.page);
      }
    }
    EXPECT_EQ(requests.back().viewer, "WinHelp") << c.templateId;
    // The default request's context is kHelpContextBase plus the dialog's template id.
    EXPECT_EQ(requests.back().data, qv::kHelpContextBase + static_cast<UINT_PTR>(c.templateId));
  }
  ExpectScriptUsed();
}

TEST_F(DoubleGateDialog, OkRefusesAnExpressionTheLeavesCouldEvaluate) {
  auto dialog = Make<CRahmenDoppelTor_Typ1>();
  // The leaves accept "400*2" and still show 2670, which is the value for 800. OK, however,
  // refuses the expression with a message and keeps the text. Once 800 is set, OK succeeds.
  EXPECT_EQ(Run(*dialog, R"([
      {"set": 4039, "text": "400*2"}, {"expect": 4044, "text": "2670.000000"},
      {"ok": true}, {"message": "ok"}, {"expect": 4039, "text": "400*2"},
      {"set": 4039, "text": "800"}, {"ok": true}])"),
            IDOK);
  ASSERT_FALSE(qv::MessageBoxes().empty());
  EXPECT_EQ(qv::MessageBoxes().front().text, "Enter a number.");
  ExpectScriptUsed();
}

TEST_F(DoubleGateDialog, MissingMaterialFileIsToldOncePerCombo) {
  WriteWorkFile("Test.ini", "[Standards]\r\nStahlprofile1=.\\Profile.dat\r\nWerkstoff=.\\fehlt.txt\r\n");
  auto dialog = Make<CRahmenDoppelTor_Typ2>();
  dialog->values.profileMaterial = "S355";
  EXPECT_EQ(Run(*dialog, R"([{"expect": 4028, "text": "S355"}, {"ok": true}])"), IDOK);
  // The missing material file is reported once for each material combo, giving two boxes. The
  // material typed in is written back unchanged.
  ASSERT_EQ(qv::MessageBoxes().size(), 2u);
  EXPECT_EQ(qv::MessageBoxes()[1].text, "Konnte Werkstoffdatei nicht öffnen\n");
  EXPECT_EQ(dialog->values.profileMaterial, "S355");
}

TEST_F(DoubleGateDialog, SweptArchGateTakesMaterialsFromTheSettingsAndProfilesFromTheSlots) {
  WriteWorkFile("Test.ini", "[Standards]\r\nStahlprofile1=.\\Profile.dat\r\n[Werkstoffe]\r\nAnz=3\r\n2=S235JR\r\n");
  auto dialog = Make<CRahmenDoppelTor_Typ3>();
  // Only slots 1 and 2 are listed in the combos. Materials come from the [Werkstoffe] section of
  // Test.ini, so no file is read and no message box appears.
  dialog->profileCount = 2;  // the combos list slots 1 to the count the generator set
  EXPECT_EQ(Run(*dialog, R"([
      {"choose": 4029, "entry": 0}, {"expect": 4029, "text": "kein Werkstoff"},
      {"choose": 4029, "entry": 1}, {"expect": 4029, "text": "S235JR"},
      {"choose": 4028, "entry": 2}, {"expect": 4028, "text": "kein Werkstoff"},
      {"choose": 4030, "entry": 1}, {"expect": 4030, "text": "RR 60x40x3.0"},
      {"ok": true}])"),
            IDOK);
  EXPECT_EQ(dialog->values.barMaterial, "S235JR");
  EXPECT_EQ(dialog->profileCount, 2);
  EXPECT_TRUE(qv::MessageBoxes().empty());

  WriteWorkFile("Test.ini", "[Standards]\r\nStahlprofile1=.\\Profile.dat\r\n");
  auto plain = Make<CRahmenDoppelTor_Typ3>();
  // With no [Werkstoffe] section and a profile count of 0, the stile combo has nothing to select.
  plain->profileCount = 0;
  EXPECT_EQ(Run(*plain, R"([{"choose": 4028, "entry": "kein Werkstoff"}, {"expect": 4007, "selection": -1},
                            {"ok": true}])"),
            IDOK);
  ExpectScriptUsed();
}

TEST_F(DoubleGateDialog, OptionenShowsTheLineAttributesAndChangesNothing) {
  auto dialog = Make<CRahmenDoppelTor_Typ2>();
  // Cancelling the options dialog leaves the leaves as they were: the right one still shows 2670.
  EXPECT_EQ(Run(*dialog, R"([
      {"click": 4037}, {"dialog": 4011, "actions": [{"cancel": true}]},
      {"expect": 4044, "text": "2670.000000"}, {"ok": true}])"),
            IDOK);
  ExpectScriptUsed();
}

TEST_F(DoubleGateDialog, ProfilesAreLookedUpWithinTheProfileCount) {
  qv::ProfileSlots slots(qv::kStraightGateProfileSlots);
  ASSERT_EQ(slots.Load("C:\\QUORVIS\\Profile.dat"), 4);
  // FindProfile looks only at slots 1 to the count given and compares names with case. RR
  // 60x40x3.0 is found with a count of 4 but missed with a count of 1.
  EXPECT_EQ(qv::FindProfile(slots, 4, "RR 60x40x3.0"), slots.Slot(2));
  EXPECT_EQ(qv::FindProfile(slots, 1, "RR 60x40x3.0"), nullptr);
  EXPECT_EQ(qv::FindProfile(slots, 99, "rr 60x40x3.0"), nullptr) << "case counts";
  const qv::ProfileTexts none = qv::TextsForPart(nullptr, 1000);
  EXPECT_TRUE(none.articleNumber.empty() && none.weight.empty() && none.price.empty());
  const qv::ProfileTexts vkt = qv::TextsForPart(slots.Slot(1), 1200);
  // For a 1200 length, 3.303 × 1.2 = 3.9636 kg, shown as 3.964. 3.9636 × 2.5 = 9.909, shown as
  // 9.91.
  EXPECT_EQ(vkt.weight, "3.964");  // 3.303 kg/m
  EXPECT_EQ(vkt.price, "9.91");    // 2.5 per kg
  EXPECT_EQ(vkt.maker, "Stahlbau");
}

}  // namespace
