// The free bar field dialog: the proposal recomputed as the user types, the count capped for the computation,
// the profile setting the thickness, the material list, help, and the strict exchange on OK.
#include <gtest/gtest.h>

#include <string>

#include "metal/freies_stabfeld_dialog.h"
#include "tests/foundation/ui_fixture.h"

namespace {

class FreiesStabfeld : public qv::test::UiFixture {
 protected:
  // The fixture writes settings that name the material list and the help file, plus a profile file
  // with three entries. The bar profile is set to lower-case "vk" so the dialog has to match it
  // against the profile names.
  FreiesStabfeld() {
    WriteWorkFile("Test.ini", "[Standards]\r\nWerkstoff=.\\kelvrin\\Werkstoffe.txt\r\nHilfe=C:\\help\\metal.chm\r\n");
    WriteWorkFile("kelvrin/Werkstoffe.txt", "S235JR\r\n1.4301\r\n");
    WriteWorkFile("Profile.dat",
                  "[Profile]\r\nAnz=3\r\n1=FL 40x8;FL;40;8;8;2.512;FL-040-08;0;0;0;EN 10058;\r\n"
                  "2=VK 12;VK;12;12;12;1.13;VK-012;0;0;0;EN 10059;\r\n3=VK 14;VK;14;14;14;1.54;VK-014;0;0;0;EN 10059;\r\n");
    dialog.profiles.Load("C:\\QUORVIS\\Profile.dat");
    dialog.length = 1000;
    dialog.height = 800;
    dialog.thickness = 12;
    dialog.barProfile = "vk";
  }

  // Runs the dialog with the user's actions and returns its result.
  INT_PTR Run(const std::string& actions) {
    // Wraps the actions in one script step for this dialog's template; DoModal then plays the
    // script.
    Script(("{\"steps\": [{\"dialog\": 4013, \"actions\": " + actions + "}]}").c_str());
    return dialog.DoModal();
  }

  CFreiesStabfeld dialog;
};

TEST_F(FreiesStabfeld, OpensWithTheSearchForTheThicknessAndLength) {
  // Worked example: 7 bars of 12 take 84 of the length 1000, and the remaining 916 split into 8
  // gaps gives 114.5.
  EXPECT_EQ(Run(R"([{"expect": 4011, "text": "7"}, {"expect": 4012, "text": "7"},
                    {"expect": 4013, "text": "114.500000"}, {"expect": 4030, "text": "VK 12"},
                    {"expect": 4029, "selection": -1}, {"ok": true}])"),
            IDOK);
  EXPECT_EQ(dialog.chosenCount, 7);
  EXPECT_EQ(dialog.suggestedCount, 7);
  EXPECT_EQ(dialog.gap, 114.5);
  EXPECT_EQ(dialog.barProfile, "VK 12");  // the first entry after the first that begins with "vk"
}

TEST_F(FreiesStabfeld, TypingThicknessThenCountRecomputes) {
  dialog.thickness = 20;
  // Typing 12 into the thickness recomputes 7 bars. Typing 5 as the count gives (1000 - 60) / 6 =
  // 156.666667.
  EXPECT_EQ(Run(R"([{"type": 4014, "text": "12"},
                    {"expect": 4011, "text": "7"}, {"expect": 4012, "text": "7"}, {"expect": 4013, "text": "114.500000"},
                    {"type": 4012, "text": "5"},
                    {"expect": 4011, "text": "5"}, {"expect": 4013, "text": "156.666667"}, {"ok": true}])"),
            IDOK);
  EXPECT_EQ(dialog.chosenCount, 5);
  EXPECT_EQ(dialog.thickness, 12);
}

TEST_F(FreiesStabfeld, CountIsCappedAtFiftyForTheComputationOnly) {
  dialog.length = 20000;
  // The suggestion is 151 bars, but the computation uses 50: (20000 - 600) / 51 = 380.392157. A
  // typed 80 is shown and kept as chosenCount, yet the gap is still computed for 50.
  EXPECT_EQ(Run(R"([{"expect": 4012, "text": "151"}, {"expect": 4011, "text": "50"},
                    {"expect": 4013, "text": "380.392157"},
                    {"type": 4012, "text": "80"}, {"expect": 4012, "text": "80"}, {"expect": 4011, "text": "50"},
                    {"expect": 4013, "text": "380.392157"}, {"ok": true}])"),
            IDOK);
  EXPECT_EQ(dialog.chosenCount, 80);
  EXPECT_EQ(dialog.suggestedCount, 50);
}

TEST_F(FreiesStabfeld, ChoosingAProfileSetsItsWidthAsThickness) {
  // VK 14 gives a thickness of 14, so the gap is (1000 - 98) / 8 = 112.75.
  EXPECT_EQ(Run(R"([{"choose": 4030, "entry": "VK 14"}, {"expect": 4014, "text": "14.0"},
                    {"expect": 4012, "text": "7"}, {"expect": 4013, "text": "112.750000"}, {"ok": true}])"),
            IDOK);
  EXPECT_EQ(dialog.thickness, 14);
  EXPECT_EQ(dialog.barProfile, "VK 14");
}

TEST_F(FreiesStabfeld, MaterialsComeFromTheFileNamedInTheSettings) {
  // The stored material is shown as text: the list is filled after the exchange, so nothing is selected.
  dialog.material = "1.4301";
  EXPECT_EQ(Run(R"([{"expect": 4029, "text": "1.4301", "selection": -1}, {"choose": 4029, "entry": "S235JR"},
                    {"ok": true}])"),
            IDOK);
  EXPECT_EQ(dialog.material, "S235JR");
  EXPECT_TRUE(qv::MessageBoxes().empty());
}

TEST_F(FreiesStabfeld, HelpButtonAndF1ShowTheFreeFieldPage) {
  // The button and F1 each request the same page in HtmlHelp.
  EXPECT_EQ(Run(R"([{"click": 4024}, {"f1": true}, {"cancel": true}])"), IDCANCEL);
  ASSERT_GE(qv::HelpRequests().size(), 2u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(qv::HelpRequests()[i].viewer, "HtmlHelp");
    EXPECT_EQ(qv::HelpRequests()[i].file, "C:\\help\\metal.chm::/WordDocuments/freiesgitterfeld.htm");
  }
}

TEST_F(FreiesStabfeld, OkRefusesAThicknessThatIsNotAPlainNumber) {
  // The "6*2" is set rather than typed, so no recomputation runs and the count stays 7. OK then
  // refuses the text, the message is dismissed, and Cancel ends the dialog.
  EXPECT_EQ(Run(R"([{"set": 4014, "text": "6*2"}, {"expect": 4011, "text": "7"}, {"ok": true}, {"message": "ok"},
                    {"cancel": true}])"),
            IDCANCEL);
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Enter a number.");
}

}  // namespace
