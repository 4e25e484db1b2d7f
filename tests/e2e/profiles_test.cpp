// Commands 91 (profile editor) and 500 (steel-profile sketch) of Strevo.dll, run through the stand-in host with a
// scripted user: the profile table file after OK and after Cancel (also read back by Python's configparser), and the
// sketch group where the user points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/user_script.h"
#include "testhost/test_host.h"
#include "tests/support/e2e_host.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/ini_reader.h"

namespace profiles_test {
namespace {

constexpr const char* kTable = "C:\\QUORVIS\\Stahlprofile1.dat";
const std::string kThreeRecords =
    "[Profile]\r\nAnz=3\r\n"
    "1=VKT 40x40x3.0;VKT;40;40;3;3.303;VKT-040-040-30;6;3;0;EN 10219;\r\n"
    "2=FL 40x8;FL;40;8;8;2.512;FL-040-08;0;0;0;EN 10058;\r\n"
    "3=RO 42.4x2.6;RO;42.4;42.4;2.6;2.552;RO-0424-26;21.2;18.6;0;EN 10219;\r\n";

class ProfileCommands : public qv::test::E2eHostTest {
 protected:
  std::string Key(const char* key) const { return qv::ReadProfileString(kTable, "Profile", key, "(missing)"); }
  void ExpectNoErrors() {
    EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u) << "a step was not taken";
  }
};

TEST_F(ProfileCommands, EditorRefusesATableCountBeyondTheRecordsItReads) {
  WriteWorkFile("Stahlprofile1.dat",
                "[Profile]\r\nAnz=2147483647\r\n1=FL 40x8;FL;40;8;8;2.512;FL-040-08;0;0;0;EN 10058;\r\n");
  qv::ClearMessageBoxes();
  host().Execute("CallDll C:\\QUORVIS\\Strevo.dll 91");
  ExpectNoErrors();
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  const std::string text = qv::MessageBoxes()[0].text;
  EXPECT_NE(text.find("Stahlprofile1.dat"), std::string::npos) << text;
  EXPECT_NE(text.find("[Profile] \"Anz\" = 2147483647"), std::string::npos) << text;
  EXPECT_EQ(Key("Anz"), "2147483647") << "the file is left as it was";
}

TEST_F(ProfileCommands, EditorDeletesTheSecondOfThreeOnOk) {
  WriteWorkFile("Stahlprofile1.dat", kThreeRecords);
  Script(R"({"steps": [{"dialog": 4012, "actions": [{"select": 4045, "row": 1}, {"click": 4026}, {"ok": true}]}]})");
  host().Execute("CallDll C:\\QUORVIS\\Strevo.dll 91");
  ExpectNoErrors();
  EXPECT_EQ(Key("Anz"), "2");
  EXPECT_EQ(Key("1"), "VKT 40x40x3.0;VKT;40;40;3;3.303;VKT-040-040-30;6;3;0;EN 10219;");
  EXPECT_EQ(Key("2"), "RO 42.4x2.6;RO;42.4;42.4;2.6;2.552;RO-0424-26;21.2;18.6;0;EN 10219;");
  EXPECT_EQ(qv::ProfileKeys(kTable, "Profile"), (std::vector<std::string>{"Anz", "1", "2"}));
}

TEST_F(ProfileCommands, EditorOkOnAFullDiskKeepsEveryRecordAndSaysSo) {
  // A hundred records: more than the disk takes, so a table written in place would be cut short.
  std::string table = "[Profile]\r\nAnz=100\r\n";
  for (int i = 1; i <= 100; ++i) {
    table += std::to_string(i) + "=FL " + std::to_string(i) + "x8;FL;" + std::to_string(i) + ";8;8;2.5;FL-" +
             std::to_string(i) + ";0;0;0;EN 10058;\r\n";
  }
  ASSERT_GT(table.size(), 2048u);
  WriteWorkFile("Stahlprofile1.dat", table);
  qv::ClearMessageBoxes();
  Script(R"({"steps": [{"dialog": 4012, "actions": [{"select": 4045, "row": 1}, {"click": 4026}, {"ok": true},
           {"message": "ok"}, {"cancel": true}]}]})");
  {
    qv::test::FileSizeLimit fullDisk(2048);
    host().Execute("CallDll C:\\QUORVIS\\Strevo.dll 91");
  }
  ExpectNoErrors();
  EXPECT_EQ(ReadWorkFile("Stahlprofile1.dat"), table);
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text.rfind("Die Profiltabelle kann nicht geschrieben werden:\n", 0), 0u)
      << qv::MessageBoxes()[0].text;
}

// "FL 40x8" clicked, renamed and stored with "Neu": the new record is the one shown, so "Editieren" and "Löschen"
// act on it, and the record it was made from stays as it was.
TEST_F(ProfileCommands, EditorActsOnTheRecordNeuMadeNotTheOneItWasMadeFrom) {
  const std::string made = R"({"select": 4045, "row": 1}, {"set": 4010, "text": "FL 40x10"}, {"click": 4027},
                              {"expect": 4011, "text": "4"})";
  struct Case {
    const char* then;
    std::vector<std::string> records;
  } cases[] = {
      {R"({"set": 4000, "text": "QR"}, {"click": 4025})",
       {"VKT 40x40x3.0;VKT;40;40;3;3.303;VKT-040-040-30;6;3;0;EN 10219;",
        "FL 40x8;FL;40;8;8;2.512;FL-040-08;0;0;0;EN 10058;",
        "RO 42.4x2.6;RO;42.4;42.4;2.6;2.552;RO-0424-26;21.2;18.6;0;EN 10219;",
        "FL 40x10;QR;40;8;8;2.512;FL-040-08;0;0;0;EN 10058;"}},
      {R"({"click": 4026})",
       {"VKT 40x40x3.0;VKT;40;40;3;3.303;VKT-040-040-30;6;3;0;EN 10219;",
        "FL 40x8;FL;40;8;8;2.512;FL-040-08;0;0;0;EN 10058;",
        "RO 42.4x2.6;RO;42.4;42.4;2.6;2.552;RO-0424-26;21.2;18.6;0;EN 10219;"}},
  };
  for (const Case& c : cases) {
    WriteWorkFile("Stahlprofile1.dat", kThreeRecords);
    Script((std::string(R"({"steps": [{"dialog": 4012, "actions": [)") + made + ", " + c.then +
            R"(, {"ok": true}]}]})").c_str());
    host().Execute("CallDll C:\\QUORVIS\\Strevo.dll 91");
    ExpectNoErrors();
    EXPECT_EQ(Key("Anz"), std::to_string(c.records.size())) << c.then;
    for (std::size_t i = 0; i < c.records.size(); ++i) {
      EXPECT_EQ(Key(std::to_string(i + 1).c_str()), c.records[i]) << c.then;
    }
  }
}

// A matchcode pasted with a line break and a record behind it, and a type typed so, are taken up to the line break:
// the table keeps one key per record, as Python's configparser reads it back.
TEST_F(ProfileCommands, EditorTakesTextsWithALineBreakUpToIt) {
  WriteWorkFile("Stahlprofile1.dat", kThreeRecords);
  Script(R"({"steps": [{"dialog": 4012, "actions": [{"select": 4045, "row": 1},
      {"set": 4010, "text": "FL 50x5\r\n4=FL 1x1;FL;1;1;1;1;FL-1;0;0;0;EN 1;\r\nAnz=4"}, {"click": 4027},
      {"type": 4000, "text": "FLS\n5=X"}, {"click": 4025}, {"ok": true}]}]})");
  host().Execute("CallDll C:\\QUORVIS\\Strevo.dll 91");
  ExpectNoErrors();
  const qv::test::IniRead table = qv::test::ReadIni((work() / "Stahlprofile1.dat").string());
  ASSERT_EQ(table.error, "");
  EXPECT_EQ(table.SectionNames(), std::vector<std::string>{"Profile"});
  EXPECT_EQ(table.Section("Profile"),
            (qv::test::IniRead::Entries{
                {"Anz", "4"},
                {"1", "VKT 40x40x3.0;VKT;40;40;3;3.303;VKT-040-040-30;6;3;0;EN 10219;"},
                {"2", "FL 40x8;FL;40;8;8;2.512;FL-040-08;0;0;0;EN 10058;"},
                {"3", "RO 42.4x2.6;RO;42.4;42.4;2.6;2.552;RO-0424-26;21.2;18.6;0;EN 10219;"},
                {"4", "FL 50x5;FLS;40;8;8;2.512;FL-040-08;0;0;0;EN 10058;"}}));
}

// A record longer than the commands read of a line (254 characters), made by another program: the editor shows it
// whole and OK writes it back whole, also when other rows changed; "Editieren" on it, which would store it as the
// commands read it, is refused and said. Up to 254 characters all goes as before.
TEST_F(ProfileCommands, EditorWritesBackWholeARecordLongerThanALine) {
  // Each text within its field; the width written with as many decimals as the program that made it gave.
  const std::string before = std::string(49, 'M') + ";HEA;100.";
  const std::string after = ";96;5;16.7;" + std::string(49, 'A') + ";12;0;0;" + std::string(40, 'N') +
                            ";Stahlwerk Nord GmbH & Co. KG";
  const std::string first = "VKT 40x40x3.0;VKT;40;40;3;3.303;VKT-040-040-30;6;3;0;EN 10219;";
  struct Action {
    const char* actions;
    bool keepsFirst;
  } actions[] = {
      {R"({"ok": true})", true},
      {R"({"select": 4045, "row": 0}, {"click": 4026}, {"ok": true})", false},
      {R"({"select": 4045, "row": 1}, {"click": 4025}, {"ok": true})", true},
  };
  for (const std::size_t length : {254u, 255u, 300u}) {
    const std::string record = before + std::string(length - before.size() - after.size(), '0') + after;
    for (const Action& a : actions) {
      SCOPED_TRACE(std::to_string(length) + " " + a.actions);
      WriteWorkFile("Stahlprofile1.dat", "[Profile]\r\nAnz=2\r\n1=" + first + "\r\n2=" + record + "\r\n");
      qv::ClearMessageBoxes();
      // "Editieren" of the long record is refused once; up to 254 characters it stores the record as it was.
      const bool refused = length > 254 && std::string(a.actions).find("4025") != std::string::npos;
      std::string script = a.actions;
      if (refused) script.insert(script.find(R"({"ok": true})"), R"({"message": "ok"}, )");
      Script((std::string(R"({"steps": [{"dialog": 4012, "actions": [)") + script + "]}]}").c_str());
      host().Execute("CallDll C:\\QUORVIS\\Strevo.dll 91");
      ExpectNoErrors();
      const std::vector<std::string> expected =
          a.keepsFirst ? std::vector<std::string>{first, record} : std::vector<std::string>{record};
      EXPECT_EQ(Key("Anz"), std::to_string(expected.size()));
      for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(Key(std::to_string(i + 1).c_str()), expected[i]);
      if (!refused) {
        EXPECT_TRUE(qv::MessageBoxes().empty());
        continue;
      }
      ASSERT_EQ(qv::MessageBoxes().size(), 1u);
      EXPECT_EQ(qv::MessageBoxes()[0].text, "Der Datensatz darf h\xF6" "chstens 254 Zeichen lang sein.");
    }
  }
}

TEST_F(ProfileCommands, EditorCancelledAfterEditsLeavesTheFileAsItWas) {
  WriteWorkFile("Stahlprofile1.dat", kThreeRecords);
  Script(R"({"steps": [{"dialog": 4012, "actions": [
      {"select": 4045, "row": 0}, {"set": 4010, "text": "VKT 40x40x4.0"}, {"click": 4025},
      {"select": 4045, "row": 1}, {"click": 4026},
      {"set": 4010, "text": "HEA 100"}, {"click": 4027},
      {"cancel": true}]}]})");
  host().Execute("CallDll C:\\QUORVIS\\Strevo.dll 91");
  ExpectNoErrors();
  EXPECT_EQ(ReadWorkFile("Stahlprofile1.dat"), kThreeRecords);
}

TEST_F(ProfileCommands, SketchWithAllOptionsIsPlacedWhereTheUserPoints) {
  Script(R"({"steps": [
      {"dialog": 4027, "actions": [{"choose": 4028, "entry": "S235JR"}, {"click": 4015}, {"click": 4031},
                                   {"click": 4032}, {"ok": true}]},
      {"point": [10, 10]}, {"point": [70, 40]}, {"point": [250, 120]}]})");
  host().Execute("CallDll C:\\QUORVIS\\Strevo.dll 500");
  ExpectNoErrors();

  std::vector<int16_t> types;
  std::string group;
  const LineData* firstLine = nullptr;
  host().drawing().ForEach([&](const qv::Element& e) {
    types.push_back(e.type);
    if (e.type == kTypeGroupHeader) group = e.text;
    if (e.type == kTypeLine && firstLine == nullptr) firstLine = &e.As<LineData>();
  });
  EXPECT_EQ(group, "Baugruppe");
  EXPECT_EQ(types, (std::vector<int16_t>{kTypeGroupHeader, kTypePolyline, kTypePolyline, kTypeHatch, kTypePolyline,
                                         kTypeHatch, kTypeLine, kTypeLine, kTypeLine, kTypeLine, kTypeGroupEnd}));
  ASSERT_NE(firstLine, nullptr);
  EXPECT_DOUBLE_EQ(firstLine->x1, 250);
  EXPECT_DOUBLE_EQ(firstLine->y1, 120);
  EXPECT_DOUBLE_EQ(firstLine->x2, 310);
  EXPECT_DOUBLE_EQ(firstLine->y2, 120);
}

}  // namespace
}  // namespace profiles_test
