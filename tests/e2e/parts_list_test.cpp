// Command 100 of Pormeda.dll through the stand-in host: the list of a fixture drawing, cell edits written back
// into the blocks and the balloon, filters, locked rows, the view change and Cancel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/event_log.h"
#include "platform/message_box.h"
#include "tests/support/e2e_host.h"
#include "tests/support/large_info_block.h"

namespace parts_list_test {
namespace {

using qv::test::ReadBytes;

// Each Execute of this line runs the command once. Tests that run it twice give the script one
// dialog step per run, because each run opens the list dialog anew.
constexpr const char* kRun = "CallDll C:\\QUORVIS\\Pormeda.dll 100";

// Fields 0 position, 1 quantity, 7 designation, 8 norm; a second view adds the level (4).
constexpr const char* kDbIni =
    "[Felder]\r\nAnz=8\r\n0=POS\r\n1=Anzahl\r\n2=Anzahl gleicher\r\n3=Einheit\r\n4=Ebene\r\n5=Typ\r\n"
    "6=Gesperrt\r\n7=Bezeichnung\r\n8=Norm\r\n"
    "[Views]\r\nAnz=2\r\n1=Standard\r\n2=Ebenen\r\nLastview=Standard\r\n"
    "[View_Standard]\r\nAnz=4\r\n1=0\r\n2=1\r\n3=7\r\n4=8\r\n"
    "[View_Ebenen]\r\nAnz=3\r\n1=0\r\n2=4\r\n3=7\r\n"
    "[Pos]\r\nStart=1\r\nDiff=1\r\nDBneu=0\r\n";

// Each test gets a fresh work directory holding the settings file and the fixture drawing. Load
// must run before the command whenever a test wants parts in the list; the empty-drawing test
// skips it on purpose.
class PartsList : public qv::test::E2eHostTest {
 protected:
  // Message boxes and events are cleared first so that the counts the tests check only cover what
  // the test itself triggers. The settings file comes before the drawing, so a test that rewrites
  // either starts from these contents.
  PartsList() {
    qv::ClearMessageBoxes();
    qv::Events().Clear();
    WriteWorkFile("kelvrin/db.ini", kDbIni);
    WriteWorkFile("parts.qvd", ReadBytes(std::string(QV_TEST_SOURCE_DIR) + "/tests/e2e/fixtures/parts.qvd"));
  }

  // PrtLoad returns 1 when the drawing is read. Every test that reloads after rewriting parts.qvd
  // or db.ini goes through here, or through the same command with another file.
  void Load() { ASSERT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\parts.qvd"), 1); }
  // Inserts the line directly after the section header, ahead of any line with the same key
  // already in the section. If the section is missing, it is appended at the end with the one key.
  // Repeated calls stack their lines at the top of the section, newest first.
  void SetDbIni(const std::string& section, const std::string& key, const std::string& value) {
    std::string text = ReadWorkFile("kelvrin/db.ini");
    const std::string head = "[" + section + "]\r\n";
    const std::size_t at = text.find(head);
    if (at == std::string::npos) {
      text += head + key + "=" + value + "\r\n";
    } else {
      text.insert(at + head.size(), key + "=" + value + "\r\n");
    }
    WriteWorkFile("kelvrin/db.ini", text);
  }
  // Requires Pormeda.ini to hold a [Standards] section. The 13 skipped characters are that header
  // with its CR LF, so the new key becomes the section's first line.
  void SetModule(const std::string& key, const std::string& value) {
    std::string text = ReadWorkFile("Pormeda.ini");
    text.insert(text.find("[Standards]\r\n") + 13, key + "=" + value + "\r\n");
    WriteWorkFile("Pormeda.ini", text);
  }
  // The information lines of the group named so in the dump, in order.
  std::string BlockOf(const std::string& name) {
    // Finds the group's header line by its quoted name followed by a newline, then takes each
    // following line that contains "info ". It stops at the first line without it. For example,
    // the line `  info "POS:3"` contributes `"POS:3"` plus a newline.
    const std::string dump = host().Dump(false);
    std::size_t at = dump.find("\"" + name + "\"\n");
    EXPECT_NE(at, std::string::npos) << name;
    std::string lines;
    at = dump.find('\n', at) + 1;
    while (true) {
      const std::size_t end = dump.find('\n', at);
      const std::string line = dump.substr(at, end - at);
      const std::size_t info = line.find("info ");
      if (info == std::string::npos) break;
      lines += line.substr(info + 5) + "\n";
      at = end + 1;
    }
    return lines;
  }
};

// The fixture holds two parts in the Standard view. Its columns are fields 0, 1, 7 and 8 of the
// view, which map to grid columns 0 to 3. Only the first row's position is edited, from 3 to 10,
// before OK.
TEST_F(PartsList, GridShowsTheGroupsAndOkWritesTheEditedPositionBack) {
  Load();
  Script(R"({"steps": [{"dialog": 15000, "actions": [
      {"grid": 15034, "rows": 2},
      {"grid": 15034, "cell": [0, 0], "text": "3"}, {"grid": 15034, "cell": [0, 1], "text": "1"},
      {"grid": 15034, "cell": [0, 2], "text": "Schraube "}, {"grid": 15034, "cell": [0, 3], "text": "DIN 912"},
      {"grid": 15034, "cell": [1, 0], "text": "4"}, {"grid": 15034, "cell": [1, 1], "text": "2"},
      {"grid": 15034, "cell": [1, 2], "text": "Mutter f\u00fcr M8"}, {"grid": 15034, "cell": [1, 3], "text": "ISO 4032"},
      {"grid": 15034, "edit": [0, 0], "text": "10"},
      {"ok": true}]}]})");
  // The command returns 0 after the dialog is closed with OK.
  EXPECT_EQ(host().Execute(kRun), 0);
  EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
  // POS becomes 10 in its own place. The Farbe entry, which is no field of db.ini, stays where it
  // was.
  EXPECT_EQ(BlockOf("A"),
            "\"Bezeichnung:Schraube \"\n\"POS:10\"\n\"Farbe:rot\"\n\"Anzahl:1\"\n\"Einheit:Stck\"\n\"Norm:DIN 912\"\n"
            "\"Typ:\"\n\"Gesperrt:\"\n");
  // B is not edited and keeps its entries. The script types the designation with a JSON escape,
  // and the dump shows it in UTF-8.
  EXPECT_EQ(BlockOf("B"),
            "\"Bezeichnung:Mutter f\xC3\xBCr M8\"\n\"Norm:ISO 4032\"\n\"POS:4\"\n\"Anzahl:2\"\n\"Einheit:Stck\"\n"
            "\"Typ:\"\n\"Gesperrt:\"\n");
  // The balloon's number is checked through its text element in the dump.
  const std::string dump = host().Dump(false);
  // Two characters of width 5: the number stays centred on 200.
  EXPECT_NE(dump.find("m16=5 height=5 x=195 y=47.5 width=10 \"10\""), std::string::npos) << dump;
  // OK leaves the last view as it was, since no view was chosen.
  EXPECT_EQ(ReadWorkFile("kelvrin/db.ini").find("Lastview=Standard") != std::string::npos, true);
}

// With DBneu=1 and the GAIN key set, two OK runs rebuild the blocks. A's expected block no longer
// carries the Farbe entry the first test keeps. It now lists its entries in a fixed order, with
// AnzahlGAIN after Anzahl.
TEST_F(PartsList, RebuildKeepsOnlyTheFixedNamesAndGainCountsAPositionOnce) {
  SetDbIni("Pos", "DBneu", "1");
  SetModule("GAIN", "1");
  Load();
  // Two dialog steps, one per run, each closed with OK untouched.
  Script(R"({"steps": [{"dialog": 15000, "actions": [{"ok": true}]}, {"dialog": 15000, "actions": [{"ok": true}]}]})");
  host().Execute(kRun);
  host().Execute(kRun);
  EXPECT_EQ(BlockOf("A"),
            "\"POS:3\"\n\"Anzahl:1\"\n\"AnzahlGAIN:1\"\n\"Einheit:Stck\"\n\"Bezeichnung:Schraube \"\n"
            "\"Norm:DIN 912\"\n\"Typ:\"\n\"Gesperrt:\"\n");
  // B and C hold different AnzahlGAIN counts (2 and 0), both checked after the second run.
  EXPECT_NE(BlockOf("B").find("\"AnzahlGAIN:2\""), std::string::npos);
  EXPECT_NE(BlockOf("C").find("\"AnzahlGAIN:0\""), std::string::npos);
}

// Here DBneu stays 0, so the blocks are updated rather than rebuilt.
TEST_F(PartsList, UpdateReplacesGainAtASecondOk) {
  SetModule("GAIN", "1");
  Load();
  Script(R"({"steps": [{"dialog": 15000, "actions": [{"ok": true}]}, {"dialog": 15000, "actions": [{"ok": true}]}]})");
  host().Execute(kRun);
  host().Execute(kRun);
  const std::string c = BlockOf("C");
  EXPECT_NE(c.find("\"AnzahlGAIN:0\""), std::string::npos) << c;
  // find equal to rfind, after the check above found the name, means C holds exactly one
  // AnzahlGAIN entry, so the second OK replaced the first one's entry instead of adding another.
  EXPECT_EQ(c.find("AnzahlGAIN"), c.rfind("AnzahlGAIN")) << c;
}

TEST_F(PartsList, NestedGroupsCountTheirLevel) {
  // Starting in the Ebenen view puts the level field in grid column 1. The two rows are expected
  // to show levels 1 and 2.
  SetDbIni("Views", "Lastview", "Ebenen");
  Load();
  Script(R"({"steps": [{"dialog": 15000, "actions": [
      {"grid": 15034, "cell": [0, 1], "text": "1"}, {"grid": 15034, "cell": [1, 1], "text": "2"},
      {"cancel": true}]}]})");
  host().Execute(kRun);
  EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
}

// No Load here, so the drawing holds no parts. One message box is expected, and no dialog step is
// scripted.
TEST_F(PartsList, EmptyDrawingShowsTheMessageAndNoDialog) {
  host().Execute(kRun);
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  // The literal is split after the hex escape because a following "c" would otherwise be read as
  // another hex digit of the same escape.
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Keine St\xFC" "cklisteninformationen gefunden");
}

TEST_F(PartsList, FilterOnTheNormColumnKeepsEqualNormsWithoutCaseAndIsWritten) {
  // Three parts whose norms differ only in case (P1 and P3) or in value (P2).
  WriteWorkFile("parts.qvd",
                "quorvis-drawing 1\nelements\n"
                "group a=1,0,1,1,0,0 \"P1\"\n  info \"Bezeichnung:Schraube\"\n  info \"Norm:m6\"\nend a=1,0,1,1,0,0\n"
                "group a=1,0,1,1,0,0 \"P2\"\n  info \"Bezeichnung:Bolzen\"\n  info \"Norm:M8\"\nend a=1,0,1,1,0,0\n"
                "group a=1,0,1,1,0,0 \"P3\"\n  info \"Bezeichnung:Stift\"\n  info \"Norm:M6\"\nend a=1,0,1,1,0,0\n");
  Load();
  // Event 14 on row -1 acts on a column heading. Column 3 is the norm column of the Standard view,
  // and its filter dialog takes the value M6. Afterwards two rows remain, m6 and M6, so the
  // comparison ignores case. The same event with column -1 is answered "verwerfen", which brings
  // all three rows back and unchecks 15043 again.
  Script(R"({"steps": [{"dialog": 15000, "actions": [
      {"grid": 15034, "rows": 3},
      {"grid": 15034, "event": 14, "row": -1, "column": 3},
      {"dialog": 15031, "actions": [{"set": 15003, "text": "M6"}, {"ok": true}]},
      {"grid": 15034, "rows": 2}, {"grid": 15034, "cell": [0, 3], "text": "m6"},
      {"grid": 15034, "cell": [1, 3], "text": "M6"},
      {"expect": 15043, "checked": true},
      {"grid": 15034, "event": 14, "row": -1, "column": -1}, {"message": "verwerfen"},
      {"grid": 15034, "rows": 3}, {"expect": 15043, "checked": false},
      {"cancel": true}]}]})");
  host().Execute(kRun);
  EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
  // The filter's type is found in db.ini even though the dialog ended with Cancel. The key carries
  // 4, the view's fourth entry, where the grid column index is 3.
  const std::string ini = ReadWorkFile("kelvrin/db.ini");
  EXPECT_NE(ini.find("Filtertyp_4=="), std::string::npos) << ini;
}

TEST_F(PartsList, FilterWrittenToTheView) {
  WriteWorkFile("parts.qvd",
                "quorvis-drawing 1\nelements\n"
                "group a=1,0,1,1,0,0 \"P1\"\n  info \"Norm:m6\"\nend a=1,0,1,1,0,0\n"
                "group a=1,0,1,1,0,0 \"P2\"\n  info \"Norm:M8\"\nend a=1,0,1,1,0,0\n");
  Load();
  // Only the M6 filter is set here; it leaves one of the two rows, and the dialog is cancelled.
  Script(R"({"steps": [{"dialog": 15000, "actions": [
      {"grid": 15034, "event": 14, "row": -1, "column": 3},
      {"dialog": 15031, "actions": [{"set": 15003, "text": "M6"}, {"ok": true}]},
      {"grid": 15034, "rows": 1}, {"cancel": true}]}]})");
  host().Execute(kRun);
  const std::string ini = ReadWorkFile("kelvrin/db.ini");
  // Both the filter value and its type are stored under the view entry's number, despite Cancel.
  EXPECT_NE(ini.find("Filter_4=M6"), std::string::npos) << ini;
  EXPECT_NE(ini.find("Filtertyp_4=="), std::string::npos) << ini;
}

TEST_F(PartsList, ShowingLockedRowsAddsTheLockColumn) {
  WriteWorkFile("parts.qvd",
                "quorvis-drawing 1\nelements\n"
                "group a=1,0,1,1,0,0 \"P1\"\n  info \"Bezeichnung:Schraube\"\n  info \"Gesperrt:1\"\nend a=1,0,1,1,0,0\n"
                "group a=1,0,1,1,0,0 \"P2\"\n  info \"Bezeichnung:Stift\"\nend a=1,0,1,1,0,0\n");
  Load();
  // At first only the unlocked part is listed. After the click both rows appear, a fifth heading
  // "Gesperrt" follows the view's four columns, and the locked part is the first row, with 1 in
  // that column.
  Script(R"({"steps": [{"dialog": 15000, "actions": [
      {"grid": 15034, "rows": 1},
      {"click": 15042},
      {"grid": 15034, "rows": 2}, {"grid": 15034, "heading": 4, "text": "Gesperrt"},
      {"grid": 15034, "cell": [0, 4], "text": "1"},
      {"cancel": true}]}]})");
  host().Execute(kRun);
  EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
}

TEST_F(PartsList, ViewChangeYesCollectsAgainNoStays) {
  Load();
  // Answering "no" to the view change sets the choice back to Standard in the same dialog.
  // Answering "yes" closes it, and a second dialog opens in the Ebenen view, with the level in
  // column 1.
  Script(R"({"steps": [
      {"dialog": 15000, "actions": [{"choose": 15003, "entry": "Ebenen"}, {"message": "no"},
                                    {"expect": 15003, "text": "Standard"},
                                    {"choose": 15003, "entry": "Ebenen"}, {"message": "yes"}]},
      {"dialog": 15000, "actions": [{"grid": 15034, "heading": 1, "text": "Ebene"}, {"cancel": true}]}]})");
  host().Execute(kRun);
  EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
  // Two message boxes, one per view change asked about.
  EXPECT_EQ(qv::MessageBoxes().size(), 2u);
  // The chosen view is stored as the last view even though the second dialog is cancelled.
  EXPECT_NE(ReadWorkFile("kelvrin/db.ini").find("Lastview=Ebenen"), std::string::npos);
}

TEST_F(PartsList, CancelLeavesTheDrawingAsItWas) {
  Load();
  // The full dump before the command is compared with the one after, so an edit followed by Cancel
  // must leave no change anywhere.
  const std::string before = host().Dump(true);
  Script(R"({"steps": [{"dialog": 15000, "actions": [{"grid": 15034, "edit": [0, 0], "text": "9"}, {"cancel": true}]}]})");
  host().Execute(kRun);
  EXPECT_EQ(host().Dump(true), before);
}

TEST_F(PartsList, StepOfZeroIsRefusedOnOk) {
  Load();
  // The value in 15006 is refused on OK twice, once for zero and once for text that is no number.
  // Each refusal is a message answered "ok" with the dialog still open; Cancel ends it.
  Script(R"({"steps": [{"dialog": 15000, "actions": [{"set": 15006, "text": "0"}, {"ok": true}, {"message": "ok"},
      {"set": 15006, "text": "abc"}, {"ok": true}, {"message": "ok"}, {"cancel": true}]}]})");
  host().Execute(kRun);
  EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
  // Exactly two message boxes, one per refused OK.
  EXPECT_EQ(qv::MessageBoxes().size(), 2u);
}

TEST_F(PartsList, FieldNamesWithUmlautsFindTheirEntriesAndOkReplacesThem) {
  // The settings file is ANSI; the drawing's entries are OEM (the text form shows them in UTF-8).
  WriteWorkFile("kelvrin/db.ini",
                "[Felder]\r\nAnz=11\r\n0=POS\r\n1=Anzahl\r\n2=Anzahl gleicher\r\n3=Einheit\r\n4=Ebene\r\n5=Typ\r\n"
                "6=Gesperrt\r\n7=Bezeichnung\r\n8=Norm\r\n9=Größe\r\n10=Farbe\r\n11=Länge (mm)\r\n"
                "[Views]\r\nAnz=1\r\n1=Standard\r\nLastview=Standard\r\n"
                "[View_Standard]\r\nAnz=4\r\n1=0\r\n2=7\r\n3=9\r\n4=11\r\n"
                "[Pos]\r\nStart=1\r\nDiff=1\r\nDBneu=0\r\n");
  WriteWorkFile("umlaut.qvd",
                "quorvis-drawing 1\nscale 1\nunit 1\nelements\n"
                "group a=1,0,1,1,0,0 \"A\"\n  info \"Bezeichnung:Schraube\"\n  info \"Gr\xC3\xB6\xC3\x9F" "e:M8\"\n"
                "  info \"L\xC3\xA4nge (mm):40\"\n  line a=1,0,1,1,0,0 x1=0 y1=0 x2=10 y2=0\nend a=1,0,1,1,0,0\n");
  ASSERT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\umlaut.qvd"), 1);
  // The same dialog step is used for both runs. It checks the three cells read from the block and
  // closes with OK.
  const char* ok = R"({"dialog": 15000, "actions": [{"grid": 15034, "rows": 1},
      {"grid": 15034, "cell": [0, 1], "text": "Schraube"}, {"grid": 15034, "cell": [0, 2], "text": "M8"},
      {"grid": 15034, "cell": [0, 3], "text": "40"}, {"ok": true}]})";
  Script((std::string(R"({"steps": [)") + ok + ", " + ok + "]}").c_str());
  EXPECT_EQ(host().Execute(kRun), 0);
  EXPECT_EQ(host().Execute(kRun), 0);
  EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
  const std::string block = BlockOf("A");
  // A single match for the field name means the second OK found the entry it wrote first and
  // replaced it rather than adding another.
  EXPECT_EQ(block.find("Gr\xC3\xB6\xC3\x9F" "e:"), block.rfind("Gr\xC3\xB6\xC3\x9F" "e:")) << block;
  EXPECT_NE(block.find("\"Gr\xC3\xB6\xC3\x9F" "e:M8\""), std::string::npos) << block;
  EXPECT_NE(block.find("\"L\xC3\xA4nge (mm):40\""), std::string::npos) << block;
}

TEST_F(PartsList, NamesAndValuesOutsideAsciiCrossIntoTheBlockOnce) {
  // A field name from the ANSI settings file and a value typed into the grid go into the OEM block; "€" has no
  // OEM form and comes back as the conversion gives it. Two OKs leave one entry: the name finds its own entry.
  struct Case {
    const char* name;        // 1252
    const char* valueJson;   // the value as the script types it
    const char* valueAnsi;   // 1252
  } cases[] = {{"\xE4\xF6\xFC\xDF\xC4\xD6\xDC\x80", "\\u00e4\\u00f6\\u00fc\\u00df\\u00c4\\u00d6\\u00dc\\u20ac",
                "\xE4\xF6\xFC\xDF\xC4\xD6\xDC\x80"},
               {"Preis \x80", "12,50 \\u20ac", "12,50 \x80"},
               {"Gr\xF6\xDF" "e", "M8 \\u00d6l", "M8 \xD6l"}};
  // Each case rewrites db.ini and the drawing and loads them again, so cases share only the host.
  // Field 9 is the view's third entry, which puts it in grid column 2.
  for (const Case& c : cases) {
    WriteWorkFile("kelvrin/db.ini", std::string("[Felder]\r\nAnz=9\r\n0=POS\r\n1=Anzahl\r\n2=Anzahl gleicher\r\n"
                                                "3=Einheit\r\n4=Ebene\r\n5=Typ\r\n6=Gesperrt\r\n7=Bezeichnung\r\n"
                                                "8=Norm\r\n9=") +
                                        c.name +
                                        "\r\n[Views]\r\nAnz=1\r\n1=Standard\r\nLastview=Standard\r\n"
                                        "[View_Standard]\r\nAnz=3\r\n1=0\r\n2=7\r\n3=9\r\n"
                                        "[Pos]\r\nStart=1\r\nDiff=1\r\nDBneu=0\r\n");
    WriteWorkFile("crossing.qvd", "quorvis-drawing 1\nscale 1\nunit 1\nelements\n"
                                  "group a=1,0,1,1,0,0 \"A\"\n  info \"Bezeichnung:Schraube\"\n"
                                  "  line a=1,0,1,1,0,0 x1=0 y1=0 x2=10 y2=0\nend a=1,0,1,1,0,0\n");
    ASSERT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\crossing.qvd"), 1);
    // The first OK writes the typed value; the second finds it again in the block and writes it once more.
    const std::string edit = std::string(R"({"dialog": 15000, "actions": [{"grid": 15034, "rows": 1},
        {"grid": 15034, "edit": [0, 2], "text": ")") + c.valueJson + R"("}, {"ok": true}]})";
    // The second run only confirms with OK. It still writes the entry again, as the comment above
    // says.
    const std::string again = R"({"dialog": 15000, "actions": [{"grid": 15034, "rows": 1}, {"ok": true}]})";
    Script((std::string(R"({"steps": [)") + edit + ", " + again + "]}").c_str());
    EXPECT_EQ(host().Execute(kRun), 0);
    EXPECT_EQ(host().Execute(kRun), 0);
    EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
    const std::string block = BlockOf("A");
    // The expected entry goes through the same ANSI-to-OEM conversion and is then shown in UTF-8
    // like the dump. Whatever a character without an OEM form becomes is therefore expected as it
    // is.
    const std::string entry = "\"" + qv::OemToUtf8(qv::AnsiToOem(std::string(c.name) + ":" + c.valueAnsi)) + "\"";
    const std::string name = qv::OemToUtf8(qv::AnsiToOem(c.name)) + ":";
    EXPECT_NE(block.find(entry), std::string::npos) << c.name << "\n" << block;
    // One occurrence of the converted name shows that the second OK matched the entry already in
    // the block.
    EXPECT_EQ(block.find(name), block.rfind(name)) << block;
  }
}

// A position is written back with its decimals ("%.*f") whole however many they are: with 50, one of 10^15 has 67
// characters, in the part's block and in its balloon.
TEST_F(PartsList, APositionIsWrittenBackWithAllItsDecimals) {
  // Fifty decimals for positions.
  SetDbIni("Pos", "PosNachkomma", "50");
  Load();
  // 10^15 has 16 digits; with the point and 50 zeros that makes 67 characters.
  const std::string number = "1000000000000000." + std::string(50, '0');
  Script(R"({"steps": [{"dialog": 15000, "actions": [{"grid": 15034, "edit": [0, 0], "text": "1000000000000000"},
      {"ok": true}]}]})");
  host().Execute(kRun);
  EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
  EXPECT_NE(BlockOf("A").find("\"POS:" + number + "\""), std::string::npos) << BlockOf("A");
  const std::string dump = host().Dump(false);
  // The balloon's text element ends its dump line with the quoted number.
  EXPECT_NE(dump.find(" \"" + number + "\"\n"), std::string::npos) << "the balloon's text\n" << dump;
}

TEST_F(PartsList, ANextFreeNumberIsFoundBeyondTheSinglePrecisionSteps) {
  // From 2^24 on a single-precision sum of steps of 1 stops growing; a step of 0.0000001 stops at 2.
  struct Case {
    const char* greatest;
    const char* step;
    double shownAtLeast;  // the prompt shows one decimal: 3.0000002 reads 3.0
  } cases[] = {{"16777218", "1", 16777219}, {"3", "0.0000001", 3}};
  for (const Case& c : cases) {
    std::string drawing = ReadBytes(std::string(QV_TEST_SOURCE_DIR) + "/tests/e2e/fixtures/parts.qvd");
    // Every occurrence of "POS:3" in the fixture is raised to the case's greatest position. The
    // search goes on just past each replacement.
    for (std::size_t at = drawing.find("POS:3"); at != std::string::npos; at = drawing.find("POS:3", at + 1)) {
      drawing.replace(at, 5, std::string("POS:") + c.greatest);
    }
    WriteWorkFile("parts.qvd", drawing);
    // db.ini is not reset between cases. The second case's Diff therefore lands at the top of
    // [Pos], ahead of the first case's line.
    SetDbIni("Pos", "Diff", c.step);
    Load();
    // Events are cleared after loading, so only this run's prompt lines are searched.
    qv::Events().Clear();
    Script(R"({"steps": [{"dialog": 15000, "actions": [{"ok": true}]}]})");
    host().Execute(kRun);
    EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
    // The numbered entries as the command shows them in the prompt line ("Pos: %.1f Bez: ...").
    std::string numbered;
    for (const auto& event : qv::Events().All()) {
      // The last prompt line naming Mutter is kept.
      if (event.text.find("Bez: Mutter") != std::string::npos) numbered = event.text;
    }
    const std::size_t pos = numbered.find("Pos: ");
    ASSERT_NE(pos, std::string::npos) << c.greatest;
    // atof reads the number after "Pos: ". For the first case it must be at least 16777219, one
    // step past the greatest.
    EXPECT_GE(std::atof(numbered.c_str() + pos + 5), c.shownAtLeast) << numbered;
  }
}

// Part A holds position 20000000, B and C none: past single precision they still get numbers of their own, in the
// grid and in the CSV export made before OK. A position the list cannot hold exactly is refused naming the part,
// before the list is shown.
TEST_F(PartsList, PositionsPastSinglePrecisionStayApartAndOnesBeyondThoseHeldAreRefused) {
  // Three parts, of which only A carries a position. B and C must be numbered by the command.
  const auto drawing = [](const std::string& position) {
    return "quorvis-drawing 1\nscale 1\nunit 1\nelements\n"
           "group a=1,0,1,1,0,0 \"A\"\n  info \"Bezeichnung:Achse\"\n  info \"POS:" + position + "\"\n"
           "  line a=1,0,1,1,0,0 x1=0 y1=0 x2=10 y2=0\nend a=1,0,1,1,0,0\n"
           "group a=1,0,1,1,0,0 \"B\"\n  info \"Bezeichnung:Buchse\"\n"
           "  line a=1,0,1,1,0,0 x1=0 y1=10 x2=10 y2=10\nend a=1,0,1,1,0,0\n"
           "group a=1,0,1,1,0,0 \"C\"\n  info \"Bezeichnung:Deckel\"\n"
           "  line a=1,0,1,1,0,0 x1=0 y1=20 x2=10 y2=20\nend a=1,0,1,1,0,0\n";
  };
  WriteWorkFile("parts.qvd", drawing("20000000"));
  Load();
  // Past 2^24 (16777216), adjacent whole numbers such as 20000001 and 20000002 are no longer all
  // distinct in single precision. The grid still shows each one. The export through menu 40008 to
  // out.csv happens before Cancel.
  Script(R"({"steps": [{"dialog": 15000, "actions": [{"grid": 15034, "rows": 3},
      {"grid": 15034, "cell": [0, 0], "text": "20000000"}, {"grid": 15034, "cell": [0, 2], "text": "Achse"},
      {"grid": 15034, "cell": [1, 0], "text": "20000001"}, {"grid": 15034, "cell": [1, 2], "text": "Buchse"},
      {"grid": 15034, "cell": [2, 0], "text": "20000002"}, {"grid": 15034, "cell": [2, 2], "text": "Deckel"},
      {"menu": 40008}, {"file": "C:\\QUORVIS\\out.csv"}, {"cancel": true}]}]})");
  host().Execute(kRun);
  EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
  // Remaining of 0 means every scripted step, including the file choice, was used.
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
  const std::string csv = ReadWorkFile("out.csv");
  // CSV rows are quoted cells separated by semicolons: position, quantity, designation.
  for (const char* row : {"\"20000000\";\"1\";\"Achse\"", "\"20000001\";\"1\";\"Buchse\"",
                          "\"20000002\";\"1\";\"Deckel\""}) {
    EXPECT_NE(csv.find(row), std::string::npos) << row << "\n" << csv;
  }
  EXPECT_TRUE(qv::MessageBoxes().empty());

  // A start past single precision: B and C numbered from it, OK writes their numbers and keeps the start as given.
  SetDbIni("Pos", "Start", "30000001");
  Load();
  Script(R"({"steps": [{"dialog": 15000, "actions": [{"grid": 15034, "cell": [1, 0], "text": "30000001"},
      {"grid": 15034, "cell": [2, 0], "text": "30000002"}, {"ok": true}]}]})");
  host().Execute(kRun);
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
  EXPECT_TRUE(qv::MessageBoxes().empty());
  EXPECT_NE(BlockOf("B").find("\"POS:30000001\""), std::string::npos) << BlockOf("B");
  EXPECT_NE(BlockOf("C").find("\"POS:30000002\""), std::string::npos) << BlockOf("C");
  // The start itself stays 30000001 after OK.
  EXPECT_NE(ReadWorkFile("kelvrin/db.ini").find("Start=30000001\r\n"), std::string::npos);

  // Past those held exactly, read from the drawing or given after the last one held: said, naming the part, and
  // no list shown.
  struct Case {
    const char* position;
    const char* said;
  } cases[] = {
      {"99999999999999999999", "Die Positionsnummer 99999999999999999999 von \"Achse\""},
      {"9007199254740990", "Die Positionsnummer 9007199254740992 von \"Deckel\""},
  };
  for (const Case& c : cases) {
    WriteWorkFile("parts.qvd", drawing(c.position));
    Load();
    qv::ClearMessageBoxes();
    // Only a message step is scripted. A Remaining of 0 then shows that the message came and no
    // dialog step was needed.
    Script(R"({"steps": [{"message": "ok"}]})");
    host().Execute(kRun);
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u) << c.position;
    ASSERT_EQ(qv::MessageBoxes().size(), 1u) << c.position;
    EXPECT_EQ(qv::MessageBoxes()[0].text, std::string(c.said) +
                                              " kann die Stückliste nicht genau halten: ihre Positionsnummern reichen "
                                              "bis 9007199254740991.");
  }
}

// OK writes a designation typed into a cell as the part's entry "Bezeichnung:<text>": 244 characters would pass the
// 255 an entry holds and are refused as typed, the cell keeping its text; 243 are written whole.
TEST_F(PartsList, ACellTextItsEntryCouldNotHoldIsRefused) {
  Load();
  // "Bezeichnung:" has 12 characters, so 243 more make 255 and 244 make 256.
  const std::string tooLong(244, 'B');
  const std::string whole(243, 'B');
  // After the refusal, the cell is expected still to show the old designation. The 243-character
  // edit then closes with OK.
  Script((R"({"steps": [{"dialog": 15000, "actions": [{"grid": 15034, "edit": [0, 2], "text": ")" + tooLong +
          R"("}, {"message": "ok"}, {"grid": 15034, "cell": [0, 2], "text": "Schraube "},
          {"grid": 15034, "edit": [0, 2], "text": ")" + whole + R"("}, {"ok": true}]}]})")
             .c_str());
  host().Execute(kRun);
  EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  // The message counts the typed characters and the allowed ones.
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Das Feld \"Bezeichnung\" ist zu lang: 244 Zeichen, erlaubt sind 243.");
  EXPECT_NE(BlockOf("A").find("\"Bezeichnung:" + whole + "\""), std::string::npos) << BlockOf("A");
}

TEST_F(PartsList, AStepLostBesideTheGreatestPositionIsRefusedOnOk) {
  Load();
  // A step this small added to the greatest position leaves that position unchanged in double
  // precision, so OK refuses it with a message and the dialog stays open for Cancel.
  Script(R"({"steps": [{"dialog": 15000, "actions": [{"set": 15006, "text": "0.0000000000000001"}, {"ok": true},
      {"message": "ok"}, {"cancel": true}]}]})");
  host().Execute(kRun);
  EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_NE(qv::MessageBoxes()[0].text.find("Schrittweite"), std::string::npos);
  // The refused step is not stored, and db.ini keeps Diff=1.
  EXPECT_NE(ReadWorkFile("kelvrin/db.ini").find("Diff=1\r\n"), std::string::npos) << "not stored";
}

TEST_F(PartsList, ACountBeyondItsBoundIsRefusedNamingFileAndKey) {
  // For each section, db.ini is restored and then given an Anz far above the entries listed.
  // Because the new line sits ahead of the original Anz, it is read as the count.
  const char* sections[] = {"Felder", "Views", "View_Standard"};
  for (const char* section : sections) {
    WriteWorkFile("kelvrin/db.ini", kDbIni);
    SetDbIni(section, "Anz", "2000000000");
    Load();
    qv::ClearMessageBoxes();
    qv::Events().Clear();
    host().Execute(kRun);
    EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
    ASSERT_EQ(qv::MessageBoxes().size(), 1u) << section;
    const std::string text = qv::MessageBoxes()[0].text;
    EXPECT_NE(text.find("db.ini"), std::string::npos) << text;
    EXPECT_NE(text.find(std::string("[") + section + "] \"Anz\""), std::string::npos) << text;
    // The refusal must come before any dialog opens, so no event of that kind may appear.
    for (const auto& event : qv::Events().All()) EXPECT_NE(event.kind, "dialog opened") << section;
  }
}

// A longer designation typed for a part whose block is full (15,360 bytes): the block keeps the older one and, once
// the dialog's writes are done, one message names the part. With room left the block takes it, and nothing is said.
TEST_F(PartsList, AValueAFullBlockRefusesIsSaidOnceNamingThePart) {
  // With their NULs, these fixed entries take 77 bytes.
  const std::vector<std::string> fixed = {"Bezeichnung:Schraube", "POS:3", "Anzahl:1", "Einheit:Stck",
                                          "Norm:DIN 912",         "Typ:",  "Gesperrt:"};
  struct Case {
    std::size_t room;  // bytes left in the block
    bool said;
  } cases[] = {{0, true}, {4, true}, {5, false}};  // "Schraube lang" is 5 characters longer
  for (const Case& c : cases) {
    std::vector<std::string> entries = fixed;
    std::size_t used = 0;
    // Each entry counts its length plus one for its NUL.
    for (const std::string& entry : entries) used += entry.size() + 1;
    // Entries of another library to the limit, the last one shorter.
    for (int i = 0; used < kInfoBlockBytes - c.room; ++i) {
      const std::size_t bytes = std::min<std::size_t>(256, kInfoBlockBytes - c.room - used);
      const std::string name = "Feld" + std::to_string(100 + i) + ":";
      entries.push_back(name + std::string(bytes - 1 - name.size(), 'v'));
      used += bytes;
    }
    std::string drawing = "quorvis-drawing 1\nelements\ngroup a=1,0,1,1,0,0 \"A\"\n";
    for (const std::string& entry : entries) drawing += "  info \"" + entry + "\"\n";
    drawing += "  line a=1,0,1,1,0,0 x1=0 y1=0 x2=100 y2=0\nend a=1,0,1,1,0,0\n";
    WriteWorkFile("full.qvd", drawing);
    ASSERT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\full.qvd"), 1);
    qv::ClearMessageBoxes();
    Script(R"({"steps": [{"dialog": 15000, "actions": [{"grid": 15034, "rows": 1},
        {"grid": 15034, "edit": [0, 2], "text": "Schraube lang"}, {"ok": true}]}]})");
    EXPECT_EQ(host().Execute(kRun), 0);
    EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();

    std::vector<std::string> expected = entries;
    if (!c.said) expected[0] = "Bezeichnung:Schraube lang";
    const qv::Element* group = nullptr;
    // The group header named A is searched among all elements of the loaded drawing; if more than
    // one matched, the last would be used.
    for (int32_t handle : host().drawing().Handles()) {
      const qv::Element* element = host().drawing().Find(handle);
      if (element->type == kTypeGroupHeader && element->text == "A") group = element;
    }
    ASSERT_NE(group, nullptr);
    // The whole block must match. That is only the first entry's change when it fit, and nothing
    // at all when it did not.
    EXPECT_EQ(group->info, expected) << c.room;
    if (!c.said) {
      EXPECT_TRUE(qv::MessageBoxes().empty()) << c.room;
      continue;
    }
    ASSERT_EQ(qv::MessageBoxes().size(), 1u) << c.room;
    // The part is named with its position in one message after the writes.
    EXPECT_EQ(qv::MessageBoxes()[0].text,
              "Informationsblock voll oder Eintrag zu lang, Werte nicht \xFC" "bernommen bei:\nA (Pos. 3)\n");
  }
}

// A part whose block holds more than a block of the suite (15,360 bytes), made by another program: OK that changes
// nothing of the part leaves its block whole, and one that changes a value leaves it whole too and names the part
// once, as for a full block. Up to 15,360 bytes the values are written as before.
TEST_F(PartsList, ABlockBeyondTheHostsSizeIsNeverCutOnOk) {
  const std::vector<std::string> fixed = {"Bezeichnung:Schraube", "POS:3", "Anzahl:1", "Einheit:Stck",
                                          "Norm:DIN 912",         "Typ:",  "Gesperrt:"};
  // The fixed entries, then entries of another program to exactly `bytes` bytes (each with its NUL).
  const auto block = [&](std::size_t bytes) { return qv::test::InfoEntriesOfBytes(bytes, fixed); };
  // Sizes just under, at and just over the block size, plus one far beyond. Each is run once
  // without a change and once with an edit.
  for (const std::size_t bytes : {15359u, 15360u, 15361u, 20000u}) {
    for (const bool changed : {false, true}) {
      SCOPED_TRACE(std::to_string(bytes) + (changed ? " changed" : " unchanged"));
      const std::vector<std::string> entries = block(bytes);
      std::string drawing = "quorvis-drawing 1\nelements\ngroup a=1,0,1,1,0,0 \"A\"\n";
      for (const std::string& entry : entries) drawing += "  info \"" + entry + "\"\n";
      drawing += "  line a=1,0,1,1,0,0 x1=0 y1=0 x2=100 y2=0\nend a=1,0,1,1,0,0\n";
      WriteWorkFile("big.qvd", drawing);
      ASSERT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\big.qvd"), 1);
      qv::ClearMessageBoxes();
      // "Schraubx" has the same length as "Schraube". A block of exactly the block size can
      // therefore still take it, and only the oversize blocks refuse.
      Script(changed ? R"({"steps": [{"dialog": 15000, "actions": [{"grid": 15034, "rows": 1},
                           {"grid": 15034, "edit": [0, 2], "text": "Schraubx"}, {"ok": true}]}]})"
                     : R"({"steps": [{"dialog": 15000, "actions": [{"grid": 15034, "rows": 1}, {"ok": true}]}]})");
      EXPECT_EQ(host().Execute(kRun), 0);
      EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();

      // Above the block size the block must stay untouched either way.
      const bool whole = bytes > kInfoBlockBytes;
      std::vector<std::string> expected = entries;
      if (changed && !whole) expected[0] = "Bezeichnung:Schraubx";
      const qv::Element* group = nullptr;
      for (int32_t handle : host().drawing().Handles()) {
        const qv::Element* element = host().drawing().Find(handle);
        if (element->type == kTypeGroupHeader && element->text == "A") group = element;
      }
      ASSERT_NE(group, nullptr);
      EXPECT_EQ(group->info.size(), expected.size());
      EXPECT_TRUE(group->info == expected);
      // Only a changed value in an oversize block produces the message; every other combination
      // stays silent.
      if (!(changed && whole)) {
        EXPECT_TRUE(qv::MessageBoxes().empty());
        continue;
      }
      ASSERT_EQ(qv::MessageBoxes().size(), 1u);
      EXPECT_EQ(qv::MessageBoxes()[0].text,
                "Informationsblock voll oder Eintrag zu lang, Werte nicht \xFC" "bernommen bei:\nA (Pos. 3)\n");
    }
  }
}

TEST_F(PartsList, ThroughTheQvhostProgram) {
  // The same run through the separate program. Its script file, work directory and dump file are
  // handed over as arguments.
  const std::string script = (work() / "user.json").string();
  WriteWorkFile("user.json", R"({"steps": [{"dialog": 15000, "actions": [
      {"grid": 15034, "cell": [1, 0], "text": "4"}, {"grid": 15034, "edit": [0, 0], "text": "5"}, {"ok": true}]}]})");
  const std::string dump = (work() / "out.txt").string();
  // The command is built for a POSIX shell, with single-quoted paths and output sent to /dev/null.
  // The DLL is named here without a directory.
  const std::string command = std::string("'") + QV_QVHOST_PATH + "' --workdir '" + work().string() +
                              "' --user '" + script + "' --dump '" + dump +
                              "' -EXEC:\"PrtLoad C:\\QUORVIS\\parts.qvd\" -EXEC:\"CallDll Pormeda.dll 100\" >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string text = ReadBytes(dump);
  // The first row's edited position 5 reaches the block in the dump file.
  EXPECT_NE(text.find("info \"POS:5\""), std::string::npos) << text;
  // One character of width 5 centred on 200 starts at 197.5.
  EXPECT_NE(text.find("m16=5 height=5 x=197.5 y=47.5 width=5 \"5\""), std::string::npos) << text;
}

}  // namespace
}  // namespace parts_list_test
