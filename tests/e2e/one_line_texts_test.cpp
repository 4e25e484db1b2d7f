// Texts with line breaks stay one line where a line is a record, through the stand-in host: a text typed or pasted
// into a field of one line (the title blocks of Pormeda and Kelvrin, Ruvarodazizoru's manufacturer, class and
// designation fields, Kelvrin's part designation) keeps what comes before its first line break, and a designation
// from the component table reaches the basket with each line break as a blank. A manufacturer that cannot name the
// section of its classes is refused and said. Every settings file is read back by Python's configparser: no section
// or key added, none written twice.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/message_box.h"
#include "tests/e2e/ruvarodazizoru_components.h"
#include "tests/support/e2e_host.h"
#include "tests/support/ini_reader.h"
#include "tests/support/sqlite_source.h"

namespace qv::test {
namespace one_line_texts_test {
namespace {

using Entries = IniRead::Entries;

// The texts pasted: a first line, then lines that would be read as a section and a key of their own.
struct Pasted {
  const char* script;  // as the script's JSON writes it
  const char* kept;    // what the field keeps
};

class OneLineTexts : public E2eHostTest {
 protected:
  OneLineTexts() { ClearMessageBoxes(); }
  void RunScript(const std::string& steps, const std::string& command) {
    Script(("{\"steps\": [" + steps + "]}").c_str());
    host().Execute(command);
    ASSERT_TRUE(host().Errors().empty()) << host().Errors().front();
    EXPECT_EQ(UserScript::Instance().Remaining(), 0u);
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& box : MessageBoxes()) texts.push_back(box.text);
    return texts;
  }
};

std::vector<std::string> KeysOf(const Entries& entries) {
  std::vector<std::string> keys;
  for (const auto& entry : entries) keys.push_back(entry.first);
  return keys;
}

// Pormeda's title block (command 103, "Schriftfelddaten"): typed key by key or pasted whole, each text is stored up
// to its first line break under its own key, and the profile gains no section.
TEST_F(OneLineTexts, PormedasTitleBlockStoresEachTextUpToItsFirstLineBreak) {
  WriteWorkFile("teile.txt", "quorvis-drawing 1\nelements\ngroup a=1,0,1,1,0,0 \"T1\"\n  info \"Bezeichnung:Teil\"\n"
                             "  line a=1,0,1,1,0,0 x1=0 y1=0 x2=10 y2=0\nend a=1,0,1,1,0,0\n");
  ASSERT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\teile.txt"), 1);
  IniSnapshots profiles;
  profiles.Take(work() / "Pormeda.ini");
  const char* actions[] = {"set", "type"};
  const Pasted draftsman{R"(Schulz\r\n[Pos]\r\nStart=77)", "Schulz"};
  const Pasted checker{R"(Meier\n[Standards]\nDBInfo=.\\anders.ini)", "Meier"};
  for (const char* action : actions) {
    RunScript(std::string(R"({"dialog": 15016, "actions": [{"click": 1021}, {"dialog": 15017, "actions": [{")") +
                  action + R"(": 15004, "text": ")" + draftsman.script + R"("}, {")" + action +
                  R"(": 15006, "text": ")" + checker.script + R"("}, {"ok": true}]}, {"cancel": true}]})",
              "CallDll C:\\QUORVIS\\Pormeda.dll 103");
    profiles.Take(work() / "Pormeda.ini");
  }
  const std::vector<IniRead> read = profiles.Read();
  const IniRead& before = read[0];
  ASSERT_EQ(before.error, "");
  for (std::size_t i = 1; i < read.size(); ++i) {
    const IniRead& profile = read[i];
    const char* action = actions[i - 1];
    ASSERT_EQ(profile.error, "") << action;
    EXPECT_EQ(profile.SectionNames(), before.SectionNames()) << action;
    // The forms listed there before, then the eight texts.
    const Entries forms = before.Section("OVPartlist-Eintraege");
    const Entries block = profile.Section("OVPartlist-Eintraege");
    ASSERT_GE(block.size(), forms.size()) << action;
    EXPECT_EQ(Entries(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(forms.size())), forms) << action;
    EXPECT_EQ(KeysOf(Entries(block.begin() + static_cast<std::ptrdiff_t>(forms.size()), block.end())),
              (std::vector<std::string>{"Name", "Number", "Checker", "Checkdate", "Draftsman", "Draftdate", "Normman",
                                        "Normdate"}))
        << action;
    EXPECT_EQ(profile.Value("OVPartlist-Eintraege", "Draftsman"), draftsman.kept) << action;
    EXPECT_EQ(profile.Value("OVPartlist-Eintraege", "Checker"), checker.kept) << action;
    EXPECT_EQ(profile.Section("Standards"), before.Section("Standards")) << action;
  }
}

// Kelvrin's title block (command 114, "Schriftkopfdaten"): the same, in [Partlist] of Kelvrin's profile.
TEST_F(OneLineTexts, KelvrinsTitleBlockStoresEachTextUpToItsFirstLineBreak) {
  IniSnapshots profiles;
  profiles.Take(work() / "Kelvrin.ini");
  const char* actions[] = {"set", "type"};
  const Pasted name{R"(Getriebe\r\n[Standards]\r\nDBInfo=.\\anders.ini)", "Getriebe"};
  const Pasted checker{R"(Meier\r[Partlist]\rName=Welle)", "Meier"};
  for (const char* action : actions) {
    RunScript(std::string(R"({"dialog": 228, "actions": [{"click": 1021}, {"dialog": 229, "actions": [{")") + action +
                  R"(": 1002, "text": ")" + name.script + R"("}, {")" + action + R"(": 1005, "text": ")" +
                  checker.script + R"("}, {"ok": true}]}, {"cancel": true}]})",
              "CallDll C:\\QUORVIS\\Kelvrin.dll 114");
    profiles.Take(work() / "Kelvrin.ini");
  }
  const std::vector<IniRead> read = profiles.Read();
  const IniRead& before = read[0];
  ASSERT_EQ(before.error, "");
  for (std::size_t i = 1; i < read.size(); ++i) {
    const IniRead& profile = read[i];
    const char* action = actions[i - 1];
    ASSERT_EQ(profile.error, "") << action;
    std::vector<std::string> sections = before.SectionNames();
    if (before.Section("Partlist").empty()) sections.push_back("Partlist");
    EXPECT_EQ(profile.SectionNames(), sections) << action;
    EXPECT_EQ(profile.Value("Partlist", "Name"), name.kept) << action;
    EXPECT_EQ(profile.Value("Partlist", "Checker"), checker.kept) << action;
    EXPECT_EQ(profile.Section("Standards"), before.Section("Standards")) << action;
  }
}

// Kelvrin's part (command 118): a designation pasted with lines that look like entries of the part's block makes
// no position and no lock the user never set.
TEST_F(OneLineTexts, KelvrinsPartTakesADesignationUpToItsFirstLineBreak) {
  WriteWorkFile("teile.txt", "quorvis-drawing 1\nelements\nline a=1,0,1,1,0,0 x1=0 y1=0 x2=10 y2=0\n");
  ASSERT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\teile.txt"), 1);
  RunScript(R"({"dialog": 238, "actions": [{"set": 1004, "text": "Welle\r\nPOS: 99\r\nGesperrt:1"},
                {"set": 1005, "text": "4711"}, {"ok": true}]}, {"pick": [5, 0]})",
            "CallDll C:\\QUORVIS\\Kelvrin.dll 118");
  std::vector<std::string> names;
  std::vector<std::string> info;
  host().drawing().ForEach([&](const Element& e) {
    if (e.type != kTypeGroupHeader) return;
    names.push_back(e.text);
    info = e.info;
  });
  EXPECT_EQ(names, std::vector<std::string>{"Welle.mac"});
  ASSERT_FALSE(info.empty());
  std::size_t positions = 0;
  for (const std::string& entry : info) {
    positions += entry.rfind("POS:", 0) == 0 ? 1 : 0;
    EXPECT_EQ(entry.find("Gesperrt"), std::string::npos) << entry;
    EXPECT_EQ(entry.find("99"), std::string::npos) << entry;
  }
  EXPECT_LE(positions, 1u);
}

class ComponentSettings : public OneLineTexts {
 protected:
  ComponentSettings() { PrepareComponents(work()); }
  void Browse(const std::string& actions) {
    RunScript(R"({"dialog": 15000, "actions": [)" + actions + "]}",
              "CallDll C:\\QUORVIS\\kelvrin\\Ruvarodazizoru.dll 100");
  }
};

// The designation shown comes from the component table with line breaks, or is pasted with them: the basket keeps
// one key for it, the table's line breaks as blanks and the pasted text up to its first line break, and no section
// "[Favoriten]" with a count nobody added.
TEST_F(ComponentSettings, TheBasketKeepsOneKeyForADesignationWithLineBreaks) {
  SqliteRun(work() / "kelvrin" / "Ruvarodazizoru.db",
            {"UPDATE Baugruppen SET Bezeichnung = 'Anker' || char(13, 10) || '[Favoriten]' || char(13, 10) || "
             "'Anz=5' || char(10) || 'Ende' WHERE Herstellerartikelnummer = 'A4711'"});
  struct Case {
    const char* actions;
    const char* designation;
  } cases[] = {
      {R"({"expect": 15002, "text": "Anker\r\n[Favoriten]\r\nAnz=5\nEnde"})", "Anker [Favoriten] Anz=5 Ende"},
      {R"({"set": 15002, "text": "Oese\r\n[Favoriten]\r\nAnz=5"})", "Oese"},
  };
  IniSnapshots baskets;
  for (const Case& c : cases) {
    WriteWorkFile("kelvrin/warenkorb.ini", "");
    Browse(std::string(c.actions) + R"(, {"toolbar": 15046, "item": 9}, {"toolbar": 15046, "item": 7})");
    baskets.Take(work() / "kelvrin" / "warenkorb.ini");
  }
  const std::vector<IniRead> read = baskets.Read();
  for (std::size_t i = 0; i < read.size(); ++i) {
    const IniRead& basket = read[i];
    const Case& c = cases[i];
    ASSERT_EQ(basket.error, "") << c.actions;
    EXPECT_EQ(basket.SectionNames(), std::vector<std::string>{"Warenkorb"}) << c.actions;
    EXPECT_EQ(basket.Section("Warenkorb").size(), 21u) << c.actions << ": Anz and the 20 keys of the item";
    EXPECT_EQ(basket.Value("Warenkorb", "Anz"), "1") << c.actions;
    EXPECT_EQ(basket.Value("Warenkorb", "Bezeichnung_1"), c.designation) << c.actions;
    EXPECT_EQ(basket.Value("Warenkorb", "Datei_1"), "C:\\QUORVIS\\Mac\\A4711.mac") << c.actions;
  }
}

// The options: a manufacturer names the section of its classes, so one with "]" is refused and said, and nothing is
// stored; a manufacturer and a class pasted with line breaks are taken up to them.
TEST_F(ComponentSettings, AManufacturerThatCannotNameASectionIsRefusedAndPastedNamesEndAtTheLineBreak) {
  IniSnapshots settings;
  settings.Take(work() / "kelvrin" / "Ruvarodazizoru.ini");
  Browse(R"({"toolbar": 15046, "item": 8}, {"dialog": 15004, "actions": [
             {"set": 15002, "text": "Stahl]Bau=1"}, {"click": 15023}, {"message": "ok"}, {"expect": 15001, "rows": 1},
             {"ok": true}]}, {"toolbar": 15046, "item": 7})");
  EXPECT_EQ(Messages(), std::vector<std::string>{"Name enth\xE4lt \"]\", bitte w\xE4hlen Sie einen anderen"});
  settings.Take(work() / "kelvrin" / "Ruvarodazizoru.ini");

  ClearMessageBoxes();
  Browse(R"({"toolbar": 15046, "item": 8}, {"dialog": 15004, "actions": [
             {"set": 15002, "text": "Stahl\r\n[Klassen_Nordblech]\r\nAnz=0"}, {"click": 15023},
             {"set": 15004, "text": "Winkel\n[Hersteller]\nAnz=0"}, {"click": 15025}, {"ok": true}]},
             {"toolbar": 15046, "item": 7})");
  EXPECT_TRUE(Messages().empty());
  settings.Take(work() / "kelvrin" / "Ruvarodazizoru.ini");

  const std::vector<IniRead> read = settings.Read();
  const IniRead& before = read[0];
  ASSERT_EQ(before.error, "");
  // Refused: no manufacturer stored (OK wrote the sort field and the colour).
  ASSERT_EQ(read[1].error, "");
  EXPECT_EQ(read[1].SectionNames(), before.SectionNames());
  EXPECT_EQ(read[1].Section("Hersteller"), before.Section("Hersteller"));
  // Taken up to the line breaks.
  ASSERT_EQ(read[2].error, "");
  EXPECT_EQ(read[2].SectionNames(), before.SectionNames());
  EXPECT_EQ(read[2].Section("Hersteller"), (Entries{{"Anz", "2"}, {"1", "Nordblech"}, {"2", "Stahl"}}));
  EXPECT_EQ(read[2].Section("Klassen_Nordblech"), (Entries{{"Anz", "2"}, {"1", "\xD6sen"}, {"2", "Winkel"}}));
}

}  // namespace
}  // namespace one_line_texts_test
}  // namespace qv::test
