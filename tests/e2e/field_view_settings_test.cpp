// "Felder einstellen" and "Listenansichten einstellen" of command 100's list dialog, through the stand-in host: the
// field added is the one the next "Editieren" and "Entfernen" take, a new view named like a view the list holds is
// refused and said, and "vor" and "zurück" mark the row the field moved to, which "<--" then takes. A view or field
// name that would not be read back as itself, or a field name another field has, is refused and said; a name pasted
// with a line break is taken up to it. The settings file is read back by Python's configparser.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/message_box.h"
#include "platform/profile.h"
#include "tests/support/e2e_host.h"
#include "tests/support/ini_reader.h"

namespace field_view_settings_test {
namespace {

using qv::test::ReadBytes;
using Section = std::vector<std::pair<std::string, std::string>>;

constexpr const char* kRun = "CallDll C:\\QUORVIS\\Pormeda.dll 100";
constexpr const char* kDb = "C:\\QUORVIS\\kelvrin\\db.ini";

// Fields 9 "Farbe" and 10 "Gewicht"; the view "Standard" shows POS, Bezeichnung, Farbe and Gewicht, "Kurz" POS and
// Bezeichnung.
constexpr const char* kDbIni =
    "[Felder]\r\nAnz=10\r\n0=POS\r\n1=Anzahl\r\n2=Anzahl gleicher\r\n3=Einheit\r\n4=Ebene\r\n5=Typ\r\n"
    "6=Gesperrt\r\n7=Bezeichnung\r\n8=Norm\r\n9=Farbe\r\n10=Gewicht\r\nTyp_10=1\r\n"
    "[Views]\r\nAnz=2\r\n1=Standard\r\n2=Kurz\r\nLastview=Standard\r\n"
    "[View_Standard]\r\nAnz=4\r\n1=0\r\n2=7\r\n3=9\r\n4=10\r\n"
    "[View_Kurz]\r\nAnz=2\r\n1=0\r\n2=7\r\nZebra=0\r\n"
    "[Pos]\r\nStart=1\r\nDiff=1\r\nDBneu=0\r\n";

class FieldViewSettings : public qv::test::E2eHostTest {
 protected:
  FieldViewSettings() {
    qv::ClearMessageBoxes();
    WriteWorkFile("kelvrin/db.ini", kDbIni);
    WriteWorkFile("parts.qvd", ReadBytes(std::string(QV_TEST_SOURCE_DIR) + "/tests/e2e/fixtures/parts.qvd"));
  }
  // The list dialog opens on the parts; the menu item's dialog takes its actions; the list dialog is cancelled.
  void Run(int menu, const std::string& dialog) {
    ASSERT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\parts.qvd"), 1);
    Script((R"({"steps": [{"dialog": 15000, "actions": [{"menu": )" + std::to_string(menu) + "}, " + dialog +
            R"(, {"cancel": true}]}]})").c_str());
    host().Execute(kRun);
    ASSERT_TRUE(host().Errors().empty()) << host().Errors().front();
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
  }
  Section Of(const char* section) const { return qv::ProfileSection(kDb, section); }
  std::filesystem::path DbFile() const { return work() / "kelvrin" / "db.ini"; }
  qv::test::IniRead ReadDb() const { return qv::test::ReadIni(DbFile().string()); }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& box : qv::MessageBoxes()) texts.push_back(box.text);
    return texts;
  }
};

// Gewicht clicked, "Preis" added as field 11: the new field is marked, "Editieren" gives it its type and
// "Entfernen" takes it away; Gewicht stays as it was, and so do the views that show it.
TEST_F(FieldViewSettings, TheFieldAddedIsTheOneEditedAndRemoved) {
  const std::string added = R"({"select": 15000, "row": 10}, {"set": 15002, "text": "Preis"}, {"click": 15018},
                               {"expect": 15000, "selected": [11]})";
  struct Case {
    const char* then;
    const char* count;
    Section fields;  // [Felder] from field 9 on
  } cases[] = {
      {R"({"set": 15003, "text": "Gleitkommazahl"}, {"click": 1022})", "11",
       {{"9", "Farbe"}, {"Typ_9", "0"}, {"10", "Gewicht"}, {"Typ_10", "1"}, {"11", "Preis"}, {"Typ_11", "11"}}},
      {R"({"click": 1021})", "10", {{"9", "Farbe"}, {"Typ_9", "0"}, {"10", "Gewicht"}, {"Typ_10", "1"}}},
  };
  for (const Case& c : cases) {
    WriteWorkFile("kelvrin/db.ini", kDbIni);
    Run(40032, R"({"dialog": 15032, "actions": [)" + added + ", " + c.then + R"(, {"ok": true}]})");
    Section fields = Of("Felder");
    EXPECT_EQ(fields.front(), (std::pair<std::string, std::string>{"Anz", c.count})) << c.then;
    fields.erase(fields.begin(), fields.begin() + 10);  // "Anz" and the fields 0 to 8
    EXPECT_EQ(fields, c.fields) << c.then;
    EXPECT_EQ(Of("View_Standard"), (Section{{"Anz", "4"}, {"1", "0"}, {"2", "7"}, {"3", "9"}, {"4", "10"}})) << c.then;
    EXPECT_TRUE(Messages().empty()) << c.then;
  }
}

// "neu" with the name of the view "Kurz" in other letters: said, and neither [Views] nor "Kurz" changes.
TEST_F(FieldViewSettings, ANewViewNamedLikeAListedOneIsRefusedAndSaid) {
  const Section views = Of("Views");
  const Section kurz = Of("View_Kurz");
  Run(40033, R"({"dialog": 15033, "actions": [{"click": 1023}, {"dialog": 15034, "actions": [
          {"set": 15002, "text": "kurz"}, {"ok": true}, {"message": "ok"}, {"cancel": true}]},
          {"expect": 15003, "text": "Standard"}, {"ok": true}]})");
  EXPECT_EQ(Of("Views"), views);
  EXPECT_EQ(Of("View_Kurz"), kurz);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Name existiert schon, bitte w\xE4hlen Sie einen anderen"});
}

// Gewicht moved up by "vor" is the row marked, and "<--" takes it; POS moved down by "zurück" likewise.
TEST_F(FieldViewSettings, VorAndZurueckMarkTheRowTheFieldMovedTo) {
  Run(40033, R"({"dialog": 15033, "actions": [{"select": 15001, "row": 3}, {"click": 1021},
          {"expect": 15001, "selected": [2]}, {"click": 15019}, {"expect": 15001, "rows": 3},
          {"select": 15001, "row": 0}, {"click": 1022}, {"expect": 15001, "selected": [1]}, {"ok": true}]})");
  EXPECT_EQ(Of("View_Standard"), (Section{{"Anz", "3"}, {"1", "7"}, {"2", "0"}, {"3", "9"}, {"Zebra", "1"},
                                          {"HOffset", "0"}}));
}


using qv::test::IniRead;

// The refusals of a name, as the list's refusal of a name it holds is said.
std::string Holds(const char* what) {
  return std::string("Name enth\xE4lt ") + what + ", bitte w\xE4hlen Sie einen anderen";
}
std::string BeginsWith(const char* what) {
  return std::string("Name beginnt mit ") + what + ", bitte w\xE4hlen Sie einen anderen";
}
const std::string kExists = "Name existiert schon, bitte w\xE4hlen Sie einen anderen";

// [Felder] from field 9 on, sorted: "Felder einstellen" writes them anew on OK.
Section ExtraFields(const IniRead& db) {
  Section fields = db.Section("Felder");
  fields.erase(fields.begin(), fields.begin() + std::min<std::size_t>(10, fields.size()));  // "Anz" and fields 0 to 8
  std::sort(fields.begin(), fields.end());
  return fields;
}

// A view named with "]" would be stored under a section the list never finds ("[View_Kurz]Test=1]" is read as
// "View_Kurz"): "neu" and a name typed into the view box refuse it, once, and nothing is stored.
TEST_F(FieldViewSettings, AViewNameThatCannotNameASectionIsRefusedAndSaid) {
  const std::string neu = R"({"click": 1023}, {"dialog": 15034, "actions": [{"set": 15002, "text": "NAME"},
                                {"ok": true}, {"message": "ok"}, {"cancel": true}]}, {"cancel": true})";
  const std::string typed = R"({"set": 15003, "text": "NAME"}, {"ok": true}, {"message": "ok"}, {"cancel": true})";
  struct Case {
    const std::string& actions;
    const char* name;
  } cases[] = {{neu, "Kurz]Test=1"}, {neu, "[Kurz]"}, {typed, "Kurz]Test=1"}, {typed, "[Lang]"}};
  qv::test::IniSnapshots db;
  db.Take(DbFile());
  for (const Case& c : cases) {
    std::string actions = c.actions;
    actions.replace(actions.find("NAME"), 4, c.name);
    qv::ClearMessageBoxes();
    Run(40033, R"({"dialog": 15033, "actions": [)" + actions + "]}");
    db.Take(DbFile());
    EXPECT_EQ(Messages(), std::vector<std::string>{Holds("\"]\"")}) << actions;
  }
  const std::vector<IniRead> read = db.Read();
  ASSERT_EQ(read[0].error, "");
  for (std::size_t i = 1; i < read.size(); ++i) {
    EXPECT_EQ(read[i].error, "") << cases[i - 1].name;
    EXPECT_EQ(read[i].sections, read[0].sections) << cases[i - 1].name;
  }
}

// A new view's name pasted with a line break and more lines that look like settings: the view is named by the first
// line, and the settings file gains that view and nothing else.
TEST_F(FieldViewSettings, ANewViewNamePastedWithALineBreakIsTakenUpToIt) {
  Run(40033, R"({"dialog": 15033, "actions": [{"click": 1023}, {"dialog": 15034, "actions": [
          {"set": 15002, "text": "Lang\r\n[Pos]\r\nStart=77"}, {"ok": true}]},
          {"expect": 15003, "text": "Lang"}, {"ok": true}]})");
  const IniRead db = ReadDb();
  ASSERT_EQ(db.error, "");
  EXPECT_EQ(db.SectionNames(), (std::vector<std::string>{"Felder", "Views", "View_Standard", "View_Kurz", "Pos",
                                                         "View_Lang"}));
  EXPECT_EQ(db.Section("Views"), (Section{{"Anz", "3"}, {"1", "Standard"}, {"2", "Kurz"}, {"Lastview", "Lang"},
                                          {"3", "Lang"}}));
  EXPECT_EQ(db.Section("Pos"), (Section{{"Start", "1"}, {"Diff", "1"}, {"DBneu", "0"}}));
  EXPECT_TRUE(Messages().empty());
}

// A field's name is the name of the parts' entries "name:value", a key of the transfer profiles and the section of
// its column's pick list, and two fields of one name would stand for one entry. "Hinzufügen" and "Editieren"
// refuse such a name, once; the list keeps its rows, and OK stores the fields as they were.
TEST_F(FieldViewSettings, AFieldNameAnotherFieldHasOrThatCannotBeReadBackIsRefusedAndSaid) {
  const char* add = R"({"set": 15002, "text": "NAME"}, {"click": 15018})";
  const char* edit = R"({"select": 15000, "row": 10}, {"set": 15002, "text": "NAME"}, {"click": 1022})";
  struct Case {
    const char* actions;
    const char* name;
    std::string message;
  } cases[] = {
      {add, "Mat:Nr", Holds("\":\"")},       {add, "Mat=Nr", Holds("\"=\"")},
      {edit, "Gewicht [kg]", Holds("\"]\"")}, {add, "[Mat", BeginsWith("\"[\"")},
      {add, ";Mat", BeginsWith("\";\"")},     {add, "farbe", kExists},
      {add, "Bezeichnung ", kExists},        {edit, " FARBE", kExists},
  };
  qv::test::IniSnapshots db;
  for (const Case& c : cases) {
    WriteWorkFile("kelvrin/db.ini", kDbIni);
    std::string actions = c.actions;
    actions.replace(actions.find("NAME"), 4, c.name);
    qv::ClearMessageBoxes();
    Run(40032, R"({"dialog": 15032, "actions": [)" + actions +
                   R"(, {"message": "ok"}, {"expect": 15000, "rows": 11}, {"ok": true}]})");
    db.Take(DbFile());
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.name;
  }
  const std::vector<IniRead> read = db.Read();
  for (std::size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i].error, "") << cases[i].name;
    EXPECT_EQ(read[i].Value("Felder", "Anz"), "10") << cases[i].name;
    EXPECT_EQ(ExtraFields(read[i]), (Section{{"10", "Gewicht"}, {"9", "Farbe"}, {"Typ_10", "1"}, {"Typ_9", "0"}}))
        << cases[i].name;
  }
}

// A field name pasted with a line break is taken up to it, and a field renamed to its own name in other letters is
// no name of another field: both are stored, and [Felder] gains no key.
TEST_F(FieldViewSettings, AFieldNamePastedWithALineBreakIsTakenUpToIt) {
  Run(40032, R"({"dialog": 15032, "actions": [{"set": 15002, "text": "Preis\r\n12=Mat:Nr\r\n[Views]\r\nAnz=0"},
          {"click": 15018}, {"select": 15000, "row": 10}, {"set": 15002, "text": "GEWICHT"}, {"click": 1022},
          {"ok": true}]})");
  const IniRead db = ReadDb();
  ASSERT_EQ(db.error, "");
  EXPECT_EQ(db.SectionNames(), (std::vector<std::string>{"Felder", "Views", "View_Standard", "View_Kurz", "Pos"}));
  EXPECT_EQ(db.Section("Felder").front(), (std::pair<std::string, std::string>{"Anz", "11"}));
  EXPECT_EQ(ExtraFields(db), (Section{{"10", "GEWICHT"}, {"11", "Preis"}, {"9", "Farbe"}, {"Typ_10", "1"},
                                      {"Typ_11", "0"}, {"Typ_9", "0"}}));
  EXPECT_EQ(db.Section("Views"), (Section{{"Anz", "2"}, {"1", "Standard"}, {"2", "Kurz"}, {"Lastview", "Standard"}}));
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace field_view_settings_test
