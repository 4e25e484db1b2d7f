// Settings another program changes between two commands of one host, on a file system whose clock steps by two
// seconds: the next command reads the change, also where it keeps the file's size and falls within the step of the
// host's own last write or read, so that its times show nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/user_script.h"
#include "tests/support/coarse_file_times.h"
#include "tests/support/e2e_host.h"

namespace qv::test {
namespace settings_changed_elsewhere_test {
namespace {

namespace fs = std::filesystem;

// How the other program writes the file: over its bytes in place, or anew into a file it renames over the old one
// (a new inode).
enum class Writes { InPlace, Anew };

void WriteAsAnotherProgram(const fs::path& file, const std::string& bytes, Writes how) {
  if (how == Writes::InPlace) return WriteBytes(file, bytes);
  const fs::path beside = file.string() + ".neu";
  WriteBytes(beside, bytes);
  fs::rename(beside, file);
}

// The lines of the section, from its head up to the next one.
std::string SectionText(const std::string& bytes, const std::string& head) {
  const std::size_t start = bytes.find(head);
  if (start == std::string::npos) return "";
  return bytes.substr(start, bytes.find("\n[", start) - start);
}

class StrevoGridChangedElsewhere : public E2eHostTest, public ::testing::WithParamInterface<Writes> {};

// Strevo's straight grid writes [Tor_Typ1] "Laenge" 1000.000000 at OK; another program makes it 1200.000000, the same
// size, before the grid runs again.
TEST_P(StrevoGridChangedElsewhere, TheNextDialogOpensWithTheOtherProgramsLength) {
  if (!FileTimesAreCoarse()) return RunAgainWithCoarseFileTimes();
  Script(R"({"steps": [{"dialog": 4000, "actions": [{"ok": true}]},
      {"dialog": 4000, "actions": [{"expect": 4000, "text": "1200"}, {"ok": true}]}]})");
  const fs::path file = work() / "Strevo.ini";
  StartClockStep();
  host().Execute("CallDll C:\\QUORVIS\\Strevo.dll 100");
  std::string bytes = ReadBytes(file);
  const std::string written = "\nLaenge=1000.000000\r\n";
  const std::size_t head = bytes.find("[Tor_Typ1]");
  const std::size_t at = bytes.find(written, head);
  ASSERT_LT(at, bytes.find("\n[", head)) << "the grid's length in its own section:\n" << bytes;
  bytes.replace(at, written.size(), "\nLaenge=1200.000000\r\n");
  WriteAsAnotherProgram(file, bytes, GetParam());

  host().Execute("CallDll C:\\QUORVIS\\Strevo.dll 100");
  EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
  EXPECT_EQ(UserScript::Instance().Remaining(), 0u) << "a step was not taken";
  EXPECT_NE(SectionText(ReadBytes(file), "[Tor_Typ1]").find("\nLaenge=1200.000000\r\n"), std::string::npos)
      << ReadBytes(file);
}

INSTANTIATE_TEST_SUITE_P(Writers, StrevoGridChangedElsewhere, ::testing::Values(Writes::InPlace, Writes::Anew),
                         [](const ::testing::TestParamInfo<Writes>& info) {
                           return info.param == Writes::InPlace ? "InPlace" : "Anew";
                         });

// The basket program's file with its choice: item 1 the shipped angle, item 2 a copy of it under another name.
std::string BasketChoosing(int item) {
  return "[Warenkorb]\r\nAnz=2\r\nDatei_1=C:\\QUORVIS\\Mac\\winkel_40.mac\r\nBezeichnung_1=Winkel\r\n"
         "Datei_2=C:\\QUORVIS\\Mac\\A4711.mac\r\nBezeichnung_2=Bügelöse\r\n[Com]\r\nTab=Warenkorb\r\nInsert=" +
         std::to_string(item) + "\r\n";
}

class BasketChangedElsewhere : public E2eHostTest {
 protected:
  // The names of the drawing's top-level groups, in drawing order.
  std::vector<std::string> GroupNames() {
    std::vector<std::string> names;
    for (int32_t handle : host().drawing().Handles()) {
      const Element* element = host().drawing().Find(handle);
      if (element->type == kTypeGroupHeader && element->parent == 0) names.push_back(element->text);
    }
    return names;
  }
};

// The basket program writes "Insert=1", the user inserts it, and the program writes "Insert=2" within the same two
// seconds.
TEST_F(BasketChangedElsewhere, TheNextInsertionTakesTheSecondChoice) {
  if (!FileTimesAreCoarse()) return RunAgainWithCoarseFileTimes();
  WriteWorkFile("Mac/A4711.mac", ReadWorkFile("Mac/winkel_40.mac"));
  const fs::path basket = work() / "kelvrin" / "warenkorb.ini";
  StartClockStep();
  WriteBytes(basket, BasketChoosing(1));
  Script(R"({"steps": [{"point": [10, 10]}]})");
  host().Execute("CallDll C:\\QUORVIS\\kelvrin\\Ruvarodazizoru.dll 102");
  EXPECT_EQ(UserScript::Instance().Remaining(), 0u);

  WriteBytes(basket, BasketChoosing(2));
  Script(R"({"steps": [{"point": [100, 10]}]})");
  host().Execute("CallDll C:\\QUORVIS\\kelvrin\\Ruvarodazizoru.dll 102");
  EXPECT_EQ(UserScript::Instance().Remaining(), 0u);
  EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
  EXPECT_EQ(GroupNames(), (std::vector<std::string>{"winkel_40.mac", "A4711.mac"}));
}

}  // namespace
}  // namespace settings_changed_elsewhere_test
}  // namespace qv::test
