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

// The title blocks of Pormeda (command 103, "Schriftfelddaten") and Kelvrin (command 114, "Schriftkopfdaten"):
// typed key by key or pasted whole, each text is stored up to its first line break under its own key; the profile
// keeps its sections and gains no key but the eight texts.
TEST_F(OneLineTexts, TitleBlocksStoreEachTextUpToItsFirstLineBreak) {
  struct TitleBlock {
    const char* profile;
    const char* command;
    std::string open;  // the user's steps to the title block
    const char* section;
    std::pair<int, Pasted> first, second;  // edit and text
    const char *firstKey, *secondKey;
    std::vector<std::string> keys;  // in the order the block writes them
  } blocks[] = {
      {"Pormeda.ini", "CallDll C:\\QUORVIS\\Pormeda.dll 103",
       R"("dialog": 15016, "actions": [{"click": 1021}, {"dialog": 15017)",
       "OVPartlist-Eintraege", {15004, {R"(Schulz\r\n[Pos]\r\nStart=77)", "Schulz"}},
       {15006, {R"(Meier\n[Standards]\nDBInfo=.\\anders.ini)", "Meier"}}, "Draftsman", "Checker",
       {"Name", "Number", "Checker", "Checkdate", "Draftsman", "Draftdate", "Normman", "Normdate"}},
      {"Kelvrin.ini", "CallDll C:\\QUORVIS\\Kelvrin.dll 114",
       R"("dialog": 228, "actions": [{"click": 1021}, {"dialog": 229)",
       "Partlist", {1002, {R"(Getriebe\r\n[Standards]\r\nDBInfo=.\\anders.ini)", "Getriebe"}},
       {1005, {R"(Meier\r[Partlist]\rName=Welle)", "Meier"}}, "Name", "Checker",
       {"Name", "Number", "Checker", "Checkdate", "Draftsman", "Draftdate", "Normdate", "Normman"}},
  };
  WriteWorkFile("teile.txt", "quorvis-drawing 1\nelements\ngroup a=1,0,1,1,0,0 \"T1\"\n  info \"Bezeichnung:Teil\"\n"
                             "  line a=1,0,1,1,0,0 x1=0 y1=0 x2=10 y2=0\nend a=1,0,1,1,0,0\n");
  ASSERT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\teile.txt"), 1);
  const char* actions[] = {"set", "type"};
  for (const TitleBlock& b : blocks) {
    IniSnapshots profiles;
    profiles.Take(work() / b.profile);
    for (const char* action : actions) {
      auto typed = [&](const std::pair<int, Pasted>& field) {
        return std::string("{\"") + action + "\": " + std::to_string(field.first) + ", \"text\": \"" +
               field.second.script + "\"}";
      };
      RunScript("{" + b.open + ", \"actions\": [" + typed(b.first) + ", " + typed(b.second) +
                    R"(, {"ok": true}]}, {"cancel": true}]})",
                b.command);
      profiles.Take(work() / b.profile);
    }
    const std::vector<IniRead> read = profiles.Read();
    const IniRead& before = read[0];
    ASSERT_EQ(before.error, "") << b.profile;
    const Entries kept = before.Section(b.section);
    std::vector<std::string> sections = before.SectionNames();
    if (kept.empty()) sections.push_back(b.section);
    for (std::size_t i = 1; i < read.size(); ++i) {
      const IniRead& profile = read[i];
      SCOPED_TRACE(std::string(b.profile) + " " + actions[i - 1]);
      ASSERT_EQ(profile.error, "");
      EXPECT_EQ(profile.SectionNames(), sections);
      EXPECT_EQ(profile.Section("Standards"), before.Section("Standards"));
      // The keys the section held, then the eight texts.
      const Entries block = profile.Section(b.section);
      ASSERT_GE(block.size(), kept.size());
      EXPECT_EQ(Entries(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(kept.size())), kept);
      EXPECT_EQ(KeysOf(Entries(block.begin() + static_cast<std::ptrdiff_t>(kept.size()), block.end())), b.keys);
      EXPECT_EQ(profile.Value(b.section, b.firstKey), b.first.second.kept);
      EXPECT_EQ(profile.Value(b.section, b.secondKey), b.second.second.kept);
    }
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
