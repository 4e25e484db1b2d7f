// The perforated sheet's parameter block: lines in both texts, the count in the block, and a full block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "patterns/rurirudova/quor_element_info.h"

namespace {

std::vector<std::string> Lines(const char* text, int count) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) {
    lines.emplace_back(text);
    text += lines.back().size() + 1;
  }
  return lines;
}

TEST(QuorElementInfo, LinesGoIntoTheBlockAndItsCopy) {
  CQuorElementInfo info;
  EXPECT_EQ(info.LineCount(), 0);
  EXPECT_EQ(info.AddSection("LB100"), 0);
  EXPECT_EQ(info.AddDouble("Blechbreite", 500), 0);
  EXPECT_EQ(info.AddInt("Anzahlx", -2), 0);
  EXPECT_EQ(info.AddDouble("Rand", 0.1234567), 0);
  // A number's line is whole: the "%f" text of -1e300 has 309 characters.
  EXPECT_EQ(info.AddDouble("Gross", -1e300), 0);
  const std::vector<std::string> expected = {"[LB100]", "Blechbreite=500.000000", "Anzahlx=-2", "Rand=0.123457"};
  EXPECT_EQ(info.Block()->lineCount, 5);
  EXPECT_EQ(info.Block()->reserved, 0);
  for (const char* text : {static_cast<const char*>(info.Block()->text), info.InfoText()}) {
    std::vector<std::string> lines = Lines(text, 5);
    const std::string great = lines.back();
    lines.pop_back();
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(great.size(), 6u + 309u) << great;
    EXPECT_EQ(great.substr(0, 26), "Gross=-1000000000000000052") << great;
    EXPECT_EQ(great.substr(great.size() - 7), ".000000") << great;
  }
}

TEST(QuorElementInfo, ALineThatNoLongerFitsIsRefused) {
  CQuorElementInfo info;
  const std::string name(200, 'n');
  int added = 0;
  while (info.AddInt(name.c_str(), 1) == 0) ++added;
  // 203 bytes a line with its NUL: 75 lines fit the 15360 bytes.
  EXPECT_EQ(added, 75);
  EXPECT_EQ(info.LineCount(), 75);
  EXPECT_EQ(info.Block()->lineCount, 75);
  EXPECT_EQ(info.AddSection("x"), 0) << "a short line still fits";
}

}  // namespace
