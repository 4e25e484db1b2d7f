// Command 103 of Pormeda.dll through the stand-in host: the shipped list forms inserted as sheets side by side
// and as a stacked list, filled from the numbered parts, and the list exported into a text file that a
// spreadsheet's CSV reader reads back (never onto the drawing).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "hostapi/records.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "tests/support/e2e_host.h"
#include "tests/support/file_size_limit.h"

namespace parts_list_output_test {
namespace {

// The command line the host runs for every case; each test starts it once or more and answers its
// dialogs through a script.
constexpr const char* kRun = "CallDll C:\\QUORVIS\\Pormeda.dll 103";
constexpr const char* kProfile = "C:\\QUORVIS\\Pormeda.ini";
// All settings the tests write or read back live in this section of the profile.
constexpr const char* kSection = "OVPartlist-Eintraege";

// A fill field of the drawing: where it stands, its lines (1252) and the group it lies in.
struct Field {
  double x = 0, y = 0;
  std::vector<std::string> lines;
  int32_t group = 0;
};

// The fixture clears recorded message boxes on construction, so every test counts only the boxes
// its own runs show.
class PartsListOutput : public qv::test::E2eHostTest {
 protected:
  PartsListOutput() { qv::ClearMessageBoxes(); }

  // A drawing of parts "Teil 01" ... with the given information lines each, loaded as teile.txt.
  void LoadParts(int count, const std::string& extraInfo = "") {
    // Each part becomes one group named T<i>, holding a "Bezeichnung" info with the zero-padded
    // name, then extraInfo, then one line at y=i, so parts stay apart and sorted by number.
    std::string text = "quorvis-drawing 1\nelements\n";
    for (int i = 1; i <= count; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "Teil %02d", i);
      text += std::string("group a=1,0,1,1,0,0 \"T") + std::to_string(i) + "\"\n  info \"Bezeichnung:" + name +
              "\"\n" + extraInfo + "  line a=1,0,1,1,0,0 x1=0 y1=" + std::to_string(i) + " x2=10 y2=" +
              std::to_string(i) + "\nend a=1,0,1,1,0,0\n";
    }
    Load(text);
  }
  void Load(const std::string& text) {
    // The text is written into the work folder and loaded by the host; the load has to report 1,
    // or the helper stops before the test reads a half-loaded drawing.
    WriteWorkFile("teile.txt", text);
    ASSERT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\teile.txt"), 1);
  }
  // Writes straight into the profile the command reads, before the run, so a test can set rows per
  // sheet, offsets, macro paths and names.
  void Set(const char* key, const char* value) { WritePrivateProfileStringA(kSection, key, value, kProfile); }

  // The filled fields with this keyword, in drawing order.
  std::vector<Field> Fields(const std::string& keyword) {
    std::vector<Field> fields;
    // Only text blocks with a non-zero fill mark count; plain texts of the drawing are skipped.
    host().drawing().ForEach([&](const qv::Element& e) {
      if (e.type != kTypeTextBlock || e.As<TextData>().fillMark == 0) return;
      std::vector<std::string> lines;
      // Lines are separated by NUL bytes; a text without NUL gives one line, and a trailing NUL
      // gives a last empty line, as the "Zeichner" field with an empty value shows.
      for (std::size_t begin = 0;;) {
        const std::size_t end = std::min(e.text.find('\0', begin), e.text.size());
        // Each line is turned from OEM into ANSI (1252), so expected strings with umlauts are
        // written in 1252 in the tests.
        lines.push_back(qv::OemToAnsi(e.text.substr(begin, end - begin)));
        if (end == e.text.size()) break;
        begin = end + 1;
      }
      if (lines.empty() || lines[0] != keyword) return;
      // The stored line count has to agree with the lines split here, so a field whose count and
      // text differ fails even when its text looks right.
      EXPECT_EQ(e.As<TextData>().lineCount, static_cast<int16_t>(lines.size()));
      // The field keeps its parent handle, which lets tests check which sheet or header group it
      // was inserted into.
      fields.push_back({e.As<TextData>().x, e.As<TextData>().y, lines, e.parent});
    });
    return fields;
  }
  // Field `index` (from 0) with this keyword. One the command did not write fails the test and reads as a field
  // without lines, so that a missing field is reported, never read past the list's end.
  Field FieldAt(const std::string& keyword, std::size_t index) {
    std::vector<Field> fields = Fields(keyword);
    if (index < fields.size()) return fields[index];
    // Reports how many fields with the keyword exist, which tells a wrong count apart from a wrong
    // order.
    ADD_FAILURE() << "no field " << keyword << " [" << index << "]: the drawing has " << fields.size();
    return {};
  }
  // Line `index` of a field, as FieldAt: one the field lacks fails the test and reads as empty.
  static std::string LineAt(const Field& field, std::size_t index) {
    if (index < field.lines.size()) return field.lines[index];
    ADD_FAILURE() << "no line [" << index << "] in field " << testing::PrintToString(field.lines);
    return {};
  }
  // The headers of the groups of that name, in drawing order.
  std::vector<const qv::Element*> Groups(const std::string& name) {
    std::vector<const qv::Element*> groups;
    host().drawing().ForEach([&](const qv::Element& e) {
      // Group headers are matched by their text, which carries the name of the form macro, e.g.
      // "stcklis.mac" for a sheet.
      if (e.type == kTypeGroupHeader && e.text == name) groups.push_back(&e);
    });
    return groups;
  }
  // The first line of a group: its form's lower frame line.
  double FirstLineY(const qv::Element& header) {
    // Walks the group's members in order and returns y1 of the first line element; -1 means the
    // group holds no line.
    for (int32_t handle : host().drawing().Handles(header.handle)) {
      const qv::Element* e = host().drawing().Find(handle);
      if (e->type == kTypeLine) return e->As<LineData>().y1;
    }
    return -1;
  }
  void InsertSheets(double x = 0, double y = 0) {
    // The script answers dialog 15016 by clicking 15018 and then gives the insertion point; run
    // 103 must return 0 here.
    Script((R"({"steps": [{"dialog": 15016, "actions": [{"click": 15018}]}, {"point": [)" + std::to_string(x) +
            ", " + std::to_string(y) + "]}]}")
               .c_str());
    EXPECT_EQ(host().Execute(kRun), 0);
    // The streamed message is built only when the check fails, so front() is read only when errors
    // exist.
    EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
  }
  // Turns a braced list into a vector so that EXPECT_EQ can compare it with a field's lines and
  // print both.
  static std::vector<std::string> Lines(std::initializer_list<std::string> lines) { return lines; }
};

TEST_F(PartsListOutput, TwentyFivePartsOnThreeSheetsSideBySide) {
  // With 10 rows per sheet, 25 parts fill sheets of 10, 10 and 5 rows, so three sheets are
  // expected.
  Set("A4 hochkant_Zeilen", "10");
  Set("A4 hochkant_Versatzx", "300");
  Set("Checker", "Meier");
  LoadParts(25);
  InsertSheets();
  const auto sheets = Groups("stcklis.mac");
  ASSERT_EQ(sheets.size(), 3u);
  const auto blatt = Fields("Blatt");
  ASSERT_EQ(blatt.size(), 3u);
  const auto vbl = Fields("vBl");
  ASSERT_EQ(vbl.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    // Sheet k is placed 300 units right of the one before it; the field stands 121 to the right of
    // its sheet's origin, giving 121, 421 and 721.
    EXPECT_EQ(blatt[k].x, 121 + 300.0 * k) << "sheets at 0, 300, 600";
    EXPECT_EQ(blatt[k].group, sheets[k]->handle);
    EXPECT_EQ(blatt[k].lines, Lines({"Blatt", std::to_string(k + 1)}));
    // Every sheet shows the same total sheet count, here 3.
    EXPECT_EQ(vbl[k].lines, Lines({"vBl", "3"}));
  }
  const auto pos = Fields("POS");
  ASSERT_EQ(pos.size(), 3u);
  EXPECT_EQ(pos[2].lines, Lines({"POS", "220", "230", "240", "250", "260"})) << "entries 21 to 25";
  // The first sheet's POS field is the keyword plus 10 rows, one per entry.
  EXPECT_EQ(pos[0].lines.size(), 11u);
  EXPECT_EQ(LineAt(FieldAt("Bezeichnung", 2), 1), "Teil 21");
  EXPECT_EQ(FieldAt("Prüfer", 0).lines, Lines({"Prüfer", "Meier"}));
  // An unset draftsman still adds a line, left empty, while the checker gets the profile's value.
  EXPECT_EQ(FieldAt("Zeichner", 0).lines, Lines({"Zeichner", ""}));
  EXPECT_TRUE(host().Called(27, "flags=208"));
  // The run saves its choices back into the profile: the form used and the state of the
  // balloon-only option.
  EXPECT_EQ(qv::ReadProfileString(kProfile, kSection, "Profil", ""), "A4 hochkant");
  EXPECT_EQ(qv::ReadProfileString(kProfile, kSection, "OnlyPosNum", ""), "0");
}

TEST_F(PartsListOutput, TwentyPartsGiveTwoSheets) {
  Set("A4 hochkant_Zeilen", "10");
  LoadParts(20);
  InsertSheets();
  EXPECT_EQ(Groups("stcklis.mac").size(), 2u);
  // 20 parts fill exactly two sheets of 10, so no empty third sheet is added.
  EXPECT_EQ(FieldAt("vBl", 1).lines, Lines({"vBl", "2"}));
}

TEST_F(PartsListOutput, NoEntryPassingGivesOneSheetWithTheKeywordsOnly) {
  Set("Checker", "Meier");
  // Every part carries "Gesperrt:1", which keeps all of them out of the list.
  LoadParts(3, "  info \"Gesperrt:1\"\n");
  InsertSheets(50, 20);
  ASSERT_EQ(Groups("stcklis.mac").size(), 1u);
  // With no entry, the fields keep just their keyword line, and even the sheet count and the
  // checker's name are left out.
  EXPECT_EQ(FieldAt("vBl", 0).lines, Lines({"vBl"}));
  EXPECT_EQ(FieldAt("Prüfer", 0).lines, Lines({"Prüfer"}));
  EXPECT_EQ(FieldAt("POS", 0).lines, Lines({"POS"}));
  // Inserted at x=50, this form's POS field lies one unit right of the point.
  EXPECT_EQ(FieldAt("POS", 0).x, 51);
}

TEST_F(PartsListOutput, OnlyBalloonsAreListedWhenAsked) {
  // Two parts, one with a position, plus a balloon group POSNUM.MAC repeating the first part's
  // data.
  Load("quorvis-drawing 1\nelements\n"
       "group a=1,0,1,1,0,0 \"Welle\"\n  info \"Bezeichnung:Welle\"\n  info \"POS:15\"\nend a=1,0,1,1,0,0\n"
       "group a=1,0,1,1,0,0 \"Lager\"\n  info \"Bezeichnung:Lager\"\nend a=1,0,1,1,0,0\n"
       "group a=1,0,1,1,0,0 \"POSNUM.MAC\"\n  info \"Bezeichnung:Welle\"\n  info \"POS:15\"\nend a=1,0,1,1,0,0\n");
  // Clicking 1007 lists only entries backed by a balloon, so only position 15 is listed, and the
  // option is stored as 1.
  Script(R"({"steps": [{"dialog": 15016, "actions": [{"click": 1007}, {"click": 15018}]}, {"point": [0, 0]}]})");
  host().Execute(kRun);
  EXPECT_EQ(FieldAt("POS", 0).lines, Lines({"POS", "15"}));
  EXPECT_EQ(qv::ReadProfileString(kProfile, kSection, "OnlyPosNum", ""), "1");

  // "Baugruppen auswerten": the balloon's group gives one line, the part without a position 30.
  Script(R"({"steps": [{"dialog": 15016, "actions": [{"expect": 1007, "checked": true}, {"click": 1008},
      {"click": 15018}]}, {"point": [0, 0]}]})");
  // The drawing is cleared and the saved file loaded again, so the fields of the first run do not
  // count as parts or fields in the second.
  host().Execute("PrtNew");
  Load(ReadWorkFile("teile.txt"));
  host().Execute(kRun);
  // Now the part without a position is listed too, numbered 30 after 15.
  EXPECT_EQ(FieldAt("POS", 0).lines, Lines({"POS", "15", "30"}));
}

TEST_F(PartsListOutput, StackedListFillsRowsDownToTheHeight) {
  // A vertical offset of -5 moves each row 5 down from the one above.
  Set("A4 hochkant_Versatzy", "-5");
  LoadParts(7);
  // Control 15019 chooses the stacked form; the first point places the header, the second gives
  // the height down to which rows are added.
  Script(R"({"steps": [{"dialog": 15016, "actions": [{"click": 15019}]}, {"point": [0, 100]}, {"point": [0, 80]}]})");
  host().Execute(kRun);
  EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
  const auto headers = Groups("stcklis3.mac");
  ASSERT_EQ(headers.size(), 1u);
  // The header form is placed at y=100 and its first line lies one offset lower, at 95.
  EXPECT_EQ(FirstLineY(*headers[0]), 95);
  const auto rows = Groups("stcklis4.mac");
  ASSERT_EQ(rows.size(), 4u);
  // Rows follow every 5 units from 90 down; four fit before the height given by the second point,
  // so three of the seven parts stay unlisted.
  const double ys[] = {90, 85, 80, 75};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(FirstLineY(*rows[k]), ys[k]);
    EXPECT_EQ(rows[k]->parent, headers[0]->handle) << "rows inside the header form's group";
  }
  // The header's row keywords stay headings; the rows start each at the next entry.
  const auto pos = Fields("POS");
  ASSERT_EQ(pos.size(), 5u);
  // The header's POS field keeps only its keyword; the rows then hold positions 20 to 50, one
  // each.
  EXPECT_EQ(pos[0].lines, Lines({"POS"}));
  EXPECT_EQ(LineAt(pos[1], 1), "20");
  EXPECT_EQ(LineAt(pos[4], 1), "50");
  EXPECT_EQ(qv::ReadProfileString(kProfile, kSection, "Profil_Auf", ""), "A4 hochkant");
}

TEST_F(PartsListOutput, CancelledPointsAndMissingMacrosPlaceNothing) {
  LoadParts(3);
  const std::size_t before = host().drawing().Size();
  // A null point cancels the point prompt; the sheet run is cancelled at its only point, the
  // stacked run at its second.
  Script(R"({"steps": [{"dialog": 15016, "actions": [{"click": 15018}]}, {"point": null}]})");
  host().Execute(kRun);
  Script(R"({"steps": [{"dialog": 15016, "actions": [{"click": 15019}]}, {"point": [0, 0]}, {"point": null}]})");
  host().Execute(kRun);
  // Neither cancelled run may leave an element, nor make call 27, which both completed inserts are
  // seen to make.
  EXPECT_EQ(host().drawing().Size(), before);
  EXPECT_FALSE(host().Called(27));

  // A macro path that does not exist must be reported by name once, and stop the run before the
  // fill step.
  Set("A4 hochkant_MAC", ".\\kelvrin\\Formulare\\fehlt.mac");
  Script(R"({"steps": [{"dialog": 15016, "actions": [{"click": 15018}]}, {"point": [0, 0]}]})");
  host().Execute(kRun);
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_NE(qv::MessageBoxes()[0].text.find("fehlt.mac"), std::string::npos);
  EXPECT_FALSE(host().Called(48, "mask=32768")) << "no fill walk";
  EXPECT_EQ(host().drawing().Size(), before);

  // A row count of 0 is refused with a message naming the profile key, as the second box of this
  // test.
  Set("A4 hochkant_Zeilen", "0");
  Script(R"({"steps": [{"dialog": 15016, "actions": [{"click": 15018}]}, {"point": [0, 0]}]})");
  host().Execute(kRun);
  ASSERT_EQ(qv::MessageBoxes().size(), 2u);
  EXPECT_NE(qv::MessageBoxes()[1].text.find("A4 hochkant_Zeilen"), std::string::npos);
}

TEST_F(PartsListOutput, DialogOpensWithTheProfileAndHelpsOnF1) {
  // A fresh profile with only the Standards section, so the dialog shows its values when nothing
  // else is set.
  WriteWorkFile("Pormeda.ini", "[Standards]\r\nDBInfo=.\\kelvrin\\db.ini\r\nHilfe=.\\Pormeda.chm\r\n");
  LoadParts(1);
  // Checks the controls' start state, then presses F1 and cancels; expected texts are matched
  // exactly as the dialog shows them.
  Script(R"({"steps": [{"dialog": 15016, "actions": [{"expect": 15003, "text": "A4 hochkant"},
      {"expect": 15004, "text": "A4 hochkant"}, {"expect": 1020, "checked": false},
      {"expect": 1008, "checked": true}, {"expect": 15032, "checked": true}, {"expect": 1, "visible": false},
      {"expect": 1023, "enabled": false}, {"expect": 1041, "text": "CSV-DAtei"}, {"f1": true},
      {"cancel": true}]}]})");
  host().Execute(kRun);
  EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
  ASSERT_FALSE(qv::HelpRequests().empty());
  // The help request is the configured help file joined with this dialog's topic page.
  EXPECT_EQ(qv::HelpRequests()[0].file, ".\\Pormeda.chm::/WordDocuments/stcklistenausgeben.htm");
  EXPECT_FALSE(host().Called(27));
}

TEST_F(PartsListOutput, TitleBlockButtonEditsTheProfileAndTheDialogStaysOpen) {
  Set("Checker", "Meier");
  LoadParts(1);
  // Control 1021 opens the title block dialog 15017 on top of 15016; after its OK the first dialog
  // must still answer.
  Script(R"({"steps": [{"dialog": 15016, "actions": [{"click": 1021},
      {"dialog": 15017, "actions": [{"expect": 15006, "text": "Meier"}, {"set": 15004, "text": "Schulz"},
                                   {"ok": true}]},
      {"expect": 15003, "text": "A4 hochkant"}, {"cancel": true}]}]})");
  host().Execute(kRun);
  EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
  // Only the edited name is written; the checker keeps its earlier value.
  EXPECT_EQ(qv::ReadProfileString(kProfile, kSection, "Draftsman", ""), "Schulz");
  EXPECT_EQ(qv::ReadProfileString(kProfile, kSection, "Checker", ""), "Meier");
}

// The disk is full from the click on "Schriftfelddaten": the profile stays, the user is told once and the dialog
// stays open with the texts entered.
TEST_F(PartsListOutput, TitleBlockOnAFullDiskIsSaidAndTheTextsStayInTheDialog) {
  LoadParts(1);
  // The profile's bytes before the run, to prove the failed save changed nothing.
  const std::string before = ReadWorkFile("Pormeda.ini");
  Script(R"({"steps": [{"dialog": 15016, "actions": [{"click": 1021},
      {"dialog": 15017, "actions": [{"set": 15004, "text": "Schulz"}, {"ok": true}, {"message": "ok"},
                                   {"expect": 15004, "text": "Schulz"}, {"cancel": true}]},
      {"cancel": true}]}]})");
  {
    // The size limit is armed only when the click on 1021 happens and ends with this block, so
    // loading and later checks write freely.
    qv::test::FileSizeLimitFromEvent fullDisk(R"(user: {"click":1021})", 64);
    host().Execute(kRun);
  }
  EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
  // Every scripted step was used, which shows the dialog stayed open for the second look at 15004
  // and the cancels.
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
  EXPECT_EQ(ReadWorkFile("Pormeda.ini"), before);
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text,
            "Die Einstellungen k\xF6nnen nicht gespeichert werden:\n" + std::string(kProfile));
}

TEST_F(PartsListOutput, EmptyDrawingShowsTheMessage) {
  host().Execute(kRun);
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Keine St\xFC" "cklisteninformationen gefunden");
}

// ---- The text file ----

class PartsListExport : public PartsListOutput {
 protected:
  PartsListExport() {
    // Three groups: a part with position 10 and quantity 2, a part without position whose Norm
    // holds quotes, and a balloon for position 10 with quantity 1.
    Load("quorvis-drawing 1\nelements\n"
         "group a=1,0,1,1,0,0 \"S\"\n  info \"Bezeichnung:M 8.8\"\n  info \"POS:10\"\n  info \"Anzahl:2\"\n"
         "  info \"Werkstoff:8.8\"\nend a=1,0,1,1,0,0\n"
         "group a=1,0,1,1,0,0 \"R\"\n  info \"Bezeichnung:Rohr 21,3x2\"\n  info \"Norm:Rohr \\\"1/2\\\"\"\n"
         "end a=1,0,1,1,0,0\n"
         "group a=1,0,1,1,0,0 \"POSNUM.MAC\"\n  info \"Bezeichnung:M 8.8\"\n  info \"POS:10\"\n  info \"Anzahl:1\"\n"
         "  info \"Werkstoff:8.8\"\nend a=1,0,1,1,0,0\n");
  }
  void Export(const char* separatorClick) {
    // Clicks the separator choice, then 1022 to export, and cancels the dialog; the file step
    // answers the save prompt that export opens.
    Script((std::string(R"({"steps": [{"dialog": 15016, "actions": [{"click": )") + separatorClick +
            R"(}, {"click": 1022}, {"cancel": true}]}, {"file": "C:\\QUORVIS\\liste.csv"}]})")
               .c_str());
    host().Execute(kRun);
    EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
  }
  // The file as python3's csv module reads it: one line per row, the fields joined by "|".
  std::vector<std::string> ReadWithPython(char separator) {
    const std::string file = (work() / "liste.csv").string();
    // The file path and the separator are passed as arguments; the reader opens the file as cp1252
    // with newline='' so quoted fields and CRLF are read as a spreadsheet would.
    const std::string command = QV_TEST_PYTHON3 " -c \"import csv,sys\nwith open(sys.argv[1], newline='', encoding='cp1252') "
                                "as f:\n  [print('|'.join(r)) for r in csv.reader(f, delimiter=sys.argv[2])]\" '" +
                                file + "' '" + separator + "'";
    std::vector<std::string> rows;
    FILE* pipe = popen(command.c_str(), "r");
    // If the pipe cannot open, no rows come back and the comparison of rows fails.
    if (pipe == nullptr) return rows;
    char line[1024];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
      std::string row = line;
      // Only the newline print adds is cut; the row text itself is left as read.
      if (!row.empty() && row.back() == '\n') row.pop_back();
      rows.push_back(row);
    }
    // A non-zero exit shows the reader itself failed, e.g. on a file it could not parse.
    EXPECT_EQ(pclose(pipe), 0);
    return rows;
  }
};

TEST_F(PartsListExport, SemicolonWithDecimalCommas) {
  Export("15031");
  const std::string text = ReadWorkFile("liste.csv");
  EXPECT_EQ(text.substr(0, text.find('\n') + 1),
            "POS;Anzahl;Einheit;Bezeichnung;Norm;IDNR;Werkstoff;Gewicht;Bemerkung;Zeichnung;Stueckliste\r\n");
  // Numbers are written with six decimals and a decimal comma; the balloon's quantity of 1 does
  // not replace or add to the part's 2.
  EXPECT_NE(text.find("\r\n10,000000;2,000000;Stck;M 8.8;;;8.8;;;;;\r\n"), std::string::npos) << text;
  EXPECT_EQ(qv::ReadProfileString(kProfile, kSection, "CSV-Trennung", ""), "1");
  EXPECT_EQ(ReadWithPython(';'),
            (std::vector<std::string>{"POS|Anzahl|Einheit|Bezeichnung|Norm|IDNR|Werkstoff|Gewicht|Bemerkung|"
                                      "Zeichnung|Stueckliste",
                                      "10,000000|2,000000|Stck|M 8.8|||8.8|||||",
                                      "20,000000|1,000000|Stck|Rohr 21,3x2|Rohr \"1/2\"|||||||"}));
}

// The drawing's own file, picked under another case: refused with a message naming it, and the drawing stays byte
// for byte.
TEST_F(PartsListExport, TheDrawingsOwnFileIsRefused) {
  const std::string drawing = ReadWorkFile("teile.txt");
  // The chosen name differs from the loaded file only in case, yet is refused.
  Script(R"({"steps": [{"dialog": 15016, "actions": [{"click": 15031}, {"click": 1022}, {"cancel": true}]},
      {"file": "C:\\QUORVIS\\TEILE.TXT"}]})");
  host().Execute(kRun);
  EXPECT_EQ(ReadWorkFile("teile.txt"), drawing);
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Die Zeichnung wird nicht überschrieben:\nC:\\QUORVIS\\TEILE.TXT");
}

TEST_F(PartsListExport, OntoAFullDeviceTheFailureIsSaid) {
  // The file is a link to a device that takes no byte: opening it works, every write fails.
  std::filesystem::create_symlink("/dev/full", work() / "liste.csv");
  Export("15031");
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_NE(qv::MessageBoxes()[0].text.find("Konnte CSV-Datei nicht zum Schreiben"), std::string::npos)
      << qv::MessageBoxes()[0].text;
}

TEST_F(PartsListExport, FieldNamesWithUmlautsGiveTheirValues) {
  // The settings file is ANSI; the drawing's entries are OEM (the text form shows them in UTF-8).
  WriteWorkFile("kelvrin/db.ini",
                "[Felder]\r\nAnz=11\r\n0=POS\r\n1=Anzahl\r\n2=Anzahl gleicher\r\n3=Einheit\r\n4=Ebene\r\n5=Typ\r\n"
                "6=Gesperrt\r\n7=Bezeichnung\r\n8=Norm\r\n9=Gr\xF6\xDF" "e\r\n10=Farbe\r\n11=L\xE4nge (mm)\r\n");
  Load("quorvis-drawing 1\nelements\n"
       "group a=1,0,1,1,0,0 \"S\"\n  info \"Bezeichnung:Schraube\"\n  info \"POS:10\"\n  info \"Anzahl:2\"\n"
       "  info \"Gr\xC3\xB6\xC3\x9F" "e:M8\"\n  info \"L\xC3\xA4nge (mm):40\"\nend a=1,0,1,1,0,0\n"
       "group a=1,0,1,1,0,0 \"M\"\n  info \"Bezeichnung:Mutter\"\n  info \"POS:11\"\n  info \"Anzahl:1\"\n"
       "  info \"gr\xC3\xB6\xC3\x9F" "e:M10\"\n  info \"L\xC3\xA4nge (mm):60\"\nend a=1,0,1,1,0,0\n");
  Export("15031");
  const std::string text = ReadWorkFile("liste.csv");
  EXPECT_NE(text.find("\r\n10,000000;2,000000;Stck;Schraube;;M8;;40;;;;\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\r\n11,000000;1,000000;Stck;Mutter;;M10;;60;;;;\r\n"), std::string::npos) << text;
}

TEST_F(PartsListExport, CommaKeepsPointsAndQuotesWhatWouldSplit) {
  Export("15032");
  const std::string text = ReadWorkFile("liste.csv");
  // With comma as separator, numbers keep their decimal point, and the setting is stored as 0.
  EXPECT_NE(text.find("\r\n10.000000,2.000000,Stck,M 8.8,"), std::string::npos) << text;
  EXPECT_EQ(qv::ReadProfileString(kProfile, kSection, "CSV-Trennung", ""), "0");
  const auto rows = ReadWithPython(',');
  ASSERT_EQ(rows.size(), 3u);
  // The comma inside "Rohr 21,3x2" stays one field, since the writer quotes it.
  EXPECT_EQ(rows[2], "20.000000|1.000000|Stck|Rohr 21,3x2|Rohr \"1/2\"|||||||");
}

TEST_F(PartsListExport, OnlyBalloonsListsTheBalloonAlone) {
  // With 1007 on, only the balloon is exported: header plus one row, carrying the balloon's
  // quantity of 1.
  Script(R"({"steps": [{"dialog": 15016, "actions": [{"click": 15032}, {"click": 1007}, {"click": 1022},
      {"cancel": true}]}, {"file": "C:\\QUORVIS\\liste.csv"}]})");
  host().Execute(kRun);
  const auto rows = ReadWithPython(',');
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1], "10.000000|1.000000|Stck|M 8.8|||8.8|||||");
}

TEST_F(PartsListExport, ProposesTheDrawingsNameAndReportsAFileThatCannotBeOpened) {
  // Set straight on the drawing, so the proposal is built from this name.
  host().drawing().fileName = "C:\\zeich\\welle.prt";
  Script(R"({"steps": [{"dialog": 15016, "actions": [{"click": 1022}, {"cancel": true}]},
      {"file": "C:\\QUORVIS\\fehlt\\liste.csv"}]})");
  host().Execute(kRun);
  // The save prompt proposes the drawing's folder and name with a .CSV extension.
  EXPECT_TRUE(host().Called(4, "pattern=C:\\zeich\\welle.CSV"));
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  // A file in a folder that does not exist cannot be opened, and the message starts with this
  // text.
  EXPECT_EQ(qv::MessageBoxes()[0].text.substr(0, 40), "Fehler!\n\nKonnte CSV-Datei nicht zum Schr");
}

}  // namespace
}  // namespace parts_list_output_test
