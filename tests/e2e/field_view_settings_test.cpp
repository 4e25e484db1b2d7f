// "Felder einstellen" and "Listenansichten einstellen" of command 100's list dialog, through the stand-in host: the
// field added is the one the next "Editieren" and "Entfernen" take, a new view named like a view the list holds is
// refused and said, and "vor" and "zurück" mark the row the field moved to, which "<--" then takes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/message_box.h"
#include "platform/profile.h"
#include "tests/support/e2e_host.h"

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

}  // namespace
}  // namespace field_view_settings_test
