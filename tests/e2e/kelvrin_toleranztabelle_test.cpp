// Kelvrin.dll's table of fits (105) through the stand-in host: the rows of the drawing's fits sorted by size,
// limits from the tolerance file and "?" for a zone it lacks, the frame at the chosen corner, the repeat that
// replaces the table in its place, the list's limit, and a table whose form and corner, or whose own texts, a full
// disk does not take.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/event_log.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "tests/support/e2e_host.h"
#include "tests/support/file_size_limit.h"

namespace kelvrin_toleranztabelle_test {
namespace {

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class KelvrinToleranztabelle : public qv::test::E2eHostTest {
 protected:
  KelvrinToleranztabelle() { qv::Events().Clear(); }
  int32_t Run() { return host().Execute("CallDll C:\\QUORVIS\\Kelvrin.dll 105"); }
  void Drawing(const std::string& body) {
    WriteWorkFile("start.qvd", "quorvis-drawing 1\nelements\n" + body);
    ASSERT_EQ(host().Execute("MacLoad C:\\QUORVIS\\start.qvd"), 1);
  }
  // A dimension whose text the fit calculation gave: its value and its two fits.
  static std::string Dimension(const std::string& value, const std::string& upper, const std::string& lower) {
    return "dim-horizontal a=1,0,1,1,0,0 x1=0 y1=0 x2=" + value + " y2=0 value=" + value + " given=1 \"" + value +
           "\\x00" + upper + "\\x00" + lower + "\"\n";
  }
  static std::string ElementsOf(const std::string& dump) { return dump.substr(dump.find("\nelements\n")); }
  std::string LastCall(int code) {
    std::string args = "(none)";
    for (const qv::HostCall& call : host().Calls()) {
      if (call.code == code) args = call.args;
    }
    return args;
  }
};

TEST_F(KelvrinToleranztabelle, RowsLimitsFrameAndReplacement) {
  Drawing(Dimension("30", "ZC10", "") + Dimension("25", "H7", "g6") + Dimension("12", " ", "") +
          "dim-horizontal a=1,0,1,1,0,0 x1=0 y1=0 x2=40 y2=0 value=40 \"40\\x00H7\"\n");
  Script(R"({"steps": [{"dialog": 203, "actions": [{"ok": true}]}, {"point": [200, 100]},
      {"dialog": 203, "actions": [{"expect": 1007, "checked": true}, {"expect": 1009, "checked": true},
                                  {"ok": true}]},
      {"dialog": 203, "actions": [{"cancel": true}]}]})");
  Run();
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
  const std::string dump = host().Dump(false);
  EXPECT_EQ(Count(dump, "\"LXToleranztab.MAC\""), 1) << "the repeat replaced the table: " << dump;
  EXPECT_TRUE(host().Called(47, "flags=202")) << LastCall(47);
  EXPECT_TRUE(host().Called(47, "flags=218")) << LastCall(47);
  EXPECT_TRUE(host().Called(54));
  // Rows sorted by size, the two fits of one dimension in their order; a blank fit and an untouched dimension
  // give none; the zone the tolerance file lacks shows "?".
  EXPECT_NE(dump.find("\\x0025 H7\\x0025 g6\\x0030 ZC10\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("\\x0025.000\\x0024.980\\x00?\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("\\x0025.021\\x0024.993\\x00?\""), std::string::npos) << dump;
  EXPECT_EQ(Count(dump, "  textblock "), 3);
  EXPECT_EQ(Count(dump, "  line "), 3 + 9 - 3);
  // Form 1, corner 1, widths 22/28/28, T 3.5 at (200, 100): x 200 to 278, y 100 down to 100 - 4 x 7.7.
  EXPECT_NE(dump.find("x1=200 y1=100 x2=278 y2=100"), std::string::npos) << dump;
  EXPECT_NE(dump.find("x1=200 y1=69.2 x2=278 y2=69.2"), std::string::npos) << dump;
  EXPECT_NE(dump.find("x1=278 y1=100 x2=278 y2=69.2"), std::string::npos) << dump;
  EXPECT_NE(dump.find("info \"[105]\""), std::string::npos) << dump;
}

// A column width is kept as typed and the table reads it as a number: the options take one only whole, so that a
// table is never drawn 22 wide for "22,5" or 0 for "abc".
TEST_F(KelvrinToleranztabelle, TypedColumnWidthIsTakenWholeOrRefused) {
  const std::string stored = qv::ReadProfileString("C:\\QUORVIS\\Kelvrin.ini", "TolTab", "Tabf1-Spalte1_Breite", "-");
  for (const char* text : {"22,5", "10 mm", "", "abc", "1e400"}) {
    SCOPED_TRACE(std::string("\"") + text + "\"");
    qv::ClearMessageBoxes();
    Script((std::string(R"({"steps": [{"dialog": 203, "actions": [{"click": 1013},
        {"dialog": "Optionen f\u00fcr Toleranztabellen", "actions": [{"set": 1002, "text": ")") + text +
            R"("}, {"ok": true}, {"message": "ok"}, {"expect": 1002, "text": ")" + text +
            R"("}, {"cancel": true}]}, {"cancel": true}]}]})")
               .c_str());
    Run();
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
    ASSERT_EQ(qv::MessageBoxes().size(), 1u);
    EXPECT_EQ(qv::MessageBoxes()[0].text, "Enter a number.");
    EXPECT_EQ(qv::ReadProfileString("C:\\QUORVIS\\Kelvrin.ini", "TolTab", "Tabf1-Spalte1_Breite", "-"), stored);
  }
  Script(R"({"steps": [{"dialog": 203, "actions": [{"click": 1013},
      {"dialog": "Optionen f\u00fcr Toleranztabellen", "actions": [{"set": 1002, "text": "22.5"}, {"ok": true}]},
      {"cancel": true}]}]})");
  Run();
  EXPECT_EQ(qv::ReadProfileString("C:\\QUORVIS\\Kelvrin.ini", "TolTab", "Tabf1-Spalte1_Breite", "-"), "22.5");
}

TEST_F(KelvrinToleranztabelle, ListHoldsTwoHundredEntries) {
  std::string body;
  for (int i = 1; i <= 150; ++i) body += Dimension(std::to_string(i), "H7", "g6");
  Drawing(body);
  Script(R"({"steps": [{"dialog": 203, "actions": [{"click": 1008}, {"ok": true}]}, {"point": [0, 0]}]})");
  Run();
  const std::string dump = host().Dump(false);
  EXPECT_NE(dump.find("lines=401"), std::string::npos) << "the title and two lines for each of 200 entries";
  EXPECT_EQ(Count(dump, "  line "), 200 + 5) << "row lines, top, bottom and three columns";
  EXPECT_NE(dump.find("\\x00100 g6"), std::string::npos);
  EXPECT_EQ(dump.find("101 H7"), std::string::npos);
}

// The drawing holds a table of form 2 at its top right corner; the edit exchange file still holds another table's
// form 1 and top left corner. With the disk full, the table's form and corner do not reach the file: that is said
// once, the dialog does not open on the other table's values, and the table stays as it is. With room on the disk
// the dialog starts from the table's form and corner and the new table takes its place.
TEST_F(KelvrinToleranztabelle, ATableWhoseFormCannotBeHandedToTheDialogStays) {
  Drawing(Dimension("25", "H7", "g6"));
  Script(R"({"steps": [{"dialog": 203, "actions": [{"click": 1008}, {"click": 1010}, {"ok": true}]},
      {"point": [200, 100]}, {"dialog": 203, "actions": [{"cancel": true}]}]})");
  Run();
  ASSERT_TRUE(host().Called(47, "flags=202"));
  const std::string drawn = host().Dump(false);
  WriteWorkFile("kelvrin/Quoredit.ini", "[105]\r\nForm=0\r\nLage=1\r\nEND=\r\n");

  qv::ClearMessageBoxes();
  Script(R"({"steps": [{"dialog": 203, "actions": [{"ok": true}]}]})");
  {
    qv::test::FileSizeLimit fullDisk(16);
    Run();
  }
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Die Datei \".\\kelvrin\\Quoredit.ini\" kann nicht geschrieben werden.");
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 1u) << "no dialog opened";
  EXPECT_FALSE(host().Called(54)) << "the table is not deleted";
  EXPECT_EQ(host().Dump(false), drawn);

  qv::ClearMessageBoxes();
  Script(R"({"steps": [{"dialog": 203, "actions": [{"expect": 1008, "checked": true},
      {"expect": 1010, "checked": true}, {"ok": true}]}, {"dialog": 203, "actions": [{"cancel": true}]}]})");
  Run();
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
  EXPECT_TRUE(qv::MessageBoxes().empty());
  EXPECT_TRUE(host().Called(47, "flags=218")) << LastCall(47);
  EXPECT_TRUE(host().Called(54));
  EXPECT_EQ(Count(host().Dump(false), "\"LXToleranztab.MAC\""), 1);
}

// The table is replaced after the dialog: when the new one cannot be drawn, because its tag or a column's text
// does not reach the disk, the one in the drawing stays. With the tag the user learns that its file could not be
// written, with a column the host's box says the file could not be opened.
TEST_F(KelvrinToleranztabelle, ATableThatCannotBeDrawnLeavesTheOldOne) {
  struct Case {
    std::uint64_t bytes;  // the disk's room from OK on: below the tag, or above it and below the first column
    bool tagLost;         // said in the library's box with the tag's file, else in the host's box
  } cases[] = {{8, true}, {40, false}};
  for (const Case& c : cases) {
    Drawing(Dimension("25", "H7", "g6") + Dimension("30", "H8", "f7") + Dimension("40", "H7", "k6"));
    Script(R"({"steps": [{"dialog": 203, "actions": [{"ok": true}]}, {"point": [0, 0]},
        {"dialog": 203, "actions": [{"cancel": true}]}]})");
    Run();
    const std::string drawn = host().Dump(false);
    ASSERT_EQ(Count(drawn, "\"LXToleranztab.MAC\""), 1) << drawn;
    const std::size_t hostBoxes = ArgsOf(7).size();

    qv::ClearMessageBoxes();
    Script(R"({"steps": [{"dialog": 203, "actions": [{"ok": true}]}]})");
    {
      qv::test::FileSizeLimitFromEvent fullDisk(R"(user: {"ok":true})", c.bytes);
      Run();
      ASSERT_TRUE(fullDisk.Reached());
    }
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u) << c.bytes;
    EXPECT_EQ(qv::MessageBoxes().size(), c.tagLost ? 1u : 0u) << c.bytes;
    EXPECT_EQ(ArgsOf(7).size() - hostBoxes, c.tagLost ? 0u : 1u) << c.bytes;
    if (c.tagLost && !qv::MessageBoxes().empty()) {
      const std::string& text = qv::MessageBoxes()[0].text;
      EXPECT_EQ(text.rfind("Die Datei \"C:\\WINDOWS\\TEMP\\sym", 0), 0u) << text;
      EXPECT_NE(text.find(".TMP\" kann nicht geschrieben werden."), std::string::npos) << text;
    }
    // The elements as they were (the new table's tag may stay registered, unused).
    EXPECT_EQ(ElementsOf(host().Dump(false)), ElementsOf(drawn)) << c.bytes;
  }
}

// A table that came with a drawing from outside, its tag holding a form or corner the dialog has no button for: the
// re-edit (106) shows the default of each such value (form 1, the top left corner), and neither the new table's tag
// nor [TolTab] of the settings, where the next table of any drawing starts, takes a value out of range. Values in
// range are shown and kept as they were.
TEST_F(KelvrinToleranztabelle, AReEditedTagOutOfRangeShowsTheDefaultsAndNeverReachesTheSettings) {
  const struct {
    const char* form;
    const char* corner;
    int formButton, cornerButton;
    const char* formKept;
    const char* cornerKept;
  } cases[] = {
      {"7", "2147483647", 1007, 1009, "0", "1"}, {"-1", "99", 1007, 1009, "0", "1"},
      {"1", "0", 1008, 1009, "1", "1"},          {"1", "3", 1008, 1010, "1", "3"},
  };
  for (const auto& c : cases) {
    WriteWorkFile("start.qvd", std::string("quorvis-drawing 1\nparameter 1\n  \"[105]\"\n  \"Form=") + c.form +
                                   "\"\n  \"Lage=" + c.corner + "\"\n  \"END=\"\nelements\n" +
                                   "group #1 a=1,0,1,1,0,0 \"LXToleranztab.MAC\"\n"
                                   "  line #2 a=1,0,0,1,0,0 p=1 x1=0 y1=0 x2=10 y2=0\nend #3 a=1,0,1,1,0,0\n");
    ASSERT_EQ(host().Execute("MacLoad C:\\QUORVIS\\start.qvd"), 1);
    Script((R"({"steps": [{"pick": {"handle": 2}}, {"dialog": 203, "actions": [{"expect": )" +
            std::to_string(c.formButton) + R"(, "checked": true}, {"expect": )" + std::to_string(c.cornerButton) +
            R"(, "checked": true}, {"ok": true}]}]})")
               .c_str());
    EXPECT_EQ(host().Execute("CallDll C:\\QUORVIS\\Kelvrin.dll 106"), 0);
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u) << c.form << " " << c.corner;
    const std::string settings = "C:\\QUORVIS\\Kelvrin.ini";
    EXPECT_EQ(qv::ReadProfileString(settings, "TolTab", "Form", "(none)"), c.formKept) << c.form;
    EXPECT_EQ(qv::ReadProfileString(settings, "TolTab", "Lage", "(none)"), c.cornerKept) << c.corner;
    const std::string tag = std::string("\"Form=") + c.formKept + "\"\n  \"Lage=" + c.cornerKept + "\"";
    EXPECT_NE(host().Dump(false).find(tag), std::string::npos) << host().Dump(false);
  }
}

}  // namespace
}  // namespace kelvrin_toleranztabelle_test
