// The symbol options dialogs 140 and 158: start values, the attribute grid's samples and pickers, the list files
// opened in the text editor, and what OK and Cancel leave in the settings file.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "mech/features/symbol_options.h"
#include "platform/app.h"
#include "platform/profile.h"
#include "tests/foundation/ui_fixture.h"

namespace {

class SymbolOptions : public qv::test::UiFixture {
 protected:
  // The profile is C:\QUORVIS\Kelvrin.ini, which the tests write and read back as the work file
  // "Kelvrin.ini".
  SymbolOptions() : app_("KelvrinTest"), scope_(&app_) { app_.profileName = "C:\\QUORVIS\\Kelvrin.ini"; }

  // Builds a one-step script for the dialog's IDD with the given actions, then runs the dialog
  // modally and returns its result (IDOK or IDCANCEL).
  template <class Dialog>
  int Run(const char* actions) {
    Script((std::string(R"({"steps": [{"dialog": )") + std::to_string(Dialog::IDD) + R"(, "actions": )" +
            actions + "}]}")
               .c_str());
    auto dialog = std::make_unique<Dialog>(nullptr);
    return static_cast<int>(dialog->DoModal());
  }

  CWinApp app_;
  AfxModuleScope scope_;
};

// The pen comes from the picker and the typed 5 is written with six decimals as Texthoehe. All
// sixteen keys of [Oberflaechen] are written in a fixed order, text row before line row.
TEST_F(SymbolOptions, SurfaceOkWritesItsKeysInOrder) {
  WriteWorkFile("Kelvrin.ini", "");
  EXPECT_EQ(Run<OptionenSchweissSymbole>(R"([{"click": 15020}, {"pen": 4}, {"type": 1001, "text": "5"},
                                            {"click": 1076}, {"ok": true}])"),
            IDOK);
  EXPECT_EQ(ReadWorkFile("Kelvrin.ini"),
            "[Oberflaechen]\r\nIsoNorm=1\r\nTextVerdeckung=0\r\nTexthoehe=5.000000\r\nText-Gruppe=0\r\n"
            "Text-Layer=0\r\nText-Pen=4\r\nText-Width=1\r\nText-Lstyle=1\r\nText-Color=0\r\nLine-Gruppe=0\r\n"
            "Line-Layer=0\r\nLine-Pen=1\r\nLine-Width=1\r\nLine-Lstyle=1\r\nLine-Color=0\r\n");
}

TEST_F(SymbolOptions, WeldOkWritesItsStartValuesAndTheArrowLast) {
  WriteWorkFile("Kelvrin.ini", "");
  EXPECT_EQ(Run<OptionenSchweissnahtbemassung>(R"([{"click": 1020}, {"ok": true}])"), IDOK);
  std::string expected = "[Schweisssymbol]\r\nTextVerdeckung=1\r\nTexthoehe=3.500000\r\n";
  // The weld dialog writes four rows of six attribute keys. Only SLine- has line style 2, and
  // every row has colour 1.
  for (const char* prefix : {"Text-", "Line-", "SLine-", "SymbolLine-"}) {
    const std::string p = prefix;
    expected += p + "Gruppe=0\r\n" + p + "Layer=0\r\n" + p + "Pen=1\r\n" + p + "Width=1\r\n" + p + "Lstyle=" +
                (p == "SLine-" ? "2" : "1") + "\r\n" + p + "Color=1\r\n";
  }
  // Pfeil comes after all the rows.
  expected += "Pfeil=0\r\n";
  EXPECT_EQ(ReadWorkFile("Kelvrin.ini"), expected) << "the ticked arrow check was cleared";
}

// Cancel in both dialogs leaves the file byte for byte, including the spaced "Text-Pen = 3" and
// the comment line.
TEST_F(SymbolOptions, CancelLeavesTheFileAsItWas) {
  const std::string before = "[Oberflaechen]\r\nText-Pen = 3\r\n; note\r\n[Schweisssymbol]\r\nPfeil=1\r\n";
  WriteWorkFile("Kelvrin.ini", before);
  EXPECT_EQ(Run<OptionenSchweissSymbole>(R"([{"click": 15020}, {"pen": 4}, {"click": 1076}, {"cancel": true}])"),
            IDCANCEL);
  EXPECT_EQ(Run<OptionenSchweissnahtbemassung>(R"([{"click": 1020}, {"cancel": true}])"), IDCANCEL);
  EXPECT_EQ(ReadWorkFile("Kelvrin.ini"), before);
}

// A pen stored as 3 is sampled from 0 (2), or as stored when the profile's version is 2004.
TEST_F(SymbolOptions, PenSampleDependsOnTheVersion) {
  for (const auto& [version, pen] : {std::pair{"2005", 2}, std::pair{"2004", 3}}) {
    SCOPED_TRACE(version);
    WriteWorkFile("Kelvrin.ini", std::string("[Version]\r\nVersion=") + version +
                                     "\r\n[Oberflaechen]\r\nText-Pen=3\r\nText-Color=7\r\n");
    host().ClearCalls();
    // Sample requests are counted from here, so requests made before this run are left out.
    const std::size_t first = host().SampleRequests().size();
    Run<OptionenSchweissSymbole>(R"([{"cancel": true}])");
    const auto& samples = host().SampleRequests();
    ASSERT_EQ(samples.size() - first, 12u) << "two rows of six";
    // The third sample of the first row is the pen field, field 1. The sixth is colour, field 2.
    // The first is field 5.
    const qv::SampleRequest& penSample = samples[first + 2];
    EXPECT_EQ(penSample.field, 1);
    EXPECT_EQ(penSample.attributes.pen, pen);
    EXPECT_EQ(penSample.attributes.handleOrMask, kFieldAll);
    EXPECT_EQ(samples[first + 5].field, 2);
    EXPECT_EQ(samples[first + 5].attributes.colour, 7);
    EXPECT_EQ(samples[first + 0].field, 5);
  }
}

// Button 1021 opens the RA file and 1027 opens the Schweissverfahren file, both named in
// [Standards]. Each opening is followed by RegenAll.
TEST_F(SymbolOptions, ListButtonsOpenTheFileInTheEditorThenRegenerate) {
  WriteWorkFile("Kelvrin.ini", "[Standards]\r\nRA=.\\kelvrin\\Ra.txt\r\nSchweissverfahren=.\\kelvrin\\Sv.txt\r\n");
  Run<OptionenSchweissSymbole>(R"([{"click": 1021}, {"cancel": true}])");
  Run<OptionenSchweissnahtbemassung>(R"([{"click": 1027}, {"cancel": true}])");
  EXPECT_EQ(host().Commands(), (std::vector<std::string>{"Exec  wp,notepad \".\\kelvrin\\Ra.txt\"", "RegenAll",
                                                         "Exec  pw,notepad \".\\kelvrin\\Sv.txt\"", "RegenAll"}));
}

}  // namespace
