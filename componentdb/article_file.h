// The article file: the component table's articles as tab-separated text lines (a header line of the 27 column
// names, then one line per article, each value followed by a tab), and its reading character by character into
// lines and values. Free of the record set, the dialogs and the host.
#pragma once

#include <array>
#include <cstddef>
#include <string>

constexpr int kArticleColumns = 27;
// The import kept a value in a buffer of 255 characters, as the table's text columns hold: a longer value is cut.
constexpr std::size_t kArticleValueChars = 255;

using ArticleValues = std::array<std::string, kArticleColumns>;

// The header names in column order (column 22 is "Massstabfaktor", one letter shorter than the record's column).
extern const char* const kArticleHeaderNames[kArticleColumns];

// The header line: the names separated by tabs, no tab after the last, then "\n".
std::string ArticleHeaderLine();
// A value as a data line holds it. The file has no escape: a tab in a value would move the later values one column
// on and a line break would start a new record, so each tab and each line break (CR LF, a lone CR or LF) is
// written as a blank.
std::string ArticleFileValue(const std::string& value);
// A data line: each value as ArticleFileValue gives it, followed by a tab, the last one too, then "\n". One record
// is one line of 27 values whatever the values hold.
std::string ArticleDataLine(const ArticleValues& values);

// One line read: its 27 values (missing ones empty) and how many were cut to kArticleValueChars.
struct ArticleLine {
  ArticleValues values;
  int cutValues = 0;
};
// Splits a line (without its line feed) at tabs: each value is the text up to the next tab; what follows the
// last tab is no value; values past the 27th are dropped.
ArticleLine SplitArticleLine(const std::string& line);

// Collects characters into lines: a line ends with a line feed, of any length; at the end of the file a last line
// without one ends there (editors and spreadsheet programs often write no line feed after the last line).
class ArticleLineReader {
 public:
  // True when the character ended a line; the line (without its line feed) is then Line() until the next call.
  bool Feed(char c);
  // At the end of the input: true when characters after the last line feed make a last line, which is then
  // Line().
  bool Finish();
  const std::string& Line() const { return line_; }

 private:
  std::string pending_;
  std::string line_;
};
