// Code pages: 1252 and 850 both ways over every byte, UTF-8, the replacements, and the case rules of 1252.
#include <gtest/gtest.h>

#include <string>

#include "platform/codepage.h"

namespace {

std::string Byte(int b) { return std::string(1, static_cast<char>(b)); }

TEST(Codepage, UmlautsBecomeTheirOemBytesAndBack) {
  EXPECT_EQ(qv::AnsiToOem("Länge"), "\x4C\x84\x6E\x67\x65");
  EXPECT_EQ(qv::OemToAnsi("\x4C\x84\x6E\x67\x65"), "Länge");
  EXPECT_EQ(qv::AnsiToOem("ÄÖÜäöüß°²µ"), "\x8E\x99\x9A\x84\x94\x81\xE1\xF8\xFD\xE6");
}

// Every character the two code pages share survives the way there and back, from either side; each side has
// the same 225 such characters (ASCII, Latin-1's upper half and the florin sign).
TEST(Codepage, SharedCharactersRoundTripOverAllBytes) {
  int sharedFromOem = 0;
  int sharedFromAnsi = 0;
  for (int b = 0; b < 256; ++b) {
    const std::string oem = Byte(b);
    const std::string ansi = qv::OemToAnsi(oem);
    if (qv::AnsiToUtf8(ansi) == qv::OemToUtf8(oem)) {
      ++sharedFromOem;
      EXPECT_EQ(qv::AnsiToOem(ansi), oem) << "OEM byte " << b;
    }
    const std::string toOem = qv::AnsiToOem(Byte(b));
    if (qv::OemToUtf8(toOem) == qv::AnsiToUtf8(Byte(b))) {
      ++sharedFromAnsi;
      EXPECT_EQ(qv::OemToAnsi(toOem), Byte(b)) << "ANSI byte " << b;
    }
  }
  EXPECT_EQ(sharedFromOem, 225);
  EXPECT_EQ(sharedFromAnsi, 225);
}

TEST(Codepage, CharactersWithoutCounterpartGetTheDocumentedReplacement) {
  // 1252 -> 850: look-alikes for letters, quotes and dashes, '?' for the rest (euro, ellipsis, dagger, ...).
  EXPECT_EQ(qv::AnsiToOem("Š–„x“‹›ˆ˜"), "S-\"x\"<>^~");
  EXPECT_EQ(qv::AnsiToOem("€…†‰™Œ"), "??????");
  EXPECT_EQ(qv::AnsiToOem(Byte(0x81) + Byte(0x8D)), "??");
  // 850 -> 1252: box-drawing lines and corners, then shades and blocks.
  EXPECT_EQ(qv::OemToAnsi("\xC4\xCD\xB3\xBA\xDA\xC5\xCE"), "--||+++");
  EXPECT_EQ(qv::OemToAnsi("\xB0\xB1\xB2\xDB\xFE\xD5\xF2"), "?????i_");
}

TEST(Codepage, Utf8RoundTripKeepsEveryAnsiByte) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += Byte(b);
  EXPECT_EQ(qv::Utf8ToAnsi(qv::AnsiToUtf8(all)), all);
  EXPECT_EQ(qv::AnsiToUtf8("Länge €"), "L\xC3\xA4nge \xE2\x82\xAC");
  EXPECT_EQ(qv::OemToUtf8("\x84\xC4"), "\xC3\xA4\xE2\x94\x80");
}

TEST(Codepage, Utf8Outside1252BecomesQuestionMarks) {
  struct Case {
    std::string utf8;
    std::string ansi;
  } cases[] = {
      {"\xE6\x97\xA5\xE6\x9C\xAC", "??"},   // two CJK characters
      {"a\xC3", "a?"},                      // cut sequence
      {"\xC0\xAF", "??"},                   // overlong slash
      {"\xED\xA0\x80", "???"},              // surrogate
      {"\xF0\x9F\x98\x80!", "?!"},          // outside the BMP
      {"\xC5\xA0", "\x8A"},                 // Š
  };
  for (const Case& c : cases) EXPECT_EQ(qv::Utf8ToAnsi(c.utf8), c.ansi) << c.utf8;
}

TEST(Codepage, WindowsConversionsWorkInPlace) {
  char text[] = "Länge";
  ASSERT_TRUE(CharToOemA(text, text));
  EXPECT_STREQ(text, "\x4C\x84\x6E\x67\x65");
  ASSERT_TRUE(OemToCharA(text, text));
  EXPECT_STREQ(text, "Länge");
  EXPECT_FALSE(CharToOemA(nullptr, text));
}

TEST(Codepage, NamesCompareWithoutCaseOver1252) {
  struct Case {
    const char* a;
    const char* b;
    bool equal;
  } cases[] = {
      {"Größe", "GRÖßE", true},   // ß has no upper-case partner in 1252: it matches itself only
      {"äöüàéçñ", "ÄÖÜÀÉÇÑ", true},
      {"šœžÿ", "ŠŒŽŸ", true},
      {"Größe", "GROESSE", false},
      {"ß", "SS", false},
      {"÷", "×", false},           // the signs at the case distance are not letters
      {"µ", "•", false},
      {"Abc", "Abcd", false},
  };
  for (const Case& c : cases) EXPECT_EQ(qv::AnsiEqualNoCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
  EXPECT_LT(qv::AnsiCompareNoCase("apfel", "BIRNE"), 0);
  EXPECT_GT(qv::AnsiCompareNoCase("Äpfel", "zitrone"), 0);   // Ä sorts by its 1252 byte, after ASCII
  EXPECT_EQ(qv::AnsiUpper("straße"), "STRAßE");
  const std::vector<std::string> views = {"Standard", "Kurz", "Größen"};
  EXPECT_TRUE(qv::AnsiHoldsNoCase(views, "kurz"));
  EXPECT_TRUE(qv::AnsiHoldsNoCase(views, "GRÖßEN"));
  EXPECT_FALSE(qv::AnsiHoldsNoCase(views, "Kurz "));
  EXPECT_FALSE(qv::AnsiHoldsNoCase({}, ""));
}

}  // namespace
