// Ruvarodazizoru.dll loaded by the stand-in host: the browser's OK places copies of the component until the user
// places nothing, each with its information block; the toolbar's basket items; "102" places the basket's chosen
// item and "103" rewrites the information blocks of the drawing's components from the component table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/event_log.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "testhost/quoted_text.h"
#include "tests/support/e2e_host.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/sqlite_source.h"
#include "tests/e2e/ruvarodazizoru_components.h"

namespace qv::test {
namespace ruvarodazizoru_insert_test {
namespace {

constexpr const char* kLibrary = "C:\\QUORVIS\\kelvrin\\Ruvarodazizoru.dll";
constexpr const char* kBasketFile = "C:\\QUORVIS\\kelvrin\\warenkorb.ini";

class RuvarodazizoruInsert : public E2eHostTest {
 protected:
  RuvarodazizoruInsert() {
    ClearMessageBoxes();
    Events().Clear();
    PrepareComponents(work());
  }

  // The top-level groups of the drawing with this name, in drawing order.
  std::vector<Element*> Groups(const std::string& name) {
    std::vector<Element*> groups;
    for (int32_t handle : host().drawing().Handles()) {
      Element* element = host().drawing().Find(handle);
      if (element->type == kTypeGroupHeader && element->parent == 0 && element->text == name) groups.push_back(element);
    }
    return groups;
  }

  // Runs "100" with the user's actions in the browser, then the further steps of the script.
  void Browse(const std::string& actions, const std::string& moreSteps = "") {
    Script(("{\"steps\": [{\"dialog\": 15000, \"actions\": [" + actions + "]}" + moreSteps + "]}").c_str());
    host().Execute(std::string("CallDll ") + kLibrary + " 100");
    EXPECT_EQ(UserScript::Instance().Remaining(), 0u) << Events().ToUtf8Text();
    EXPECT_EQ(Events().ToUtf8Text().find("fault:"), std::string::npos) << Events().ToUtf8Text();
  }

  std::string Basket(const std::string& section, const std::string& key) {
    return ReadProfileString(kBasketFile, section, key, "(none)");
  }
  std::vector<std::string> BasketKeys(const std::string& section) { return ProfileKeys(kBasketFile, section); }

  int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
  }
};

// Copies placed plainly and with both scales negative: the entries of both groups exactly, in the OEM code page.
TEST_F(RuvarodazizoruInsert, EachCopyCarriesTheFourteenEntriesInOem) {
  Browse(R"({"toolbar": 15046, "item": 6})",
         R"(, {"point": [100, 100]}, {"point": [300, 100], "scale": [-1, -1]})");
  const std::vector<Element*> groups = Groups("A4711.mac");
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0]->info, InOem(EntriesOfA4711(false)));
  EXPECT_EQ(groups[1]->info, InOem(EntriesOfA4711(true))) << "both scales negative count as mirrored";
  EXPECT_TRUE(host().Called(27, "flags=202 scale=-2 rotation=0"));
  EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(RuvarodazizoruInsert, NothingPlacedAtTheFirstPromptWritesNothingAndTheBrowserComesBack) {
  Browse(R"({"toolbar": 15046, "item": 6})", R"(, {"point": null})");
  EXPECT_TRUE(Groups("A4711.mac").empty());
  EXPECT_FALSE(host().Called(20)) << "no information written";
  EXPECT_FALSE(host().Called(30));
  const std::string transcript = Events().ToUtf8Text();
  EXPECT_EQ(Occurrences(transcript, "dialog closed: Baugruppendatenbank -> OK"), 1) << transcript;
  EXPECT_EQ(Occurrences(transcript, "dialog closed: Baugruppendatenbank -> Cancel"), 1) << transcript;
}

TEST_F(RuvarodazizoruInsert, AScaleFactorOfZeroIsRefusedAndTheBrowserStays) {
  Browse(R"({"set": 15033, "text": "0"}, {"toolbar": 15046, "item": 6}, {"message": "ok"},
            {"expect": 15033, "text": "0.000000"}, {"toolbar": 15046, "item": 7})");
  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(MessageBoxes()[0].text, "Der Maßstabsfaktor muß eine Zahl ungleich 0 sein.");
  EXPECT_FALSE(host().Called(27));
  const std::string transcript = Events().ToUtf8Text();
  EXPECT_EQ(Occurrences(transcript, "dialog closed: Baugruppendatenbank"), 1) << transcript;
}

TEST_F(RuvarodazizoruInsert, BasketAndFavouritesItems) {
  const std::vector<std::string> itemKeys = {
      "Bezeichnung_1", "Klasse_1", "Preis_1", "Waehrung_1", "Norm_1", "Werkstoff_1", "Hersteller_1", "Datei_1",
      "HerstellerArtnr_1", "Artikelnr_1", "Gewicht_1", "Oberflaeche_1", "Verzinkungsgewicht_1", "Bemerkung_1",
      "Hersteller_gespiegelt_1", "Artikel_gespiegelt_1", "ID_1", "Ansicht_1", "Herstellername_1", "Einheit_1"};
  // Item 9 on a missing basket file.
  Browse(R"({"toolbar": 15046, "item": 9}, {"toolbar": 15046, "item": 7})");
  std::vector<std::string> keys = {"Anz"};
  keys.insert(keys.end(), itemKeys.begin(), itemKeys.end());
  EXPECT_EQ(BasketKeys("Warenkorb"), keys);
  EXPECT_EQ(Basket("Warenkorb", "Anz"), "1");
  EXPECT_EQ(Basket("Warenkorb", "Bezeichnung_1"), "Hängeöse 4711 rechts") << "the dialog's text, Windows code page";
  EXPECT_EQ(Basket("Warenkorb", "Datei_1"), "C:\\QUORVIS\\Mac\\A4711.mac");
  EXPECT_EQ(Basket("Warenkorb", "Hersteller_gespiegelt_1"), "A4711S");
  EXPECT_EQ(Basket("Warenkorb", "Herstellername_1"), "Nordblech");
  EXPECT_EQ(Basket("Warenkorb", "Hersteller_1"), "") << "the hidden maker field";

  // Item 12 counts the favourites on their own.
  const auto basketBefore = ProfileSection(kBasketFile, "Warenkorb");
  Browse(R"({"toolbar": 15046, "item": 12}, {"toolbar": 15046, "item": 7})");
  EXPECT_EQ(Basket("Favoriten", "Anz"), "1");
  EXPECT_EQ(Basket("Favoriten", "Artikelnr_1"), "Ö-4711");
  EXPECT_EQ(ProfileSection(kBasketFile, "Warenkorb"), basketBefore);

  // Three items in the basket, then item 11.
  Browse(R"({"toolbar": 15046, "item": 10}, {"toolbar": 15046, "item": 9}, {"toolbar": 15046, "item": 7})");
  EXPECT_EQ(Basket("Warenkorb", "Anz"), "3");
  EXPECT_EQ(Basket("Warenkorb", "Einheit_3"), "Stk");
  Browse(R"({"toolbar": 15046, "item": 11}, {"toolbar": 15046, "item": 7})");
  EXPECT_EQ(BasketKeys("Warenkorb"), std::vector<std::string>{"Anz"});
  EXPECT_EQ(Basket("Warenkorb", "Anz"), "0");
  EXPECT_EQ(Basket("Favoriten", "Anz"), "1");
  EXPECT_EQ(BasketKeys("Favoriten").size(), 21u);

  // Item 1 does nothing.
  const std::string before = ReadWorkFile("kelvrin/warenkorb.ini");
  Browse(R"({"toolbar": 15046, "item": 1}, {"toolbar": 15046, "item": 7})");
  EXPECT_EQ(ReadWorkFile("kelvrin/warenkorb.ini"), before);
  EXPECT_TRUE(MessageBoxes().empty());
}

// The basket's item 2, with a mirrored number of its own; the user places it plainly and mirrored.
constexpr const char* kBasket =
    "[Warenkorb]\r\nAnz=2\r\nDatei_1=C:\\QUORVIS\\Mac\\winkel_40.mac\r\nBezeichnung_1=Winkel\r\n"
    "Datei_2=C:\\QUORVIS\\Mac\\A4711.mac\r\nBezeichnung_2=Bügelöse\r\nNorm_2=DIN 2\r\nWerkstoff_2=S355\r\n"
    "Herstellername_2=Nordblech\r\nKlasse_2=Ösen\r\nPreis_2=2.00\r\nWaehrung_2=EUR\r\nHerstellerArtnr_2=B1\r\n"
    "Artikelnr_2=K1\r\nHersteller_gespiegelt_2=B1S\r\nArtikel_gespiegelt_2=K1S\r\nGewicht_2=1\r\n"
    "Oberflaeche_2=blank\r\nVerzinkungsgewicht_2=1.1\r\nBemerkung_2=ö\r\nEinheit_2=Stk\r\nHersteller_2=X\r\n"
    "[Favoriten]\r\nAnz=1\r\nDatei_1=C:\\QUORVIS\\Mac\\winkel_40.mac\r\n"
    "[Com]\r\nTab=favoriten\r\nInsert=2\r\n";

TEST_F(RuvarodazizoruInsert, OnAFullDiskTheBasketStaysAsItWasAndEachItemSaysSo) {
  // A basket larger than the disk takes: rewritten in place it would be cut short.
  std::string basket = "[Warenkorb]\r\nAnz=0\r\n[Favoriten]\r\nAnz=100\r\n";
  for (int i = 1; i <= 100; ++i) basket += "Bezeichnung_" + std::to_string(i) + "=Winkel " + std::to_string(i) + "\r\n";
  ASSERT_GT(basket.size(), 2048u);
  WriteWorkFile("kelvrin/warenkorb.ini", basket);
  {
    FileSizeLimit fullDisk(2048);
    Browse(R"({"toolbar": 15046, "item": 9}, {"message": "ok"}, {"toolbar": 15046, "item": 11}, {"message": "ok"},
              {"toolbar": 15046, "item": 7})");
  }
  EXPECT_EQ(ReadWorkFile("kelvrin/warenkorb.ini"), basket);
  ASSERT_EQ(MessageBoxes().size(), 2u);
  for (const MessageBoxRecord& box : MessageBoxes()) {
    EXPECT_EQ(box.text, "Die Datei \".\\kelvrin\\warenkorb.ini\" kann nicht geschrieben werden.");
  }
}

TEST_F(RuvarodazizoruInsert, BasketInsertionWritesTheChosenItemInTheHostsCodePage) {
  WriteWorkFile("kelvrin/warenkorb.ini", kBasket);
  Script(R"({"steps": [{"point": [10, 10]}, {"point": [100, 10], "scale": [-1, 1]}]})");
  EXPECT_EQ(host().Execute(std::string("CallDll ") + kLibrary + " 102"), 0);
  EXPECT_EQ(UserScript::Instance().Remaining(), 0u);
  const std::vector<Element*> groups = Groups("A4711.mac");
  ASSERT_EQ(groups.size(), 2u) << "item 2 of [Warenkorb]: \"favoriten\" is not \"Favoriten\"";
  const std::vector<std::string> entries = {
      "Bezeichnung:Bügelöse", "Norm:DIN 2", "Werkstoff:S355", "Hersteller:Nordblech", "Preis:2.00", "Einheit:Stk",
      "Waehrung:EUR", "Klasse:Ösen", "HerstellerArtnr:B1", "Artikelnr:K1", "Gewicht:1", "Oberflaeche:blank",
      "Verzinkungsgewicht:1.1", "Bemerkung:ö"};
  EXPECT_EQ(groups[0]->info, InOem(entries));
  EXPECT_EQ(groups[0]->info.back(), "Bemerkung:\x94") << "\"ö\" in OEM, as the browser's insertion writes it";
  std::vector<std::string> mirrored = entries;
  mirrored[8] = "HerstellerArtnr:B1S";
  mirrored[9] = "Artikelnr:K1S";
  EXPECT_EQ(groups[1]->info, InOem(mirrored));
  EXPECT_TRUE(host().Called(27, "flags=194 scale=1 rotation=0"));
  EXPECT_TRUE(host().Called(27, "flags=202 scale=-1 rotation=0"));
  EXPECT_EQ(ReadWorkFile("kelvrin/Ruvarodazizoru.ini"), kSettings) << "nothing written to the settings";
}

TEST_F(RuvarodazizoruInsert, ArticleUpdateRewritesEachGroupFromItsRecord) {
  WriteWorkFile("kelvrin/warenkorb.ini", kBasket);
  Script(R"({"steps": [{"point": [10, 10]}, {"point": [100, 10], "scale": [-1, 1]}]})");
  host().Execute(std::string("CallDll ") + kLibrary + " 102");
  ASSERT_GT(host().Insert("C:\\QUORVIS\\Mac\\ab", 1, 0, 200, 0), 0);
  const int32_t stab = host().Insert("C:\\QUORVIS\\Mac\\Stab", 1, 0, 300, 0);
  ASSERT_GT(stab, 0);
  host().drawing().Find(stab)->info = {"Bezeichnung:alt"};

  host().ClearCalls();
  EXPECT_EQ(host().Execute(std::string("CallDll ") + kLibrary + " 103"), 0);
  const std::vector<Element*> groups = Groups("A4711.mac");
  ASSERT_EQ(groups.size(), 2u);
  // The record's texts in the host's code page, as the browser's insertion writes them.
  EXPECT_EQ(groups[0]->info, InOem(EntriesOfA4711(false)));
  std::vector<std::string> partner = {
      "Bezeichnung:Hängeöse 4711 links", "Norm:DIN 1", "Werkstoff:S235JR", "Hersteller:Nordblech", "Preis:1.20",
      "Einheit:Stk", "Waehrung:EUR", "Klasse:Ösen", "HerstellerArtnr:A4711S", "Artikelnr:Ö-4711S", "Gewicht:0.5",
      "Oberflaeche:roh", "Verzinkungsgewicht:0.6", "Bemerkung:"};
  EXPECT_EQ(groups[1]->info, InOem(partner)) << "the mirrored copy from its partner article";
  ASSERT_EQ(Groups("ab").size(), 1u);
  EXPECT_EQ(Groups("ab")[0]->info.at(0), "Bezeichnung:Ab-Teil") << "\"ab\" is looked up whole";
  EXPECT_EQ(host().drawing().Find(stab)->info, std::vector<std::string>{"Bezeichnung:alt"})
      << "\"Stab\" is no name with \".mac\" cut off";
  EXPECT_TRUE(host().Called(48, "mask=-1 start=0"));
  EXPECT_TRUE(host().Called(11)) << "the designations pass by in the prompt";
  EXPECT_TRUE(MessageBoxes().empty());
}

// A component that another library numbered keeps its position, quantity and own entries in front of the record's
// 14 entries, which replace those of their names (in any letter case, blanks around). A block too full for both
// keeps the 14 whole, cuts the others from the end, and one message names the group.
TEST_F(RuvarodazizoruInsert, ArticleUpdateKeepsTheEntriesOfOtherLibraries) {
  const int32_t numbered = host().Insert("C:\\QUORVIS\\Mac\\A4711.mac", 1, 0, 0, 0);
  const int32_t full = host().Insert("C:\\QUORVIS\\Mac\\A4711.mac", 1, 0, 100, 0);
  ASSERT_GT(numbered, 0);
  ASSERT_GT(full, 0);
  host().drawing().Find(numbered)->info =
      InOem({"POS: 3", "Bezeichnung: alt", "Prüfmaß:äöüß", " hersteller :X", "Anzahl:2"});
  std::vector<std::string> fullInfo;
  for (int i = 0; i < 60; ++i) fullInfo.push_back("Feld" + std::to_string(100 + i) + ":" + std::string(247, 'v'));
  host().drawing().Find(full)->info = fullInfo;

  Script(R"({"steps": [{"message": "ok"}]})");
  EXPECT_EQ(host().Execute(std::string("CallDll ") + kLibrary + " 103"), 0);
  EXPECT_EQ(UserScript::Instance().Remaining(), 0u);
  std::vector<std::string> expected = InOem({"POS: 3", "Prüfmaß:äöüß", "Anzahl:2"});
  for (const std::string& entry : InOem(EntriesOfA4711(false))) expected.push_back(entry);
  EXPECT_EQ(host().drawing().Find(numbered)->info, expected);

  std::vector<std::string> cut(fullInfo.begin(), fullInfo.begin() + 59);
  for (const std::string& entry : InOem(EntriesOfA4711(false))) cut.push_back(entry);
  EXPECT_EQ(host().drawing().Find(full)->info, cut) << "one entry of 256 bytes gives way to the 240 of the 14";
  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(MessageBoxes()[0].text,
            "Informationsblock voll, Einträge anderer Programme entfallen bei:\n" +
                OemToAnsi(host().drawing().Find(full)->text) + "\n");
}

// A remark of 246 characters, one more than "Bemerkung:" leaves an entry: each copy the browser's OK and the basket
// place, and each group the update rewrites, holds it cut to 245, and when the command is done one message names
// the component once however many copies took it.
TEST_F(RuvarodazizoruInsert, AValueCutToFitItsEntryIsSaidOnceNamingTheComponent) {
  const std::string remark(246, 'r');
  SqliteRun(work() / "kelvrin" / "Ruvarodazizoru.db",
            {"UPDATE Baugruppen SET Bemerkung = '" + remark + "' WHERE Herstellerartikelnummer = 'A4711'"});
  std::string basket = kBasket;
  basket.replace(basket.find("Bemerkung_2=ö"), std::string("Bemerkung_2=ö").size(), "Bemerkung_2=" + remark);
  WriteWorkFile("kelvrin/warenkorb.ini", basket);
  struct Case {
    const char* command;
    const char* steps;
    std::size_t groups;  // of "A4711.mac" afterwards
  } cases[] = {
      {"100", R"({"dialog": 15000, "actions": [{"toolbar": 15046, "item": 6}]}, {"point": [100, 100]},
                 {"point": [300, 100]})",
       2},
      {"102", R"({"point": [10, 10]}, {"point": [100, 10]})", 4},
      {"103", "", 4},
  };
  for (const Case& c : cases) {
    ClearMessageBoxes();
    Script((std::string(R"({"steps": [)") + c.steps + "]}").c_str());
    EXPECT_EQ(host().Execute(std::string("CallDll ") + kLibrary + " " + c.command), 0);
    EXPECT_EQ(UserScript::Instance().Remaining(), 0u) << c.command;
    const std::vector<Element*> groups = Groups("A4711.mac");
    ASSERT_EQ(groups.size(), c.groups) << c.command;
    for (const Element* group : groups) {
      ASSERT_EQ(group->info.size(), 14u) << c.command;
      EXPECT_EQ(group->info.back(), "Bemerkung:" + remark.substr(0, 245)) << c.command;
    }
    ASSERT_EQ(MessageBoxes().size(), 1u) << c.command;
    EXPECT_EQ(MessageBoxes()[0].text, "Informationsblock: Eintrag zu lang, Werte gekürzt bei:\nA4711.mac\n")
        << c.command;
  }
}

TEST_F(RuvarodazizoruInsert, ArticleUpdateOfADrawingWithoutGroupsChangesNothing) {
  const std::string before = host().Dump();
  EXPECT_EQ(host().Execute(std::string("CallDll ") + kLibrary + " 103"), 0);
  EXPECT_EQ(host().Dump(), before);
  EXPECT_TRUE(host().Called(48));
  EXPECT_FALSE(host().Called(20));
  EXPECT_TRUE(MessageBoxes().empty());
}

// A data source set up before the table had its article number indexes gets them from the update.
TEST_F(RuvarodazizoruInsert, ArticleUpdateMakesTheArticleNumberIndexesOnAnOlderTable) {
  const std::filesystem::path database = work() / "kelvrin" / "Ruvarodazizoru.db";
  SqliteRun(database, {"DROP INDEX IF EXISTS Baugruppen_Herstellerartikelnummer",
                       "DROP INDEX IF EXISTS Baugruppen_Herstellerartikelnummer_klein"});
  const int32_t group = host().Insert("C:\\QUORVIS\\Mac\\A4711.mac", 1, 0, 0, 0);
  ASSERT_GT(group, 0);
  EXPECT_EQ(host().Execute(std::string("CallDll ") + kLibrary + " 103"), 0);
  EXPECT_EQ(host().drawing().Find(group)->info, InOem(EntriesOfA4711(false)));
  EXPECT_EQ(OdbcQuery(SqliteConnection(database),
                      "SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE 'Baugruppen_H%' ORDER BY 1")
                .rows,
            (std::vector<std::vector<std::string>>{{"Baugruppen_Herstellerartikelnummer"},
                                                   {"Baugruppen_Herstellerartikelnummer_klein"}}));
  EXPECT_TRUE(MessageBoxes().empty());
}

// The drawing keeps a group's name in OEM, the table its article numbers in the Windows code page: a macro named
// outside ASCII finds its article.
TEST_F(RuvarodazizoruInsert, ArticleUpdateFindsTheArticleOfAMacroNamedOutsideAscii) {
  SqliteRun(work() / "kelvrin" / "Ruvarodazizoru.db",
            {"UPDATE Baugruppen SET Herstellerartikelnummer = 'Öse-1' WHERE Herstellerartikelnummer = 'A4711'"});
  const int32_t group = host().Insert("C:\\QUORVIS\\Mac\\A4711.mac", 1, 0, 0, 0);
  ASSERT_GT(group, 0);
  host().drawing().Find(group)->text = AnsiToOem("C:\\QUORVIS\\Mac\\Öse-1.mac");
  EXPECT_EQ(host().Execute(std::string("CallDll ") + kLibrary + " 103"), 0);
  std::vector<std::string> entries = EntriesOfA4711(false);
  entries[8] = "HerstellerArtnr:Öse-1";
  EXPECT_EQ(host().drawing().Find(group)->info, InOem(entries));
}

// A designation outside ASCII ("€" included) on each way into a group's information: converted once to OEM from
// the browser, the basket and the component table alike ("€" as the conversion gives it); the drawing's text form
// shows the stored bytes read as OEM. A macro file named outside ASCII and chosen through the host (its path
// handed in OEM, so without "€", which OEM lacks) shows in the file field and is placed under its Windows name, as
// is one typed there when the choice is cancelled. The update shows each record's designation as the host's
// prompt, in OEM.
TEST_F(RuvarodazizoruInsert, ADesignationOutsideAsciiReachesTheDrawingInOemOnEachWay) {
  const std::string ansi = "\xE4\xF6\xFC\xDF\xC4\xD6\xDC\x80";
  const std::string typed = "\\u00e4\\u00f6\\u00fc\\u00df\\u00c4\\u00d6\\u00dc\\u20ac";
  const std::string macro = ansi.substr(0, ansi.size() - 1) + ".mac";
  const std::string macroPath = R"(C:\\QUORVIS\\Mac\\)" + AnsiToUtf8(macro);
  WriteWorkFile("Mac/" + AnsiToUtf8(macro), ReadWorkFile("Mac/A4711.mac"));
  enum class Way { Browser, FileChosen, FileTyped, Basket, Update };
  struct Case {
    Way way;
    std::string group;   // the placed group's name
    std::string stored;  // the entry's value as the group keeps it
    std::string prompt;  // the prompt the host shows on the way, as its user reads it ("" none looked for)
  } cases[] = {{Way::Browser, "A4711.mac", AnsiToOem(ansi), ""},
               {Way::FileChosen, macro, AnsiToOem(ansi), ""},
               {Way::FileTyped, macro, AnsiToOem(ansi), ""},
               {Way::Basket, "A4711.mac", AnsiToOem(ansi), ""},
               {Way::Update, "A4711.mac", AnsiToOem(ansi), OemToAnsi(AnsiToOem(ansi))}};
  std::string basket = kBasket;
  basket.replace(basket.find("B\xFCgel\xF6se"), std::string("B\xFCgel\xF6se").size(), ansi);
  const std::string setDesignation = R"({"set": 15002, "text": ")" + typed + R"("}, )";
  const std::string expectFile = R"(, {"expect": 15022, "text": ")" + macroPath + R"("})";
  for (const Case& c : cases) {
    host().drawing().Clear();
    host().ClearCalls();
    Events().Clear();
    switch (c.way) {
      case Way::Browser:
        Browse(setDesignation + R"({"toolbar": 15046, "item": 6})", R"(, {"point": [10, 10]})");
        break;
      case Way::FileChosen:
        Browse(setDesignation + R"({"click": 15023})" + expectFile + R"(, {"toolbar": 15046, "item": 6})",
               R"(, {"file": ")" + macroPath + R"("}, {"point": [10, 10]})");
        break;
      case Way::FileTyped:
        Browse(setDesignation + R"({"set": 15022, "text": ")" + macroPath + R"("}, {"click": 15023})" + expectFile +
                   R"(, {"toolbar": 15046, "item": 6})",
               R"(, {"point": [10, 10]})");
        break;
      case Way::Basket:
        WriteWorkFile("kelvrin/warenkorb.ini", basket);
        Script(R"({"steps": [{"point": [10, 10]}]})");
        EXPECT_EQ(host().Execute(std::string("CallDll ") + kLibrary + " 102"), 0);
        break;
      case Way::Update:
        SqliteRun(work() / "kelvrin" / "Ruvarodazizoru.db",
                  {"UPDATE Baugruppen SET Bezeichnung = '" + ansi + "' WHERE Herstellerartikelnummer = 'A4711'"});
        ASSERT_GT(host().Insert("C:\\QUORVIS\\Mac\\A4711.mac", 1, 0, 0, 0), 0);
        EXPECT_EQ(host().Execute(std::string("CallDll ") + kLibrary + " 103"), 0);
        break;
    }
    const std::vector<Element*> groups = Groups(c.group);
    EXPECT_EQ(groups.size(), 1u) << static_cast<int>(c.way) << "\n" << host().Dump(false);
    if (groups.size() != 1u) continue;
    EXPECT_EQ(groups[0]->info.at(0), "Bezeichnung:" + c.stored) << static_cast<int>(c.way);
    const std::string dump = host().Dump(false);
    EXPECT_NE(dump.find(QuoteText("Bezeichnung:" + c.stored, CodePage::Oem)), std::string::npos) << dump;
    if (!c.prompt.empty()) {
      EXPECT_TRUE(host().Called(11, c.prompt)) << static_cast<int>(c.way);
    }
  }
}

}  // namespace
}  // namespace ruvarodazizoru_insert_test
}  // namespace qv::test
