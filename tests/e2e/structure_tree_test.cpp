// Command 102 of Pormeda.dll through the stand-in host: the tree's rows and pictures, the structure list with
// and without a quantity column (also of a drawing that mixes every kind of row it merges, against its recorded
// rows), rename with both exclusive checks, "extern bearbeiten", the reload with a later delete and after a save
// that failed, and the Sage HWP transfer of the tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/event_log.h"
#include "platform/message_box.h"
#include "platform/programs/process.h"
#include "tests/support/e2e_host.h"
#include "tests/support/large_info_block.h"

namespace structure_tree_test {
namespace {

using qv::test::ReadBytes;

constexpr const char* kRun = "CallDll C:\\QUORVIS\\Pormeda.dll 102";

class StructureTree : public qv::test::E2eHostTest {
 protected:
  StructureTree() {
    qv::ClearMessageBoxes();
    qv::Events().Clear();
    for (const char* name : {"structure.qvd", "exclusive.qvd"}) {
      WriteWorkFile(name, ReadBytes(std::string(QV_TEST_SOURCE_DIR) + "/tests/e2e/fixtures/" + name));
    }
  }

  void Load(const char* name) { ASSERT_EQ(host().Execute(std::string("PrtLoad C:\\QUORVIS\\") + name), 1); }
  void ReplaceInDbIni(const std::string& from, const std::string& to) {
    std::string text = ReadWorkFile("kelvrin/db.ini");
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    WriteWorkFile("kelvrin/db.ini", text);
  }
  std::vector<std::string> MessageTexts() {
    std::vector<std::string> texts;
    for (const auto& box : qv::MessageBoxes()) texts.push_back(box.text);
    return texts;
  }
  bool Sent(const std::string& command) {
    const auto& commands = host().Commands();
    return std::find(commands.begin(), commands.end(), command) != commands.end();
  }
  void ExpectNoErrors() { EXPECT_TRUE(host().Errors().empty()) << host().Errors().front(); }
};

TEST_F(StructureTree, PicturesOfAssembliesPartsAndBalloonsThenTheStructureListCounts) {
  Load("structure.qvd");
  Script(R"({"steps": [{"dialog": 15008, "actions": [
      {"treelist": 15038, "rows": 6},
      {"treelist": 15038, "row": 0, "text": "A", "level": 1, "picture": 1, "colour": 11857406, "cell": 2, "value": "1"},
      {"treelist": 15038, "row": 1, "text": "B", "level": 2, "picture": 4, "colour": -1, "cell": 5, "value": "Mutter"},
      {"treelist": 15038, "row": 3, "text": "D", "picture": 4},
      {"treelist": 15038, "row": 4, "text": "POSNUM.MAC", "picture": 5},
      {"treelist": 15038, "row": 5, "text": "E", "picture": 2, "colour": -1},
      {"click": 15021}, {"message": "ok"},
      {"treelist": 15038, "rows": 3},
      {"treelist": 15038, "row": 0, "text": "A", "cell": 3, "value": "1"},
      {"treelist": 15038, "row": 1, "text": "B", "cell": 3, "value": "3"},
      {"treelist": 15038, "row": 2, "text": "E", "cell": 3, "value": "1"},
      {"cancel": true}]}]})");
  EXPECT_EQ(host().Execute(kRun), 0);
  ExpectNoErrors();
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Fertig"}));
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
}

TEST_F(StructureTree, AViewWithoutQuantityMergesNeighboursWithoutCounting) {
  ReplaceInDbIni("[View_Standard]\r\nAnz=7\r\n1=0\r\n2=1\r\n", "[View_Standard]\r\nAnz=7\r\n1=0\r\n2=3\r\n");
  Load("structure.qvd");
  Script(R"({"steps": [{"dialog": 15008, "actions": [
      {"click": 15021}, {"message": "ok"},
      {"treelist": 15038, "rows": 3},
      {"treelist": 15038, "row": 1, "text": "B", "cell": 3, "value": "Stck"},
      {"cancel": true}]}]})");
  host().Execute(kRun);
  ExpectNoErrors();
}

// A drawing written as an outline, one group a line: two blanks per nesting level, the group's name, then " | "
// before each of its information entries.
std::string DrawingOfOutline(const std::string& outline) {
  std::string text = "quorvis-drawing 1\nscale 1\nunit 1\nelements\n";
  std::vector<std::size_t> open;  // the nesting levels of the groups not yet ended
  auto endDeeperThan = [&](std::size_t level) {
    for (; !open.empty() && open.back() >= level; open.pop_back()) {
      text += std::string(open.back() * 2, ' ') + "end a=1,0,1,1,0,0\n";
    }
  };
  std::istringstream lines(outline);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    const std::size_t level = first / 2;
    endDeeperThan(level);
    std::vector<std::string> parts;
    for (std::size_t at = first;;) {
      const std::size_t bar = line.find(" | ", at);
      parts.push_back(line.substr(at, bar == std::string::npos ? std::string::npos : bar - at));
      if (bar == std::string::npos) break;
      at = bar + 3;
    }
    text += std::string(level * 2, ' ') + "group a=1,0,1,1,0,0 \"" + parts[0] + "\"\n";
    for (std::size_t i = 1; i < parts.size(); ++i) {
      text += std::string(level * 2 + 2, ' ') + "info \"" + parts[i] + "\"\n";
    }
    open.push_back(level);
  }
  endDeeperThan(0);
  return text;
}

// Every kind of row the structure list removes or merges: balloons at several levels (the first row one, and two in
// a row at the end), equal neighbours at each level, also where a balloon stood between them, by case ("welle",
// "DÜBEL") and a part followed by an equal assembly; equal siblings far apart, with other rows, children and
// groups between them; rows equal but for one field; levels that jump where a drawing symbol holds a part.
constexpr const char* kMixedDrawing = R"(
POSNUM.MAC | Bezeichnung:Deckel | POS:2
Getriebe-1 | Bezeichnung:Getriebe | POS:1
  Welle-1 | Bezeichnung:Welle | Werkstoff:C45 | Laenge:120
  POSNUM.MAC | Bezeichnung:Welle | Werkstoff:C45 | Laenge:120
  Welle-2 | Bezeichnung:welle | Werkstoff:c45 | Laenge:120
  Lager-1 | Bezeichnung:Lager | Norm:DIN 625
    Kugel-1 | Bezeichnung:Kugel
    Kugel-2 | Bezeichnung:Kugel
    Ring-1 | Bezeichnung:Ring
    Kugel-3 | Bezeichnung:KUGEL
  Scheibe-1 | Bezeichnung:Scheibe
  Lager-2 | Bezeichnung:Lager | Norm:din 625
    Kugel-4 | Bezeichnung:Kugel
  Welle-3 | Bezeichnung:Welle | Werkstoff:C45 | Laenge:120
  POSNUM.MAC | Bezeichnung:Scheibe
POSNUM.MAC | Bezeichnung:Getriebe | POS:1
Getriebe-2 | Bezeichnung:Getriebe | POS:1
  Deckel-1 | Bezeichnung:Deckel
Platte-1 | Bezeichnung:Platte | Werkstoff:S235
Platte-2 | Bezeichnung:Platte | Werkstoff:S235
  Schraube-1 | Bezeichnung:Schraube | Norm:ISO 4017
Mutter-1 | Bezeichnung:Mutter | Norm:ISO 4032 | Anzahl:4
Mutter-2 | Bezeichnung:Mutter | Norm:ISO 4032
POSNUM.MAC | Bezeichnung:Mutter | Norm:ISO 4032
Mutter-3 | Bezeichnung:mutter | Norm:iso 4032
Mutter-4 | Bezeichnung:Mutter | Norm:ISO 4032 | Preis:0.40
Halter-1 | Bezeichnung:Halter | POS:3
  Schweisssymbol.MAC
    Bolzen-1 | Bezeichnung:Bolzen
  Stift-1 | Bezeichnung:Stift
  Schweisssymbol.MAC
    Bolzen-2 | Bezeichnung:Bolzen
  Stift-2 | Bezeichnung:Stift
  Dübel-1 | Bezeichnung:Dübel
  Dübel-2 | Bezeichnung:DÜBEL
  Achse-1 | Bezeichnung:Achse
    Hülse-1 | Bezeichnung:Hülse
      Feder-1 | Bezeichnung:Feder
      Feder-2 | Bezeichnung:Feder
    Hülse-2 | Bezeichnung:HÜLSE
      Feder-3 | Bezeichnung:Feder
  Achse-2 | Bezeichnung:Achse
    Feder-4 | Bezeichnung:Feder
Mutter-5 | Bezeichnung:Mutter | Norm:ISO 4032
Deckel-2 | Bezeichnung:Deckel | POS:2
POSNUM.MAC | Bezeichnung:Deckel | POS:2
POSNUM.MAC | Bezeichnung:Platte
)";

// The recorded structure lists of the mixed drawing: per view a section "[view]" with the current row
// ("current n") and the rows as the tree list's outline shows them.
struct RecordedList {
  int current = -1;
  std::vector<std::string> outline;
};

std::map<std::string, RecordedList> ReadRecordedLists(const std::string& text) {
  std::map<std::string, RecordedList> lists;
  RecordedList* list = nullptr;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      list = &lists[line.substr(1, line.find(']') - 1)];
    } else if (list == nullptr) {
      ADD_FAILURE() << "a row before the first view: " << line;
    } else if (line.rfind("current ", 0) == 0) {
      list->current = std::atoi(line.c_str() + 8);
    } else {
      list->outline.push_back(line);
    }
  }
  return lists;
}

TEST_F(StructureTree, TheStructureListOfAMixedDrawingKeepsItsRecordedRowsCountsAndCurrentRow) {
  // The text form is UTF-8; the outline's literal is 1252.
  WriteWorkFile("mixed.qvd", qv::AnsiToUtf8(DrawingOfOutline(kMixedDrawing)));
  const auto recorded =
      ReadRecordedLists(ReadBytes(std::string(QV_TEST_SOURCE_DIR) + "/tests/e2e/fixtures/structure_list.golden"));
  const std::string shipped = ReadWorkFile("kelvrin/db.ini");
  constexpr const char* kView = "[View_Standard]\r\nAnz=7\r\n";
  // The shipped view shows the position and the quantity first.
  struct Case {
    const char* view;
    const char* fields;  // the view's first two fields
  } cases[] = {
      {"quantity", "1=0\r\n2=1\r\n"},
      {"no quantity", "1=0\r\n2=3\r\n"},
      {"equal parts before the quantity", "1=2\r\n2=1\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    const auto list = recorded.find(c.view);
    ASSERT_NE(list, recorded.end());
    WriteWorkFile("kelvrin/db.ini", shipped);
    ReplaceInDbIni(std::string(kView) + "1=0\r\n2=1\r\n", std::string(kView) + c.fields);
    Load("mixed.qvd");
    qv::ClearMessageBoxes();
    nlohmann::json actions = nlohmann::json::array();
    actions.push_back({{"click", 15021}});
    actions.push_back({{"message", "ok"}});
    actions.push_back({{"treelist", 15038}, {"outline", list->second.outline}});
    actions.push_back({{"expect", 15038}, {"selection", list->second.current}});
    actions.push_back({{"cancel", true}});
    qv::UserScript::Instance().Load({{"steps", {{{"dialog", 15008}, {"actions", actions}}}}});
    const std::size_t errorsBefore = host().Errors().size();
    EXPECT_EQ(host().Execute(kRun), 0);
    EXPECT_EQ(host().Errors().size(), errorsBefore) << host().Errors().back();
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Fertig"}));
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
  }
}

TEST_F(StructureTree, RenameRefusesExclusiveGroupsAndRenamesOthers) {
  Load("exclusive.qvd");
  Script(R"({"steps": [{"dialog": 15008, "actions": [
      {"select": 15038, "row": 0}, {"click": 1020}, {"message": "ok"},
      {"select": 15038, "row": 2}, {"click": 1020}, {"message": "ok"},
      {"select": 15038, "row": 3}, {"click": 1020},
      {"dialog": 15015, "actions": [{"set": 15002, "text": "Grundplatte"}, {"ok": true}]},
      {"treelist": 15038, "row": 3, "text": "Grundplatte"},
      {"ok": true}]}]})");
  host().Execute(kRun);
  ExpectNoErrors();
  const auto texts = MessageTexts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0],
            "Das ausgewählte Bauteil (Macro) ist exclusiv eingefügt wurden.\nExclusive Bauteile können nicht "
            "umbenannt werden,\nda diese mit der Macro-Datei auf Ihrem Datenträger referenziert sind!");
  EXPECT_EQ(texts[1].rfind("Macro gehört einer exclusiv eingefügten Baugruppe (Macro) an!\n\nExclusive", 0), 0u);
  const std::string dump = host().Dump(false);
  EXPECT_NE(dump.find("\"Grundplatte\""), std::string::npos) << dump;
  EXPECT_EQ(dump.find("\"W\""), std::string::npos);
  EXPECT_NE(dump.find("exclusive=1 \"X\""), std::string::npos) << "refused names stay";
}

TEST_F(StructureTree, RenameStoresTheNameInTheHostsCodePage) {
  // The drawing's text form is UTF-8: "Ölwanne".
  WriteWorkFile("umlaut.qvd",
                "quorvis-drawing 1\nscale 1\nunit 1\nelements\n"
                "group a=1,0,1,1,0,0 \"\xC3\x96lwanne\"\n  info \"Bezeichnung:Wanne\"\n"
                "  line a=1,0,1,1,0,0 x1=0 y1=0 x2=10 y2=0\nend a=1,0,1,1,0,0\n");
  Load("umlaut.qvd");
  Script(R"({"steps": [{"dialog": 15008, "actions": [
      {"treelist": 15038, "row": 0, "text": "\u00d6lwanne"},
      {"select": 15038, "row": 0}, {"click": 1020},
      {"dialog": 15015, "actions": [{"set": 15002, "text": "St\u00fctze Gr\u00f6\u00dfe 2"}, {"ok": true}]},
      {"treelist": 15038, "row": 0, "text": "St\u00fctze Gr\u00f6\u00dfe 2"},
      {"ok": true}]}]})");
  host().Execute(kRun);
  ExpectNoErrors();
  const std::string dump = host().Dump(false);
  // The text form shows the host's OEM texts in UTF-8.
  EXPECT_NE(dump.find("\"St\xC3\xBCtze Gr\xC3\xB6\xC3\x9F" "e 2\""), std::string::npos) << dump;
}

// The host keeps 255 characters of a group's name: a longer new name is refused on OK with the framework's focus on
// the field, and the group and the tree keep the old one; up to 255 (leading blanks taken off) the name goes whole.
TEST_F(StructureTree, RenameRefusesANameTheHostWouldCut) {
  struct Case {
    std::string typed;
    std::size_t length;  // of the name taken, 0 when it is refused
  } cases[] = {
      {std::string(254, 'N'), 254}, {std::string(255, 'N'), 255}, {" " + std::string(255, 'N'), 255},
      {std::string(256, 'N'), 0},   {std::string(400, 'N'), 0},
  };
  for (const Case& c : cases) {
    WriteWorkFile("one.qvd", "quorvis-drawing 1\nscale 1\nunit 1\nelements\n"
                             "group a=1,0,1,1,0,0 \"Welle\"\n  line a=1,0,1,1,0,0 x1=0 y1=0 x2=10 y2=0\n"
                             "end a=1,0,1,1,0,0\n");
    Load("one.qvd");
    qv::ClearMessageBoxes();
    const std::string taken = c.length == 0 ? "Welle" : std::string(c.length, 'N');
    nlohmann::json naming = {{"set", 15002}, {"text", c.typed}};
    nlohmann::json actions = nlohmann::json::array({naming, {{"ok", true}}});
    if (c.length == 0) {
      actions = nlohmann::json::array({naming, {{"ok", true}}, {{"message", "ok"}}, {{"cancel", true}}});
    }
    qv::UserScript::Instance().Load(nlohmann::json{
        {"steps",
         {{{"dialog", 15008},
           {"actions",
            {{{"select", 15038}, {"row", 0}}, {{"click", 1020}}, {{"dialog", 15015}, {"actions", actions}},
             {{"treelist", 15038}, {"row", 0}, {"text", taken}}, {{"ok", true}}}}}}}});
    host().Execute(kRun);
    ExpectNoErrors();
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u) << c.typed.size();
    const qv::Element* group = nullptr;
    for (int32_t handle : host().drawing().Handles()) {
      const qv::Element* element = host().drawing().Find(handle);
      if (element->type == kTypeGroupHeader) group = element;
    }
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->text, taken) << c.typed.size();
    if (c.length != 0) {
      EXPECT_TRUE(qv::MessageBoxes().empty()) << c.typed.size();
      continue;
    }
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Das Feld \"Name\" ist zu lang: " +
                                                       std::to_string(c.typed.size()) + " Zeichen, erlaubt sind 255."});
  }
}

// A group whose block is larger than the host takes back with a record (15,360 bytes; another program's) would lose
// its end with the new name: the rename is refused before the name dialog, and the group keeps its name and block.
TEST_F(StructureTree, RenameLeavesABlockLargerThanTheHostTakesBackWhole) {
  for (const std::size_t bytes : {15360u, 15361u, 20000u}) {
    SCOPED_TRACE(bytes);
    const std::vector<std::string> block = qv::test::InfoEntriesOfBytes(bytes);
    std::string drawing = "quorvis-drawing 1\nscale 1\nunit 1\nelements\ngroup a=1,0,1,1,0,0 \"Welle\"\n";
    for (const std::string& entry : block) drawing += "  info \"" + entry + "\"\n";
    WriteWorkFile("big.qvd", drawing + "  line a=1,0,1,1,0,0 x1=0 y1=0 x2=10 y2=0\nend a=1,0,1,1,0,0\n");
    Load("big.qvd");
    qv::ClearMessageBoxes();
    const bool refused = bytes > 15360;
    Script(refused ? R"({"steps": [{"dialog": 15008, "actions": [{"select": 15038, "row": 0}, {"click": 1020},
                         {"message": "ok"}, {"treelist": 15038, "row": 0, "text": "Welle"}, {"ok": true}]}]})"
                   : R"({"steps": [{"dialog": 15008, "actions": [{"select": 15038, "row": 0}, {"click": 1020},
                         {"dialog": 15015, "actions": [{"set": 15002, "text": "Achse"}, {"ok": true}]},
                         {"treelist": 15038, "row": 0, "text": "Achse"}, {"ok": true}]}]})");
    host().Execute(kRun);
    ExpectNoErrors();
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
    const qv::Element* group = nullptr;
    for (int32_t handle : host().drawing().Handles()) {
      const qv::Element* element = host().drawing().Find(handle);
      if (element->type == kTypeGroupHeader) group = element;
    }
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->text, refused ? "Welle" : "Achse");
    EXPECT_EQ(group->info.size(), block.size());
    EXPECT_TRUE(group->info == block);
    if (!refused) {
      EXPECT_TRUE(qv::MessageBoxes().empty());
      continue;
    }
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Der Informationsblock von \"Welle\" ist gr\xF6\xDF" "er als 15360 Bytes und "
                                       "w\xFCrde gek\xFCrzt.\nDie Baugruppe wird nicht umbenannt."});
  }
}

// The 3D program is not there: "extern bearbeiten" says so once, naming it.
TEST_F(StructureTree, ExternBearbeitenSaysWhenTheThreeDProgramCannotBeStarted) {
  Load("exclusive.qvd");
  std::filesystem::remove(work() / "ntquor3d.exe");
  Script(R"({"steps": [{"dialog": 15008, "actions": [
      {"select": 15038, "row": 4}, {"click": 1019}, {"message": "ok"}, {"cancel": true}]}]})");
  host().Execute(kRun);
  ExpectNoErrors();
  EXPECT_TRUE(Sent("Exec wcp,.\\ntquor3d.exe \"V\""));
  EXPECT_EQ(MessageTexts(),
            (std::vector<std::string>{"Das Programm \".\\ntquor3d.exe\" kann nicht gestartet werden."}));
}

TEST_F(StructureTree, ExternBearbeitenStartsTheThreeDProgramWithTheQuotedName) {
  Load("exclusive.qvd");
  Script(R"({"steps": [{"dialog": 15008, "actions": [
      {"select": 15038, "row": 3}, {"click": 1019}, {"message": "ok"},
      {"select": 15038, "row": 4}, {"click": 1019},
      {"cancel": true}]}]})");
  host().Execute(kRun);
  qv::WaitForPrograms();
  ExpectNoErrors();
  EXPECT_TRUE(Sent("Exec wcp,.\\ntquor3d.exe \"W\""));
  EXPECT_TRUE(Sent("Exec wcp,.\\ntquor3d.exe \"V\""));
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{
                                "Baugruppe ist nicht exclusiv eingefügt und \nkann später nicht aktualisiert werden!"}))
      << "only the group that is not exclusive gets the note";
  // The two programs run at once: either may write its line first.
  const std::string written = ReadWorkFile("ntquor3d.txt");
  EXPECT_TRUE(written == "W\r\nV\r\n" || written == "V\r\nW\r\n") << written;
}

TEST_F(StructureTree, ExternBearbeitenRefusesANameThatWouldAddArguments) {
  std::string drawing = ReadWorkFile("exclusive.qvd");
  drawing.replace(drawing.find("\"W\""), 3, "\"W\\\" -x\"");  // the name W" -x
  WriteWorkFile("exclusive.qvd", drawing);
  Load("exclusive.qvd");
  Script(R"({"steps": [{"dialog": 15008, "actions": [
      {"select": 15038, "row": 3}, {"click": 1019}, {"message": "ok"}, {"cancel": true}]}]})");
  host().Execute(kRun);
  ExpectNoErrors();
  for (const std::string& command : host().Commands()) EXPECT_EQ(command.find("ntquor3d"), std::string::npos);
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_NE(MessageTexts()[0].find("Anführungszeichen"), std::string::npos);
}

TEST_F(StructureTree, ReloadCollectsTheDrawingAnewSoALaterDeleteHitsTheRightGroup) {
  Load("structure.qvd");
  Script(R"({"steps": [
      {"dialog": 15008, "actions": [{"click": 1021}]},
      {"dialog": 15008, "actions": [{"treelist": 15038, "rows": 6}, {"select": 15038, "row": 5}, {"click": 1017},
                                    {"treelist": 15038, "rows": 5}, {"ok": true}]}]})");
  host().Execute(kRun);
  ExpectNoErrors();
  EXPECT_TRUE(Sent("PrtSave"));
  EXPECT_TRUE(Sent("PrtLoad C:\\QUORVIS\\structure.qvd"));
  const std::string dump = host().Dump(false);
  EXPECT_EQ(dump.find("\"E\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"A\""), std::string::npos);
  EXPECT_NE(dump.find("\"POSNUM.MAC\""), std::string::npos);
}

// The row the tree shows as current after it was filled again, or after the structure list, is the one "Löschen"
// deletes in the drawing, not the row clicked before.
TEST_F(StructureTree, DeleteActsOnTheRowShownCurrentAfterAPickOrTheStructureList) {
  struct Case {
    const char* steps;
    const char* deleted;
  } cases[] = {
      // "Selektieren": the picked group E is shown current when the tree opens again.
      {R"({"dialog": 15008, "actions": [{"click": 1015}]}, {"pick": [5, 50]},
          {"dialog": 15008, "actions": [{"click": 1017}, {"treelist": 15038, "rows": 5}, {"ok": true}]})",
       "\"E\""},
      // The structure list leaves its first row, the assembly A, current, while E was clicked before.
      {R"({"dialog": 15008, "actions": [{"select": 15038, "row": 5}, {"click": 15021}, {"message": "ok"},
          {"click": 1017}, {"treelist": 15038, "rows": 1}, {"treelist": 15038, "row": 0, "text": "E"}, {"ok": true}]})",
       "\"A\""},
  };
  for (const Case& c : cases) {
    Load("structure.qvd");
    qv::ClearMessageBoxes();
    Script((std::string(R"({"steps": [)") + c.steps + "]}").c_str());
    host().Execute(kRun);
    ExpectNoErrors();
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u) << c.steps;
    const std::string dump = host().Dump(false);
    EXPECT_EQ(dump.find(c.deleted), std::string::npos) << c.steps << "\n" << dump;
    for (const char* kept : {"\"A\"", "\"E\""}) {
      if (std::string(kept) != c.deleted) {
        EXPECT_NE(dump.find(kept), std::string::npos) << c.steps << "\n" << dump;
      }
    }
  }
}

// A drawing kept as "Projekte (neu)\Müller & Söhne\Tor 1000 x 800.qvd" is loaded again from its own file, the
// whole path one argument of "PrtLoad"; the drawing "C:\QUORVIS\Projekte" (the path up to its first blank) is not
// loaded in its place.
TEST_F(StructureTree, ReloadLoadsTheDrawingByItsWholePath) {
  const std::string drawing = "C:\\QUORVIS\\Projekte (neu)\\M\xFCller & S\xF6hne\\Tor 1000 x 800.qvd";
  WriteWorkFile("Projekte (neu)/M\xC3\xBCller & S\xC3\xB6hne/Tor 1000 x 800.qvd", ReadWorkFile("structure.qvd"));
  WriteWorkFile("Projekte", "quorvis-drawing 1\nelements\ngroup a=1,0,1,1,0,0 \"Fremd\"\nend a=1,0,1,1,0,0\n");
  ASSERT_EQ(host().Execute("PrtLoad " + std::string("\"") + drawing + "\""), 1);
  Script(R"({"steps": [{"dialog": 15008, "actions": [{"click": 1021}]},
                       {"dialog": 15008, "actions": [{"treelist": 15038, "rows": 6}, {"cancel": true}]}]})");
  host().Execute(kRun);
  ExpectNoErrors();
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
  EXPECT_TRUE(Sent("PrtLoad \"" + drawing + "\""));
  const std::string dump = host().Dump(false);
  EXPECT_EQ(dump.find("Fremd"), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"A\""), std::string::npos) << dump;
  EXPECT_TRUE(MessageTexts().empty()) << MessageTexts().front();
}

// A drawing whose path the host hands over cut (it fills the host's answer): the reload says so, naming it, and
// neither saves nor loads anything; the dialog stays open.
TEST_F(StructureTree, ReloadRefusesADrawingPathTheHostCut) {
  const std::string folder = "Daten (neu)/" + std::string(240, 'v');
  WriteWorkFile(folder + "/Tor.qvd", ReadWorkFile("structure.qvd"));
  const std::string drawing = "C:\\QUORVIS\\Daten (neu)\\" + std::string(240, 'v') + "\\Tor.qvd";
  ASSERT_EQ(host().Execute("PrtLoad \"" + drawing + "\""), 1);
  Script(R"({"steps": [{"dialog": 15008, "actions": [{"click": 1021}, {"message": "ok"},
                                                      {"treelist": 15038, "rows": 6}, {"cancel": true}]}]})");
  host().Execute(kRun);
  ExpectNoErrors();
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
  EXPECT_FALSE(Sent("PrtSave"));
  EXPECT_EQ(std::count_if(host().Commands().begin(), host().Commands().end(),
                          [](const std::string& command) { return command.rfind("PrtLoad", 0) == 0; }),
            1)
      << "only the test's own load";
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_EQ(MessageTexts()[0], "Der Pfad der Zeichnung ist zu lang (254 Zeichen oder mehr) und kann nicht verwendet "
                               "werden:\n" + drawing.substr(0, 254) + "\nDie Zeichnung wird nicht neu geladen.");
}

// The drawing's file cannot be written (a folder stands where it lay, which holds as root too): the reload says so
// and loads nothing, so the rename made in the tree stays in the drawing; the dialog stays open.
TEST_F(StructureTree, ReloadAfterAFailedSaveSaysSoAndKeepsTheChanges) {
  Load("structure.qvd");
  std::filesystem::remove(work() / "structure.qvd");
  std::filesystem::create_directory(work() / "structure.qvd");
  Script(R"({"steps": [{"dialog": 15008, "actions": [
      {"select": 15038, "row": 0}, {"click": 1020},
      {"dialog": 15015, "actions": [{"set": 15002, "text": "Getriebe neu"}, {"ok": true}]},
      {"click": 1021}, {"message": "ok"},
      {"treelist": 15038, "row": 0, "text": "Getriebe neu"},
      {"ok": true}]}]})");
  host().Execute(kRun);
  ExpectNoErrors();
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
  EXPECT_TRUE(Sent("PrtSave"));
  const auto& commands = host().Commands();
  EXPECT_EQ(std::count_if(commands.begin(), commands.end(),
                          [](const std::string& command) { return command.rfind("PrtLoad", 0) == 0; }),
            1)
      << "only the test's own load";
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Die Zeichnung \"C:\\QUORVIS\\structure.qvd\" kann nicht "
                                                      "gespeichert werden;\nsie wird nicht neu geladen."}));
  EXPECT_NE(host().Dump(false).find("\"Getriebe neu\""), std::string::npos) << host().Dump(false);
}

TEST_F(StructureTree, SageTransferOfTheTreeWritesHwpWinAndStartsTheImportProgram) {
  Load("structure.qvd");
  ReplaceInDbIni("[Sage]\r\n", "[Sage]\r\nPreis=13\r\nLaenge=11\r\n");
  Script(R"({"steps": [{"dialog": 15008, "actions": [
      {"menu": 40023}, {"file": "C:\\QUORVIS\\baum.xml"}, {"ok": true}]}]})");
  host().Execute(kRun);
  qv::WaitForPrograms();
  ExpectNoErrors();
  const std::string xml = ReadWorkFile("baum.xml");
  EXPECT_NE(xml.find("<TLeistung ID=\"2\" Position=\"1\""), std::string::npos) << xml;
  EXPECT_NE(xml.find("<St\xC3\xBC" "ckliste>"), std::string::npos);
  EXPECT_NE(xml.find("<Position Ebene=\"0\" Stelle0=\"0\" Menge0=\"3\" Einheit=\"Stck\" Nummer=\"\" "
                     "Beschreibung=\"Mutter, ISO 4032, L=8\""),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<TArtikel ID=\"3\" Position=\"2\" Mengeneinheit=\"Stck\""), std::string::npos);
  EXPECT_TRUE(Sent("Exec  wc,\".\\HWPIMP.EXE\" \"C:\\QUORVIS\\baum.xml\""));
  EXPECT_EQ(ReadWorkFile("HWPIMP.txt"), "C:\\QUORVIS\\baum.xml\r\n");
  EXPECT_TRUE(MessageTexts().empty()) << "the structure list is quiet";
}

}  // namespace
}  // namespace structure_tree_test
