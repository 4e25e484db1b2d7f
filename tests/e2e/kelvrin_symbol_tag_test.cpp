// Kelvrin.dll's symbols (100, 101, 102, 104, 105) through the stand-in host when their tag, the values written into
// a temporary file that the host reads back as the symbol's parameter block, does not reach a full disk: the user
// learns it once, and no symbol without its values is placed.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "platform/message_box.h"
#include "tests/e2e/kelvrin_symbol_groups.h"
#include "tests/support/e2e_host.h"
#include "tests/support/file_size_limit.h"

namespace kelvrin_symbol_tag_test {
namespace {

// Room on the disk from OK on: less than any symbol's tag.
constexpr std::uint64_t kFullDisk = 8;

class KelvrinSymbolTag : public qv::test::E2eHostTest {
 protected:
  KelvrinSymbolTag() { qv::ClearMessageBoxes(); }
  int32_t Run(const std::string& command) { return host().Execute("CallDll C:\\QUORVIS\\Kelvrin.dll " + command); }
  std::size_t Symbols(const char* macro) { return kelvrin_test::SymbolGroups(host().drawing(), macro).size(); }

  // The one message said: the temporary file of the tag could not be written.
  static void ExpectTagNotWrittenSaidOnce() {
    ASSERT_EQ(qv::MessageBoxes().size(), 1u);
    const std::string& text = qv::MessageBoxes()[0].text;
    EXPECT_EQ(text.rfind("Die Datei \"C:\\WINDOWS\\TEMP\\sym", 0), 0u) << text;
    EXPECT_NE(text.find(".TMP\" kann nicht geschrieben werden."), std::string::npos) << text;
  }
};

// One dialog run of each symbol and its placement. With the disk full from OK on, nothing is placed, the user is
// told once, and the dialog opens again as after a cancelled placement (it is then cancelled: the placement's steps
// stay untaken). With room on the disk the same run places the symbol tagged with its command.
TEST_F(KelvrinSymbolTag, ASymbolWhoseTagCannotBeWrittenIsNotPlaced) {
  struct Case {
    const char* command;
    const char* macro;
    const char* dialog;     // the dialog's step, ended by OK
    const char* placement;  // the placement's steps
    std::size_t placementSteps;
  } cases[] = {
      {"100", "Oberflaechensymbol.MAC", R"({"dialog": 136, "actions": [{"set": 1005, "text": "Rz 6,3"}, {"ok": true}]})",
       R"({"point": [10, 10]}, {"point": [30, 10]}, {"point": null})", 3},
      {"101", "Kantensymbol.MAC", R"({"dialog": 141, "actions": [{"set": 1006, "text": "+0,3"}, {"ok": true}]})",
       R"({"point": [0, 0]}, {"point": [10, 10]}, {"point": null})", 3},
      {"102", "Schweisssymbol.MAC",
       R"({"dialog": 145, "actions": [{"select": 1017, "row": 6}, {"select": 1018, "row": 0}, {"ok": true}]})",
       R"({"point": [5, 5]}, {"point": [25, 15]}, {"point": null})", 3},
      {"104", "Schnittsymbol.MAC",
       R"({"dialog": 198, "actions": [{"set": 1006, "text": "B"}, {"set": 1007, "text": "B"}, {"ok": true}]})",
       R"({"point": [0, 0]}, {"point": [100, 0]}, {"point": null}, {"point": [50, 50]}, {"point": null})", 5},
      {"105", "LXToleranztab.MAC", R"({"dialog": 203, "actions": [{"ok": true}]})", R"({"point": [0, 0]})", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    host().Execute("PrtNew");
    const std::string script = std::string(R"({"steps": [)") + c.dialog + ", " + c.placement + "]}";
    qv::ClearMessageBoxes();
    Script(script.c_str());
    {
      qv::test::FileSizeLimitFromEvent fullDisk(R"(user: {"ok":true})", kFullDisk);
      EXPECT_EQ(Run(c.command), 0);
      ASSERT_TRUE(fullDisk.Reached());
    }
    EXPECT_TRUE(host().Errors().empty());
    ExpectTagNotWrittenSaidOnce();
    EXPECT_TRUE(ArgsOf(7).empty()) << "no message of the host";
    EXPECT_EQ(Symbols(c.macro), 0u) << host().Dump(false);
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), c.placementSteps);

    qv::ClearMessageBoxes();
    Script(script.c_str());
    EXPECT_EQ(Run(c.command), 0);
    EXPECT_TRUE(qv::MessageBoxes().empty());
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
    EXPECT_EQ(Symbols(c.macro), 1u);
    const std::string tag = std::string("\"[") + c.command + "]\"";
    EXPECT_NE(host().Dump(false).find(tag), std::string::npos) << host().Dump(false);
  }
}

// The re-edit of an edge symbol with the disk full from OK on: the new symbol cannot be tagged, so none is placed
// and the old one stays, as after a cancelled placement; the user learns it once.
TEST_F(KelvrinSymbolTag, AReEditWhoseTagCannotBeWrittenKeepsTheOldSymbol) {
  Script(R"({"steps": [{"dialog": 141, "actions": [{"set": 1006, "text": "+0,3"}, {"ok": true}]},
      {"point": [0, 0]}, {"point": [10, 10]}, {"point": null}]})");
  Run("101");
  const auto placed = kelvrin_test::SymbolGroups(host().drawing(), "Kantensymbol.MAC");
  ASSERT_EQ(placed.size(), 1u);
  const std::string before = host().Dump(false);

  qv::ClearMessageBoxes();
  Script((R"({"steps": [{"pick": {"handle": )" + std::to_string(placed[0].members[0]->handle) + R"(}},
      {"dialog": 141, "actions": [{"expect": 1006, "text": "+0,3"}, {"set": 1006, "text": "+0,5"}, {"ok": true}]},
      {"point": [50, 50]}, {"point": [60, 60]}]})").c_str());
  {
    qv::test::FileSizeLimitFromEvent fullDisk(R"(user: {"ok":true})", kFullDisk);
    EXPECT_EQ(Run("106"), 0);
    ASSERT_TRUE(fullDisk.Reached());
  }
  EXPECT_TRUE(host().Errors().empty());
  ExpectTagNotWrittenSaidOnce();
  EXPECT_FALSE(host().Called(54)) << "nothing deleted";
  EXPECT_EQ(host().Dump(false), before);
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 2u) << "no placement asked";
}

}  // namespace
}  // namespace kelvrin_symbol_tag_test
