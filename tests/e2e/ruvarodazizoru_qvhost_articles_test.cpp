// Ruvarodazizoru.dll run by the qvhost program with a scripted user: the options dialog's article export (toolbar
// item 8, "Export", manufacturer "Nordblech", a file step) writes the maker's articles in the Windows code page,
// and the transcript shows the progress window's title and the main window disabled meanwhile. A program of its
// own, since the stand-in host's ODBC set-up of one work folder holds for the process that made it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/codepage.h"
#include "tests/e2e/ruvarodazizoru_components.h"
#include "tests/support/e2e_host.h"

namespace qv::test {
namespace ruvarodazizoru_qvhost_articles_test {
namespace {

constexpr const char* kLibrary = "C:\\QUORVIS\\kelvrin\\Ruvarodazizoru.dll";

class RuvarodazizoruQvhostArticles : public E2eHostTest {
 protected:
  RuvarodazizoruQvhostArticles() { PrepareComponents(work()); }
};

TEST_F(RuvarodazizoruQvhostArticles, ExportOfAMakerThroughTheOptionsDialog) {
  const std::string script =
      R"({"steps": [{"dialog": 15000, "actions": [{"toolbar": 15046, "item": 8},
          {"dialog": 15004, "actions": [{"click": 15042},
            {"dialog": 15005, "actions": [{"set": 15008, "text": "Nordblech"}, {"ok": true}]},
            {"file": "C:\\QUORVIS\\Export.adb"}, {"message": "ok"}, {"cancel": true}]}]}]})";
  WriteWorkFile("user.json", script);
  const std::string command = std::string("'") + QV_QVHOST_PATH + "' --workdir '" + work().string() + "' --user '" +
                              (work() / "user.json").string() + "' -EXEC:\"CallDll " + kLibrary + " 100\" > '" +
                              (work() / "out.txt").string() + "' 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadWorkFile("out.txt");

  const std::string file = ReadWorkFile("Export.adb");
  // Sorted by designation ([Last] "Sort" unset): "Ab-Teil", the two eyes left and right, "Ohne Nummer", and the
  // shipped catalogue's "Winkel 40x40x4".
  const std::string head =
      "A4711\tÖsen\t\tA4711.mac\tHängeöse 4711 rechts\tDIN 1\tStk\tS235JR\t0.5\t0.6\troh\tfür Tests\tNordblech\t"
      "A4711S\tÖ-4711\tÖ-4711S\t1.20\tEUR\t0\t";  // then the record's ID
  const std::string tail = "\tVorderansicht\t0.5\t\t0.000000\t0.000000\t0.000000\t\t\r\n";
  const std::size_t rechts = file.find("\r\n" + head);
  ASSERT_NE(rechts, std::string::npos) << file;
  const std::size_t rechtsEnd = file.find('\n', rechts + 2) + 1;
  EXPECT_EQ(file.substr(rechtsEnd - tail.size(), tail.size()), tail);
  EXPECT_NE(file.find("\r\nab\tTeile\t\tab\tAb-Teil\t"), std::string::npos) << file;
  EXPECT_LT(file.find("\r\nab\t"), file.find("\r\nA4711S\t"));
  EXPECT_LT(file.find("\r\nA4711S\t"), rechts);
  EXPECT_LT(rechts, file.find("\r\n\tTeile\t\tx\tOhne Nummer\t"));
  EXPECT_LT(file.find("\r\n\tTeile\t\tx\tOhne Nummer\t"), file.find("\r\nNB-W404\tWinkel\t"));
  int lines = 0;
  for (const char c : file) lines += c == '\n' ? 1 : 0;
  EXPECT_EQ(lines, 6) << "the header and the maker's five articles";

  const std::string transcript = ReadWorkFile("out.txt");
  EXPECT_NE(transcript.find(AnsiToUtf8("window title: Export läuft\n   [20%]")), std::string::npos) << transcript;
  EXPECT_LT(transcript.find("main window: disabled"), transcript.find("main window: enabled")) << transcript;
  EXPECT_NE(transcript.find("Fertig!"), std::string::npos) << transcript;
}

}  // namespace
}  // namespace ruvarodazizoru_qvhost_articles_test
}  // namespace qv::test
