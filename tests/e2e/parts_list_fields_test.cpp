// Command 100's list keeps each value with its field and each choice with its part, through the stand-in host:
// fields changed in "Felder einstellen" while the list is open, a view's columns moved or removed with their
// filters, widths and sort keys, fields that settings read by number, and the current row through a sort.
#include <gtest/gtest.h>

#include <string>

#include "platform/message_box.h"
#include "tests/support/e2e_host.h"

namespace parts_list_fields_test {
namespace {

constexpr const char* kRun = "CallDll C:\\QUORVIS\\Pormeda.dll 100";

// Ten fields: 9 "Farbe", 10 "Gewicht"; the view "Standard" shows POS, Bezeichnung, Farbe, Gewicht.
const std::string kFields =
    "[Felder]\r\nAnz=10\r\n0=POS\r\n1=Anzahl\r\n2=Anzahl gleicher\r\n3=Einheit\r\n4=Ebene\r\n5=Typ\r\n"
    "6=Gesperrt\r\n7=Bezeichnung\r\n8=Norm\r\n9=Farbe\r\n10=Gewicht\r\n";
const std::string kViews = "[Views]\r\nAnz=1\r\n1=Standard\r\nLastview=Standard\r\n";

std::string Group(const std::string& name, const std::string& info, int x) {
  const std::string at = std::to_string(x);
  return "group a=1,0,1,1,0,0 \"" + name + "\"\n" + info + "  line a=1,0,1,1,0,0 x1=" + at + " y1=0 x2=" + at +
         " y2=10\nend a=1,0,1,1,0,0\n";
}

std::string Info(const std::string& entries) {
  std::string lines;
  std::size_t start = 0;
  while (start < entries.size()) {
    const std::size_t end = entries.find('|', start);
    lines += "  info \"" + entries.substr(start, end - start) + "\"\n";
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

// The text of a group's block in the dump, from its header to its end.
std::string BlockOf(const std::string& dump, const std::string& group) {
  const std::size_t at = dump.find("\"" + group + "\"\n");
  if (at == std::string::npos) return "(no group " + group + ")";
  return dump.substr(at, dump.find("end ", at) - at);
}

// One section of a settings file's text, up to the next section.
std::string SectionOf(const std::string& text, const std::string& section) {
  const std::size_t at = text.find("[" + section + "]\r\n");
  if (at == std::string::npos) return "";
  const std::size_t next = text.find("\r\n[", at);
  return text.substr(at, next == std::string::npos ? std::string::npos : next + 2 - at);
}

class PartsListFields : public qv::test::E2eHostTest {
 protected:
  PartsListFields() { qv::ClearMessageBoxes(); }
  void Drawing(const std::string& groups) {
    WriteWorkFile("parts.qvd", "quorvis-drawing 1\nelements\n" + groups);
    ASSERT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\parts.qvd"), 1);
  }
  // Parts A and B with a colour and a weight each.
  void TwoParts() {
    Drawing(Group("A", Info("POS:1|Bezeichnung:Schraube|Farbe:rot|Gewicht:5"), 0) +
            Group("B", Info("POS:2|Bezeichnung:Mutter|Farbe:blau|Gewicht:2"), 20));
  }
  void Run(const std::string& actions) {
    Script((R"({"steps": [{"dialog": 15000, "actions": [)" + actions + "]}]}").c_str());
    host().Execute(kRun);
    ASSERT_TRUE(host().Errors().empty()) << host().Errors().front();
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
  }
  std::string Db() const { return ReadWorkFile("kelvrin/db.ini"); }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& box : qv::MessageBoxes()) texts.push_back(box.text);
    return texts;
  }
};

// "Gewicht" replaced by "Preis" while the list is open: the blocks keep the weight under its own name and gain no
// price, whether OK updates or rebuilds them; the view that filtered the weight loses that column and its filter,
// so every part is listed again.
TEST_F(PartsListFields, ReplacedFieldKeepsItsValueUnderItsOwnNameAndLeavesTheViewsThatShowedIt) {
  for (const char* mode : {"0", "1"}) {
    SCOPED_TRACE(std::string("DBneu=") + mode);
    qv::ClearMessageBoxes();
    WriteWorkFile("kelvrin/db.ini", kFields + kViews +
                                        "[View_Standard]\r\nAnz=4\r\n1=0\r\n2=7\r\n3=9\r\n4=10\r\nFilter_4=5\r\n"
                                        "Breite_4=44\r\n[Pos]\r\nDBneu=" + mode + "\r\n");
    TwoParts();
    Run(R"({"grid": 15034, "rows": 1}, {"menu": 40032}, {"dialog": 15032, "actions": [
            {"select": 15000, "row": 10}, {"click": 1021},
            {"set": 15002, "text": "Preis"}, {"set": 15003, "text": "Text"}, {"click": 15018}, {"ok": true},
            {"message": "ok"}]},
          {"grid": 15034, "rows": 2}, {"grid": 15034, "heading": 2, "text": "Farbe"}, {"ok": true})");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Die entfernten Felder wurden aus diesen Listenansichten genommen:\nStandard"});
    const std::string view = SectionOf(Db(), "View_Standard");
    EXPECT_NE(view.find("Anz=3\r\n"), std::string::npos) << view;
    for (const char* gone : {"\r\n4=", "Filter_4", "Breite_4"}) EXPECT_EQ(view.find(gone), std::string::npos) << gone << view;
    EXPECT_NE(SectionOf(Db(), "Felder").find("10=Preis\r\n"), std::string::npos);

    const std::string dump = host().Dump(false);
    const std::string a = BlockOf(dump, "A");
    EXPECT_NE(a.find("info \"Gewicht:5\""), std::string::npos) << a;
    EXPECT_NE(a.find("info \"Farbe:rot\""), std::string::npos) << a;
    EXPECT_EQ(a.find("Preis"), std::string::npos) << a;
    EXPECT_NE(BlockOf(dump, "B").find("info \"Gewicht:2\""), std::string::npos) << BlockOf(dump, "B");
    host().Execute("PrtNew");
  }
}

TEST_F(PartsListFields, RenamedFieldLeavesTheValueUnderOneName) {
  WriteWorkFile("kelvrin/db.ini", kFields + kViews + "[View_Standard]\r\nAnz=3\r\n1=0\r\n2=7\r\n3=9\r\n");
  TwoParts();
  Run(R"({"menu": 40032}, {"dialog": 15032, "actions": [
          {"select": 15000, "row": 9}, {"set": 15002, "text": "Lack"}, {"click": 1022}, {"ok": true}]},
        {"ok": true})");
  EXPECT_TRUE(Messages().empty());
  const std::string a = BlockOf(host().Dump(false), "A");
  EXPECT_NE(a.find("info \"Farbe:rot\""), std::string::npos) << a;
  EXPECT_EQ(a.find("Lack"), std::string::npos) << a;
}

// "Gewicht" replaced by "Preis", which the view then shows: the new column shows each part's own price (none for A,
// B's from its block), the price typed for A is written as its price, and every weight stays as it was, whether OK
// updates or rebuilds the blocks.
TEST_F(PartsListFields, ReplacedFieldsColumnShowsAndWritesItsOwnValues) {
  for (const char* mode : {"0", "1"}) {
    SCOPED_TRACE(std::string("DBneu=") + mode);
    qv::ClearMessageBoxes();
    WriteWorkFile("kelvrin/db.ini", kFields + kViews +
                                        "[View_Standard]\r\nAnz=4\r\n1=0\r\n2=7\r\n3=9\r\n4=10\r\n[Pos]\r\nDBneu=" +
                                        mode + "\r\n");
    Drawing(Group("A", Info("POS:1|Bezeichnung:Schraube|Farbe:rot|Gewicht:5"), 0) +
            Group("B", Info("POS:2|Bezeichnung:Mutter|Farbe:blau|Gewicht:2|Preis:7,50"), 20));
    // The possible fields of the view settings: 1 to 6, 8 and the new 10.
    Run(R"({"menu": 40032}, {"dialog": 15032, "actions": [
            {"select": 15000, "row": 10}, {"click": 1021},
            {"set": 15002, "text": "Preis"}, {"set": 15003, "text": "Text"}, {"click": 15018}, {"ok": true},
            {"message": "ok"}]},
          {"menu": 40033}, {"dialog": 15033, "actions": [{"select": 15000, "row": 7}, {"click": 15018}, {"ok": true}]},
          {"grid": 15034, "heading": 3, "text": "Preis"},
          {"grid": 15034, "cell": [0, 3], "text": ""}, {"grid": 15034, "cell": [1, 3], "text": "7,50"},
          {"grid": 15034, "edit": [0, 3], "text": "9,90"}, {"ok": true})");
    const std::string dump = host().Dump(false);
    const std::string a = BlockOf(dump, "A");
    const std::string b = BlockOf(dump, "B");
    for (const char* entry : {"info \"Gewicht:5\"", "info \"Preis:9,90\"", "info \"Farbe:rot\""}) {
      EXPECT_NE(a.find(entry), std::string::npos) << entry << "\n" << a;
    }
    for (const char* entry : {"info \"Gewicht:2\"", "info \"Preis:7,50\"", "info \"Farbe:blau\""}) {
      EXPECT_NE(b.find(entry), std::string::npos) << entry << "\n" << b;
    }
    EXPECT_EQ(a.find("Gewicht:9,90"), std::string::npos) << a;
    host().Execute("PrtNew");
  }
}

// "Farbe" renamed "Lack" and the list refilled: the column "Lack" shows what the parts hold under that name
// (nothing), the value typed there is written under it and shown by the next run, and the colour stays under its
// own name; a part the user typed nothing for gains no "Lack".
TEST_F(PartsListFields, RenamedFieldsColumnShowsAndWritesItsOwnValues) {
  WriteWorkFile("kelvrin/db.ini", kFields + kViews + "[View_Standard]\r\nAnz=3\r\n1=0\r\n2=7\r\n3=9\r\n");
  TwoParts();
  Run(R"({"menu": 40032}, {"dialog": 15032, "actions": [
          {"select": 15000, "row": 9}, {"set": 15002, "text": "Lack"}, {"click": 1022}, {"ok": true}]},
        {"click": 15042}, {"grid": 15034, "heading": 2, "text": "Lack"},
        {"grid": 15034, "cell": [0, 2], "text": ""}, {"grid": 15034, "cell": [1, 2], "text": ""},
        {"grid": 15034, "edit": [0, 2], "text": "matt"}, {"ok": true})");
  EXPECT_TRUE(Messages().empty());
  const std::string dump = host().Dump(false);
  const std::string a = BlockOf(dump, "A");
  EXPECT_NE(a.find("info \"Lack:matt\""), std::string::npos) << a;
  EXPECT_NE(a.find("info \"Farbe:rot\""), std::string::npos) << a;
  EXPECT_EQ(a.find("Farbe:matt"), std::string::npos) << a;
  EXPECT_EQ(BlockOf(dump, "B").find("Lack"), std::string::npos) << BlockOf(dump, "B");

  Run(R"({"grid": 15034, "heading": 2, "text": "Lack"}, {"grid": 15034, "cell": [0, 2], "text": "matt"},
        {"grid": 15034, "cell": [1, 2], "text": ""}, {"cancel": true})");
}

// The view's columns reordered and one removed: the filter, the width and the sort key stay with "Farbe", in the
// file and in the list (the filter still keeps the yellow part out, the list still sorts by colour).
TEST_F(PartsListFields, ViewColumnsMovedTakeTheirFilterWidthAndSortKeyAlong) {
  WriteWorkFile("kelvrin/db.ini",
                kFields + kViews +
                    "[View_Standard]\r\nAnz=4\r\n1=0\r\n2=7\r\n3=9\r\n4=10\r\nFilter_3=gelb\r\nFilterTyp_3=<>\r\n"
                    "Breite_2=50\r\nBreite_3=77\r\nBreiteStrukturBaum_3=88\r\nMultisort1=2\r\n");
  Drawing(Group("A", Info("POS:1|Bezeichnung:Schraube|Farbe:rot|Gewicht:1"), 0) +
          Group("B", Info("POS:2|Bezeichnung:Mutter|Farbe:blau|Gewicht:9"), 20) +
          Group("C", Info("POS:3|Bezeichnung:Scheibe|Farbe:gelb|Gewicht:5"), 40));
  // "Farbe" one place up, then "POS" out: Farbe, Bezeichnung, Gewicht.
  Run(R"({"grid": 15034, "rows": 2}, {"grid": 15034, "cell": [0, 2], "text": "blau"},
        {"menu": 40033}, {"dialog": 15033, "actions": [
          {"select": 15001, "row": 2}, {"click": 1021}, {"select": 15001, "row": 0}, {"click": 15019}, {"ok": true}]},
        {"grid": 15034, "heading": 0, "text": "Farbe"}, {"grid": 15034, "rows": 2},
        {"grid": 15034, "cell": [0, 0], "text": "blau"}, {"grid": 15034, "cell": [1, 0], "text": "rot"},
        {"cancel": true})");
  const std::string view = SectionOf(Db(), "View_Standard");
  for (const char* key : {"Anz=3\r\n", "1=9\r\n", "2=7\r\n", "3=10\r\n", "Filter_1=gelb\r\n", "FilterTyp_1=<>\r\n",
                          "Breite_1=77\r\n", "Breite_2=50\r\n", "BreiteStrukturBaum_1=88\r\n", "Multisort1=0\r\n"}) {
    EXPECT_NE(view.find(key), std::string::npos) << key << "\n" << view;
  }
  for (const char* gone : {"Filter_3", "FilterTyp_3", "Breite_3", "BreiteStrukturBaum_3", "\r\n4="}) {
    EXPECT_EQ(view.find(gone), std::string::npos) << gone << "\n" << view;
  }
}

// A field that [Map] or [Sage] reads by its number is kept, said, so that a field added next takes a number of
// its own: the designations and the prices the parts carry stay where they were shown, written and sent.
TEST_F(PartsListFields, FieldThatASettingReadsByNumberIsKeptAndSaid) {
  struct Case {
    const char* settings;
    const char* field;
    const char* user;
  } cases[] = {
      {"[Map]\r\nBezeichnung=10\r\n", "Benennung", "[Map] Bezeichnung"},
      {"[Sage]\r\nSage=Sage\r\nPreis=10\r\nCSV=sage.csv\r\n", "Preis", "[Sage] Preis"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.user);
    qv::ClearMessageBoxes();
    std::string fields = kFields;
    fields.replace(fields.find("10=Gewicht"), 10, std::string("10=") + c.field);
    WriteWorkFile("kelvrin/db.ini", fields + kViews + "[View_Standard]\r\nAnz=2\r\n1=0\r\n2=7\r\n" + c.settings);
    Drawing(Group("A", Info(std::string("POS:1|Bezeichnung:Schraube|") + c.field + ":Zange 12,50|Gewicht:5"), 0));
    Run(R"({"menu": 40032}, {"dialog": 15032, "actions": [
            {"select": 15000, "row": 10}, {"click": 1021}, {"message": "ok"}, {"expect": 15000, "rows": 11},
            {"set": 15002, "text": "Gewicht"}, {"click": 15018}, {"ok": true}]},
          {"ok": true})");
    EXPECT_EQ(Messages(), std::vector<std::string>{std::string("Das Feld \"") + c.field +
                                                   "\" wird noch verwendet und kann nicht entfernt werden:\n" + c.user});
    const std::string felder = SectionOf(Db(), "Felder");
    EXPECT_NE(felder.find(std::string("10=") + c.field + "\r\n"), std::string::npos) << felder;
    EXPECT_NE(felder.find("11=Gewicht\r\n"), std::string::npos) << felder;

    // The next run collects with the fields as they stand now.
    qv::ClearMessageBoxes();
    const bool map = std::string(c.user).find("[Map]") == 0;
    Run(std::string(R"({"grid": 15034, "cell": [0, 1], "text": ")") + (map ? "Zange 12,50" : "Schraube") + "\"}" +
        (map ? "" : R"(, {"menu": 40023}, {"message": "ok"})") + R"(, {"ok": true})");
    const std::string a = BlockOf(host().Dump(false), "A");
    EXPECT_NE(a.find(map ? "info \"Bezeichnung:Zange 12,50\"" : "info \"Bezeichnung:Schraube\""), std::string::npos) << a;
    EXPECT_NE(a.find("info \"Gewicht:5\""), std::string::npos) << a;
    if (!map) {
      EXPECT_EQ(ReadWorkFile("sage.csv"), "\"M\";\"\";\"Schraube\";\"1\";\"Stck\";\"Zange 12,50\"\r\n");
    }
    host().Execute("PrtNew");
  }
}

// The part the user clicked stays the current row through a sort, so the swaps act on it: "Tausche zurück" on
// the last row moves nothing, "Tausche vor" exchanges its position with the part above it.
TEST_F(PartsListFields, SwapAfterASortActsOnThePartTheUserChose) {
  struct Case {
    int menu;
    const char* zange;
    const char* mutter;
    const char* anker;
  } cases[] = {
      {40010, "POS:1", "POS:2", "POS:3"},
      {40014, "POS:2", "POS:1", "POS:3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu);
    WriteWorkFile("kelvrin/db.ini", kFields + kViews + "[View_Standard]\r\nAnz=2\r\n1=0\r\n2=7\r\n");
    Drawing(Group("Z", Info("POS:1|Bezeichnung:Zange"), 0) + Group("M", Info("POS:2|Bezeichnung:Mutter"), 20) +
            Group("N", Info("POS:3|Bezeichnung:Anker"), 40));
    Run(R"({"select": 15034, "row": 0}, {"menu": 40036},
          {"dialog": 15045, "actions": [{"choose": 15003, "entry": "Bezeichnung"}, {"ok": true}]},
          {"grid": 15034, "cell": [2, 1], "text": "Zange"}, {"expect": 15034, "selection": 2},
          {"menu": )" + std::to_string(c.menu) + R"(}, {"ok": true})");
    const std::string dump = host().Dump(false);
    EXPECT_NE(BlockOf(dump, "Z").find(c.zange), std::string::npos) << BlockOf(dump, "Z");
    EXPECT_NE(BlockOf(dump, "M").find(c.mutter), std::string::npos) << BlockOf(dump, "M");
    EXPECT_NE(BlockOf(dump, "N").find(c.anker), std::string::npos) << BlockOf(dump, "N");
    host().Execute("PrtNew");
  }
}

// A settings file that names fields 9 and 10 "Farbe", both shown: the value typed into either column is the one the
// part's block gets, whichever field OK writes last, and the other column shows it too.
TEST_F(PartsListFields, AValueTypedIntoEitherColumnOfAFieldNamedTwiceIsTheOneWritten) {
  std::string fields = kFields;
  fields.replace(fields.find("10=Gewicht"), 10, "10=Farbe");
  struct Case {
    int typedInto;
    int other;
  } cases[] = {{2, 3}, {3, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typedInto);
    WriteWorkFile("kelvrin/db.ini", fields + kViews + "[View_Standard]\r\nAnz=4\r\n1=0\r\n2=7\r\n3=9\r\n4=10\r\n");
    TwoParts();
    const std::string typed = std::to_string(c.typedInto);
    const std::string other = std::to_string(c.other);
    Run(R"({"grid": 15034, "cell": [0, 1], "text": "Schraube"}, {"grid": 15034, "cell": [0, )" + other +
        R"(], "text": "rot"}, {"grid": 15034, "edit": [0, )" + typed + R"(], "text": "gelb"},
          {"grid": 15034, "cell": [0, )" + other + R"(], "text": "gelb"}, {"ok": true})");
    const std::string a = BlockOf(host().Dump(false), "A");
    EXPECT_NE(a.find("info \"Farbe:gelb\""), std::string::npos) << a;
    EXPECT_EQ(a.find("rot"), std::string::npos) << a;
    EXPECT_NE(BlockOf(host().Dump(false), "B").find("info \"Farbe:blau\""), std::string::npos);
    host().Execute("PrtNew");
  }
}

}  // namespace
}  // namespace parts_list_fields_test
