// Pick lists and line files: each line whole, only its line end removed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text_lines.h"
#include "tests/foundation/ui_fixture.h"

namespace {

// The fixture supplies a fresh work folder into which each case writes its file.
class TextLines : public qv::test::UiFixture {};

TEST_F(TextLines, OnlyTheLineEndIsRemoved) {
  using Lines = std::vector<std::string>;
  struct Case {
    const char* what;
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"CR LF", "S235\r\nS355\r\n", {"S235", "S355"}},
      {"LF", "S235\nS355\n", {"S235", "S355"}},
      {"last line without line end", "S235\r\nS355", {"S235", "S355"}},
      {"blanks and an empty line stay", "St\xFC" "ck \r\n\r\n m ", {"St\xFC" "ck ", "", " m "}},
      {"a lone CR is a character", "a\rb\n", {"a\rb"}},
      {"empty file", "", {}},
      {"a long line whole", std::string(300, 'x') + "\n", {std::string(300, 'x')}},
  };
  for (const Case& c : cases) {
    // The file is written as "kelvrin/Einheiten.ini" but read as ".\Kelvrin\einheiten.ini". The
    // read must resolve ".\" to the work folder and match the names without regard to case.
    WriteWorkFile("kelvrin/Einheiten.ini", c.bytes);
    const auto lines = qv::ReadTextLines(".\\Kelvrin\\einheiten.ini");
    ASSERT_TRUE(lines.has_value()) << c.what;
    EXPECT_EQ(*lines, c.lines) << c.what;
  }
  // A missing file and a null path both give no value rather than an empty list, so callers can
  // tell them apart from an empty file.
  EXPECT_FALSE(qv::ReadTextLines("C:\\QUORVIS\\fehlt.txt").has_value());
  EXPECT_FALSE(qv::ReadTextLines(nullptr).has_value());
}

}  // namespace
