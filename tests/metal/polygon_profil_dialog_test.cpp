// The polygon profile dialog: the orientation button, the profile list, the alignment radios with the offset
// field, the bending radius list, the two buttons that end it, and help.
#include <gtest/gtest.h>

#include <string>

#include "metal/polygon_profil_dialog.h"
#include "tests/foundation/ui_fixture.h"

namespace {

// Each test gets a fresh dialog set to the square VKT 40x40x4.0 with radius "10", over work files
// the constructor writes; a test changes fields before Run to start elsewhere.
class PolygonProfil : public qv::test::UiFixture {
 protected:
  PolygonProfil() {
    WriteWorkFile("Test.ini", "[Standards]\r\nHilfe=C:\\help\\metal.chm\r\n");
    WriteWorkFile("kelvrin/Biegeradien.ini", "[Biegeradien]\r\nAnz=3\r\n1=kein Radius\r\n2=10\r\n");
    // The record order fixes the list indexes checked below: FL is 0, VKT 1 and RR 2.
    WriteWorkFile("Profile.dat",
                  "[Profile]\r\nAnz=3\r\n1=FL 60x40;FL;60;40;8;2.512;FL-060-40;0;0;0;EN 10058;\r\n"
                  "2=VKT 40x40x4.0;VKT;40;40;4;4.198;VKT-040-040-40;8;4;0;EN 10219;\r\n"
                  "3=RR 40x60x4.0;RR;40;60;4;5.4;RR-040-060-40;8;4;0;EN 10219;\r\n");
    dialog.profiles.Load("C:\\QUORVIS\\Profile.dat");
    dialog.profiltyp = "VKT 40x40x4.0";
    dialog.hoehe = 40;
    dialog.breite = 40;
    dialog.biegeradius = "10";
  }

  INT_PTR Run(const std::string& actions) {
    // The script must be in place before DoModal, whose modal loop plays the actions against
    // dialog 4022 and returns the code of the button that ends it.
    Script(("{\"steps\": [{\"dialog\": 4022, \"actions\": " + actions + "}]}").c_str());
    return dialog.DoModal();
  }

  CPolygonProfilDlg dialog;
};

TEST_F(PolygonProfil, FlatStoredProfileTurnsTheButtonWhichSwapsTheRecordsSizes) {
  dialog.hoehe = 40;
  dialog.breite = 60;
  dialog.profiltyp = "RR 40x60x4.0";
  // With breite 60 over hoehe 40 the button opens at "flachkant" and the list selects index 2, the
  // RR record; after two toggles the fields hold the record's 40 and 60, so breite and hoehe come
  // back swapped against what was stored.
  EXPECT_EQ(Run(R"([{"expect": 4026, "text": "flachkant"}, {"expect": 4007, "selection": 2},
                    {"click": 4026}, {"expect": 4026, "text": "hochkant"},
                    {"expect": 4017, "text": "40.0"}, {"expect": 4016, "text": "60.0"},
                    {"click": 4026}, {"expect": 4026, "text": "flachkant"},
                    {"expect": 4016, "text": "40.0"}, {"expect": 4017, "text": "60.0"}, {"click": 4024}])"),
            CPolygonProfilDlg::kResultPolyline);
  EXPECT_EQ(dialog.breite, 40);
  EXPECT_EQ(dialog.hoehe, 60);
}

TEST_F(PolygonProfil, ChoosingAFlatProfileThenASquareOneLeavesTheButtonFlat) {
  // FL 60x40 shows its 60 and 40 and turns the button flat; the square profile chosen next does
  // not turn it back.
  EXPECT_EQ(Run(R"([{"expect": 4026, "text": "hochkant"},
                    {"choose": 4007, "entry": "FL 60x40"}, {"expect": 4026, "text": "flachkant"},
                    {"expect": 4016, "text": "60.0"}, {"expect": 4017, "text": "40.0"},
                    {"choose": 4007, "entry": "VKT 40x40x4.0"}, {"expect": 4026, "text": "flachkant"},
                    {"click": 4025}])"),
            CPolygonProfilDlg::kResultContour);
  EXPECT_EQ(dialog.profiltyp, "VKT 40x40x4.0");
}

TEST_F(PolygonProfil, OffsetFieldShowsForVersatzOnly) {
  dialog.ausrichtung = 3;
  // ausrichtung 3 checks radio 4061 and shows offset field 4000; another radio hides the field,
  // and 4059 stores 1.
  EXPECT_EQ(Run(R"([{"expect": 4061, "checked": true}, {"expect": 4058, "checked": false},
                    {"expect": 4000, "visible": true}, {"click": 4060}, {"expect": 4000, "visible": false},
                    {"click": 4059}, {"click": 4024}])"),
            CPolygonProfilDlg::kResultPolyline);
  EXPECT_EQ(dialog.ausrichtung, 1);
}

TEST_F(PolygonProfil, BendingRadiusShowsWithTheCheckBoxAndKeepsTheStoredText) {
  // The stored "10" shows as text with no selection although the list has a "10" entry, so the
  // text is kept rather than matched; the entry chosen later is what comes back.
  EXPECT_EQ(Run(R"([{"expect": 4008, "visible": false}, {"expect": 4004, "visible": false}, {"click": 4015},
                    {"expect": 4008, "visible": true, "text": "10", "selection": -1}, {"expect": 4004, "visible": true},
                    {"choose": 4008, "entry": "kein Radius"}, {"click": 4024}])"),
            CPolygonProfilDlg::kResultPolyline);
  EXPECT_EQ(dialog.biegeteil, 1);
  EXPECT_EQ(dialog.biegeradius, "kein Radius");
}

TEST_F(PolygonProfil, MissingRadiusFileOffersNoRadiusAlone) {
  std::filesystem::remove(work() / "kelvrin" / "Biegeradien.ini");
  dialog.biegeteil = 1;
  // Without the file, entry 0 is the only one and reads "kein Radius".
  EXPECT_EQ(Run(R"([{"choose": 4008, "entry": 0}, {"expect": 4008, "text": "kein Radius"}, {"cancel": true}])"),
            IDCANCEL);
}

TEST_F(PolygonProfil, TypedProfileWithoutEntryLeavesTheSizesAlone) {
  dialog.profiltyp = "Sonderprofil";
  // A profile missing from the table shows as typed with no selection; toggling flips the button
  // text, but 4016 keeps the unformatted "40", so no record's sizes are applied.
  EXPECT_EQ(Run(R"([{"expect": 4007, "text": "Sonderprofil", "selection": -1}, {"click": 4026},
                    {"expect": 4026, "text": "hochkant"}, {"expect": 4016, "text": "40"}, {"click": 4024}])"),
            CPolygonProfilDlg::kResultPolyline);
  EXPECT_EQ(dialog.profiltyp, "Sonderprofil");
}

TEST_F(PolygonProfil, RefusedNumberKeepsTheDialogOpen) {
  // "4o" gets a single message box and the dialog stays open, so the corrected 50 is what reaches
  // hoehe.
  EXPECT_EQ(Run(R"([{"set": 4017, "text": "4o"}, {"click": 4024}, {"message": "ok"},
                    {"set": 4017, "text": "50"}, {"click": 4025}])"),
            CPolygonProfilDlg::kResultContour);
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Enter a number.");
  EXPECT_EQ(dialog.hoehe, 50);
}

TEST_F(PolygonProfil, OkIsNeitherVisibleNorUsable) {
  // Enter with the focus in a field (not on a push button, which Enter would press) asks for the default button.
  EXPECT_EQ(Run(R"([{"expect": 1, "visible": false, "enabled": false}, {"click": 4016}, {"enter": true},
                    {"cancel": true}])"),
            IDCANCEL);
}

TEST_F(PolygonProfil, HelpButtonAndF1ShowThePolygonProfilePage) {
  EXPECT_EQ(Run(R"([{"click": 4027}, {"f1": true}, {"cancel": true}])"), IDCANCEL);
  // At least two, since only the first two requests are checked.
  ASSERT_GE(qv::HelpRequests().size(), 2u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(qv::HelpRequests()[i].file, "C:\\help\\metal.chm::/WordDocuments/freierrahmenprofilpolygon.htm");
  }
}

}  // namespace
