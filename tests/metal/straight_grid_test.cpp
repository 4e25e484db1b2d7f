// The straight grid command run inside this test program against the stand-in host: a group the host refuses
// stops the command before the decorative-bar completion and the start of the drilling manager.
#include <gtest/gtest.h>

#include <string>

#include "hostapi/binding.h"
#include "metal/straight_grid.h"
#include "tests/foundation/ui_fixture.h"

namespace straight_grid_test {
namespace {

const std::string kProfiles =
    "[Profile]\r\nAnz=2\r\n"
    "1=VKT 40x40x3.0;VKT;40;40;3;3.303;VKT-040-040-30;6;3;0;EN 10219;\r\n"
    "2=VK 12;VK;12;12;12;1.13;VK-012;0;0;0;EN 10059;\r\n";

// The stand-in host, except that it takes no element group.
int32_t QV_STDCALL RefusingGroups(void* block, intptr_t context, int32_t code) {
  if (code == 47) return 0;
  return qv::TestHost::Callback(block, context, code);
}

class StraightGridCommand : public qv::test::UiFixture {
 protected:
  StraightGridCommand() {
    WriteWorkFile("profiles.dat", kProfiles);
    WriteWorkFile("Test.ini",
                  "[Standards]\r\nStahlprofile1=.\\profiles.dat\r\n[Tor_Typ1]\r\nTarnek=1\r\nStab_Profil=VK 12\r\n"
                  "CNCName=C:\\QUORVIS\\gitter.csv\r\n");
  }
};

TEST_F(StraightGridCommand, AGroupTheHostRefusesEndsTheCommand) {
  BindHost(&RefusingGroups, reinterpret_cast<intptr_t>(&host()));
  Script(R"({"steps": [
      {"dialog": 4000, "actions": [{"check": 4042, "value": true}, {"check": 4034, "value": true}, {"ok": true}]},
      {"dialog": 4024, "actions": [{"ok": true}]}]})");
  EXPECT_EQ(GenerateStraightGrid(), 0);
  EXPECT_FALSE(ReadWorkFile("gitter.csv").empty()) << "the recipe is written before the insertion";
  EXPECT_FALSE(host().Called(48)) << "no decorative-bar walk";
  for (const std::string& command : host().Commands()) EXPECT_NE(command.rfind("Exec", 0), 0u) << command;
  EXPECT_EQ(host().drawing().Size(), 0u);
}

}  // namespace
}  // namespace straight_grid_test
