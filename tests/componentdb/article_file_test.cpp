// The article file's lines: the header and data lines as written, and a line read back into its 27 values.
#include "componentdb/article_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ArticleFile, HeaderHasNoTabAfterTheLastNameAndDataLinesHaveOneAfterEveryValue) {
  const std::string header = ArticleHeaderLine();
  EXPECT_EQ(header.substr(0, 31), "Herstellerartikelnummer\tKlasse\t");
  // The header ends in a line feed straight after the last name, with no tab before it.
  EXPECT_EQ(header.substr(header.size() - 12), "Hoehe\tSeite\n");
  EXPECT_NE(header.find("\tID\tAnsicht\tMassstabfaktor\tEditID\t"), std::string::npos);
  ArticleValues values;
  values[0] = "x-1";
  values[26] = "links";
  // Trace: "x-1", then 26 tabs (one after value 0 and one after each empty value 1 to 25), then
  // "links", its own tab and the line feed.
  EXPECT_EQ(ArticleDataLine(values), "x-1" + std::string(26, '\t') + "links\t\n");
}

TEST(ArticleFile, ALineSplitsAtTabsIntoTwentySevenValuesCutTo255Characters) {
  struct Case {
    std::string line;
    std::string first, second, last;
    int cut;
  } cases[] = {
      {"a\tb\t", "a", "b", "", 0},                        // missing values are empty
      {"a\tb", "a", "", "", 0},                           // what follows the last tab is no value
      {"\t\t", "", "", "", 0},
      {std::string(400, 'v') + "\tb\t", std::string(255, 'v'), "b", "", 1},
      {std::string(26, '\t') + "z\textra\t", "", "", "z", 0},  // values past the 27th are dropped
  };
  // cutValues counts the values shortened to 255 characters. In the 400-character case only value
  // 0 is cut, so the count is 1.
  for (const Case& c : cases) {
    const ArticleLine line = SplitArticleLine(c.line);
    EXPECT_EQ(line.values[0], c.first) << c.line;
    EXPECT_EQ(line.values[1], c.second) << c.line;
    EXPECT_EQ(line.values[26], c.last) << c.line;
    EXPECT_EQ(line.cutValues, c.cut) << c.line;
  }
}

TEST(ArticleFile, ALineEndsAtItsLineFeedAndTheLastOneAtTheEnd) {
  struct Case {
    std::string input;
    std::vector<std::string> lines;
  } cases[] = {
      {"ab\n\nlong line\nopen", {"ab", "", "long line", "open"}},
      {"ab\n", {"ab"}},
      {"", {}},
      {"\t\t", {"\t\t"}},
  };
  for (const Case& c : cases) {
    ArticleLineReader reader;
    std::vector<std::string> lines;
    // The reader is fed one character at a time. Feed returns true when "\n" ends a line, and Line
    // returns that line without the line feed.
    for (const char ch : c.input) {
      if (reader.Feed(ch)) lines.push_back(reader.Line());
    }
    // Finish gives back a last line left without a line feed. "ab\n" and empty input both yield no
    // extra empty line.
    if (reader.Finish()) lines.push_back(reader.Line());
    EXPECT_EQ(lines, c.lines) << c.input;
    // A second Finish returns false once the last line has been taken.
    EXPECT_FALSE(reader.Finish()) << "the last line is taken once";
  }
}

}  // namespace
