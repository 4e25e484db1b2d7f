// Ruvarodazizoru.dll run by the qvhost program with a scripted user and its record of host calls: the browser's OK
// places the component until the user places nothing, the first copy turned, the second mirrored. A program of its
// own, since the stand-in host's ODBC set-up of one work folder holds for the process that made it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/profile.h"
#include "tests/e2e/ruvarodazizoru_components.h"
#include "tests/support/e2e_host.h"

namespace qv::test {
namespace ruvarodazizoru_qvhost_insert_test {
namespace {

constexpr const char* kLibrary = "C:\\QUORVIS\\kelvrin\\Ruvarodazizoru.dll";
constexpr const char* kSettingsFile = "C:\\QUORVIS\\kelvrin\\Ruvarodazizoru.ini";

class RuvarodazizoruQvhostInsert : public E2eHostTest {
 protected:
  RuvarodazizoruQvhostInsert() { PrepareComponents(work()); }
};

int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Scale factor 0.5 in a millimetre drawing at 1:1, toolbar item 6, a copy turned by 0.5 and a mirrored one; the
// third prompt places nothing. Through the qvhost program with its record of host calls.
TEST_F(RuvarodazizoruQvhostInsert, OkPlacesCopiesUntilTheUserPlacesNothing) {
  const std::string script =
      R"({"steps": [{"dialog": 15000, "actions": [{"expect": 15002, "text": "H\u00e4nge\u00f6se 4711 rechts"},
          {"expect": 15033, "text": "0.5"}, {"dragheading": 15001, "from": 0, "to": 3},
          {"toolbar": 15046, "item": 6}]},
        {"point": [100, 100], "rotation": 0.5}, {"point": [300, 100], "scale": [-1, 1]}]})";
  WriteWorkFile("user.json", script);
  const std::string calls = (work() / "calls.txt").string(), dump = (work() / "dump.txt").string();
  const std::string command = std::string("'") + QV_QVHOST_PATH + "' --workdir '" + work().string() + "' --user '" +
                              (work() / "user.json").string() + "' --calls '" + calls + "' --dump '" + dump +
                              "' -EXEC:\"CallDll " + kLibrary + " 100\" > '" + (work() / "out.txt").string() +
                              "' 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadWorkFile("out.txt");

  std::vector<std::string> insertions;
  const std::string callText = ReadBytes(calls);
  for (std::size_t at = 0, end; (end = callText.find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string line = callText.substr(at, end - at);
    if (line.rfind("27\t", 0) == 0) insertions.push_back(line);
  }
  ASSERT_EQ(insertions.size(), 3u) << callText;
  EXPECT_NE(insertions[0].find("file=C:\\QUORVIS\\Mac\\A4711.mac flags=194 scale=2 rotation=0"), std::string::npos)
      << insertions[0];
  EXPECT_NE(insertions[1].find("flags=202 scale=2 rotation=0.5"), std::string::npos) << insertions[1];
  EXPECT_NE(insertions[2].find("flags=202 scale=-2 rotation=0.5"), std::string::npos) << insertions[2];

  // Two groups, each with its 14 entries in the OEM code page (shown in the dump as the characters they are).
  const std::string text = ReadBytes(dump);
  const std::string plain = AnsiToUtf8("  info \"HerstellerArtnr:A4711\"\n  info \"Artikelnr:Ö-4711\"\n");
  const std::string mirrored = AnsiToUtf8("  info \"HerstellerArtnr:A4711S\"\n  info \"Artikelnr:Ö-4711S\"\n");
  EXPECT_EQ(Occurrences(text, "\"A4711.mac\""), 2) << text;
  EXPECT_EQ(Occurrences(text, AnsiToUtf8("  info \"Bezeichnung:Hängeöse 4711 rechts\"\n")), 2) << text;
  EXPECT_EQ(Occurrences(text, "  info \"Bemerkung:f\xC3\xBCr Tests\"\n"), 2) << text;
  EXPECT_LT(text.find(plain), text.find(mirrored)) << text;
  EXPECT_NE(text.find(mirrored), std::string::npos) << text;

  std::vector<std::string> columns;
  for (const std::string& key : ProfileKeys(kSettingsFile, "ColumOrder")) columns.push_back(key);
  EXPECT_EQ(columns.size(), 21u);
  for (int i = 0; i < 21; ++i) {
    const char* dragged[] = {"1", "2", "3", "0"};
    EXPECT_EQ(ReadProfileString(kSettingsFile, "ColumOrder", std::to_string(i), ""),
              i < 4 ? dragged[i] : std::to_string(i));
  }
  EXPECT_EQ(ReadProfileString(kSettingsFile, "Last", "Klasse", ""), "Ösen");
  EXPECT_EQ(ReadProfileString(kSettingsFile, "Last", "Hersteller", ""), "Nordblech");
}

}  // namespace
}  // namespace ruvarodazizoru_qvhost_insert_test
}  // namespace qv::test
