// One line of text: the first line of a pasted text, line breaks as blanks.
#include "platform/line_text.h"

#include <gtest/gtest.h>

TEST(LineText, EachLineBreakBecomesOneBlank) {
  struct Case {
    const char* text;
    const char* blanks;
    const char* first;
  } cases[] = {
      {"Welle", "Welle", "Welle"},
      {"", "", ""},
      {"Welle\r\nPOS: 99", "Welle POS: 99", "Welle"},
      {"a\nb\rc", "a b c", "a"},
      {"a\n\r\nb", "a  b", "a"},
      {"\r\n[2]\r\n", " [2] ", ""},
      {"x\r", "x ", "x"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(qv::LineBreaksAsBlanks(c.text), c.blanks) << c.text;
    EXPECT_EQ(qv::FirstLine(c.text), c.first) << c.text;
    EXPECT_EQ(qv::HoldsLineBreak(c.text), std::string(c.text) != c.blanks) << c.text;
  }
}
