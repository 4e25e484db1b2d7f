// Kelvrin's structure view, command 115, through the stand-in host: the tree of the drawing's groups, a part
// picked to select its item, highlight, delete and rename with the exclusive checks, a balloon for the selected
// part, and "Macros.txt" gone at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/event_log.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "tests/support/e2e_host.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/large_info_block.h"

namespace kelvrin_structure_test {
namespace {

// Getriebe (level 1) holding Welle and Lager (level 2, inserted exclusive), Lager holding Ring (level 3); Deckel
// (level 1) with an empty "Pos" and "?Pos" 4; a balloon of Deckel at y = 100.
constexpr const char* kParts =
    "quorvis-drawing 1\n"
    "elements\n"
    "group a=1,0,1,1,0,0 \"Getriebe\"\n"
    "  info \"POS:1\"\n"
    "  group a=1,0,1,1,0,0 \"Welle\"\n"
    "    line a=1,0,1,1,0,0 x1=0 y1=0 x2=20 y2=0\n"
    "  end a=1,0,1,1,0,0\n"
    "  group a=1,0,1,1,0,0 exclusive=1 \"Lager\"\n"
    "    group a=1,0,1,1,0,0 \"Ring\"\n"
    "      line a=1,0,1,1,0,0 x1=0 y1=20 x2=20 y2=20\n"
    "    end a=1,0,1,1,0,0\n"
    "  end a=1,0,1,1,0,0\n"
    "end a=1,0,1,1,0,0\n"
    "group a=1,0,1,1,0,0 \"Deckel\"\n"
    "  info \"Pos:\"\n"
    "  info \"?Pos:4\"\n"
    "  line a=1,0,1,1,0,0 x1=0 y1=50 x2=20 y2=50\n"
    "end a=1,0,1,1,0,0\n"
    "group a=1,0,1,1,0,0 \"POSNUM.MAC\"\n"
    "  info \"POS:4\"\n"
    "  line a=1,0,1,1,0,0 x1=0 y1=100 x2=20 y2=100\n"
    "end a=1,0,1,1,0,0\n";

class KelvrinStructure : public qv::test::E2eHostTest {
 protected:
  KelvrinStructure() {
    qv::ClearMessageBoxes();
    qv::ClearHelpRequests();
    qv::Events().Clear();
    WriteWorkFile("teile.txt", kParts);
    EXPECT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\teile.txt"), 1);
  }
  int32_t Run115() { return host().Execute("CallDll C:\\QUORVIS\\Kelvrin.dll 115"); }
  bool Logged(const std::string& text) {
    for (const qv::Event& event : qv::Events().All()) {
      if (event.text.find(text) != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(KelvrinStructure, PickedBalloonSelectsItsItemAndTheWorkFileGoes) {
  Script(R"({"steps": [{"dialog": 135, "actions": [{"click": 1015}]}, {"pick": [10, 100]},
      {"dialog": 135, "actions": [{"expect": 1002, "item": "POSNUM.MAC"}, {"ok": true}]}]})");
  EXPECT_EQ(Run115(), 0);
  EXPECT_TRUE(host().Called(11, "Macro anklicken"));
  EXPECT_TRUE(host().Called(64)) << "the help page registered";
  EXPECT_FALSE(std::filesystem::exists(work() / "kelvrin" / "Macros.txt"));
}

TEST_F(KelvrinStructure, APickOutsideTheListEndsTheCommand) {
  Script(R"({"steps": [{"dialog": 135, "actions": [{"click": 1015}]}, {"pick": null},
      {"dialog": 135, "actions": [{"ok": true}]}]})");
  EXPECT_EQ(Run115(), 0);
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 1u) << "the dialog is not shown again";
}

TEST_F(KelvrinStructure, RenameInsideAnExclusiveAssemblyIsRefused) {
  Script(R"({"steps": [{"dialog": 135, "actions": [{"select": 1002, "item": "Ring"}, {"click": 1020},
      {"message": "ok"}, {"select": 1002, "item": "Lager"}, {"click": 1020}, {"message": "ok"}, {"ok": true}]}]})");
  EXPECT_EQ(Run115(), 0);
  ASSERT_EQ(qv::MessageBoxes().size(), 2u);
  EXPECT_EQ(qv::MessageBoxes()[0].caption, "Hinweis");
  EXPECT_EQ(qv::MessageBoxes()[0].text,
            "Macro gehört einer exclusiv eingefügten Baugruppe (Macro) an!\n\nExclusive Bauteile können nicht "
            "umbenannt werden,\nda diese mit der Macro-Datei auf Ihrem Datenträger referenziert sind!");
  EXPECT_EQ(qv::MessageBoxes()[1].text.rfind("Das ausgewählte Bauteil (Macro) ist exclusiv eingefügt wurden.\n", 0),
            0u);
  EXPECT_NE(host().Dump(false).find("\"Ring\""), std::string::npos) << "the name stays";
}

TEST_F(KelvrinStructure, RenameShowsInTheDrawing) {
  // The script is UTF-8: "groß" written as its bytes.
  const std::string big = "gro\xC3\x9F";
  Script((R"({"steps": [{"dialog": 135, "actions": [{"select": 1002, "item": "Deckel"}, {"click": 1020},
      {"dialog": 234, "actions": [{"expect": 1001, "text": "Deckel"}, {"set": 1001, "text": "  Deckel )" + big +
          R"("}, {"ok": true}]}, {"expect": 1002, "item": "Deckel )" + big + R"("}, {"ok": true}]}]})").c_str());
  EXPECT_EQ(Run115(), 0);
  const std::string dump = host().Dump(false);
  EXPECT_NE(dump.find("\"Deckel gro\xC3\x9F\""), std::string::npos) << "UTF-8 in the dump:\n" << dump;
  EXPECT_EQ(dump.find("\"Deckel\""), std::string::npos);
}

// A group whose block is larger than the host takes back with a record (15,360 bytes; another program's) would lose
// its end with the new name: the rename is refused before the name dialog, and the group keeps its name and block.
TEST_F(KelvrinStructure, RenameLeavesABlockLargerThanTheHostTakesBackWhole) {
  for (const std::size_t bytes : {15360u, 15361u, 20000u}) {
    SCOPED_TRACE(bytes);
    const std::vector<std::string> block = qv::test::InfoEntriesOfBytes(bytes);
    std::string drawing = "quorvis-drawing 1\nelements\ngroup a=1,0,1,1,0,0 \"Deckel\"\n";
    for (const std::string& entry : block) drawing += "  info \"" + entry + "\"\n";
    WriteWorkFile("big.txt", drawing + "  line a=1,0,1,1,0,0 x1=0 y1=50 x2=20 y2=50\nend a=1,0,1,1,0,0\n");
    ASSERT_EQ(host().Execute("PrtLoad C:\\QUORVIS\\big.txt"), 1);
    qv::ClearMessageBoxes();
    const bool refused = bytes > 15360;
    Script(refused ? R"({"steps": [{"dialog": 135, "actions": [{"select": 1002, "item": "Deckel"}, {"click": 1020},
                         {"message": "ok"}, {"ok": true}]}]})"
                   : R"({"steps": [{"dialog": 135, "actions": [{"select": 1002, "item": "Deckel"}, {"click": 1020},
                         {"dialog": 234, "actions": [{"set": 1001, "text": "Haube"}, {"ok": true}]},
                         {"ok": true}]}]})");
    EXPECT_EQ(Run115(), 0);
    EXPECT_TRUE(host().Errors().empty());
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
    const qv::Element* group = nullptr;
    for (int32_t handle : host().drawing().Handles()) {
      const qv::Element* element = host().drawing().Find(handle);
      if (element->type == kTypeGroupHeader) group = element;
    }
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->text, refused ? "Deckel" : "Haube");
    EXPECT_EQ(group->info.size(), block.size());
    EXPECT_TRUE(group->info == block);
    if (!refused) {
      EXPECT_TRUE(qv::MessageBoxes().empty());
      continue;
    }
    ASSERT_EQ(qv::MessageBoxes().size(), 1u);
    EXPECT_EQ(qv::MessageBoxes()[0].text,
              "Der Informationsblock von \"Deckel\" ist gr\xF6\xDF" "er als 15360 Bytes und w\xFCrde gek\xFCrzt.\n"
              "Die Baugruppe wird nicht umbenannt.");
  }
}

TEST_F(KelvrinStructure, ADeletedPartIsNotListedAgain) {
  Script(R"({"steps": [{"dialog": 135, "actions": [{"select": 1002, "item": "Lager"}, {"click": 1017},
      {"select": 1002, "item": "Getriebe"}, {"click": 1014}]},
      {"dialog": 135, "actions": [{"expect": 1002, "item": "Getriebe"}, {"ok": true}]}]})");
  EXPECT_EQ(Run115(), 0);
  EXPECT_EQ(host().Dump(false).find("\"Lager\""), std::string::npos);
  EXPECT_EQ(host().Dump(false).find("\"Ring\""), std::string::npos);
  EXPECT_TRUE(host().Called(21)) << "the members shown through the host's callback";
  EXPECT_TRUE(host().Called(23));
  EXPECT_TRUE(Logged("item selected: \"Getriebe\" of 4")) << qv::Events().ToUtf8Text();
}

// The disk fills while the tree is shown: the deletion mark does not reach "Macros.txt", so the part stays, in the
// drawing and in the tree, and the user is told once; the rebuilt tree still lists it, and rightly.
TEST_F(KelvrinStructure, ADeletionTheListDoesNotTakeIsSaidAndThePartStays) {
  Script(R"({"steps": [{"dialog": 135, "actions": [{"select": 1002, "item": "Lager"}, {"click": 1017},
      {"message": "ok"}, {"expect": 1002, "item": "Lager"}, {"click": 1014}]},
      {"dialog": 135, "actions": [{"expect": 1002, "item": "Lager"}, {"ok": true}]}]})");
  {
    qv::test::FileSizeLimitFromEvent fullDisk(R"(user: {"click":1017})", 64);
    EXPECT_EQ(Run115(), 0);
    EXPECT_TRUE(fullDisk.Reached());
  }
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
  EXPECT_NE(host().Dump(false).find("\"Lager\""), std::string::npos);
  EXPECT_NE(host().Dump(false).find("\"Ring\""), std::string::npos);
  EXPECT_FALSE(host().Called(54)) << "no group deleted";
  const std::vector<std::string> boxes = ArgsOf(7);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "caption=Fehler text=Konnte Temp-Datei nicht \xF6" "ffnen");
}

// "Macros.txt" cannot be opened (a folder of that name stands there): no part is walked into it, the user is told
// once, whatever the number of parts, and neither the tree (115) nor the position dialog (116) opens on what the
// file might hold.
TEST_F(KelvrinStructure, APartListThatCannotBeOpenedIsSaidOnceAndNoDialogOpens) {
  struct Case {
    const char* command;
    int dialog;
  } cases[] = {{"115", 135}, {"116", 207}};
  std::filesystem::create_directories(work() / "kelvrin" / "Macros.txt" / "alt");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    const std::size_t hostBoxes = ArgsOf(7).size();
    Script(("{\"steps\": [{\"dialog\": " + std::to_string(c.dialog) + ", \"actions\": [{\"ok\": true}]}]}").c_str());
    EXPECT_EQ(host().Execute(std::string("CallDll C:\\QUORVIS\\Kelvrin.dll ") + c.command), 0);
    EXPECT_TRUE(host().Errors().empty());
    EXPECT_TRUE(qv::MessageBoxes().empty());
    const std::vector<std::string> boxes = ArgsOf(7);
    EXPECT_EQ(std::vector<std::string>(boxes.begin() + static_cast<std::ptrdiff_t>(hostBoxes), boxes.end()),
              std::vector<std::string>{"caption=Fehler text=Konnte Temp-Datei nicht \xF6" "ffnen"});
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 1u) << "no dialog opened";
  }
  EXPECT_TRUE(std::filesystem::exists(work() / "kelvrin" / "Macros.txt" / "alt"));
}

TEST_F(KelvrinStructure, BalloonForTheSelectedPart) {
  Script(R"({"steps": [{"dialog": 135, "actions": [{"select": 1002, "item": "Getriebe"}, {"click": 1018}]},
      {"dialog": 240, "actions": [{"ok": true}]}, {"point": [0, 0]}, {"point": [30, 30]},
      {"dialog": 135, "actions": [{"ok": true}]}]})");
  EXPECT_EQ(Run115(), 0);
  EXPECT_TRUE(host().Called(47, "name=POSNUM.MAC"));
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
}

}  // namespace
}  // namespace kelvrin_structure_test
