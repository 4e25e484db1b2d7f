// Fuzz target of the article import's reading: the input is an article file, read character by character into
// lines at line feeds (and a last line at its end) and split at tabs into the 27 values. Every line read is whole
// (the lines with their line feeds, then the last line, give the input back), no value is longer than the table's columns and each cut
// is counted, and a data line written from the values read, or from the whole line as one value, is one line that
// splits back to those values with each tab and line break in them as a blank.
#include <algorithm>
#include <string>

#include "componentdb/article_file.h"
#include "platform/line_text.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// A data line written is one line of 27 values (a tab behind each, no line break before its line feed) that splits
// back to the values expected.
bool SplitsBackTo(std::string written, const ArticleValues& expected) {
  if (written.empty() || written.back() != '\n') return false;
  written.pop_back();
  if (written.find_first_of("\r\n") != std::string::npos) return false;
  if (std::count(written.begin(), written.end(), '\t') != kArticleColumns) return false;
  return SplitArticleLine(written).values == expected;
}

void CheckLine(const std::string& text) {
  const ArticleLine line = SplitArticleLine(text);
  int longer = 0;
  std::size_t start = 0;
  for (int column = 0; column < kArticleColumns; ++column) {
    const std::size_t tab = text.find('\t', start);
    if (tab == std::string::npos) {
      QV_FUZZ_EXPECT(line.values[column].empty());
      continue;
    }
    const std::size_t length = tab - start;
    longer += length > kArticleValueChars ? 1 : 0;
    QV_FUZZ_EXPECT(line.values[column] == text.substr(start, std::min(length, kArticleValueChars)));
    start = tab + 1;
  }
  QV_FUZZ_EXPECT(line.cutValues == longer);

  // The values read hold no tab and no line feed; a carriage return among them is written as a blank.
  ArticleValues expected = line.values;
  for (std::string& value : expected) value = qv::LineBreaksAsBlanks(value);
  QV_FUZZ_EXPECT(SplitsBackTo(ArticleDataLine(line.values), expected));

  // The whole line as one value, its tabs and a line break behind it: still one record, its tabs and line
  // breaks as blanks, the other values in their columns.
  ArticleValues whole = line.values;
  whole[0] = text + "\r\n\t";
  expected[0] = qv::LineBreaksAsBlanks(text) + "  ";
  std::replace(expected[0].begin(), expected[0].end(), '\t', ' ');
  expected[0].resize(std::min(expected[0].size(), kArticleValueChars));
  QV_FUZZ_EXPECT(SplitsBackTo(ArticleDataLine(whole), expected));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  ArticleLineReader reader;
  std::string whole;
  for (const char c : input) {
    if (!reader.Feed(c)) continue;
    QV_FUZZ_EXPECT(reader.Line().find('\n') == std::string::npos);
    whole += reader.Line() + "\n";
    CheckLine(reader.Line());
  }
  if (reader.Finish()) {
    QV_FUZZ_EXPECT(!reader.Line().empty() && reader.Line().find('\n') == std::string::npos);
    whole += reader.Line();
    CheckLine(reader.Line());
  }
  QV_FUZZ_EXPECT(whole == input);
  return 0;
}
