// The perforated-sheet dialog under a scripted user: counts and actual margins as the user types, the shapes,
// staggered rows, pitch rules, the diagonal input, refused pitches and the ways the dialog ends.
#include <gtest/gtest.h>

#include <string>

#include "patterns/rurirudova/lochblech_dialog.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "tests/foundation/ui_fixture.h"

namespace {

// Each test drives the dialog through a user script. The dialog member keeps its values after
// DoModal, so the m_ fields can be checked once Run returns.
class SheetDialog : public qv::test::UiFixture {
 protected:
  // Runs the dialog with the default settings (or the given ones) and the script's one dialog step.
  INT_PTR Run(const std::string& actions, const qv::SheetSettings& settings = qv::SheetSettings{}) {
    // The actions text is spliced in verbatim, so it must itself be a JSON array; all of it runs
    // inside dialog 15000.
    Script(("{\"steps\": [{\"dialog\": 15000, \"actions\": " + actions + "}]}").c_str());
    // SetValues comes before DoModal so the dialog opens on these settings.
    dialog.SetValues(settings);
    const INT_PTR result = dialog.DoModal();
    // Zero left means the dialog consumed every scripted action before it closed.
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
    return result;
  }
  CLochblech1DLG dialog;
};

TEST_F(SheetDialog, DefaultsShowTheCountsAndMarginsWithThreeDecimals) {
  EXPECT_EQ(Run(R"([{"expect": 15005, "text": "22"}, {"expect": 15006, "text": "6"},
                    {"expect": 15009, "text": "25.000"}, {"expect": 15021, "text": "25.000"},
                    {"expect": 15010, "text": "20.000"}, {"expect": 15023, "text": "20.000"},
                    {"expect": 15000, "text": "500"}, {"expect": 15012, "checked": true},
                    {"expect": 15033, "checked": true}, {"expect": 15025, "checked": true},
                    {"expect": 15014, "visible": false}, {"expect": 15015, "visible": false},
                    {"expect": 15016, "text": "Bohrungsdurchmesser"}, {"expect": 15035, "visible": false},
                    {"expect": 15027, "visible": false, "enabled": false},
                    {"expect": 15028, "visible": false, "enabled": false}, {"ok": true}])"),
            IDOK);
  // Once OK ends the dialog, the members hold as numbers the values its controls showed.
  EXPECT_EQ(dialog.m_Anzahlx, 22);
  EXPECT_EQ(dialog.m_RandxIst, 25);
}

TEST_F(SheetDialog, StaggeredRowsMoveTheActualMargins) {
  // Not shortened: the shifted rows reach half a pitch further, the pattern is centred anew.
  EXPECT_EQ(Run(R"([{"click": 15024}, {"expect": 15005, "text": "22"}, {"expect": 15009, "text": "20.000"},
                    {"expect": 15021, "text": "20.000"},
                    {"click": 15038}, {"expect": 15009, "text": "15.000"}, {"expect": 15021, "text": "15.000"},
                    {"click": 15037}, {"click": 15038}, {"expect": 15009, "text": "25.000"},
                    {"click": 15026}, {"expect": 15026, "checked": true}, {"expect": 15025, "checked": false},
                    {"ok": true}])"),
            IDOK);
  // These flags are what the clicks on 15024, 15038, 15037 and 15026 leave behind; checking 15026
  // unchecked 15025.
  EXPECT_EQ(dialog.m_AnordnungKurz, 1);
  EXPECT_EQ(dialog.m_Verkuerzt, 1);
  EXPECT_EQ(dialog.m_Verlaengert, 0);
  EXPECT_EQ(dialog.m_KurzBeginnen, 1);
}

TEST_F(SheetDialog, ShapesSetTheirLabelsAndTheTurnedSquaresExtent) {
  // Texts in a script are UTF-8: umlauts as JSON escapes, since the test source compiles to code page 1252.
  Run(R"([{"click": 15013}, {"expect": 15014, "visible": true}, {"expect": 15015, "visible": true},
          {"expect": 15016, "text": "Bohrungsdurchmesser"},
          {"click": 15017}, {"expect": 15016, "text": "H\u00f6he"},
          {"click": 15018}, {"expect": 15016, "text": "Kantenl\u00e4nge"}, {"expect": 15015, "visible": false},
          {"click": 15019}, {"expect": 15016, "text": "Kantenl\u00e4nge"}, {"expect": 15012, "checked": false},
          {"expect": 15005, "text": "22"}, {"expect": 15009, "text": "22.929"},
          {"expect": 15006, "text": "5"}, {"expect": 15010, "text": "30.429"},
          {"ok": true}])");
  // Clicking 15019 selects shape 5 and unchecks 15012. The x count stays 22, the y count drops
  // from 6 to 5, and the margins become 22.929 and 30.429.
  EXPECT_EQ(dialog.m_Lochbild, 5);
}

TEST_F(SheetDialog, PitchRulesAndTheDiagonal) {
  // With an x pitch of 20, 15031 sets the y pitch to half of it, 10.000, and 15032 to 17.321,
  // which is 20·√3/2. Later, typing 30 under 15031 gives 15.000, so the rule follows the x pitch
  // as it is typed.
  Run(R"([{"click": 15031}, {"expect": 15004, "text": "10.000"}, {"expect": 15035, "visible": false},
          {"click": 15032}, {"expect": 15004, "text": "17.321"}, {"expect": 15031, "checked": false},
          {"click": 15024}, {"click": 15031}, {"expect": 15035, "visible": true},
          {"type": 15003, "text": "30"}, {"leave": 15003}, {"expect": 15004, "text": "15.000"},
          {"type": 15003, "text": "20"}, {"leave": 15003},
          {"click": 15035}, {"dialog": 15002, "actions": [{"expect": 15000, "text": "14.142"}, {"ok": true}]},
          {"expect": 15003, "text": "20.000"}, {"expect": 15004, "text": "10.000"},
          {"click": 15035}, {"dialog": 15002, "actions": [{"type": 15000, "text": "2*10"}, {"cancel": true}]},
          {"expect": 15003, "text": "20.000"},
          {"click": 15033}, {"expect": 15035, "visible": false}, {"ok": true}])");
  // The diagonal dialog 15002 opened on 14.142. Closing it with OK, then cancelling it after 2*10,
  // left both pitches at 20 and 10. The click on 15033 leaves the pitch rule at 0.
  EXPECT_EQ(dialog.m_Teilungx, 20);
  EXPECT_EQ(dialog.m_Teilungy, 10);
  EXPECT_EQ(dialog.m_TeilungsBerechnung, 0);
}

TEST_F(SheetDialog, TypedCountsMoveTheMarginsUntilTheNextRecalculation) {
  // Typing 30 holes where 22 fit at pitch 20 makes the pattern 8·20 = 160 wider, so each margin
  // drops by 80, from 25 to -55. Two rows instead of 6 at pitch 25 frees 100, which raises the y
  // margin from 20 to 70. Clicking 15012 recalculates the counts back to 22 and 6.
  Run(R"([{"type": 15005, "text": "30"}, {"leave": 15005}, {"expect": 15005, "text": "30"},
          {"expect": 15009, "text": "-55.000"}, {"expect": 15021, "text": "-55.000"},
          {"type": 15006, "text": "2"}, {"leave": 15006}, {"expect": 15010, "text": "70.000"},
          {"click": 15012}, {"expect": 15005, "text": "22"}, {"expect": 15009, "text": "25.000"},
          {"expect": 15006, "text": "6"}, {"ok": true}])");
  EXPECT_EQ(dialog.m_Anzahlx, 22);
}

TEST_F(SheetDialog, EvaluatedInputIsWrittenBackWithTheDecimals) {
  qv::ClearMessageBoxes();
  // Evaluated input is written back with three decimals: 2*300 becomes 600.000 and refits 27
  // holes. The pitches 0 and 5-10 are each refused with a message box, and the field returns to
  // its previous 20.000 or 25.000.
  Run(R"([{"type": 15000, "text": "2*300"}, {"leave": 15000}, {"expect": 15000, "text": "600.000"},
          {"expect": 15005, "text": "27"},
          {"type": 15001, "text": "zwei"}, {"leave": 15001}, {"expect": 15001, "text": "200.000"},
          {"type": 15003, "text": "0"}, {"leave": 15003}, {"message": "ok"},
          {"expect": 15003, "text": "20.000"}, {"expect": 15005, "text": "27"},
          {"type": 15004, "text": "5-10"}, {"leave": 15004}, {"message": "ok"},
          {"expect": 15004, "text": "25.000"}, {"ok": true}])");
  // Exactly two boxes appear, one for each refused pitch; the text typed into 15001 raised none.
  ASSERT_EQ(qv::MessageBoxes().size(), 2u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Die Teilung muss größer als 0 sein.");
  EXPECT_EQ(dialog.m_Blechbreite, 600);
  EXPECT_EQ(dialog.m_Blechhoehe, 200);
  EXPECT_EQ(dialog.m_Teilungx, 20);
  EXPECT_EQ(dialog.m_Teilungy, 25);
}

TEST_F(SheetDialog, EndsWithItsThreeResults) {
  // "mit Maus absetzen" right after typing: the focus loss took the value over first.
  EXPECT_EQ(Run(R"([{"type": 15000, "text": "450"}, {"click": 15011}])"), CLochblech1DLG::kPlaceWithMouse);
  EXPECT_EQ(dialog.m_Blechbreite, 450);
  EXPECT_EQ(dialog.m_Anzahlx, 20);
  // Cancel returns IDCANCEL even after a width has been typed.
  EXPECT_EQ(Run(R"([{"type": 15000, "text": "300"}, {"cancel": true}])"), IDCANCEL);
  // The same dialog object runs a third time, and each of the four clicked check boxes ends as 1
  // in its member.
  EXPECT_EQ(Run(R"([{"click": 15034}, {"click": 15036}, {"click": 15040}, {"click": 15041}, {"ok": true}])"), IDOK);
  EXPECT_EQ(dialog.m_SetzeBemassung, 1);
  EXPECT_EQ(dialog.m_AussenkonturZeichnen, 1);
  EXPECT_EQ(dialog.m_Wiederholmuster, 1);
  EXPECT_EQ(dialog.m_LochbereichZeichnen, 1);
}

TEST_F(SheetDialog, HelpButtonAndF1ShowTheTopic) {
  qv::ClearHelpRequests();
  // The help file path comes from the Hilfe key of [Standards] in Test.ini, and both topic
  // requests append the same page to it.
  WriteWorkFile("Test.ini", "[Standards]\r\nHilfe=.\\Rurirudova.chm\r\n");
  Run(R"([{"click": 15039}, {"f1": true}, {"cancel": true}])");
  // The button's topic, F1's topic, then the framework's own handling of F1.
  ASSERT_EQ(qv::HelpRequests().size(), 3u);
  EXPECT_EQ(qv::HelpRequests()[0].viewer, "HtmlHelp");
  EXPECT_EQ(qv::HelpRequests()[0].file, ".\\Rurirudova.chm::/WordDocuments/rurirudovaerzeugen.htm");
  EXPECT_EQ(qv::HelpRequests()[1].file, ".\\Rurirudova.chm::/WordDocuments/rurirudovaerzeugen.htm");
  EXPECT_EQ(qv::HelpRequests()[2].viewer, "WinHelp");
}

}  // namespace
