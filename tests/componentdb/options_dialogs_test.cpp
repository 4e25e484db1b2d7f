// The options dialog, the class list dialog and the manufacturer choice over the library's settings file: the
// lists added to and removed from at the remembered row, the save question on a change of manufacturer, the
// lists written back whole, the colour buttons and their samples, and what OK writes.
#include <gtest/gtest.h>

#include "componentdb/bauteile_dialog.h"
#include "componentdb/hersteller_klassen.h"
#include "componentdb/hersteller_wahl_export.h"
#include "componentdb/klassen_erfassung.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "tests/foundation/ui_fixture.h"
#include "tests/support/file_size_limit.h"

namespace qv::test {
namespace {

// Each test writes a small settings file with two manufacturers, their class lists and sort
// settings, then runs one of the dialogs modally through a JSON script of user steps. Afterwards
// it checks the file and the recorded message boxes. Value and Keys read this path back, and
// RunOptions wraps a list of actions into a script for dialog 15004. The probe subclasses override
// OnOK or OnInitDialog to record what the dialog holds at that moment.
constexpr const char* kProfile = "C:\\QUORVIS\\Test.ini";

class OptionsDialogs : public UiFixture {
 protected:
  OptionsDialogs() {
    // Klassen_<name> sections hold each manufacturer's classes. [Last] Sort is the sort text that
    // opens in 15008 and that OK writes back. The umlauts are written in the Windows code page, as
    // the dialogs read them.
    WriteWorkFile("Test.ini",
                  "[Hersteller]\r\nAnz=2\r\n1=Nordblech\r\n2=Südstahl\r\n"
                  "[Klassen_Nordblech]\r\nAnz=2\r\n1=Ösen\r\n2=Haken\r\n"
                  "[Klassen_Südstahl]\r\nAnz=1\r\n1=Bleche\r\n"
                  "[SortFelder]\r\nAnz=2\r\n1=Norm\r\n2=Bezeichnung\r\n"
                  "[Last]\r\nSort=Norm\r\n");
    // Starts each test with no recorded boxes, so a test's box counts are its own.
    ClearMessageBoxes();
  }

  // A missing key reads as "(none)", so a test can tell a key never written from one written
  // empty.
  std::string Value(const std::string& section, const std::string& key) {
    return ReadProfileString(kProfile, section, key, "(none)");
  }
  // Gives the key names in file order, which shows that a list was rewritten whole with no
  // numbered key left past the new count.
  std::vector<std::string> Keys(const std::string& section) { return ProfileKeys(kProfile, section); }

  // A script written in the Windows code page, as this file's texts are.
  void AnsiScript(const std::string& json) { Script(AnsiToUtf8(json).c_str()); }

  // The actions must already be comma-separated JSON objects. They go through AnsiScript because
  // their texts may hold umlauts.
  INT_PTR RunOptions(const std::string& actions, CHerstellerKlassen& dialog) {
    AnsiScript("{\"steps\": [{\"dialog\": 15004, \"actions\": [" + actions + "]}]}");
    return dialog.DoModal();
  }
};

// Puts the text into the JSON unescaped, so it must hold no quote or backslash. For example,
// Expect(15005, "7") gives {"expect": 15005, "text": "7"}.
std::string Expect(int id, const std::string& text) {
  return "{\"expect\": " + std::to_string(id) + ", \"text\": \"" + text + "\"}";
}

TEST_F(OptionsDialogs, OptionsOpenOnTheFirstManufacturerAndItsClasses) {
  CHerstellerKlassen dialog;
  // The colour number the dialog shows in 15005 on opening.
  dialog.m_Farbe = "7";
  EXPECT_EQ(RunOptions(R"({"expect": 15001, "rows": 2}, {"expect": 15003, "rows": 2}, )" +
                           Expect(15037, "Klassen für Nordblech") + "," + Expect(15008, "Norm") + "," +
                           Expect(15005, "7") + R"(, {"expect": 15018, "checked": false}, {"cancel": true})",
                       dialog),
            IDCANCEL);
  // "(none)" means the key is absent, not just empty.
  EXPECT_EQ(Value("Standards", "SKIZZORCOL"), "(none)") << "Cancel writes nothing";
}

// Remove without a click removes the first row; a click beside the rows makes Remove remove nothing; OK writes
// the changed manufacturer list whole, the old numbered keys gone.
TEST_F(OptionsDialogs, RemovingManufacturersRewritesTheListWhole) {
  CHerstellerKlassen dialog;
  // The first Remove, with no row clicked, removes Nordblech, and the edit shows Südstahl.
  // Selecting row -1 then makes the second Remove remove nothing, so one row stays.
  EXPECT_EQ(RunOptions(R"({"click": 15024}, )" + Expect(15002, "Südstahl") +
                           R"(, {"select": 15001, "row": -1}, {"click": 15024}, {"expect": 15001, "rows": 1},
                              {"ok": true})",
                       dialog),
            IDOK);
  // Only Anz and 1 remain, so no stale key 2 is left from the old list of two.
  EXPECT_EQ(Keys("Hersteller"), (std::vector<std::string>{"Anz", "1"}));
  EXPECT_EQ(Value("Hersteller", "1"), "Südstahl");

  CHerstellerKlassen again;
  // With one manufacturer left, Remove empties both the list and the edit. OK then writes Anz=0
  // and no numbered key.
  EXPECT_EQ(RunOptions(R"({"click": 15024}, )" + Expect(15002, "") + R"(, {"ok": true})", again), IDOK);
  EXPECT_EQ(Keys("Hersteller"), (std::vector<std::string>{"Anz"}));
  EXPECT_EQ(Value("Hersteller", "Anz"), "0");
}

TEST_F(OptionsDialogs, AnAddedClassIsDroppedOnNoAndStoredUnderTheOldManufacturerOnYes) {
  // The "no" answer runs first and leaves the file unchanged, so the "yes" answer starts from the
  // same two classes.
  for (const bool yes : {false, true}) {
    CHerstellerKlassen dialog;
    const std::string answer = yes ? "yes" : "no";
    // Adding Ringe makes three class rows. Choosing row 1 (Südstahl) asks whether to save the
    // changed list, and either answer then shows Südstahl with its one class.
    EXPECT_EQ(RunOptions(R"({"set": 15004, "text": "Ringe"}, {"click": 15025}, {"expect": 15003, "rows": 3},
                            {"select": 15001, "row": 1}, {"message": ")" + answer + R"("},)" +
                             Expect(15002, "Südstahl") + "," + Expect(15037, "Klassen für Südstahl") +
                             R"(, {"expect": 15003, "rows": 1}, {"cancel": true})",
                         dialog),
              IDCANCEL);
    // Exactly one question is asked, whatever the answer.
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_EQ(MessageBoxes()[0].text, "Die Klassenliste wurde verändert!\n Soll gespeichert werden?\n");
    ClearMessageBoxes();
    // "Yes" stores Ringe as class 3 of Nordblech, the manufacturer the list belonged to, not the
    // one just chosen.
    EXPECT_EQ(Value("Klassen_Nordblech", "Anz"), yes ? "3" : "2");
    EXPECT_EQ(Value("Klassen_Nordblech", "3"), yes ? "Ringe" : "(none)");
  }
}

// After an Add, Remove removes nothing and shows the last row; a class clicked goes into the edit; a list that
// was not changed asks nothing on a change of manufacturer.
TEST_F(OptionsDialogs, RemoveRightAfterAddSelectsTheLastRow) {
  CHerstellerKlassen dialog;
  // Ostwerk is added as the third row. The Remove right after it removes nothing and leaves
  // Ostwerk in the edit. Class row 1 puts Haken into 15004, and the unchanged class list asks
  // nothing on the change of manufacturer.
  EXPECT_EQ(RunOptions(R"({"set": 15002, "text": "Ostwerk"}, {"click": 15023}, {"click": 15024},
                          {"expect": 15001, "rows": 3},)" + Expect(15002, "Ostwerk") +
                           R"(, {"select": 15003, "row": 1},)" + Expect(15004, "Haken") +
                           R"(, {"select": 15001, "row": 1}, {"ok": true})",
                       dialog),
            IDOK);
  EXPECT_TRUE(MessageBoxes().empty());
  // A count of 3 with key 3 shows the added manufacturer survived the Remove.
  EXPECT_EQ(Value("Hersteller", "Anz"), "3");
  EXPECT_EQ(Value("Hersteller", "3"), "Ostwerk");
}

TEST_F(OptionsDialogs, ColourButtonsSetTheirNumberAndDrawTheirColourAndOkWritesColourAndSort) {
  CHerstellerKlassen dialog;
  dialog.m_Farbe = "3";
  // Button 15046 sets colour 0 and 15045 sets colour 15. The text typed into 15008 goes to [Last]
  // Sort on OK.
  EXPECT_EQ(RunOptions(R"({"click": 15046},)" + Expect(15005, "0") + R"(, {"click": 15045},)" +
                           Expect(15005, "15") + R"(, {"set": 15008, "text": "Preis DESC"}, {"ok": true})",
                       dialog),
            IDOK);
  EXPECT_EQ(Value("Standards", "SKIZZORCOL"), "15");
  EXPECT_EQ(Value("Last", "Sort"), "Preis DESC");
  // Three keys are the original Anz, 1 and 2, so the manufacturer list was left alone.
  EXPECT_EQ(Keys("Hersteller").size(), 3u) << "an unchanged list is not written";
  // Each slot starts at -1, so a colour that was never drawn fails the check at the end.
  std::vector<int> colours(CHerstellerKlassen::kColourCount, -1);
  // Every sample request must be for field 2, all fields, pen 0 and layer 0; only the colour
  // varies.
  for (const auto& sample : host().SampleRequests()) {
    EXPECT_EQ(sample.field, 2);
    EXPECT_EQ(sample.attributes.handleOrMask, kFieldAll);
    EXPECT_EQ(sample.attributes.pen, 0);
    EXPECT_EQ(sample.attributes.layer, 0);
    // Relies on each sampled colour being below kColourCount, since the colour is used as the
    // index.
    colours[sample.attributes.colour] = sample.attributes.colour;
  }
  // Every colour from 0 to kColourCount-1 must have been drawn at least once.
  for (int colour = 0; colour < CHerstellerKlassen::kColourCount; ++colour) EXPECT_EQ(colours[colour], colour);
}

TEST_F(OptionsDialogs, ClassDialogRemovingEveryClassLeavesACountOfZero) {
  CKlassenErfassung dialog;
  dialog.m_Hersteller = "nordblech";  // sections compare without case
  // Row 1 shows Haken. Remove takes it, and the edit then shows Ösen, the row that is left. A
  // second Remove empties the list, and a third Remove on the empty list does nothing.
  AnsiScript(R"({"steps": [{"dialog": 15002, "actions": [{"expect": 15001, "rows": 2}, {"select": 15001, "row": 1},
             {"expect": 15002, "text": "Haken"}, {"click": 15024}, {"expect": 15002, "text": "Ösen"},
             {"click": 15024}, {"expect": 15001, "rows": 0}, {"click": 15024}, {"ok": true}]}]})");
  EXPECT_EQ(dialog.DoModal(), IDOK);
  // The list is rewritten whole: only Anz remains, and it is 0.
  EXPECT_EQ(Keys("Klassen_Nordblech"), (std::vector<std::string>{"Anz"}));
  EXPECT_EQ(Value("Klassen_Nordblech", "Anz"), "0");
}

TEST_F(OptionsDialogs, ClassDialogAddsWithoutTestAndCancelWritesNothing) {
  CKlassenErfassung dialog;
  dialog.m_Hersteller = "Südstahl";
  // Bleche is already Südstahl's one class, yet both Adds are taken. The second step of the
  // script, Remove then Cancel, is played by the second dialog below.
  Script(R"({"steps": [{"dialog": 15002, "actions": [{"set": 15002, "text": "Bleche"}, {"click": 15023},
             {"click": 15023}, {"ok": true}]}, {"dialog": 15002, "actions": [{"click": 15024}, {"cancel": true}]}]})");
  EXPECT_EQ(dialog.DoModal(), IDOK);
  // Three classes: the existing Bleche plus both added copies.
  EXPECT_EQ(Value("Klassen_Südstahl", "Anz"), "3");
  EXPECT_EQ(Value("Klassen_Südstahl", "3"), "Bleche");
  CKlassenErfassung again;
  again.m_Hersteller = "Südstahl";
  // This run plays the script's second step and cancels.
  EXPECT_EQ(again.DoModal(), IDCANCEL);
  // Cancel after a Remove leaves the count as the earlier OK wrote it.
  EXPECT_EQ(Value("Klassen_Südstahl", "Anz"), "3");
}

// A full disk: the settings file stays and each save is said once; OK keeps its dialog open with what was entered,
// the save on a change of manufacturer keeps the earlier manufacturer shown with its classes as typed.
TEST_F(OptionsDialogs, OnAFullDiskEachSaveIsSaidOnceAndTheFileStays) {
  // The message ends with the full path of the settings file.
  const std::string options = "Die Optionen können nicht gespeichert werden:\nC:\\QUORVIS\\Test.ini";
  struct Case {
    const char* name;
    bool classDialog;
    const char* actions;
    std::string message;
  } cases[] = {
      {"options OK", false,
       R"({"set": 15002, "text": "Ostwerk"}, {"click": 15023}, {"ok": true}, {"message": "ok"},
          {"expect": 15001, "rows": 3}, {"cancel": true})",
       options},
      {"class list saved on a change of manufacturer", false,
       R"({"set": 15004, "text": "Ringe"}, {"click": 15025}, {"select": 15001, "row": 1}, {"message": "yes"},
          {"message": "ok"}, {"expect": 15037, "text": "Klassen für Nordblech"}, {"expect": 15003, "rows": 3},
          {"cancel": true})",
       options},
      {"class list OK", true,
       R"({"set": 15002, "text": "Ringe"}, {"click": 15023}, {"ok": true}, {"message": "ok"},
          {"expect": 15001, "rows": 3}, {"cancel": true})",
       "Die Einstellungen können nicht gespeichert werden:\nC:\\QUORVIS\\Test.ini"},
  };
  // Keeps the file's exact content; every case must leave it unchanged.
  const std::string before = ReadWorkFile("Test.ini");
  for (const Case& c : cases) {
    // Cleared for each case, so the count of save messages below sees only this case's boxes.
    ClearMessageBoxes();
    AnsiScript("{\"steps\": [{\"dialog\": " + std::string(c.classDialog ? "15002" : "15004") + ", \"actions\": [" +
               c.actions + "]}]}");
    {
      // The full-disk condition holds only inside these braces, so the file is compared after it
      // has ended.
      FileSizeLimit fullDisk(64);
      // Both dialogs are built in each case, but only the one chosen by classDialog is run.
      CHerstellerKlassen options;
      CKlassenErfassung classes;
      classes.m_Hersteller = "Nordblech";
      // Each script ends with Cancel after the failed save, so every run returns IDCANCEL.
      EXPECT_EQ(c.classDialog ? classes.DoModal() : options.DoModal(), IDCANCEL) << c.name;
    }
    EXPECT_EQ(ReadWorkFile("Test.ini"), before) << c.name;
    // Every scripted step, the message answers included, must have been used.
    EXPECT_EQ(UserScript::Instance().Remaining(), 0u) << c.name;
    ASSERT_FALSE(MessageBoxes().empty()) << c.name;
    EXPECT_EQ(MessageBoxes().back().text, c.message) << c.name;
    std::size_t said = 0;
    // Counts the boxes that report a failed save. Exactly one is expected, and it is also the last
    // box shown.
    for (const auto& box : MessageBoxes()) said += box.text.find("nicht gespeichert") != std::string::npos;
    EXPECT_EQ(said, 1u) << c.name;
  }
}

// What the options dialog holds when OK is clicked.
class OptionsAtOk : public CHerstellerKlassen {
 public:
  // Starts at -2, so the tests can see whether OnOK recorded a value.
  int hotRow = -2;
  int index = -2;
  BOOL classesChanged = FALSE;
  std::string current;

 protected:
  // Reads the state before the base OnOK saves, so these are the values OK worked from.
  void OnOK() override {
    hotRow = m_HerstellerListe.GetHotItem();
    index = m_HerstellerIndex;
    classesChanged = m_KlassenGeaendert;
    current = m_AktuellerHersteller;
    CHerstellerKlassen::OnOK();
  }
};

// The class list the file does not take on a change of manufacturer leaves the dialog as before the click: the
// earlier manufacturer current, in the edit and the group box, its row hot and remembered, its classes as typed
// and changed; OK, the disk freed, stores them under it.
TEST_F(OptionsDialogs, AClassListNotSavedOnAChangeOfManufacturerStaysWithTheEarlierOne) {
  OptionsAtOk dialog;
  {
    // The limit starts at the step that selects row 1 and ends at the OK step. The save on the
    // change of manufacturer therefore fails, and the save at OK succeeds.
    FileSizeLimitFromEvent fullDisk(R"(user: {"row":1,"select":15001})", 64, R"(user: {"ok":true})");
    // Row 0 is chosen first so it becomes the hot and remembered row. After "yes" and the
    // acknowledged failure, the dialog still shows Nordblech with three classes.
    EXPECT_EQ(RunOptions(R"({"select": 15001, "row": 0}, {"set": 15004, "text": "Ringe"}, {"click": 15025},
                            {"select": 15001, "row": 1}, {"message": "yes"}, {"message": "ok"},)" +
                             Expect(15002, "Nordblech") + "," + Expect(15037, "Klassen für Nordblech") +
                             R"(, {"expect": 15003, "rows": 3}, {"ok": true})",
                         dialog),
              IDOK);
  }
  // The earlier manufacturer is kept throughout: row 0 is hot and remembered, and the class list
  // is still marked as changed.
  EXPECT_EQ(dialog.hotRow, 0);
  EXPECT_EQ(dialog.index, 0);
  EXPECT_EQ(dialog.classesChanged, TRUE);
  EXPECT_EQ(dialog.current, "Nordblech");
  EXPECT_EQ(Value("Klassen_Nordblech", "3"), "Ringe");
  // Südstahl's classes were never written.
  EXPECT_EQ(Value("Klassen_Südstahl", "Anz"), "1");
  ASSERT_EQ(MessageBoxes().size(), 2u) << "the question and the failed save";
  EXPECT_EQ(MessageBoxes()[1].text, "Die Optionen können nicht gespeichert werden:\nC:\\QUORVIS\\Test.ini");
}

// 15008 opens on the first manufacturer, and 15018 is hidden, disabled and unticked. A typed name
// and a ticked 15044 come back in m_Hersteller and m_Anhaengen.
TEST_F(OptionsDialogs, ManufacturerChoicePreselectsTheFirstAndHandsOverATypedName) {
  for (const bool typed : {false, true}) {
    CHerstellerWahlExport dialog;
    const std::string actions = typed ? R"({"set": 15008, "text": "Westwerk"}, {"check": 15044, "value": true}, )"
                                      : "";
    AnsiScript("{\"steps\": [{\"dialog\": 15005, \"actions\": [" + Expect(15008, "Nordblech") +
               R"(, {"expect": 15018, "visible": false, "enabled": false, "checked": false}, )" + actions +
               R"({"ok": true}]}]})");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_Hersteller, typed ? "Westwerk" : "Nordblech");
    EXPECT_EQ(dialog.m_Anhaengen, typed ? TRUE : FALSE);
    EXPECT_EQ(dialog.m_ArtikelAktualisieren, FALSE);
  }
  // An empty file has no manufacturer, so 15008 opens empty and OK hands back an empty name.
  WriteWorkFile("Test.ini", "");
  CHerstellerWahlExport empty;
  Script(R"({"steps": [{"dialog": 15005, "actions": [{"expect": 15008, "text": ""}, {"ok": true}]}]})");
  EXPECT_EQ(empty.DoModal(), IDOK);
  EXPECT_EQ(empty.m_Hersteller, "");
}

// The browser's class handler, which no control of the screen leads to: run as the browser opens, on the
// manufacturer "Nordblech" with the class "Ösen" shown.
class KlassenProbe : public CBauteileDialog {
 public:
  // The class combo's entries, read after OnKlassen returns.
  std::vector<std::string> entries;
  std::string shown;

 protected:
  // Calls CDialog::OnInitDialog rather than the browser's own. It then sets the manufacturer and
  // the shown class, runs the handler and closes the browser at once.
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    m_Hersteller = "Nordblech";
    SetDlgItemText(kKlasse, "Ösen");
    // OnKlassen opens the class list dialog (15002), which plays the script's next step.
    OnKlassen();
    auto* combo = static_cast<CComboBox*>(GetDlgItem(kKlasse));
    for (int i = 0; i < combo->GetCount(); ++i) {
      CString entry;
      combo->GetLBText(i, entry);
      entries.push_back(entry);
    }
    char text[256] = {};
    GetDlgItemText(kKlasse, text, sizeof text);
    shown = text;
    EndDialog(IDCANCEL);
    return TRUE;
  }
};

TEST_F(OptionsDialogs, BrowserClassHandlerFillsTheClassComboAnewAfterOk) {
  // Removing both classes and clicking OK leaves the combo empty. The text the combo showed, Ösen,
  // is put back.
  AnsiScript(R"({"steps": [{"dialog": 15002, "actions": [{"expect": 15001, "rows": 2}, {"click": 15024},
             {"click": 15024}, {"ok": true}]}]})");
  KlassenProbe removeAll;
  removeAll.DoModal();
  EXPECT_EQ(Keys("Klassen_Nordblech"), (std::vector<std::string>{"Anz"}));
  EXPECT_EQ(Value("Klassen_Nordblech", "Anz"), "0");
  EXPECT_TRUE(removeAll.entries.empty());
  EXPECT_EQ(removeAll.shown, "Ösen") << "the text shown is put back";

  // Nordblech now has no classes, so the added Ringe becomes the only entry.
  AnsiScript(R"({"steps": [{"dialog": 15002, "actions": [{"set": 15002, "text": "Ringe"}, {"click": 15023},
             {"ok": true}]}]})");
  KlassenProbe add;
  add.DoModal();
  EXPECT_EQ(add.entries, (std::vector<std::string>{"Ringe"}));
  EXPECT_EQ(add.shown, "Ösen");

  // Remove then Cancel: the combo is not filled, and Ringe stays in the file.
  AnsiScript(R"({"steps": [{"dialog": 15002, "actions": [{"click": 15024}, {"cancel": true}]}]})");
  KlassenProbe cancel;
  cancel.DoModal();
  EXPECT_TRUE(cancel.entries.empty()) << "Cancel fills nothing";
  EXPECT_EQ(Value("Klassen_Nordblech", "1"), "Ringe");
}

// The part folder cut from a macro file's name: only at the start, the drive without case, the rest as typed.
TEST(PartFileName, CutsOnlyAPathThatBeginsWithThePartFolder) {
  struct Case {
    const char* file;
    const char* folder;
    const char* stored;
  };
  // Traced: a file under the folder loses the folder, and a folder given with a trailing backslash
  // takes that backslash along, which gives Tor\B.mac. Only the drive letter compares without
  // case, so c:\qzr\mac keeps the whole name. MACHINES is not under MAC. A prefix not at the
  // start, the folder itself, an empty file and an empty folder leave the name as it is.
  const Case cases[] = {
      {"C:\\QZR\\MAC\\Tor\\A.mac", "c:\\QZR\\MAC", "\\Tor\\A.mac"},
      {"d:\\QZR\\MAC\\B.mac", "c:\\QZR\\MAC", "d:\\QZR\\MAC\\B.mac"},
      {"c:\\QZR\\MACHINES\\x.mac", "c:\\QZR\\MAC", "c:\\QZR\\MACHINES\\x.mac"},
      {"c:\\qzr\\mac\\A.mac", "c:\\QZR\\MAC", "c:\\qzr\\mac\\A.mac"},
      {"x\\c:\\QZR\\MAC\\A.mac", "c:\\QZR\\MAC", "x\\c:\\QZR\\MAC\\A.mac"},
      {"c:\\QZR\\MAC", "c:\\QZR\\MAC", "c:\\QZR\\MAC"},
      {"C:\\QUORVIS\\Mac\\Tor\\B.mac", "C:\\QUORVIS\\Mac\\", "Tor\\B.mac"},
      {"C:\\QUORVIS\\Mac", "C:\\QUORVIS\\Mac\\", "C:\\QUORVIS\\Mac"},
      {"", "c:\\QZR\\MAC", ""},
      {"c:\\A.mac", "", "c:\\A.mac"},
  };
  for (const Case& c : cases) EXPECT_EQ(PartFileName(c.file, c.folder), c.stored) << c.file << " in " << c.folder;
}

}  // namespace
}  // namespace qv::test
