// Codes 13, 14, 24 and 110: the text layout from the current text settings, text files read into a buffer, and
// the user's text input handed back in OEM; text blocks of several lines with their mark through the element
// codes and the text form.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "hostapi/host_functions.h"
#include "test_support.h"
#include "tests/support/temp_folder.h"

namespace qv::testing {
namespace {

class TextCodesTest : public HostTest {
 protected:
  static TextData Text(const char* text, double width = 0, double height = 0, double spacing = 0) {
    TextData t{};
    std::strcpy(t.buffer, text);
    t.text = t.buffer;
    t.measure16 = width;
    t.height = height;
    t.measure32 = spacing;
    return t;
  }
};

TEST_F(TextCodesTest, LayoutGivesCharactersTimesWidthAndTheSpacingsBetween) {
  struct Case {
    const char* what;
    bool setSettings;  // code 110 with width 2, height 5, spacing 1 first
    int16_t mode;
    TextData text;
    double width, height;
  } cases[] = {
      {"host's settings", false, 1, Text("Abc"), 3 * 2.5 + 2 * 0.5, 3.5},
      {"one character", false, 1, Text("A"), 2.5, 3.5},
      {"no characters", false, 1, Text(""), 0, 3.5},
      {"settings of code 110", true, 1, Text("Abcd", 9, 9, 9), 4 * 2 + 3 * 1, 5},
      {"mode 0: the record's own", true, 0, Text("ab", 3, 7, 0), 6, 7},
  };
  for (Case& c : cases) {
    if (c.setSettings) {
      TextData settings = Text("", 2, 5, 1);
      HostSetTextSettings(1, &settings);
    }
    HostLayoutText(1, c.mode, &c.text);
    // Copied out of the packed record, so that nothing refers into it unaligned.
    const double width = c.text.width, height = c.text.height, layout120 = c.text.layout120;
    const double laidOutHeight = c.text.layoutHeight;
    EXPECT_EQ(width, c.width) << c.what;
    EXPECT_EQ(height, c.height) << c.what;
    EXPECT_EQ(laidOutHeight, c.height) << "+128 is the character height: " << c.what;
    EXPECT_EQ(layout120, 0) << "a text starts at its x: " << c.what;
  }
  EXPECT_TRUE(host->Called(110, "height=5 width=2 spacing=1"));
}

// A text block is as wide as its widest line and as high as its lines times the height times the line spacing.
TEST_F(TextCodesTest, TextBlockLayoutTakesItsWidestLine) {
  struct Case {
    const char* what;
    std::string lines;
    int16_t count;
    double spacing;
    double width, height;
  } cases[] = {
      {"widest line second", std::string("ab\0abcd\0a", 10), 3, 1.5, 4 * 2 + 3 * 1, 3 * 5 * 1.5},
      {"count 0 takes the first line", std::string("abc\0abcdef", 10), 0, 1, 3 * 2 + 2 * 1, 5},
      {"count beyond the lines held", std::string("ab", 2), 2, 2, 2 * 2 + 1, 2 * 5 * 2},
  };
  for (Case& c : cases) {
    std::vector<char> lines(c.lines.begin(), c.lines.end());
    lines.resize(lines.size() + 2, '\0');
    TextData block = Text("", 2, 5, 1);
    block.text = lines.data();
    block.lineCount = c.count;
    block.lineSpacing = c.spacing;
    HostLayoutText(kTypeTextBlock, 0, &block);
    const double width = block.width, height = block.layoutHeight, layout120 = block.layout120;
    EXPECT_EQ(width, c.width) << c.what;
    EXPECT_EQ(height, c.height) << c.what;
    EXPECT_EQ(layout120, 0) << c.what;
  }
}

TEST_F(TextCodesTest, TextFileGivesWholeLinesThatFitTheBuffer) {
  struct Case {
    const char* what;
    std::string bytes;
    int32_t size;
    int32_t lines;
    std::string buffer;  // the NUL-ended lines written
  } cases[] = {
      {"CR LF", "Zeichnung:Tor\r\nKunde:Meier\r\n", 100, 2, std::string("Zeichnung:Tor\0Kunde:Meier\0", 26)},
      {"last line without line end", "a\nbb", 100, 2, std::string("a\0bb\0", 5)},
      {"only whole lines fit", "a\r\nbb\r\nccc\r\n", 6, 2, std::string("a\0bb\0", 5)},
      {"empty file", "", 100, 0, ""},
      {"longer than one read", std::string(5000, 'x') + "\ny", 6000, 2, std::string(5000, 'x') + std::string("\0y\0", 3)},
  };
  for (const Case& c : cases) {
    test::WriteBytes(work.path() + "/liste.txt", c.bytes);
    std::string buffer(static_cast<std::size_t>(c.size) + 8, '#');
    EXPECT_EQ(HostReadTextFile("C:\\QUORVIS\\Liste.txt", buffer.data(), c.size), c.lines) << c.what;
    EXPECT_EQ(buffer.substr(0, c.buffer.size()), c.buffer) << c.what;
    EXPECT_EQ(buffer.substr(static_cast<std::size_t>(c.size)), std::string(8, '#')) << "nothing past the buffer";
  }
  char buffer[16] = "unchanged";
  EXPECT_EQ(HostReadTextFile("C:\\QUORVIS\\fehlt.txt", buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "unchanged");
}

// The reader opens at the mapping it kept of the path without checking it first: once that file is gone, the
// path is mapped again and finds the file as it is spelled now.
TEST_F(TextCodesTest, TextFileIsFoundAgainOnceTheFileItWasFoundAsIsGone) {
  test::WriteBytes(work.path() + "/Liste.txt", "alt\r\n");
  char buffer[64] = "";
  ASSERT_EQ(HostReadTextFile("C:\\QUORVIS\\Liste.txt", buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, "alt");
  ASSERT_EQ(HostReadTextFile("C:\\QUORVIS\\Liste.txt", buffer, sizeof buffer), 1) << "read at the kept mapping";
  std::remove((work.path() + "/Liste.txt").c_str());
  test::WriteBytes(work.path() + "/LISTE.TXT", "neu\r\n");
  EXPECT_EQ(HostReadTextFile("C:\\QUORVIS\\Liste.txt", buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, "neu");
  std::remove((work.path() + "/LISTE.TXT").c_str());
  std::strcpy(buffer, "unchanged");
  EXPECT_EQ(HostReadTextFile("C:\\QUORVIS\\Liste.txt", buffer, sizeof buffer), 0) << "gone altogether";
  EXPECT_STREQ(buffer, "unchanged");
}

TEST_F(TextCodesTest, TextInputComesBackInOemCutToTheBuffer) {
  Script({{{"text", "Gr\xC3\xBC\xC3\x9F" "e"}}, {{"text", "abcdefgh"}}});
  char text[255] = "vorher";
  EXPECT_EQ(HostInputText("Name:", text, 255), 1);
  EXPECT_STREQ(text, "Gr\x81\xE1" "e") << "code page 850";
  char small[4] = "";
  EXPECT_EQ(HostInputText("Name:", small, 4), 1);
  EXPECT_STREQ(small, "abc");
  EXPECT_EQ(HostInputText("Name:", text, 255), 0) << "no step: cancelled";
  EXPECT_STREQ(text, "Gr\x81\xE1" "e");
}

// The lines of a text block as a library reads them: the count at +138, each line ended by its NUL.
std::vector<std::string> LinesOf(const TextData& text) {
  std::vector<std::string> lines;
  const char* at = text.text;
  for (int i = 0; i < text.lineCount; ++i) {
    lines.emplace_back(at);
    at += lines.back().size() + 1;
  }
  return lines;
}

int32_t g_walked = 0;
std::vector<std::string> g_seen;
int32_t SeeTextBlock(void* data) {
  auto* record = static_cast<ElementRecord*>(data);
  if (record->head.type == kTypeTextBlock) {
    ++g_walked;
    g_seen = LinesOf(record->As<TextData>());
  }
  return 0;
}

TEST_F(TextCodesTest, TextBlockKeepsAllItsLinesAndItsMark) {
  const std::string longLine(300, 'x');
  const std::string lines = "Pr\x81" "fer" + std::string(1, '\0') + longLine + std::string(1, '\0') + "Meier" +
                            std::string(1, '\0');
  TextData block{};
  block.text = const_cast<char*>(lines.data());
  block.lineCount = 3;
  block.fillMark = 1;
  block.height = 2.5;
  const int32_t handle = HostCreateElement(kTypeTextBlock, nullptr, &block, nullptr, nullptr, 0);  // code 12
  ASSERT_GT(handle, 0);

  ElementRecord record{};
  ASSERT_EQ(HostReadElement(handle, &record, nullptr, 0, nullptr), 1);  // code 30
  EXPECT_EQ(record.As<TextData>().fillMark, 1);
  EXPECT_EQ(LinesOf(record.As<TextData>()), (std::vector<std::string>{"Pr\x81" "fer", longLine, "Meier"}));
  EXPECT_STREQ(record.As<TextData>().buffer, "Pr\x81" "fer");

  // Code 20 takes the new lines and mark; the walk of code 48 hands them on.
  const std::string two = std::string("A") + '\0' + "B" + '\0';
  record.As<TextData>().text = const_cast<char*>(two.data());
  record.As<TextData>().lineCount = 2;
  record.As<TextData>().fillMark = 2;
  ASSERT_EQ(HostUpdateElement(&record, nullptr), handle);
  ElementRecord walkRecord{};
  g_walked = 0;
  HostForEachElementFrom(0x8000, 0x8000, 0, &SeeTextBlock, &walkRecord, nullptr, 0, 0);
  EXPECT_EQ(g_walked, 1);
  EXPECT_EQ(g_seen, (std::vector<std::string>{"A", "B"}));

  // The text form writes mark, count and lines, and a macro file inserted by code 27 brings them back.
  const std::string dump = host->Dump(false);
  EXPECT_NE(dump.find("mark=2 lines=2 \"A\\x00B\""), std::string::npos) << dump;
  ASSERT_TRUE(host->Save("C:\\QUORVIS\\block.mac"));
  host->Execute("PrtNew");
  PlacementBlock placement{};
  placement.flags = kPlaceAtPointUnrotated;
  g_walked = 0;
  ASSERT_EQ(HostInsertMacroFile("C:\\QUORVIS\\block.mac", &SeeTextBlock, &walkRecord, nullptr, nullptr, 0, &placement,
                                0),
            1);
  EXPECT_EQ(g_walked, 1);
  EXPECT_EQ(g_seen, (std::vector<std::string>{"A", "B"}));
  EXPECT_NE(host->Dump(false).find("mark=2 lines=2 \"A\\x00B\""), std::string::npos) << host->Dump(false);
}

TEST_F(TextCodesTest, TextBlockWithoutLineCountKeepsItsFirstLine) {
  TextData block{};
  std::strcpy(block.buffer, "Bezeichnung");
  block.text = block.buffer;
  const int32_t handle = HostCreateElement(kTypeTextBlock, nullptr, &block, nullptr, nullptr, 0);
  EXPECT_EQ(At(handle).text, "Bezeichnung");
  EXPECT_EQ(At(handle).As<TextData>().lineCount, 0);
  EXPECT_EQ(host->Dump(false).find("lines="), std::string::npos);
}

TEST_F(TextCodesTest, TextBlockCountBeyondItsLinesIsHandedAsTheLinesHeld) {
  std::ofstream(work.path() + "/zwei.mac") << "quorvis-drawing 1\nelements\n"
                                              "textblock a=1,0,1,1,0,0 height=3 x=0 y=0 lines=9 \"A\\x00B\"\n";
  ASSERT_TRUE(host->Load("C:\\QUORVIS\\zwei.mac"));
  ElementRecord record{};
  ASSERT_EQ(HostReadElement(host->drawing().Handles()[0], &record, nullptr, 0, nullptr), 1);
  EXPECT_EQ(LinesOf(record.As<TextData>()), (std::vector<std::string>{"A", "B"}));
}

}  // namespace
}  // namespace qv::testing
