// Dimvor.dll through the stand-in host: the command chosen from the parameter, the select-and-apply frame with
// its stop at 500 elements, the dimension marks and the edits of dimension texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "hostapi/host_codes.h"
#include "platform/codepage.h"
#include "platform/user_script.h"
#include "testhost/quoted_text.h"
#include "testhost/test_host.h"
#include "tests/e2e/dimvor_fixture.h"
#include "tests/support/e2e_host.h"
#include "tests/support/temp_folder.h"

namespace dimvor_test {
namespace {

using Dimvor = qv::test::DimvorHost;
using qv::test::kCall;
using qv::test::kEps;
using qv::test::ReadBytes;
using qv::test::WriteBytes;

// A horizontal dimension with the text "25" at (10, 5): character width 2.5, spacing 0.5, height 3.5, so the
// text runs 5.5 along +x and rises 3.5; its text is drawn in colour 4, width 2, pen 3.
constexpr const char* kTextAlongX =
    "dim-horizontal a=1,2,3,1,7,8 x1=0 y1=0 x2=30 y2=0 lx1=0 ly1=2 lx2=30 ly2=2 value=30 m16=2.5 height=3.5 m32=0.5 "
    "tcolour=4 twidth=2 tpen=3 tx=10 ty=5 runx=5.5 risey=3.5 \"25\"\n";

std::string Dimension(const std::string& text, double tx, double ty, double runx, double runy,
                      const std::string& extra = "") {
  std::ostringstream line;
  line << "dim-parallel a=1,2,3,1,7,8 x1=0 y1=0 x2=16 y2=0 lx1=0 ly1=2 lx2=16 ly2=2 value=30 m16=2.5 height=3.5 "
          "m32=0.5 tx="
       << tx << " ty=" << ty << " runx=" << runx << " runy=" << runy << " risex=" << -runy / 5.5 * 3.5
       << " risey=" << runx / 5.5 * 3.5 << (extra.empty() ? "" : " ") << extra << " \"" << text << "\"\n";
  return line.str();
}

std::string Attributes(const qv::Element& e) {
  const AttributeSet& a = e.attributes;
  return std::to_string(a.lineStyle) + "," + std::to_string(a.pen) + "," + std::to_string(a.colour) + "," +
         std::to_string(a.width) + "," + std::to_string(a.layer) + "," + std::to_string(a.group);
}

TEST_F(Dimvor, TheoreticalFrameIsARectangleAroundTheRaisedText) {
  LoadDrawing(kTextAlongX);
  SelectAll();
  EXPECT_EQ(Run("104"), 0);
  const qv::Element& d = FirstDimension();
  EXPECT_POINT(TextAt(d), 10, 7);
  const auto lines = OfType(kTypeLine);
  ASSERT_EQ(lines.size(), 4u);
  // From 1.5 before the text to 1.5 beyond its end, 0.75 below the baseline and above the text box.
  const double expected[4][4] = {{8.5, 6.25, 17, 6.25}, {17, 6.25, 17, 11.25}, {17, 11.25, 8.5, 11.25},
                                 {8.5, 6.25, 8.5, 11.25}};
  for (int i = 0; i < 4; ++i) {
    const LineData& l = lines[i]->As<LineData>();
    EXPECT_NEAR(l.x1, expected[i][0], kEps) << i;
    EXPECT_NEAR(l.y1, expected[i][1], kEps) << i;
    EXPECT_NEAR(l.x2, expected[i][2], kEps) << i;
    EXPECT_NEAR(l.y2, expected[i][3], kEps) << i;
    EXPECT_EQ(Attributes(*lines[i]), "1,2,3,1,7,8");
  }
  EXPECT_EQ(ArgsOf(kCodeCreateElement), std::vector<std::string>(4, "type=3 group=0")) << "no side block passed";
  EXPECT_EQ(ArgsOf(kCodeShowPrompt), std::vector<std::string>{"theor. Mass"});
  EXPECT_EQ(ArgsOf(kCodeSetMouseTexts), std::vector<std::string>{"left=Element wählen right=zurück mode=0"});
  EXPECT_EQ(ArgsOf(kCodeSetSelectionFilter), std::vector<std::string>{"mask=-1 second=0"});
}

TEST_F(Dimvor, ASelectionStopsAtThe500thElement) {
  std::string elements;
  for (int i = 0; i < 700; ++i) elements += kTextAlongX;
  LoadDrawing(elements);
  SelectAll();
  Run("104");
  EXPECT_EQ(OfType(kTypeLine).size(), 2000u);
  int raised = 0;
  for (const qv::Element* d : OfType(kTypeDimHorizontal)) raised += TextAt(*d).y == 7 ? 1 : 0;
  EXPECT_EQ(raised, 500);
  EXPECT_EQ(ArgsOf(kCodeFinishChanges).size(), 500u);
}

TEST_F(Dimvor, OtherElementsAreCountedButNotChanged) {
  std::string elements = "line a=1,0,1,1,0,0 x1=0 y1=0 x2=1 y2=1\ncircle a=1,0,1,1,0,0 cx=0 cy=0 r=2\n";
  for (int i = 0; i < 499; ++i) elements += kTextAlongX;
  LoadDrawing(elements);
  SelectAll();
  Run("105");
  // The two others and 498 dimensions make 500: the last dimension is left.
  EXPECT_EQ(OfType(kTypeLine).size(), 1u + 498u);
  EXPECT_EQ(OfType(kTypeCircle).size(), 1u);
  const LineData& underline = OfType(kTypeLine)[1]->As<LineData>();
  EXPECT_NEAR(underline.x1, 8.5, kEps);
  EXPECT_NEAR(underline.y1, 6.8, kEps);
  EXPECT_NEAR(underline.x2, 17, kEps);
  EXPECT_NEAR(underline.y2, 6.8, kEps);
}

TEST_F(Dimvor, InspectionFrameWithAndWithoutScope) {
  LoadDrawing(kTextAlongX);
  SelectAll("", ",{\"text\":\"100%\"}");
  Run("103");
  EXPECT_EQ(ArgsOf(kCodeShowPrompt), std::vector<std::string>{"Prüfmass"});
  EXPECT_EQ(ArgsOf(kCodeInputText), std::vector<std::string>{"prompt=Prüfungsumfang size=25"});
  // The scope "100%" lays out 4 · 2.5 + 3 · 0.5 = 11.5 wide: the text moves back by half of that and up by 2.
  const qv::Element& d = FirstDimension();
  EXPECT_POINT(TextAt(d), 10 - 5.75, 7);
  const double end = 10 - 5.75 + 5.5;
  const auto texts = OfType(kTypeTextLine);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text, "100%");
  EXPECT_EQ(Attributes(*texts[0]), "1,3,4,2,7,8") << "the dimension text's colour, width and pen";
  EXPECT_POINT((PointXY{texts[0]->DoubleAt(88), texts[0]->DoubleAt(96)}), end + 2, 7);
  const auto lines = OfType(kTypeLine);
  const auto arcs = OfType(kTypeArc);
  ASSERT_EQ(lines.size(), 3u);
  ASSERT_EQ(arcs.size(), 2u);
  const double w = 4 * 2.5 + 3 * 0.5 + 3.0;
  EXPECT_NEAR(lines[0]->As<LineData>().x2, end + w + 0.4, kEps);
  EXPECT_NEAR(lines[0]->As<LineData>().x1, 10 - 5.75 - 0.4, kEps);
  EXPECT_NEAR(lines[1]->As<LineData>().x1, end + w + 0.4, kEps);
  const LineData& separator = lines[2]->As<LineData>();
  EXPECT_NEAR(separator.x1, end + 1.4, kEps);
  EXPECT_NEAR(separator.x2, end + 1.4, kEps);
  EXPECT_NEAR(separator.y1, 7 - 0.95, kEps);
  EXPECT_NEAR(separator.y2, 7 + 3.5 + 0.95, kEps);
  const ArcData& right = arcs[0]->As<ArcData>();
  EXPECT_NEAR(right.cx, end + w + 0.4, kEps);
  EXPECT_NEAR(right.cy, 7 + 1.75, kEps);
  EXPECT_NEAR(right.r, (3.5 + 1.9) / 2, kEps);
  EXPECT_NEAR(right.start, 3 * std::numbers::pi / 2, kEps);
  EXPECT_NEAR(right.end, std::numbers::pi / 2, kEps);
  EXPECT_NEAR(arcs[1]->As<ArcData>().cx, 10 - 5.75 - 0.4, kEps);

  // An empty scope (the input cancelled): no text, no separator; the frame 0.4 beyond the text on both sides.
  LoadDrawing(kTextAlongX);
  SelectAll();
  Run("103");
  EXPECT_TRUE(OfType(kTypeTextLine).empty());
  EXPECT_POINT(TextAt(FirstDimension()), 9, 7);
  ASSERT_EQ(OfType(kTypeLine).size(), 2u);
  ASSERT_EQ(OfType(kTypeArc).size(), 2u);
  EXPECT_NEAR(OfType(kTypeLine)[0]->As<LineData>().x1, 9 - 0.4, kEps);
  EXPECT_NEAR(OfType(kTypeLine)[0]->As<LineData>().x2, 9 + 5.5 + 0.4, kEps);
}

TEST_F(Dimvor, BracketsCountAsPrefixAndSuffixAndRecomputingKeepsThem) {
  LoadDrawing(Dimension("12", 10, 5, 5.5, 0));
  SelectAll();
  Run("106");
  const qv::Element& d = FirstDimension();
  EXPECT_EQ(d.text, "(12)");
  EXPECT_EQ(d.As<DimensionData>().prefixLength, 1);
  EXPECT_EQ(d.As<DimensionData>().suffixLength, 1);
  EXPECT_POINT(TextAt(d), 7, 5);

  SelectAll();
  Run("113");  // the dimension line is 16 long
  EXPECT_EQ(FirstDimension().text, "(16)");
  EXPECT_EQ(FirstDimension().As<DimensionData>().value, 16);
  EXPECT_EQ(FirstDimension().As<DimensionData>().prefixLength, 1);
  EXPECT_EQ(FirstDimension().As<DimensionData>().suffixLength, 1);

  LoadDrawing(Dimension("12", 10, 5, 5.5, 0));
  SelectAll();
  Run("107");
  EXPECT_EQ(FirstDimension().text, "[12]");
  EXPECT_POINT(TextAt(FirstDimension()), 7, 5);
  EXPECT_EQ(ArgsOf(kCodeLayoutDimension), std::vector<std::string>{"type=8 mode=0"});
}

TEST_F(Dimvor, RecomputeKeepsTheFirstCharacterAndTheSuffix) {
  struct Case {
    const char* counts;
    const char* text;
    const char* expected;
  } cases[] = {
      {"prefix=1 suffix=5", "M12x1.5 ", "M16x1.5 "},
      {"prefix=2", "M12x1.5 ", "M16"},
      {"suffix=200", "12345", "1612345"},  // the count clamped to the text
      {"fixed=1", "99", "16"},
  };
  for (const Case& c : cases) {
    LoadDrawing(Dimension(c.text, 10, 5, 5.5, 0, c.counts));
    SelectAll();
    Run("113");
    EXPECT_EQ(FirstDimension().text, c.expected) << c.text;
    EXPECT_EQ(FirstDimension().As<DimensionData>().fixedText, 0) << c.text;
  }
}

TEST_F(Dimvor, AdditionalTextGoesBehindTheNumberAndKeepsItsPlace) {
  LoadDrawing(Dimension("25", 10, 5, 5.5, 0) + Dimension("30", 20, 5, 5.5, 0));
  SelectAll("{\"text\":\"abc\"},");
  Run("111");
  int seen = 0;
  for (const qv::Element* d : OfType(kTypeDimParallel)) {
    EXPECT_EQ(d->text, seen == 0 ? "25abc " : "30abc ");
    EXPECT_EQ(d->As<DimensionData>().suffixLength, 4);
    EXPECT_NEAR(TextAt(*d).x, (seen == 0 ? 10 : 20) - 6, kEps);
    ++seen;
  }
  EXPECT_EQ(seen, 2);
  EXPECT_EQ(ArgsOf(kCodeInputText).size(), 2u) << "asked again after the selection";

  // A text that would grow past the host's buffer leaves the dimension as it was.
  LoadDrawing(Dimension(std::string(250, '7'), 10, 5, 5.5, 0));
  SelectAll("{\"text\":\"abcdef\"},");
  Run("111");
  EXPECT_EQ(FirstDimension().text, std::string(250, '7'));
  EXPECT_POINT(TextAt(FirstDimension()), 10, 5);
}

TEST_F(Dimvor, TextsOutsideAsciiStayInTheDrawingsCodePage) {
  // The host hands typed texts and dimension texts in OEM; the library passes them on as they are, so nothing is
  // converted twice ("€" comes as the host's conversion gives it), and the counts are of OEM characters.
  const std::string ansi = "\xE4\xF6\xFC\xDF\xC4\xD6\xDC\x80";
  const std::string typed = "{\"text\":\"" + qv::AnsiToUtf8(ansi) + "\"}";
  struct Case {
    const char* command;
    std::string text;    // the dimension's text in ANSI, before
    std::string counts;  // prefix and suffix counts, before
    std::string before;  // the user's steps before the selection
    std::string after;   // the user's steps after it
    std::string shown;   // the text the drawing holds afterwards, in ANSI
    int suffix;          // the dimension's suffix count afterwards
  } cases[] = {
      {"111", "25", "", typed + ",", "", "25" + ansi + " ", 9},
      {"113", "\xC4" "12" + ansi + " ", "prefix=1 suffix=9", "", "", "\xC4" "16" + ansi + " ", 9},
      {"103", "25", "", "", "," + typed, ansi, 0},  // the inspection scope, a text element of its own
  };
  for (const Case& c : cases) {
    LoadDrawing(Dimension(qv::AnsiToUtf8(c.text), 10, 5, 5.5, 0, c.counts));
    SelectAll(c.before, c.after);
    Run(c.command);
    EXPECT_EQ(FirstDimension().As<DimensionData>().suffixLength, c.suffix) << c.command;
    const std::string dump = host().Dump(false);
    EXPECT_NE(dump.find(qv::QuoteText(qv::AnsiToOem(c.shown), qv::CodePage::Oem)), std::string::npos)
        << c.command << "\n" << dump;
  }
}

TEST_F(Dimvor, CancelAssociativitySetsOnlyFlagsZeroAndOne) {
  LoadDrawing(Dimension("1", 0, 0, 5.5, 0) + Dimension("2", 0, 0, 5.5, 0, "fixed=1") +
              Dimension("3", 0, 0, 5.5, 0, "fixed=2"));
  SelectAll();
  Run("112");
  std::vector<int> flags;
  for (const qv::Element* d : OfType(kTypeDimParallel)) flags.push_back(d->As<DimensionData>().fixedText);
  EXPECT_EQ(flags, (std::vector<int>{1, 1, 2}));
}

TEST_F(Dimvor, MoveByTheTypedDistanceAcrossOrAlongTheText) {
  struct Case {
    const char* parameter;
    double runx, runy;
    double dx, dy;
  } cases[] = {
      {"114", 5.5, 0, 0, 2}, {"115", 5.5, 0, 2, 0}, {"114", 0, 5.5, -2, 0},
      {"114", -5.5, 0, 0, 2},  // a text running to the left moves like one running to the right
  };
  for (const Case& c : cases) {
    LoadDrawing(Dimension("25", 10, 5, c.runx, c.runy));
    SelectAll("{\"dialog\":\"Masszahlverschiebung\",\"actions\":[{\"set\":1,\"text\":\"2\"},{\"ok\":true}]},");
    Run(c.parameter);
    EXPECT_POINT(TextAt(FirstDimension()), 10 + c.dx, 5 + c.dy);
  }
  EXPECT_EQ(ArgsOf(kCodeInputDialog), (std::vector<std::string>{"count=1 caption=Masszahlverschiebung",
                                                                "count=1 caption=Masszahlverschiebung"}));
}

TEST_F(Dimvor, PromptsAndMouseTextsComeFromTheLanguageFileOrTheBuiltInTexts) {
  struct Case {
    const char* parameter;
    const char* prompt;
    const char* left;
  } cases[] = {
      {"103", "Prüfmass", "Element wählen"},       {"104", "theor. Mass", "Element wählen"},
      {"105", "Mass unmaßstäblich", "Mass wählen"}, {"106", "Hilfsmass", "Mass wählen"},
      {"107", "Rohteilmass", "Mass wählen"},        {"111", "Zusatztext", "Mass wählen"},
      {"112", "Assoziativität aufheben", "Mass wählen"}, {"113", "Mass neu berechnen", "Mass wählen"},
      {"114", "Verschieben Masszahl", "Mass wählen"},    {"115", "Verschieben Masszahl", "Mass wählen"},
  };
  for (const Case& c : cases) {
    Run(c.parameter);
    EXPECT_EQ(ArgsOf(kCodeShowPrompt), std::vector<std::string>{c.prompt}) << c.parameter;
    EXPECT_EQ(ArgsOf(kCodeSetMouseTexts),
              std::vector<std::string>{std::string("left=") + c.left + " right=zurück mode=0"})
        << c.parameter;
  }

  // The module profile names the shared settings file, and that the language file.
  WriteWorkFile("Dimvor.ini",
                "[Standards]\r\nIni-File=C:\\QUORVIS\\geteilt.ini\r\nStrings=C:\\QUORVIS\\falsch.txt\r\n");
  WriteWorkFile("geteilt.ini", "[Standards]\r\nStrings=C:\\QUORVIS\\texte.txt\r\n");
  // The language file is ANSI, as every file of the suite; the host shows its texts in its own code page.
  WriteWorkFile("texte.txt", "[DV114]\r\n1=Maßzahl schieben\r\n3=Ende\r\n4=Abstand\r\n");
  Script("{\"steps\":[{\"dialog\":\"Abstand\",\"actions\":[{\"ok\":true}]}]}");
  Run("114");
  EXPECT_EQ(ArgsOf(kCodeShowPrompt), std::vector<std::string>{"Maßzahl schieben"});
  EXPECT_EQ(ArgsOf(kCodeSetMouseTexts), std::vector<std::string>{"left=Mass wählen right=Ende mode=0"});
  EXPECT_EQ(ArgsOf(kCodeInputDialog).front(), "count=1 caption=Abstand");
}

TEST_F(Dimvor, TheCounterRunsOnAcrossSelectionsOfOneCommandAndIntoTheAdditionalText) {
  std::string elements;
  for (int i = 0; i < 600; ++i) elements += Dimension("25", 10, 5, 5.5, 0);
  LoadDrawing(elements);
  const std::vector<int32_t> all = host().drawing().Handles();
  auto pick = [&](std::size_t from, std::size_t to) {
    std::string handles;
    for (std::size_t i = from; i < to; ++i) handles += (i == from ? "" : ",") + std::to_string(all[i]);
    return "{\"pick\":{\"handles\":[" + handles + "]}}";
  };
  const std::string dialog = "{\"dialog\":\"Masszahlverschiebung\",\"actions\":[{\"ok\":true}]}";
  // 300, then 300 more (the 200th of them reaches 500 and stops), then 100 that run to their end.
  Script(("{\"steps\":[" + dialog + "," + pick(0, 300) + "," + dialog + "," + pick(300, 600) + "," + dialog + "," +
          pick(0, 100) + "]}").c_str());
  Run("114");
  auto movedBy = [&](std::size_t i) { return host().drawing().Find(all[i])->DoubleAt(96) - 5; };
  EXPECT_DOUBLE_EQ(movedBy(0), 2);
  EXPECT_DOUBLE_EQ(movedBy(99), 2);
  EXPECT_DOUBLE_EQ(movedBy(100), 1);
  EXPECT_DOUBLE_EQ(movedBy(499), 1);
  EXPECT_DOUBLE_EQ(movedBy(500), 0);

  // 111 does not set the counter back: it counts on from the command run before it.
  LoadDrawing(elements);
  const std::vector<int32_t> again = host().drawing().Handles();
  std::string first, second;
  for (std::size_t i = 0; i < 400; ++i) first += (i == 0 ? "" : ",") + std::to_string(again[i]);
  for (std::size_t i = 400; i < 600; ++i) second += (i == 400 ? "" : ",") + std::to_string(again[i]);
  Script(("{\"steps\":[{\"pick\":{\"handles\":[" + first + "]}}]}").c_str());
  Run("104");
  Script(("{\"steps\":[{\"text\":\"x\"},{\"pick\":{\"handles\":[" + second + "]}}]}").c_str());
  Run("111");
  // 400 counted by 104: the 100th element of 111's selection reaches 500 and stops it.
  EXPECT_EQ(host().drawing().Find(again[499])->text, "25x ");
  EXPECT_EQ(host().drawing().Find(again[500])->text, "25");
}

// Runs qvhost on the fixture drawing with the script and `CallDll Dimvor.dll <parameter>` (none when null).
struct QvhostRun {
  int exitCode = -1;
  std::vector<int> codes;
  std::string dump;
};
QvhostRun RunQvhost(const char* parameter, const std::string& script) {
  qv::test::TempFolder folder;
  const auto work = folder.path() / "work";
  WriteBytes(work / "fixture.qvd", std::string("quorvis-drawing 1\nscale 1\nunit 1\nelements\n") + kTextAlongX);
  WriteBytes(folder.path() / "user.json", script);
  const std::string call = std::string(kCall) + (parameter != nullptr ? std::string(" ") + parameter : "");
  const std::string shell = std::string("'") + QV_QVHOST_PATH + "' --workdir '" + work.string() + "' --user '" +
                            (folder.path() / "user.json").string() + "' --calls '" +
                            (folder.path() / "calls.txt").string() + "' --dump '" +
                            (folder.path() / "dump.txt").string() +
                            "' --quiet -EXEC:\"PrtLoad C:\\QUORVIS\\fixture.qvd\" -EXEC:\"" + call +
                            "\" > /dev/null 2>&1";
  QvhostRun run;
  const int status = std::system(shell.c_str());
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream lines(ReadBytes(folder.path() / "calls.txt"));
  for (std::string line; std::getline(lines, line);) run.codes.push_back(std::atoi(line.c_str()));
  run.dump = ReadBytes(folder.path() / "dump.txt");
  return run;
}

TEST(DimvorQvhost, TheLastKeyInTheOrderChoosesTheCommand) {
  const std::string pick = "{\"steps\":[{\"pick\":[12,6]}]}";
  // "104103": 104 comes after 103 in the order of the keys, so it wins though it comes first in the text.
  const QvhostRun marked = RunQvhost("104103", pick);
  ASSERT_EQ(marked.exitCode, 0);
  EXPECT_NE(marked.dump.find("tx=10 ty=7"), std::string::npos) << marked.dump;
  EXPECT_EQ(std::count(marked.codes.begin(), marked.codes.end(), kCodeCreateElement), 4);
  EXPECT_EQ(std::count(marked.codes.begin(), marked.codes.end(), kCodeInputText), 0) << "103 would ask the scope";

  // "MacIns" and no parameter at all choose commands that do nothing: nobody is asked anything (a step left
  // untaken would end qvhost with 1).
  for (const char* parameter : {"MacIns104", static_cast<const char*>(nullptr), "800"}) {
    const QvhostRun idle = RunQvhost(parameter, "{\"steps\":[]}");
    ASSERT_EQ(idle.exitCode, 0);
    EXPECT_TRUE(idle.codes.empty()) << (parameter ? parameter : "(none)");
    EXPECT_NE(idle.dump.find("tx=10 ty=5"), std::string::npos);
  }
}

TEST(DimvorQvhost, BaselineDimensionsThroughTheHostProgram) {
  const QvhostRun run = RunQvhost(
      "101", qv::AnsiToUtf8("{\"steps\":[{\"dialog\":\"Abstände Maßlinien\",\"actions\":[{\"set\":1,\"text\":\"10\"},"
                            "{\"set\":2,\"text\":\"7\"},{\"ok\":true}]},{\"point\":[0,0]},{\"point\":[100,0]},"
                            "{\"point\":[50,-20]},{\"point\":[30,0]},{\"point\":[80,5]}]}"));
  ASSERT_EQ(run.exitCode, 0) << run.dump;
  EXPECT_NE(run.dump.find("x1=0 y1=0 x2=30 y2=0 lx1=0 ly1=-10 lx2=30 ly2=-10 value=30"), std::string::npos) << run.dump;
  EXPECT_NE(run.dump.find("x1=0 y1=0 x2=80 y2=5 lx1=0 ly1=-17 lx2=80 ly2=-17 value=80"), std::string::npos) << run.dump;
}

}  // namespace
}  // namespace dimvor_test
