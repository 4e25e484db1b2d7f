// Kelvrin.dll's shaft coupling through the stand-in host: command 119 with the shaft library's drawing file
// imported as a group of parts, the library missing or making no shaft, command 120, and the "[119]" re-edit.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/event_log.h"
#include "platform/profile.h"
#include "tests/support/e2e_host.h"

namespace kelvrin_shaft_test {
namespace {

class KelvrinShaft : public qv::test::E2eHostTest {
 protected:
  KelvrinShaft() { qv::Events().Clear(); }

  int32_t Run(const std::string& command) { return host().Execute("CallDll C:\\QUORVIS\\Kelvrin.dll " + command); }
  int EventsWith(const std::string& text) const {
    int n = 0;
    for (const qv::Event& e : qv::Events().All()) n += e.text.find(text) != std::string::npos ? 1 : 0;
    return n;
  }
};

TEST_F(KelvrinShaft, ShaftOfTwoPartsIsImported) {
  EXPECT_EQ(Run("119"), 0);
  const std::string dump = host().Dump(false);
  const std::string expected =
      "group a=1,0,1,1,0,0 \"Baugruppe_Welle.mac\"\n"
      "  info \"Bezeichnung: Baugruppe Welle\"\n"
      "  group a=1,0,1,1,0,0 \"Welle A.mac\"\n"
      "    info \"Bezeichnung: Welle A\"\n"
      "    line a=1,1,12,3,0,0 p=1 x1=0 y1=0 x2=6.123233996e-16 y2=10\n"
      "  end a=1,0,1,1,0,0\n"
      "  group a=1,0,1,1,0,0 \"Welle1.mac\"\n"
      "    arc a=1,1,12,3,0,0 p=1 cx=5 cy=5 r=2 start=0 end=3.141592654\n"
      "  end a=1,0,1,1,0,0\n"
      "end a=1,0,1,1,0,0\n";
  EXPECT_NE(dump.find(expected), std::string::npos) << dump;
  EXPECT_NE(dump.find("parameter 1\n  \"[119]\"\n  \"Welle=Welle A\"\n  \"Laenge=10\"\n  \"Durchmesser=4\"\n"),
            std::string::npos)
      << dump;
  EXPECT_TRUE(host().Called(47, "name=Baugruppe_Welle.mac count=6"));
}

TEST_F(KelvrinShaft, NestedPartsCloseInnermostFirst) {
  WriteWorkFile("kelvrin/Achsor.zeichnung",
                "MacroStart\nREM Bezeichnung: Aussen\nMacroStart\nREM Bezeichnung: Innen\nMacroEND\n"
                "LINE    0,0,0,1,0\nMacroEND\nLINE    0,0,0,2,0\n");
  EXPECT_EQ(Run("119"), 0);
  const std::string dump = host().Dump(false);
  const std::string expected =
      "  group a=1,0,1,1,0,0 \"Aussen.mac\"\n"
      "    info \"Bezeichnung: Aussen\"\n"
      "    group a=1,0,1,1,0,0 \"Innen.mac\"\n"
      "      info \"Bezeichnung: Innen\"\n"
      "    end a=1,0,1,1,0,0\n"
      "    line a=1,1,12,3,0,0 p=1 x1=0 y1=0 x2=1 y2=0\n"
      "  end a=1,0,1,1,0,0\n"
      "  line a=1,1,12,3,0,0 p=1 x1=0 y1=0 x2=2 y2=0\n"
      "end a=1,0,1,1,0,0\n";
  EXPECT_NE(dump.find(expected), std::string::npos) << dump;
}

TEST_F(KelvrinShaft, LibraryMissingIsReported) {
  WritePrivateProfileStringA("Wellor", "DLL", ".\\kelvrin\\Fehlt.dll", "C:\\QUORVIS\\Kelvrin.ini");
  EXPECT_EQ(Run("119"), 1);
  EXPECT_EQ(EventsWith("Fehlt.dll"), 1);
  EXPECT_FALSE(host().Called(47));
}

TEST_F(KelvrinShaft, LibraryWithoutShaft) {
  WriteWorkFile("kelvrin/Achsor.nein", "");
  EXPECT_EQ(Run("119"), 0) << "the buffer stays empty: the command ends quietly";
  EXPECT_FALSE(host().Called(47));
}

TEST_F(KelvrinShaft, ShaftProgramIsStarted) {
  EXPECT_EQ(Run("120"), 0);
  bool found = false;
  for (const std::string& c : host().Commands()) found = found || c == "Exec    wc,.\\Wellor\\Wellor.exe";
  EXPECT_TRUE(found);
}

TEST_F(KelvrinShaft, ShaftProgramWhoseNameWouldAddArgumentsIsRefused) {
  WritePrivateProfileStringA("Wellor", "EXE", ".\\Wellor\\Wellor.exe\" -evil \"x", "C:\\QUORVIS\\Kelvrin.ini");
  EXPECT_EQ(Run("120"), 0);
  for (const std::string& c : host().Commands()) EXPECT_EQ(c.rfind("Exec", 0), std::string::npos) << c;
  EXPECT_EQ(EventsWith("Der Eintrag \"EXE\" enth\xE4lt ein Anf\xFChrungszeichen oder Steuerzeichen:\n"
                       ".\\Wellor\\Wellor.exe\" -evil \"x"),
            1);
}

TEST_F(KelvrinShaft, ShaftReEditedInPlace) {
  ASSERT_EQ(Run("119"), 0);
  const std::string before = host().Dump(true);
  const auto line = before.find("  line #");
  ASSERT_NE(line, std::string::npos);
  const int handle = std::stoi(before.substr(line + 8));
  Script(("{\"steps\": [{\"pick\": {\"handle\": " + std::to_string(handle) + "}}]}").c_str());
  EXPECT_EQ(Run("106"), 0);
  EXPECT_TRUE(host().Called(47, "name=Baugruppe_Welle.mac count=6 flags=74"))
      << "the re-edit places the shaft where it was";
  EXPECT_FALSE(std::filesystem::exists(work() / "kelvrin" / "Quoredit.ini"));
  const std::string after = host().Dump(false);
  std::size_t groups = 0;
  for (auto at = after.find("\"Baugruppe_Welle.mac\""); at != std::string::npos;
       at = after.find("\"Baugruppe_Welle.mac\"", at + 1)) {
    ++groups;
  }
  EXPECT_EQ(groups, 1u) << after;
}

}  // namespace
}  // namespace kelvrin_shaft_test
