// CBohrbildDlg on a hole table whose type names sort differently from their key order: the type index is the
// sorted position, a type change sets the flags and refills the lists, the tabs show their pictures and fields.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "patterns/dadodaridi/bohrbild_dlg.h"
#include "tests/foundation/ui_fixture.h"

namespace {

// The fixture's copy of the hole table is reached under this path.
constexpr const char* kTable = "C:\\QUORVIS\\Bohrungen.ini";

class BohrbildDialog : public qv::test::UiFixture {
 protected:
  // The copied table has type names that sort differently from their key order. The bolt circle
  // fields are set before any test opens the dialog.
  BohrbildDialog() {
    std::filesystem::copy_file(std::filesystem::path(QV_TEST_SOURCE_DIR) / "tests" / "patterns" /
                                   "bohrungen_sortierung.ini",
                               work() / "Bohrungen.ini");
    dialog.m_TkDurchmesser = 60;
    dialog.m_TkAnzahl = 4;
  }
  // The actions run as a script step on dialog 3000 while DoModal is inside its loop. Any error
  // the host recorded fails the test, and the dialog's result is returned.
  INT_PTR Run(const char* actions) {
    Script((std::string(R"({"steps": [{"dialog": 3000, "actions": )") + actions + "}]}").c_str());
    const INT_PTR result = dialog.DoModal();
    EXPECT_TRUE(host().Errors().empty());
    return result;
  }

  // The dialog is made once per test. Tests preset its members before Run to check what it selects
  // on opening.
  CBohrbildDlg dialog{kTable};
};

TEST_F(BohrbildDialog, TypeIndexIsTheSortedPosition) {
  EXPECT_EQ(Run(R"([
      {"expect": 3000, "text": "Bohrung", "selection": 0}, {"expect": 3002, "text": "mittel"},
      {"expect": 3003, "text": "5.5"},
      {"choose": 3000, "entry": "Senkung"}, {"expect": 3003, "text": "M5"},
      {"choose": 3003, "entry": "M6"}, {"ok": true}])"),
            IDOK);
  // m_LastTyp2 keeps the position in the sorted list, not the key number of the type.
  EXPECT_EQ(dialog.m_LastTyp2, 2) << "Senkung is the first key but the third name";
  EXPECT_EQ(dialog.m_Senkung, 1);
  EXPECT_EQ(dialog.m_Gewinde, 0);
  EXPECT_EQ(dialog.m_Typ, "Senkung");
  EXPECT_EQ(dialog.m_Groesse, "M6");
  // m_Abschnitt joins the chosen standard and its execution with a hyphen.
  EXPECT_EQ(dialog.m_Abschnitt, "ISO 15065-mittel");
}

TEST_F(BohrbildDialog, TypeChangeRefillsStandardsWithKeyOneSelected) {
  // Here the type is chosen by its list position 1, not by name. Choosing it refills the standards
  // with key one selected, and a new standard refills the sizes.
  Run(R"([{"choose": 3000, "entry": 1}, {"expect": 3001, "text": "ISO 261"}, {"expect": 3003, "text": "M5"},
          {"choose": 3001, "entry": "DIN 13"}, {"expect": 3003, "text": "M4"}, {"ok": true}])");
  EXPECT_EQ(dialog.m_LastTyp2, 1);
  EXPECT_EQ(dialog.m_Gewinde, 1);
  EXPECT_EQ(dialog.m_Senkung, 0);
  EXPECT_EQ(dialog.m_Abschnitt, "DIN 13-Regelgewinde");
  EXPECT_EQ(dialog.m_Groesse, "M4");
}

TEST_F(BohrbildDialog, StoredChoicesAreSelectedAgain) {
  dialog.m_Gewinde = 1;
  dialog.m_LastTyp2 = 1;
  dialog.m_Typ = "Gewindebohrung";
  dialog.m_Standard = "DIN 13";
  dialog.m_Ausfuehrung = "Regelgewinde";
  dialog.m_Groesse = "M4";
  // The checks are the expectations inside the script; cancelling leaves the preset members as
  // they were.
  Run(R"([{"expect": 3000, "selection": 1}, {"expect": 3001, "text": "DIN 13"}, {"expect": 3003, "text": "M4"},
          {"cancel": true}])");
}

TEST_F(BohrbildDialog, ATypedDrillSizeSurvives) {
  dialog.m_Typ = "bohrung";
  dialog.m_Ausfuehrung = "fein";
  dialog.m_Groesse = "8.5";
  // The lower-case type still leads to the ISO 273 standard, and the size 8.5 stays as it was
  // typed.
  Run(R"([{"expect": 3002, "text": "fein"}, {"expect": 3003, "text": "8.5"}, {"ok": true}])");
  EXPECT_EQ(dialog.m_Groesse, "8.5");
  EXPECT_EQ(dialog.m_Abschnitt, "ISO 273-fein");
}

TEST_F(BohrbildDialog, TabsShowTheirPictureAndFields) {
  dialog.m_LastTyp = 2;
  // m_LastTyp = 2 opens the third tab. Each tab switch changes the picture in control 3020 and
  // which fields are visible.
  Run(R"([{"expect": 3005, "selection": 2}, {"expect": 3020, "bitmap": 3004}, {"expect": 3012, "visible": true},
          {"expect": 3006, "visible": false},
          {"choose": 3005, "entry": "Teilkreis"}, {"expect": 3020, "bitmap": 3002}, {"expect": 3006, "visible": true},
          {"expect": 3019, "visible": false},
          {"choose": 3005, "entry": "matrix"}, {"expect": 3020, "bitmap": 3003}, {"expect": 3017, "visible": true},
          {"ok": true}])");
  // After the last switch to "matrix", the stored tab index is 1.
  EXPECT_EQ(dialog.m_LastTyp, 1);
}

TEST_F(BohrbildDialog, NumbersAreEvaluatedAndReformattedOnLeaving) {
  // Leaving field 3006 evaluates "2*40" and writes it back with six decimals. Field 3007 is never
  // left, yet its 6 arrives on OK.
  Run(R"([{"type": 3006, "text": "2*40"}, {"leave": 3006}, {"expect": 3006, "text": "80.000000"},
          {"type": 3007, "text": "6"}, {"type": 3008, "text": "15"}, {"leave": 3008}, {"ok": true}])");
  EXPECT_EQ(dialog.m_TkDurchmesser, 80);
  EXPECT_EQ(dialog.m_TkAnzahl, 6);
  EXPECT_EQ(dialog.m_TkStartwinkel, 15);
}

TEST_F(BohrbildDialog, MissingHoleTableLeavesTheListsEmpty) {
  CBohrbildDlg missing("C:\\QUORVIS\\fehlt.ini");
  // The size field can still be typed with no lists filled.
  Script(R"({"steps": [{"dialog": 3000, "actions": [{"set": 3003, "text": "12"}, {"ok": true}]}]})");
  EXPECT_EQ(missing.DoModal(), IDOK);
  EXPECT_EQ(missing.m_Typ, "");
  EXPECT_EQ(missing.m_Groesse, "12");
  // With no type, standard or execution, m_Abschnitt is only the joining hyphen.
  EXPECT_EQ(missing.m_Abschnitt, "-");
}

}  // namespace
