// The dialogs of positions: the position symbol's circle choice, the balloon options with their samples and the
// order of their keys, the position capture's rows, scroll bar and wheel, its block, and the assembly name.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "bom/baugruppenname_dialog.h"
#include "bom/optionen_positionssymbol_dialog.h"
#include "bom/pos_erfassung_dialog.h"
#include "bom/position_capture_block.h"
#include "bom/position_balloons.h"
#include "bom/positionssymbol_dialog.h"
#include "platform/message_box.h"
#include "platform/help.h"
#include "platform/profile.h"
#include "tests/foundation/ui_fixture.h"

namespace {

// Every setting the dialogs read and write goes to this file.
constexpr const char* kProfile = "C:\\QUORVIS\\Test.ini";

class PositionDialogs : public qv::test::UiFixture {
 protected:
  // The default "(none)" tells a key that is absent apart from one written empty.
  std::string Setting(const char* key) { return qv::ReadProfileString(kProfile, "Einstellungen", key, "(none)"); }
};

// Clicking 1008 writes PosiKreis "0" while the dialog is still open, so the value stays even
// though the dialog is cancelled.
TEST_F(PositionDialogs, RadioButtonsWriteTheCircleChoiceAtOnce) {
  Script(R"({"steps": [{"dialog": 15003, "actions": [{"click": 1008}, {"cancel": true}]}]})");
  CPositionssymbol dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(Setting("PosiKreis"), "0");
  EXPECT_EQ(dialog.circleChoice, 0);

  // On reopening, the stored "0" shows as 1008 checked, and clicking 1007 writes "1" at once.
  Script(R"({"steps": [{"dialog": 15003, "actions": [
      {"expect": 1008, "checked": true}, {"expect": 1007, "checked": false},
      {"click": 1007}, {"cancel": true}]}]})");
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(Setting("PosiKreis"), "1");
  EXPECT_TRUE(host().Calls().empty()) << "Cancel draws nothing";

  // A stored "2" checks neither button, and F1 asks for the help page named in the check below.
  WritePrivateProfileStringA("Einstellungen", "PosiKreis", "2", kProfile);
  Script(R"({"steps": [{"dialog": 15003, "actions": [
      {"expect": 1008, "checked": false}, {"expect": 1007, "checked": false}, {"expect": 15003, "visible": false},
      {"expect": 1021, "text": "Optionen"}, {"f1": true}, {"cancel": true}]}]})");
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  ASSERT_FALSE(qv::HelpRequests().empty());
  EXPECT_NE(qv::HelpRequests().front().file.find("positionssymboleerzeugen.htm"), std::string::npos);
}

// The pen starts as 2 before the dialog opens and is stored 0-based as "1". The radius typed as 7
// is written with six decimals. The order list shows the keys of the second line written before
// those of the first, and the sizes and FussKreis last.
TEST_F(PositionDialogs, OptionsOfAFreshProfile) {
  Script(R"({"steps": [{"dialog": 15007, "actions": [
      {"expect": 15002, "text": "5"}, {"expect": 1015, "text": "5"}, {"expect": 15003, "text": "5"},
      {"expect": 1020, "checked": true}, {"expect": 15008, "text": "2"}, {"expect": 1020, "text": "15"},
      {"set": 15002, "text": "7"}, {"ok": true}]}]})");
  COptionenPositionssymbol dialog;
  EXPECT_EQ(dialog.values.line.pen, 2);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(Setting("Pen"), "1");
  EXPECT_EQ(Setting("Pen2"), "1");
  EXPECT_EQ(Setting("PosiKreisRadius"), "7.000000");
  EXPECT_EQ(Setting("BezugsKreisRadius"), "5.000000");
  EXPECT_EQ(Setting("PosNrTexthoehe"), "5.000000");
  EXPECT_EQ(Setting("FussKreis"), "1");
  const std::vector<std::string> order = {"Group2", "Layer2", "Pen2", "Width2", "Style2", "Color2", "Group",
                                          "Layer",  "Pen",    "Width", "Style", "Color", "PosiKreisRadius",
                                          "BezugsKreisRadius", "PosNrTexthoehe", "FussKreis"};
  EXPECT_EQ(qv::ProfileKeys(kProfile, "Einstellungen"), order);
}

// before marks the sample requests made so far, so each pass counts only the pen samples (field 1)
// of its own dialog: two each. These use pen 2 under "2004" and pen 1 under "2005".
TEST_F(PositionDialogs, PenSamplesFollowTheHostVersion) {
  for (const char* version : {"2005", "2004"}) {
    WritePrivateProfileStringA("Version", "Version", version, kProfile);
    const std::size_t before = host().SampleRequests().size();
    COptionenPositionssymbol dialog;
    dialog.DoModal();
    int penSamples = 0;
    for (std::size_t i = before; i < host().SampleRequests().size(); ++i) {
      const auto& sample = host().SampleRequests()[i];
      if (sample.field != 1) continue;
      ++penSamples;
      EXPECT_EQ(sample.attributes.pen, std::string(version) == "2004" ? 2 : 1) << version;
      EXPECT_EQ(sample.attributes.handleOrMask, 63);
    }
    EXPECT_EQ(penSamples, 2) << version;
  }
}

// "abc" is refused with a message at OK, and the cancel that follows writes none of the keys, so
// the section stays empty.
TEST_F(PositionDialogs, ARefusedSizeWritesNothingEvenOnALaterCancel) {
  Script(R"({"steps": [{"dialog": 15007, "actions": [
      {"set": 15003, "text": "abc"}, {"ok": true}, {"message": "ok"}, {"cancel": true}]}]})");
  COptionenPositionssymbol dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_TRUE(qv::ProfileKeys(kProfile, "Einstellungen").empty());
}

// The pen and colour steps answer the pickers opened by the two clicks. The pen picker changes
// only the second line's pen, and Pen keeps its default.
TEST_F(PositionDialogs, PickersChangeTheWorkingValues) {
  Script(R"({"steps": [{"dialog": 15007, "actions": [{"click": 15020}, {"click": 15030}, {"ok": true}]},
      {"pen": 7}, {"colour": 12}]})");
  COptionenPositionssymbol dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(Setting("Pen2"), "6") << "the picker's pen 7 is stored 0-based";
  EXPECT_EQ(Setting("Color"), "12");
  EXPECT_EQ(Setting("Pen"), "1");
}

// Placement mode 1, as the structure tree asks it: the given part alone.
TEST_F(PositionDialogs, GivenPartIsLabelledOnceAndACancelledCentreEnds) {
  // The part is the group #5 with POS:4, which PlaceBalloons is given below together with mode 1.
  WriteWorkFile("teil.txt",
                "quorvis-drawing 1\nelements\ngroup #5 a=1,0,1,1,0,0 \"Welle\"\n  info \"POS:4\"\n"
                "  line #7 a=1,0,1,1,0,0 x1=0 y1=0 x2=20 y2=0\nend #6 a=1,0,1,1,0,0\n");
  ASSERT_TRUE(host().Load("C:\\QUORVIS\\teil.txt"));
  Script(R"({"steps": [{"point": [0, 0]}, {"pick": [10, 0]}, {"point": [0, 0]}, {"point": [0, 10]}]})");
  qv::bom::PlaceBalloons(1, 5);
  EXPECT_FALSE(host().Called(49)) << "no pick after a cancelled centre";
  EXPECT_FALSE(host().Called(47));

  // Reset drops any steps left from the first run, so the second script starts clean.
  qv::UserScript::Instance().Reset();
  Script(R"({"steps": [{"point": [0, 0]}, {"point": [0, 10]}, {"point": [0, 30]}]})");
  qv::bom::PlaceBalloons(1, 5);
  EXPECT_TRUE(host().Called(47, "name=POSNUM.MAC count=3"));
  EXPECT_FALSE(host().Called(49));
  // One balloon uses two of the three points, and the command ends with the third still unread.
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 1u) << "one balloon, then the command ends";
  const std::string dump = host().Dump(false);
  EXPECT_NE(dump.find("\"POSNUM.MAC\"\n  info \"POS:4\"\n  polyline"), std::string::npos) << dump;
  EXPECT_NE(dump.find(" 5\n  text"), std::string::npos) << dump << "the leader ends 5 below the centre";
  // The circle has radius 5 and is centred on the second point (0, 10).
  EXPECT_NE(dump.find("circle a=1,1,1,1,1,1 cx=0 cy=10 r=5"), std::string::npos) << dump;
}

// ---- Position capture ----

class PositionCapture : public PositionDialogs {
 protected:
  // highest_ is read here and not in the constructor, so a derived fixture that sets it in its own
  // constructor, which gtest runs before SetUp, changes the fields. The file names extra fields 9
  // to highest_ as F9 to F<highest_> and sets up the two pick lists, and the profile's Standards
  // keys point at all three files.
  void SetUp() override {
    std::string db = "[Felder]\r\nAnz=" + std::to_string(highest_) + "\r\n";
    for (int field = 9; field <= highest_; ++field) db += std::to_string(field) + "=F" + std::to_string(field) + "\r\n";
    WriteWorkFile("db.ini", db);
    WriteWorkFile("units.txt", "Stk\r\nm\r\n");
    WriteWorkFile("types.txt", "Kaufteil\r\n");
    WritePrivateProfileStringA("Standards", "DBInfo", "C:\\QUORVIS\\db.ini", kProfile);
    WritePrivateProfileStringA("Standards", "Einheiten", "C:\\QUORVIS\\units.txt", kProfile);
    WritePrivateProfileStringA("Standards", "Erzeugnis", "C:\\QUORVIS\\types.txt", kProfile);
  }
  int highest_ = 30;
};

// Fields 9 to 30 make 22 extra fields shown in eight rows, with scroll position p showing F(9+p)
// first. Position 14 shows F23 to F30 and is the furthest: the wheel at -3 leaves it. Lineup goes
// from 14 to 12 and wheel +1 from 12 to 11.
TEST_F(PositionCapture, ThirtyFieldsScrollInStepsOfTwoAndNeverPastFieldTwentyThree) {
  Script(R"({"steps": [{"dialog": 15001, "actions": [
      {"expect": 16022, "text": "F9"}, {"expect": 16029, "text": "F16"}, {"expect": 1020, "visible": false},
      {"scroll": 15001, "code": "linedown"}, {"expect": 15001, "position": 3}, {"expect": 16022, "text": "F12"},
      {"scroll": 15001, "code": "linedown"}, {"scroll": 15001, "code": "linedown"},
      {"scroll": 15001, "code": "linedown"}, {"scroll": 15001, "code": "pagedown"},
      {"scroll": 15001, "code": "linedown"}, {"scroll": 15001, "code": "linedown"},
      {"expect": 15001, "position": 14}, {"expect": 16022, "text": "F23"}, {"expect": 16029, "text": "F30"},
      {"set": 15018, "text": "letzter"},
      {"wheel": -3}, {"expect": 15001, "position": 14}, {"expect": 16022, "text": "F23"},
      {"scroll": 15001, "code": "thumbtrack", "pos": 14}, {"expect": 16022, "text": "F23"},
      {"scroll": 15001, "code": "lineup"}, {"expect": 15001, "position": 12}, {"expect": 16022, "text": "F21"},
      {"wheel": 1}, {"expect": 15001, "position": 11}, {"expect": 16022, "text": "F20"},
      {"expect": 15018, "text": ""},
      {"ok": true}]}]})");
  CPosErfassung dialog;
  dialog.ClearExtraFields();
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.extraCount, 22);
  // "letzter" was typed while row 15018 showed F30, and it lands at index 30 - 9 = 21.
  EXPECT_EQ(dialog.extraValues[21], "letzter") << "field 30";
  for (int i = 0; i < CPosErfassung::kMaxExtraFields; ++i) {
    if (i != 21) {
      EXPECT_EQ(dialog.extraValues[i], "") << i << ": the rows shown copy nothing elsewhere";
    }
  }
  EXPECT_EQ(dialog.extraNames[0], "F9");
  EXPECT_EQ(dialog.extraNames[21], "F30");
  EXPECT_TRUE(host().Called(11, "ppos=11"));
}

class FewFields : public PositionCapture {
 protected:
  FewFields() { highest_ = 8; }
};

// Eight fields leave no extra field, so the scroll bar has no range. Linedown still moves the rows
// on by one value, from "A" to "B", while the wheel does nothing.
TEST_F(FewFields, LineDownShowsFromOneWithoutARange) {
  Script(R"({"steps": [{"dialog": 15001, "actions": [
      {"expect": 15011, "text": "A"}, {"scroll": 15001, "code": "linedown"}, {"expect": 15011, "text": "B"},
      {"wheel": -1}, {"expect": 15011, "text": "B"}, {"ok": true}]}]})");
  CPosErfassung dialog;
  dialog.ClearExtraFields();
  dialog.extraValues[0] = "A";
  dialog.extraValues[1] = "B";
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.extraCount, 0);
  EXPECT_FALSE(host().Called(11, "ppos")) << "the wheel acts only beyond eight extra fields";
}

// -1 lies below 0 and is refused with the range message. The unreadable quantity "x" gets the
// plain number message. Only after both are corrected does OK close with 12 and 3.
TEST_F(PositionCapture, PositionOutsideItsRangeIsRefused) {
  Script(R"({"steps": [{"dialog": 15001, "actions": [
      {"set": 15002, "text": "-1"}, {"ok": true}, {"message": "ok"},
      {"set": 15002, "text": "12"}, {"set": 15005, "text": "x"}, {"ok": true}, {"message": "ok"},
      {"set": 15005, "text": "3"}, {"ok": true}]}]})");
  CPosErfassung dialog;
  dialog.ClearExtraFields();
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.position, 12.0);
  EXPECT_EQ(dialog.quantity, 3.0f);
  const std::vector<std::string> texts = {"Enter a number between 0 and 1e+22.", "Enter a number."};
  ASSERT_EQ(qv::MessageBoxes().size(), 2u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, texts[0]);
  EXPECT_EQ(qv::MessageBoxes()[1].text, texts[1]);
}

// The failing pick list only adds a message, and the field count from db.ini, 22, still replaces
// the preset 8. The block built afterwards holds just the seven fixed entries.
TEST_F(PositionCapture, AMissingPickListStillCountsTheFieldsButWritesNoUnnamedEntry) {
  WritePrivateProfileStringA("Standards", "Erzeugnis", "C:\\QUORVIS\\none.txt", kProfile);
  // The message comes while the dialog opens, before its own step is taken.
  Script(R"({"steps": [{"message": "ok"}, {"dialog": 15001, "actions": [{"set": 15009, "text": "Welle"}, {"ok": true}]}]})");
  CPosErfassung dialog;
  dialog.ClearExtraFields();
  dialog.extraCount = 8;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Konnte Datei nicht \xF6" "ffnen");
  EXPECT_EQ(dialog.extraCount, 22);
  CQuorInfo block;
  qv::bom::BuildPositionBlock(dialog, "C:\\QUORVIS\\db.ini", &block);
  EXPECT_EQ(block.Count(), 7) << "the seven fixed fields, no extra entry without a name";
}

// [Felder] 0=Position renames the position entry, and PosNachkomma=1 writes it with one decimal as
// "7.0". The other fixed entries keep their own names, with Typ before Gesperrt. Extra entries
// take the dialog's names and are written even when empty, as "Gewicht:" is.
TEST_F(PositionCapture, BlockNamesFollowFelderWithTheirOwnDefaults) {
  WriteWorkFile("db.ini", "[Felder]\r\nAnz=10\r\n0=Position\r\n9=Werkstoff\r\n10=Gewicht\r\n[Pos]\r\nPosNachkomma=1\r\n");
  CPosErfassung dialog;
  dialog.ClearExtraFields();
  dialog.position = 7;
  dialog.quantity = 2;
  dialog.unit = "Stk";
  dialog.designation = "Welle";
  dialog.extraCount = 2;
  dialog.extraNames[0] = "Werkstoff";
  dialog.extraNames[1] = "Gewicht";
  dialog.extraValues[0] = "S235";
  CQuorInfo block;
  qv::bom::BuildPositionBlock(dialog, "C:\\QUORVIS\\db.ini", &block);
  std::vector<std::string> entries;
  // Text() holds the entries as NUL-terminated strings one after another, and the loop stops after
  // Count() of them.
  for (const char* p = block.Text(); entries.size() < static_cast<std::size_t>(block.Count()); p += std::strlen(p) + 1) {
    entries.emplace_back(p);
  }
  const std::vector<std::string> expected = {"Position:7.0", "Anzahl:2",     "Einheit:Stk", "Typ:",
                                             "Gesperrt:",    "Bezeichnung:Welle", "Norm:", "Werkstoff:S235",
                                             "Gewicht:"};
  EXPECT_EQ(entries, expected);
}

// ---- Assembly name ----

// The caption as the dialog set it while open.
class CaptionProbe : public CBaugruppenname {
 public:
  std::string caption;
  BOOL OnInitDialog() override {
    const BOOL result = CBaugruppenname::OnInitDialog();
    GetWindowText(caption);
    return result;
  }
};

// Only leading blanks go, so "   Welle  " becomes "Welle  ". An all-blank entry gives "", and in
// every case the earlier "alt" is replaced.
TEST_F(PositionDialogs, AssemblyNameLosesItsLeadingBlanks) {
  struct Case {
    const char* typed;
    const char* name;
  } cases[] = {{"   Welle  ", "Welle  "}, {"", ""}, {"   ", ""}};
  for (const Case& c : cases) {
    qv::UserScript::Instance().Reset();
    Script((std::string(R"({"steps": [{"dialog": 15015, "actions": [
        {"expect": 15008, "text": "Hilfe"}, {"set": 15002, "text": ")") + c.typed + R"("}, {"ok": true}]}]})").c_str());
    CaptionProbe dialog;
    dialog.name = "alt";
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.name, c.name) << '"' << c.typed << '"';
    EXPECT_EQ(dialog.caption, "- ") << "without a strings file";
  }
}

}  // namespace
