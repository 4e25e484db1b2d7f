// Profile editor: the list is the working copy and OK alone writes the file, renumbered in list order; Cancel
// leaves the file byte for byte; "Editieren" acts on the selected row; fields the readers cannot take whole are
// refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "metal/profil_edit.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "tests/foundation/ui_fixture.h"

namespace {

// The path by which the tests read back what the editor writes; Test.ini points the editor at the
// same file.
constexpr const char* kTable = "C:\\QUORVIS\\Profile.dat";
// Cancel tests compare the file to this exact text, so the CRLF line ends and key order matter.
const std::string kThreeRecords =
    "[Profile]\r\nAnz=3\r\n"
    "1=A;T;10;10;1;1.1;A-1;2;1;0;EN 1;Hersteller A\r\n"
    "2=B;T;20;20;2;2.2;B-2;4;2;0;EN 2;Hersteller B\r\n"
    "3=C;T;30;30;3;3.3;C-3;6;3;0;EN 3;Hersteller C\r\n";

class ProfileEditor : public qv::test::UiFixture {
 protected:
  ProfileEditor() {
    // Stahlprofile1 names the table the editor loads and writes; the write-failure test points it
    // into a missing folder.
    WriteWorkFile("Test.ini", "[Standards]\r\nStahlprofile1=.\\Profile.dat\r\n");
    WriteWorkFile("Profile.dat", kThreeRecords);
  }

  // Runs the editor with the user's actions in the dialog.
  void Edit(const std::string& actions) {
    Script((R"({"steps": [{"dialog": 4012, "actions": )" + actions + "}]}").c_str());
    RunProfilEdit();
    // A leftover step means a scripted action or message never happened, for example a refusal
    // that raised no message box to answer.
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u) << "the dialog did not take its step";
  }

  std::string Key(const char* key) const { return qv::ReadProfileString(kTable, "Profile", key, "<none>"); }
  // Keys in file order, so a test can check that no stale numbered key is left after a deletion.
  std::vector<std::string> Keys() const { return qv::ProfileKeys(kTable, "Profile"); }
};

TEST_F(ProfileEditor, DeletingTheSecondOfThreeRenumbersOnOk) {
  // Row 1 is record B; after deleting it and pressing OK, C moves to key 2 and Anz drops to 2.
  Edit(R"([{"select": 4045, "row": 1}, {"click": 4026}, {"ok": true}])");
  EXPECT_EQ(Key("Anz"), "2");
  EXPECT_EQ(Key("1"), "A;T;10;10;1;1.1;A-1;2;1;0;EN 1;Hersteller A");
  EXPECT_EQ(Key("2"), "C;T;30;30;3;3.3;C-3;6;3;0;EN 3;Hersteller C");
  EXPECT_EQ(Keys(), (std::vector<std::string>{"Anz", "1", "2"}));
}

TEST_F(ProfileEditor, CancelLeavesTheFileByteForByte) {
  // Each session changes the working list (delete, Neu, Editieren, or all three) and then leaves
  // by Cancel or Escape.
  const char* sessions[] = {
      R"([{"select": 4045, "row": 1}, {"click": 4026}, {"cancel": true}])",
      R"([{"set": 4010, "text": "NEU"}, {"click": 4027}, {"cancel": true}])",
      R"([{"select": 4045, "row": 0}, {"set": 4010, "text": "X"}, {"click": 4025}, {"cancel": true}])",
      R"([{"select": 4045, "row": 1}, {"click": 4026}, {"set": 4010, "text": "N"}, {"click": 4027},
          {"click": 4025}, {"escape": true}])",
  };
  for (const char* actions : sessions) {
    Edit(actions);
    EXPECT_EQ(ReadWorkFile("Profile.dat"), kThreeRecords) << actions;
  }
}

TEST_F(ProfileEditor, OkWithoutChangesWritesTheSameRecords) {
  // Record 2 has only five fields, so the writer pads it with empty fields at the front.
  WriteWorkFile("Profile.dat", "[Profile]\r\nAnz=2\r\n1=A;T;10;10;1;1.1;A-1;2;1;0;EN 1;H\r\n2=4;2;0;EN 2;H\r\n");
  Edit(R"([{"ok": true}])");
  EXPECT_EQ(Key("Anz"), "2");
  EXPECT_EQ(Key("1"), "A;T;10;10;1;1.1;A-1;2;1;0;EN 1;H");
  // A short record goes back as twelve fields, the leading ones empty.
  EXPECT_EQ(Key("2"), ";;;;;;;4;2;0;EN 2;H");
}

TEST_F(ProfileEditor, NeuAppendsARowThatOkWrites) {
  // Only 4010, 4000, 4001 and 4012 are filled; they land in fields 1, 2, 3 and 12 of the new
  // record 4.
  Edit(R"([{"set": 4010, "text": "D"}, {"set": 4000, "text": "T"}, {"set": 4001, "text": "40"},
           {"set": 4012, "text": "Hersteller D"}, {"click": 4027}, {"ok": true}])");
  EXPECT_EQ(Key("Anz"), "4");
  EXPECT_EQ(Key("3"), "C;T;30;30;3;3.3;C-3;6;3;0;EN 3;Hersteller C");
  EXPECT_EQ(Key("4"), "D;T;40;;;;;;;;;Hersteller D");
}

TEST_F(ProfileEditor, NeuAfterADeletionKeepsEveryRecord) {
  // After B is deleted, Neu appends D behind C rather than at B's old number, so the keys read A,
  // C, D.
  Edit(R"([{"select": 4045, "row": 1}, {"click": 4026}, {"set": 4010, "text": "D"}, {"click": 4027}, {"ok": true}])");
  EXPECT_EQ(Key("Anz"), "3");
  EXPECT_EQ(Key("1").substr(0, 2), "A;");
  EXPECT_EQ(Key("2").substr(0, 2), "C;");
  EXPECT_EQ(Key("3").substr(0, 2), "D;");
}

TEST_F(ProfileEditor, EditierenStoresIntoTheSelectedRowWhateverNrSays) {
  // Nr. is set to 3, yet Editieren writes into selected row 1 (key 2), and record 3 is left as it
  // was.
  Edit(R"([{"select": 4045, "row": 1}, {"set": 4010, "text": "B neu"}, {"set": 4011, "text": "3"},
           {"click": 4025}, {"ok": true}])");
  EXPECT_EQ(Key("2"), "B neu;T;20;20;2;2.2;B-2;4;2;0;EN 2;Hersteller B");
  EXPECT_EQ(Key("3"), "C;T;30;30;3;3.3;C-3;6;3;0;EN 3;Hersteller C");
}

TEST_F(ProfileEditor, EditierenAfterADeletionActsOnTheRowShown) {
  // After the deletion the former third record is shown and selected; its "Nr." stays "3" although it is the
  // second row now.
  Edit(R"([{"select": 4045, "row": 1}, {"click": 4026}, {"expect": 4011, "text": "3"},
           {"expect": 4010, "text": "C"}, {"set": 4010, "text": "C neu"}, {"click": 4025}, {"ok": true}])");
  EXPECT_EQ(Key("Anz"), "2");
  EXPECT_EQ(Key("1"), "A;T;10;10;1;1.1;A-1;2;1;0;EN 1;Hersteller A");
  EXPECT_EQ(Key("2"), "C neu;T;30;30;3;3.3;C-3;6;3;0;EN 3;Hersteller C");
}

TEST_F(ProfileEditor, DeletingTheLastRowShowsTheNewLastRow) {
  // Each deletion of the last row selects the new last row, whose Nr. then shows 2 and then 1.
  Edit(R"([{"select": 4045, "row": 2}, {"click": 4026}, {"expect": 4011, "text": "2"}, {"expect": 4010, "text": "B"},
           {"click": 4026}, {"expect": 4011, "text": "1"}, {"ok": true}])");
  EXPECT_EQ(Key("Anz"), "1");
  EXPECT_EQ(Key("1"), "A;T;10;10;1;1.1;A-1;2;1;0;EN 1;Hersteller A");
  EXPECT_EQ(Keys(), (std::vector<std::string>{"Anz", "1"}));
}

TEST_F(ProfileEditor, WithoutASelectionEditierenAndLoeschenChangeNothing) {
  // With no row selected, the Editieren and Löschen clicks change none of the three records.
  Edit(R"([{"set": 4010, "text": "X"}, {"set": 4011, "text": "1"}, {"click": 4025}, {"click": 4026}, {"ok": true}])");
  EXPECT_EQ(Key("Anz"), "3");
  EXPECT_EQ(Key("1"), "A;T;10;10;1;1.1;A-1;2;1;0;EN 1;Hersteller A");
}

TEST_F(ProfileEditor, SemicolonInAFieldIsRefused) {
  // Editieren and Neu each refuse "EN;1" with a message, because a semicolon would split the
  // field.
  Edit(R"([{"select": 4045, "row": 0}, {"set": 4009, "text": "EN;1"}, {"click": 4025}, {"message": "ok"},
           {"click": 4027}, {"message": "ok"}, {"ok": true}])");
  ASSERT_EQ(qv::MessageBoxes().size(), 2u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, qv::kProfileSemicolonMessage);
  EXPECT_EQ(Key("Anz"), "3");
  EXPECT_EQ(Key("1"), "A;T;10;10;1;1.1;A-1;2;1;0;EN 1;Hersteller A");
}

// A text longer than its field in the record (49 characters, the type 9) is refused, naming the field, as is a record
// longer than the readers take of a line: nothing is cut, the row is not made.
TEST_F(ProfileEditor, TextsLongerThanTheirFieldsAndOverlongRecordsAreRefused) {
  struct Case {
    int edit;
    std::string text;
    // Null means the text is accepted and a fourth record holding it appears with no message.
    const char* said;  // null: taken
  } cases[] = {
      {4010, std::string(49, 'M'), nullptr},
      {4010, std::string(50, 'M'), "Das Feld \"Matchcode\" ist zu lang: 50 Zeichen, erlaubt sind 49."},
      {4000, "ABCDEFGHI", nullptr},
      {4000, "ABCDEFGHIJKL", "Das Feld \"Typ\" ist zu lang: 12 Zeichen, erlaubt sind 9."},
      {4012, std::string(60, 'H'), "Das Feld \"Hersteller\" ist zu lang: 60 Zeichen, erlaubt sind 49."},
  };
  for (const Case& c : cases) {
    // Each case starts from the original file and an empty message list, so no row or message
    // carries over.
    WriteWorkFile("Profile.dat", kThreeRecords);
    qv::ClearMessageBoxes();
    const std::string set = R"({"set": )" + std::to_string(c.edit) + R"(, "text": ")" + c.text + R"("}, )";
    // The message step is scripted only when a refusal is expected; a surplus step would fail
    // Edit's Remaining check.
    Edit("[" + set + R"({"click": 4027}, )" + (c.said != nullptr ? R"({"message": "ok"}, )" : "") +
         R"({"ok": true}])");
    if (c.said == nullptr) {
      EXPECT_EQ(Key("Anz"), "4") << c.text;
      EXPECT_NE(Key("4").find(c.text), std::string::npos) << c.text;
      EXPECT_TRUE(qv::MessageBoxes().empty()) << c.text;
      continue;
    }
    EXPECT_EQ(Key("Anz"), "3") << c.text;
    ASSERT_EQ(qv::MessageBoxes().size(), 1u) << c.text;
    EXPECT_EQ(qv::MessageBoxes()[0].text, c.said);
  }

  // Numbers are kept as typed, so a record can still outgrow what the readers take of a line.
  WriteWorkFile("Profile.dat", kThreeRecords);
  qv::ClearMessageBoxes();
  // 200 digits beside a full 49-character matchcode pass the field checks but make the line too
  // long, so the line message appears and Anz stays 3.
  const std::string number(200, '1');
  Edit(R"([{"set": 4010, "text": ")" + std::string(49, 'M') + R"("}, {"set": 4001, "text": ")" + number + R"("},
           {"click": 4027}, {"message": "ok"}, {"ok": true}])");
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, qv::kProfileLineTooLongMessage);
  EXPECT_EQ(Key("Anz"), "3");
}

TEST_F(ProfileEditor, MissingFileShowsOneProfilRow) {
  // Without the file the list holds one row whose only filled field is the last, "Profil", and OK
  // writes it as record 1.
  std::filesystem::remove(work() / "Profile.dat");
  Edit(R"([{"ok": true}])");
  EXPECT_EQ(Key("Anz"), "1");
  EXPECT_EQ(Key("1"), ";;;;;;;;;;;Profil");
}

TEST_F(ProfileEditor, OkThatCannotWriteTheTableSaysSoAndStaysOpen) {
  // The folder in the path does not exist, so OK reports the failure with the configured path
  // appended, stays open and creates no folder.
  WriteWorkFile("Test.ini", "[Standards]\r\nStahlprofile1=.\\Fehlt\\Profile.dat\r\n");
  Edit(R"([{"ok": true}, {"expect": 4045, "visible": true}, {"cancel": true}])");
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, std::string(qv::kProfileWriteFailedMessage) + ".\\Fehlt\\Profile.dat");
  // The last event being the Cancel shows that the failed OK did not close the dialog.
  EXPECT_EQ(qv::Events().All().back().text, "Profildaten -> Cancel") << "closed by the user's Cancel";
  EXPECT_FALSE(std::filesystem::exists(work() / "Fehlt"));
}

}  // namespace
