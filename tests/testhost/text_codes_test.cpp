// Codes 13, 14, 24 and 110: the text layout from the current text settings, text files read into a buffer, and
// the user's text input handed back in OEM.
#include <cstring>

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
    EXPECT_EQ(width, c.width) << c.what;
    EXPECT_EQ(height, c.height) << c.what;
    EXPECT_EQ(layout120, 0) << "a text starts at its x: " << c.what;
  }
  EXPECT_TRUE(host->Called(110, "height=5 width=2 spacing=1"));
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

}  // namespace
}  // namespace qv::testing
