// The article file's lines: written from values, read into values.
#include "componentdb/article_file.h"

#include <algorithm>

#include "platform/line_text.h"

// Index i names the value at index i of ArticleValues, for both the header line and ValueTooLong's
// message.
const char* const kArticleHeaderNames[kArticleColumns] = {
    "Herstellerartikelnummer", "Klasse", "Klasse2", "Datei", "Bezeichnung", "Norm", "Einheit", "Werkstoff",
    "Gewicht", "Verzinkungsgewicht", "Oberflaeche", "Bemerkung", "Hersteller", "Herstellerartikelnummer_gespiegelt",
    "Artikelnummer", "Artikelnummer_gespiegelt", "Preis", "Waehrungseinheit", "gesperrt", "ID", "Ansicht",
    "Massstabfaktor", "EditID", "Tiefe", "Breite", "Hoehe", "Seite"};

std::string ArticleHeaderLine() {
  std::string line;
  for (int column = 0; column < kArticleColumns; ++column) {
    // Tabs stand only between names, so the header has 26 tabs while a data line has 27.
    if (column > 0) line += '\t';
    line += kArticleHeaderNames[column];
  }
  return line + "\n";
}

std::string ArticleFileValue(const std::string& value) {
  std::string text = qv::LineBreaksAsBlanks(value);
  // Once the line breaks are blanks, the tabs become blanks too, so no value can add a column.
  std::replace(text.begin(), text.end(), '\t', ' ');
  return text;
}

std::string ArticleDataLine(const ArticleValues& values) {
  std::string line;
  // Every value ends with a tab because SplitArticleLine takes only text that ends at a tab.
  for (const std::string& value : values) line += ArticleFileValue(value) + "\t";
  return line + "\n";
}

ArticleLine SplitArticleLine(const std::string& line) {
  ArticleLine read;
  std::size_t start = 0;
  for (int column = 0; column < kArticleColumns; ++column) {
    const std::size_t tab = line.find('\t', start);
    // A line with fewer tabs leaves the remaining values empty.
    if (tab == std::string::npos) break;
    std::string value = line.substr(start, tab - start);
    // For example, a value of 300 characters is kept as its first 255, and cutValues counts one.
    if (value.size() > kArticleValueChars) {
      value.resize(kArticleValueChars);
      ++read.cutValues;
    }
    read.values[column] = std::move(value);
    start = tab + 1;
  }
  return read;
}

bool ArticleLineReader::Feed(char c) {
  if (c != '\n') {
    pending_ += c;
    return false;
  }
  line_.swap(pending_);
  pending_.clear();
  return true;
}

bool ArticleLineReader::Finish() {
  // Nothing pending means the input was empty or ended with a line feed, so no extra empty line is
  // given.
  if (pending_.empty()) return false;
  line_.swap(pending_);
  pending_.clear();
  return true;
}
