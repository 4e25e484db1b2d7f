// The line-attribute options dialog: sets read at construction, samples drawn per button, the host's pickers
// with the pen counted from 1, OK writing all four sections, Cancel writing nothing, F1.
#include <gtest/gtest.h>

#include <cstring>

#include "foundation/attribute_settings.h"
#include "foundation/optionen_dialog.h"
#include "hostapi/host_codes.h"
#include "platform/profile.h"
#include "tests/foundation/ui_fixture.h"

namespace optionen_dialog_test {
namespace {

// Two owned sections plus one foreign one: the body-edge set is complete with Pen=5, the
// centre-line set has only Color and Lstyle so its other keys fall back to defaults, no fill
// section exists at all, and [Standards] holds a key the dialog never owns, so later tests can see
// it survive OK and Cancel.
constexpr const char* kSettings = "[VODADOZ-VOLLLINIE-DICK]\r\nColor=2\r\nLstyle=1\r\nWidth=3\r\nPen=5\r\nLayer=10\r\n"
                                  "Gruppe=0\r\n[VODADOZ-MITTE]\r\nColor=4\r\nLstyle=6\r\n[Standards]\r\nHilfe=x\r\n";

class Optionen : public qv::test::UiFixture {
 protected:
  // Every test starts from these exact bytes, which is what lets the Cancel test compare the whole
  // file against kSettings.
  Optionen() { WriteWorkFile("Test.ini", kSettings); }

  // The script has to be loaded before DoModal, because the dialog plays its steps while it runs;
  // the result is cast to int so it compares directly with IDOK and IDCANCEL.
  int Run(const char* script) {
    Script(script);
    COptionen dialog;
    return static_cast<int>(dialog.DoModal());
  }

  // The "(missing)" default makes an absent key distinguishable from a key written with an empty
  // value.
  std::string Key(const char* section, const char* key) {
    return qv::ReadProfileString("C:\\QUORVIS\\Test.ini", section, key, "(missing)");
  }
};

TEST_F(Optionen, ConstructionReadsTheFourSetsInRowOrder) {
  COptionen dialog;
  const AttributeSet& body = dialog.m_sets[COptionen::kBodyEdges];
  EXPECT_EQ(body.colour, 2);
  EXPECT_EQ(body.width, 3);
  // Pen=5 in the file is stored as 4 in the set; the picker and the writer both add the 1 back.
  EXPECT_EQ(body.pen, 4) << "the file counts pens from 1";
  EXPECT_EQ(body.layer, 10);
  EXPECT_EQ(dialog.m_sets[COptionen::kCentreLines].lineStyle, 6);
  EXPECT_EQ(dialog.m_sets[COptionen::kCentreLines].width, 1) << "a missing key gives its default";
  // There is no fill section in kSettings, so every field of that set keeps its default.
  EXPECT_EQ(dialog.m_sets[COptionen::kFill].pen, 0);
  EXPECT_STREQ(dialog.GetRuntimeClass()->m_lpszClassName, "COptionen");
  EXPECT_EQ(dialog.GetTemplate().id, 4011);
  EXPECT_EQ(dialog.GetTemplate().caption, "Optionen");
  // Only the constructor has run, so any host call here would mean drawing happened before the
  // dialog was shown.
  EXPECT_TRUE(host().Calls().empty()) << "nothing is drawn before the dialog shows";
}

TEST_F(Optionen, EachButtonShowsItsAttributesSample) {
  Run(R"({"steps": [{"dialog": 4011, "actions": [{"cancel": true}]}]})");
  const auto& samples = host().SampleRequests();
  // Four rows of six buttons with consecutive ids from 4024, taken row by row: sample i belongs to
  // row i / 6 and column i % 6.
  ASSERT_EQ(samples.size(), 24u);
  // Columns group, layer, pen, width, line style, colour ask for the host's fields 5, 4, 1, 3, 0, 2.
  const int fields[] = {5, 4, 1, 3, 0, 2};
  for (int i = 0; i < 24; ++i) {
    EXPECT_EQ(samples[i].field, fields[i % 6]) << "button " << 4024 + i;
    // Each sample passes the whole set with kFieldAll, so samples[6], the centre-lines group
    // button, still carries that row's line style 6.
    EXPECT_EQ(samples[i].attributes.handleOrMask, kFieldAll);
    EXPECT_NE(samples[i].window, nullptr);
    EXPECT_NE(samples[i].deviceContext, nullptr);
  }
  EXPECT_EQ(samples[2].attributes.pen, 4);  // body edges, pen column: the set as read
  EXPECT_EQ(samples[6].attributes.lineStyle, 6);
  // Each button draws into its own window, so two neighbouring samples must not share one.
  EXPECT_NE(samples[0].window, samples[1].window);
}

TEST_F(Optionen, PenPickerCountsFromOne) {
  // The stored pen 4 (file "5") opens the picker at 5; the picker's 7 is pen 6, written as "7".
  EXPECT_EQ(Run(R"({"steps": [{"dialog": 4011, "actions": [{"click": 4026}, {"pen": 7}, {"ok": true}]}]})"), IDOK);
  EXPECT_TRUE(host().Called(kCodePickPen, "pen=5"));
  EXPECT_EQ(Key("VODADOZ-VOLLLINIE-DICK", "Pen"), "7");
  // The clicked button is drawn again with the picked pen.
  const auto& samples = host().SampleRequests();
  // The 24 samples drawn at opening come first; a redraw after a pick is appended to them, so the
  // last entry is the pen column (field 1) of the clicked button.
  ASSERT_GT(samples.size(), 24u);
  EXPECT_EQ(samples.back().field, 1);
  EXPECT_EQ(samples.back().attributes.pen, 6);
}

TEST_F(Optionen, PickerClosedWithoutChangeKeepsTheValue) {
  EXPECT_EQ(Run(R"({"steps": [{"dialog": 4011, "actions": [{"click": 4026}, {"ok": true}]}]})"), IDOK);
  // With no pen action the picker returns nothing new, so OK writes back the stored 4 plus 1 and
  // the file is unchanged.
  EXPECT_EQ(Key("VODADOZ-VOLLLINIE-DICK", "Pen"), "5");
}

TEST_F(Optionen, EveryPickerStoresIntoItsRowAndColumn) {
  // Row 4 (fill): group, layer, pen, width, line style, colour; then the layer of row 2.
  Run(R"({"steps": [{"dialog": 4011, "actions": [
        {"click": 4042}, {"group": 65535}, {"click": 4043}, {"layer": 12}, {"click": 4044}, {"pen": 256},
        {"click": 4045}, {"width": 4}, {"click": 4046}, {"linestyle": 300}, {"click": 4047}, {"colour": 9},
        {"click": 4031}, {"layer": 3}, {"ok": true}]}]})");
  // The fill section is absent, so the colour picker opens on the default colour 1.
  EXPECT_TRUE(host().Called(kCodePickColour, "colour=1"));
  EXPECT_EQ(Key("Fuellung", "Gruppe"), "65535");
  EXPECT_EQ(Key("Fuellung", "Layer"), "12");
  EXPECT_EQ(Key("Fuellung", "Pen"), "256") << "pen 255 of the byte field";
  EXPECT_EQ(Key("Fuellung", "Width"), "4");
  // The picker's 300 is kept in one byte, 300 - 256 = 44.
  EXPECT_EQ(Key("Fuellung", "Lstyle"), "44") << "300 truncated to the byte field";
  EXPECT_EQ(Key("Fuellung", "Color"), "9");
  EXPECT_EQ(Key("VODADOZ-MITTE", "Layer"), "3");
}

TEST_F(Optionen, OkWritesAllSixKeysOfAllFourSections) {
  Run(R"({"steps": [{"dialog": 4011, "actions": [{"ok": true}]}]})");
  // OK writes all six keys, in this order, to every section, including sections the file did not
  // have before.
  for (const char* section : kOptionenSections) {
    EXPECT_EQ(qv::ProfileKeys("C:\\QUORVIS\\Test.ini", section),
              (std::vector<std::string>{"Color", "Lstyle", "Width", "Pen", "Layer", "Gruppe"}))
        << section;
  }
  // VODADOZ-Punkte is not in kSettings, so its default pen 0 is written as "1".
  EXPECT_EQ(Key("VODADOZ-Punkte", "Pen"), "1");
  EXPECT_EQ(Key("VODADOZ-MITTE", "Lstyle"), "6");
  EXPECT_EQ(Key("Standards", "Hilfe"), "x");
}

TEST_F(Optionen, CancelAfterChangesLeavesTheFileAsItWas) {
  EXPECT_EQ(Run(R"({"steps": [{"dialog": 4011, "actions": [{"click": 4026}, {"pen": 7}, {"click": 4047},
                {"colour": 3}, {"cancel": true}]}]})"),
            IDCANCEL);
  // The two picks changed only the dialog's copies of the sets; Cancel writes none of them, so the
  // bytes match kSettings exactly.
  EXPECT_EQ(ReadWorkFile("Test.ini"), kSettings);
}

TEST_F(Optionen, F1ShowsTheWindowsHelpTopic) {
  Run(R"({"steps": [{"dialog": 4011, "actions": [{"f1": true}, {"cancel": true}]}]})");
  // Exactly one request is expected, so F1 must not also raise a second, generic help call.
  ASSERT_EQ(qv::HelpRequests().size(), 1u) << "no generic topic replaces the options topic";
  const qv::HelpRequest& help = qv::HelpRequests().front();
  EXPECT_EQ(help.viewer, "WinHelp");
  EXPECT_EQ(help.file, "C:\\QUORVIS\\Strevo.hlp");
  EXPECT_EQ(help.command, HELP_CONTEXT);
  EXPECT_EQ(help.data, 131188u);
}

TEST_F(Optionen, RunOptionenDialogShowsTheDialogOnce) {
  Script(R"({"steps": [{"dialog": 4011, "actions": [{"click": 4024}, {"group": 8}, {"ok": true}]}]})");
  EXPECT_EQ(RunOptionenDialog(), 0);
  EXPECT_EQ(Key("VODADOZ-VOLLLINIE-DICK", "Gruppe"), "8");
  // Remaining() being 0 shows that every scripted step was used by a single showing of dialog
  // 4011.
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
}

}  // namespace
}  // namespace optionen_dialog_test
