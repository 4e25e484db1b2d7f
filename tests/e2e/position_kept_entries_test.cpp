// Kelvrin's position dialog (116) on parts other libraries made, through the stand-in host: a component placed
// from the database (Ruvarodazizoru 100) and a straight grid (Strevo 100) keep every entry Kelvrin does not write,
// with its value, and take Kelvrin's position; a part Kelvrin made alone (118) gets its lines as before; a block
// that cannot hold both keeps Kelvrin's lines whole and the command names the parts that lost entries.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/event_log.h"
#include "platform/message_box.h"
#include "tests/e2e/ruvarodazizoru_components.h"
#include "tests/support/e2e_host.h"

namespace position_kept_entries_test {
namespace {

using Entries = std::vector<std::string>;

constexpr const char* kKelvrin = "CallDll C:\\QUORVIS\\Kelvrin.dll ";

// "Prüfmaß:äöüß" in OEM, as the drawing keeps an entry: a kept entry's name and value outside ASCII.
const std::string kUmlautEntry = qv::AnsiToOem("Prüfmaß:äöüß");

class PositionKeptEntries : public qv::test::E2eHostTest {
 protected:
  PositionKeptEntries() {
    qv::ClearMessageBoxes();
    qv::Events().Clear();
  }

  void ExpectNoFaults() {
    EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u) << qv::Events().ToUtf8Text();
  }

  // Command 116 with a user who accepts the position dialog as it opens, and the further steps.
  void NumberPositions(const std::string& moreSteps = "") {
    Script(("{\"steps\": [{\"dialog\": 207, \"actions\": [{\"ok\": true}]}" + moreSteps + "]}").c_str());
    EXPECT_EQ(host().Execute(std::string(kKelvrin) + "116"), 0);
    ExpectNoFaults();
  }

  std::vector<qv::Element*> Groups(const std::string& name) {
    std::vector<qv::Element*> groups;
    for (int32_t handle : host().drawing().Handles()) {
      qv::Element* element = host().drawing().Find(handle);
      if (element->type == kTypeGroupHeader && element->text == name) groups.push_back(element);
    }
    return groups;
  }

  // The entries whose names are not among these, in their order.
  static Entries Without(const Entries& entries, const std::set<std::string>& names) {
    Entries kept;
    for (const std::string& entry : entries) {
      if (names.count(entry.substr(0, entry.find(':'))) == 0) kept.push_back(entry);
    }
    return kept;
  }
  static std::string Value(const Entries& entries, const std::string& name) {
    for (const std::string& entry : entries) {
      if (entry.rfind(name, 0) == 0) return entry.substr(name.size());
    }
    return "(missing)";
  }
  static int Starting(const Entries& entries, const std::string& start) {
    int n = 0;
    for (const std::string& entry : entries) n += qv::AnsiEqualNoCase(entry.substr(0, start.size()), start) ? 1 : 0;
    return n;
  }
};

// A new user's drawing: a straight grid of 1,000 × 800 mm and a component placed from the database, numbered.
TEST_F(PositionKeptEntries, AComponentAndAGridKeepTheirEntriesAndTakeTheirPositions) {
  // The grid dialog with its shipped values but for the size.
  Script(R"({"steps": [{"dialog": 4000, "actions": [{"set": 4000, "text": "1000"}, {"set": 4001, "text": "800"},
      {"ok": true}]}]})");
  host().Execute("CallDll C:\\QUORVIS\\Strevo.dll 100");
  ExpectNoFaults();
  qv::test::PrepareComponents(work());
  Script(R"({"steps": [{"dialog": 15000, "actions": [{"toolbar": 15046, "item": 6}]}, {"point": [1500, 100]}]})");
  host().Execute("CallDll C:\\QUORVIS\\kelvrin\\Ruvarodazizoru.dll 100");
  ExpectNoFaults();

  const std::vector<qv::Element*> components = Groups("A4711.mac");
  const std::vector<qv::Element*> members = Groups("Profil");
  const std::vector<qv::Element*> bars = Groups("Stab");
  ASSERT_EQ(components.size(), 1u);
  ASSERT_EQ(members.size(), 4u);
  ASSERT_FALSE(bars.empty());
  // Another library's entry outside ASCII, and a stale position in other letter case that Kelvrin's replaces.
  components[0]->info.push_back(kUmlautEntry);
  components[0]->info.push_back("pos:99");
  const Entries component = components[0]->info;
  std::vector<Entries> grid;
  for (const qv::Element* group : members) grid.push_back(group->info);
  for (const qv::Element* group : bars) grid.push_back(group->info);
  ASSERT_EQ(Value(grid[0], "Laenge:"), "1000.0");
  ASSERT_EQ(Value(grid[2], "Laenge:"), "800.0");

  NumberPositions();

  // The component keeps maker, article numbers, price and the rest; the names Kelvrin writes are its own now.
  const Entries after = components[0]->info;
  const Entries kept =
      Without(component, {"Bezeichnung", "Norm", "Werkstoff", "Einheit", "Gewicht", "Bemerkung", "pos"});
  ASSERT_EQ(kept.size(), 9u);
  EXPECT_EQ(kept.back(), kUmlautEntry);
  ASSERT_GT(after.size(), kept.size());
  EXPECT_EQ(Entries(after.begin(), after.begin() + static_cast<std::ptrdiff_t>(kept.size())), kept);
  EXPECT_EQ(Value(after, "HerstellerArtnr:"), "A4711");
  EXPECT_EQ(Value(after, "Artikelnr:"), qv::AnsiToOem("Ö-4711"));
  EXPECT_EQ(Value(after, "Bezeichnung: "), qv::AnsiToOem("Hängeöse 4711 rechts"));
  EXPECT_EQ(Starting(after, "POS:"), 1) << "the stale \"pos\" is gone";
  EXPECT_EQ(after[kept.size()].rfind("POS: ", 0), 0u) << after[kept.size()];

  // Each grid member and bar keeps its length, mitres and sections, and carries a position.
  const std::set<std::string> kelvrinNames = {"Bezeichnung", "Werkstoff", "Norm", "IDNR", "Gewicht"};
  for (std::size_t i = 0; i < grid.size(); ++i) {
    const Entries now = i < members.size() ? members[i]->info : bars[i - members.size()]->info;
    const Entries keptOfGroup = Without(grid[i], kelvrinNames);
    ASSERT_GT(now.size(), keptOfGroup.size()) << i;
    EXPECT_EQ(Entries(now.begin(), now.begin() + static_cast<std::ptrdiff_t>(keptOfGroup.size())), keptOfGroup) << i;
    EXPECT_EQ(Starting(now, "POS: "), 1) << i;
    EXPECT_EQ(Value(now, "Laenge:"), Value(grid[i], "Laenge:")) << i;
    EXPECT_EQ(Value(now, "Schnittbild:"), Value(grid[i], "Schnittbild:")) << i;
    EXPECT_EQ(Value(now, "GehrWinkel1:"), Value(grid[i], "GehrWinkel1:")) << i;
  }
  EXPECT_EQ(Value(members[0]->info, "Laenge:"), "1000.0");
  EXPECT_EQ(Value(members[2]->info, "Laenge:"), "800.0");
  EXPECT_TRUE(qv::MessageBoxes().empty());
  EXPECT_TRUE(ArgsOf(7).empty()) << "no part lost an entry";
}

// A part made by Kelvrin alone holds Kelvrin's names only: after 116 its block is the write-back's lines, exactly.
TEST_F(PositionKeptEntries, APartKelvrinMadeAloneGetsTheWriteBacksLinesAlone) {
  WriteWorkFile("teile.txt", "quorvis-drawing 1\nelements\nline a=1,0,1,1,0,0 x1=0 y1=0 x2=10 y2=0\n");
  ASSERT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\teile.txt"), 1);
  Script(R"({"steps": [{"dialog": 238, "actions": [{"set": 1004, "text": "Welle 1"}, {"set": 1005, "text": "4711"},
      {"ok": true}]}, {"pick": [5, 0]}]})");
  EXPECT_EQ(host().Execute(std::string(kKelvrin) + "118"), 0);
  NumberPositions();
  const std::vector<qv::Element*> parts = Groups("Welle 1.mac");
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(parts[0]->info, (Entries{"POS: 1", "Einheit: Stck", "Typ: N", "Ebene: 1", "Bezeichnung: Welle 1",
                                     "Norm: ", "Gr\x94\xE1" "e: ", "Werkstoff: ", "Gewicht: ", "Bemerkung: ",
                                     "Zeichnung: ", "Stueckliste: ", "Anzahl:1", "IDNR: 4711"}));
}

// Two parts whose blocks are full of another library's entries: Kelvrin's lines go in whole, the entries that no
// longer fit are cut from the end, and one message names both parts. A part with room keeps all of its own.
TEST_F(PositionKeptEntries, AFullBlockTakesKelvrinsLinesWholeAndTheCommandSaysWhichPartsLostEntries) {
  std::string drawing = "quorvis-drawing 1\nelements\n";
  Entries full;
  for (int i = 0; i < 60; ++i) full.push_back("Feld" + std::to_string(100 + i) + ":" + std::string(247, 'v'));
  for (const char* name : {"Platte", "Winkel"}) {
    drawing += std::string("group a=1,0,1,1,0,0 \"") + name + "\"\n";
    for (const std::string& entry : full) drawing += "  info \"" + entry + "\"\n";
    drawing += "end a=1,0,1,1,0,0\n";
  }
  drawing += "group a=1,0,1,1,0,0 \"Blech\"\n  info \"Feld1:klein\"\n  info \"Bezeichnung:Blech\"\nend a=1,0,1,1,0,0\n";
  WriteWorkFile("teile.txt", drawing);
  ASSERT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\teile.txt"), 1);

  NumberPositions(R"(, {"message": "OK"})");

  for (const char* name : {"Platte", "Winkel"}) {
    const std::vector<qv::Element*> parts = Groups(name);
    ASSERT_EQ(parts.size(), 1u);
    const Entries& info = parts[0]->info;
    std::size_t bytes = 0;
    for (const std::string& entry : info) bytes += entry.size() + 1;
    EXPECT_LE(bytes, 15360u) << name;
    ASSERT_EQ(info.size(), 59u + 14u) << name << ": one entry of 256 bytes gives way to the 14 lines";
    EXPECT_EQ(Entries(info.begin(), info.begin() + 59), Entries(full.begin(), full.begin() + 59)) << name;
    EXPECT_EQ(info[59].rfind("POS: ", 0), 0u) << name;
    EXPECT_EQ(info.back(), "IDNR: ") << name;
    EXPECT_EQ(Value(info, "Bezeichnung: "), name);
  }
  const Entries blech = Groups("Blech")[0]->info;
  EXPECT_EQ(blech.front(), "Feld1:klein");
  EXPECT_EQ(Value(blech, "Bezeichnung: "), "Blech");

  const std::vector<std::string> boxes = ArgsOf(7);
  ASSERT_EQ(boxes.size(), 1u) << "said once for both parts";
  EXPECT_NE(boxes[0].find("Informationsblock voll"), std::string::npos) << boxes[0];
  EXPECT_NE(boxes[0].find("Platte (Pos. 1)\nWinkel (Pos. 2)\n"), std::string::npos) << boxes[0];
  EXPECT_EQ(boxes[0].find("Blech"), std::string::npos) << boxes[0];
}

}  // namespace
}  // namespace position_kept_entries_test
