// Fuzz target of the article import's reading: the input is an article file, read character by character into
// lines at line feeds (and a last line at its end) and split at tabs into the 27 values. Every line read is whole
// (the lines with their line feeds, then the last line, give the input back), no value is longer than the table's columns and each cut
// is counted, and a data line written from the values read splits back to the same values.
#include <string>

#include "componentdb/article_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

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

  std::string written = ArticleDataLine(line.values);
  QV_FUZZ_EXPECT(!written.empty() && written.back() == '\n');
  written.pop_back();
  const ArticleLine again = SplitArticleLine(written);
  QV_FUZZ_EXPECT(again.values == line.values);
  QV_FUZZ_EXPECT(again.cutValues == 0);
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
