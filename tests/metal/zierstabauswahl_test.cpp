// Decorative-bar picker: the grid lists the unlocked articles of type 1, a row made current fills the fields and
// the preview, and OK writes the hand-over file in its key order, only with a current row and taken fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "metal/zierstabauswahl.h"
#include "platform/dialog/device_context.h"
#include "platform/profile.h"
#include "tests/metal/catalogue_fixture.h"

namespace zierstabauswahl_test {
namespace {

// Relative to the working folder, which HandOverWritten looks up under work().
constexpr const char* kHandOver = ".\\kelvrin\\Zierstabuebergabe.ini";

// The grid lists only unlocked articles of type 1, so of the five articles added, the first,
// fourth and fifth become rows 0, 1 and 2.
class ZierstabPicker : public qv::test::CatalogueFixture {
 protected:
  ZierstabPicker() {
    // Row 0 of the grid: a full decorative bar of type 1.
    AddArticle({{"Bezeichnung", "'Zierstab Blüte'"}, {"Einheit", "'Stk'"}, {"Klasse", "'Zierstäbe'"},
                {"Klasse2", "'Gitter'"}, {"Herstellerartikelnummer", "'H-1'"},
                {"Herstellerartikelnummer_gespiegelt", "'H-1S'"}, {"Artikelnummer", "'A-1'"},
                {"Artikelnummer_gespiegelt", "'A-1S'"}, {"Werkstoff", "'S235JR'"}, {"Gewicht", "'3.2'"},
                {"Bemerkung", "'mittig'"}, {"Hersteller", "'Schmiede'"}, {"Oberflaeche", "'roh'"},
                {"Norm", "'DIN 1'"}, {"Verzinkungsgewicht", "'3.4'"}, {"Datei", "'zier1.mac'"}, {"gesperrt", "0"},
                {"Preis", "'18.50'"}, {"Waehrungseinheit", "'EUR'"}, {"Massstabsfaktor", "'1'"}, {"Typ", "1"},
                {"Stablaenge", "'1200'"}, {"StabDX", "'5'"}, {"StabDY", "'0'"}, {"Stabdurchmesser", "'16'"},
                {"Werkstoff_Verlaengerung", "'S355'"}, {"Durchmesser_Verlaengerung", "'12'"}});
    // Locked, so it is left out of the grid.
    AddArticle({{"Bezeichnung", "'gesperrt'"}, {"gesperrt", "1"}, {"Typ", "1"}});
    // Type 2, so it is left out of the grid.
    AddArticle({{"Bezeichnung", "'anderer Typ'"}, {"Typ", "2"}});
    // Row 1: offset given, a line break in its designation.
    AddArticle({{"Bezeichnung", "'zwei' || char(13) || char(10) || 'Zeilen'"}, {"Datei", "'zier2.mac'"},
                {"Typ", "1"}, {"Stablaenge", "'600'"}, {"StabDY", "'35'"}});
    // Row 2: a bar so long that the half of it, "%f", has 72 characters.
    AddArticle({{"Bezeichnung", "'lang'"}, {"Typ", "1"}, {"Stablaenge", "'2e64'"}, {"StabDY", "'0'"}});
    // Pfad is put in front of each article's Datei when the hand-over file is written.
    WriteWorkFile("kelvrin/Ruvarodazizoru.ini", "[Standards]\r\nPfad=D:\\Makros\\\r\n");
  }

  // Opens the picker as the grid dialogs do, with the user's actions.
  void Pick(const std::string& actions) {
    // One script step for the picker's dialog, wrapped around the given action list.
    Script((R"({"steps": [{"dialog": 4014, "actions": )" + actions + "}]}").c_str());
    ChooseDecorativeBars();
    // A remaining step means the picker never showed its dialog, which would make every later
    // check meaningless.
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u) << "the picker did not take its step";
  }

  static std::string HandOver(const char* section, const char* key) {
    // The marker text tells a missing key apart from an empty value.
    return qv::ReadProfileString(kHandOver, section, key, "<none>");
  }
  bool HandOverWritten() const { return std::filesystem::exists(work() / "kelvrin" / "Zierstabuebergabe.ini"); }
};

TEST_F(ZierstabPicker, OkWritesTheCurrentRowAndTheArrangementInTheirOrder) {
  Pick(R"([{"select": 4057, "row": 0}, {"set": 4011, "text": "1"}, {"set": 4012, "text": "3"},
           {"click": 4059}, {"ok": true}])");
  // The keys come out in this fixed order whatever the columns are called; Faktor takes
  // Massstabsfaktor and Oberfläche takes Oberflaeche.
  EXPECT_EQ(qv::ProfileKeys(kHandOver, "Uebergabe"),
            (std::vector<std::string>{"ID", "Bezeichnung", "Einheit", "Klasse", "Klasse2", "Herstellerartikelnr",
                                      "Herstellerartikelnr_gespiegelt", "Artikelnr", "Artikelnr_gespiegelt",
                                      "Werkstoff", "Gewicht", "Bemerkung", "Hersteller", "Oberfläche", "Norm",
                                      "Verzinkungsgewicht", "Datei", "gesperrt", "Preis", "Waehrungseinheit",
                                      "Faktor", "Typ", "Stablaenge", "StabDX", "StabDY", "Stabdurchmesser",
                                      "Werkstoff_Verlaengerung", "Durchmesser_Verlaengerung"}));
  // Datei is Pfad followed by the file name, and StabDY stored as 0 is replaced by half of
  // Stablaenge 1200, printed as 600.000000.
  const std::vector<std::string> values = {
      "1", "Zierstab Blüte", "Stk", "Zierstäbe", "Gitter", "H-1", "H-1S", "A-1", "A-1S", "S235JR", "3.2", "mittig",
      "Schmiede", "roh", "DIN 1", "3.4", "D:\\Makros\\zier1.mac", "0", "18.50", "EUR", "1", "1", "1200", "5",
      "600.000000", "16", "S355", "12"};
  const std::vector<std::string> keys = qv::ProfileKeys(kHandOver, "Uebergabe");
  // Bounded by both sizes so a wrong key count cannot index past values; the count itself is
  // checked above.
  for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
    EXPECT_EQ(HandOver("Uebergabe", keys[i].c_str()), values[i]) << keys[i];
  }
  EXPECT_EQ(qv::ProfileKeys(kHandOver, "Anordnung"),
            (std::vector<std::string>{"Zierstab1", "Zierstab2", "Ausrichtung"}));
  EXPECT_EQ(HandOver("Anordnung", "Zierstab1"), "1");
  EXPECT_EQ(HandOver("Anordnung", "Zierstab2"), "3");
  EXPECT_EQ(HandOver("Anordnung", "Ausrichtung"), "2");
}

TEST_F(ZierstabPicker, ARowMadeCurrentFillsTheFieldsAndThePreview) {
  Pick(R"([{"select": 4057, "row": 0}, {"expect": 4000, "text": "1"},
           {"expect": 4001, "text": "Zierstab Bl\u00fcte"}, {"expect": 4002, "text": "Schmiede"},
           {"expect": 4004, "text": "H-1"}, {"expect": 4005, "text": "A-1"}, {"expect": 4033, "text": "zier1.mac"},
           {"cancel": true}])");
  bool previewed = false;
  // Looks through every drawing call for the preview of Pfad plus the row's file name.
  for (const qv::DrawCall& call : qv::DrawingJournal()) {
    previewed = previewed || (call.operation == "SKIZZOR" && call.text == "D:\\Makros\\zier1.mac");
  }
  EXPECT_TRUE(previewed) << "the preview draws the folder followed by the file name";
  EXPECT_FALSE(HandOverWritten()) << "Cancel writes nothing";
}

TEST_F(ZierstabPicker, OffsetGivenKeepsItAndLineBreaksInCellsAreDropped) {
  Pick(R"([{"select": 4057, "row": 1}, {"ok": true}])");
  // A nonzero StabDY is kept as stored, with no half-length put in its place.
  EXPECT_EQ(HandOver("Uebergabe", "StabDY"), "35");
  // The carriage return and line feed between the two words are removed, so the value stays on one
  // profile line.
  EXPECT_EQ(HandOver("Uebergabe", "Bezeichnung"), "zweiZeilen");
  EXPECT_EQ(qv::ProfileKeys(kHandOver, "Uebergabe").size(), 28u) << "no key of a broken line";
}

TEST_F(ZierstabPicker, TheHalfOfALongBarIsHandedOverWhole) {
  Pick(R"([{"select": 4057, "row": 2}, {"ok": true}])");
  // Stablaenge 2e64 halves to 1e64, and %f prints that double's exact decimal value, all of it
  // kept.
  EXPECT_EQ(HandOver("Uebergabe", "StabDY"),
            "10000000000000000213204190094543968723012578712679649467743338496.000000");
}

TEST_F(ZierstabPicker, WithoutPfadTheFolderDefaultIsPrefixedWithoutSeparator) {
  WriteWorkFile("kelvrin/Ruvarodazizoru.ini", "[Standards]\r\n");
  Pick(R"([{"select": 4057, "row": 0}, {"ok": true}])");
  // With no Pfad key, the file name is appended straight to the default with no backslash between
  // them.
  EXPECT_EQ(HandOver("Uebergabe", "Datei"), "C:\\Programme\\Quorvis_Metall_2007\\Maczier1.mac");
}

TEST_F(ZierstabPicker, OpensWithTheStoredArrangementAndKeepsAnAlignmentNoButtonShows) {
  WriteWorkFile("kelvrin/Zierstabuebergabe.ini", "[Anordnung]\r\nZierstab1=2\r\nZierstab2=5\r\nAusrichtung=2\r\n");
  // The stored Zierstab1, Zierstab2 and alignment 2 open the dialog with 4059 checked; clicking
  // 4060 changes the alignment to 3.
  Pick(R"([{"expect": 4011, "text": "2"}, {"expect": 4012, "text": "5"}, {"expect": 4059, "checked": true},
           {"select": 4057, "row": 0}, {"click": 4060}, {"ok": true}])");
  EXPECT_EQ(HandOver("Anordnung", "Ausrichtung"), "3");

  // An alignment no button stands for leaves all three unchecked and is written back as stored.
  WriteWorkFile("kelvrin/Zierstabuebergabe.ini", "[Anordnung]\r\nAusrichtung=7\r\n");
  Pick(R"([{"expect": 4058, "checked": false}, {"expect": 4059, "checked": false},
           {"expect": 4060, "checked": false}, {"select": 4057, "row": 0}, {"ok": true}])");
  EXPECT_EQ(HandOver("Anordnung", "Ausrichtung"), "7");
  EXPECT_EQ(HandOver("Anordnung", "Zierstab1"), "1") << "the defaults the grid dialogs open it with";
  EXPECT_EQ(HandOver("Anordnung", "Zierstab2"), "2");
}

TEST_F(ZierstabPicker, NothingIsWrittenWithoutACurrentRowOrWithARefusedNumber) {
  // Without a selected row, OK writes nothing.
  Pick(R"([{"set": 4011, "text": "4"}, {"ok": true}])");
  EXPECT_FALSE(HandOverWritten()) << "no row current";
  // 1x is refused with a message; after it is confirmed the dialog is still open, and Cancel ends
  // it without writing.
  Pick(R"([{"select": 4057, "row": 0}, {"set": 4011, "text": "1x"}, {"ok": true},
           {"message": "ok"}, {"cancel": true}])");
  EXPECT_FALSE(HandOverWritten()) << "a refused number keeps the dialog open and writes nothing";
}

}  // namespace
}  // namespace zierstabauswahl_test
