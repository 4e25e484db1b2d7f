// A writer's entries merged into a group's block that other libraries write into too: which entries give way,
// which stay and in what order, the cut at the block's limit, and the parts named for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/info_merge.h"
#include "hostapi/records.h"
#include "platform/codepage.h"

namespace info_merge_test {
namespace {

using Entries = std::vector<std::string>;

std::string BlockText(const Entries& entries) {
  std::string text;
  for (const std::string& entry : entries) text += entry + '\0';
  return text;
}

Entries EntriesOf(const qv::MergedInfo& merged) {
  Entries entries;
  for (std::size_t at = 0; at < merged.text.size();) {
    entries.emplace_back(merged.text.c_str() + at);
    at += entries.back().size() + 1;
  }
  EXPECT_EQ(static_cast<int32_t>(entries.size()), merged.count);
  return entries;
}

qv::MergedInfo Merge(const Entries& block, const Entries& names, const Entries& written,
                     std::size_t limit = kInfoBlockBytes) {
  const std::string text = BlockText(block);
  return qv::MergeInfoEntries(text.data(), static_cast<int32_t>(block.size()), text.size(),
                              qv::InfoEntryNames(names), written, limit);
}

// "Größe" in the Windows code page, as a writer names it, and in OEM, as the block holds it.
const std::string kSizeAnsi = "Gr\xF6\xDF" "e";
const std::string kSizeOem = "Gr\x94\xE1" "e";

TEST(InfoMerge, EntriesOfTheWritersNamesGiveWayAndTheOthersStayInOrder) {
  const Entries names = {"POS", "Anzahl", kSizeAnsi};
  // "äöüß" in a kept entry's name and value, in OEM as the drawing keeps it.
  const std::string umlauts = qv::AnsiToOem("Pr\xFC" "fma\xDF:\xE4\xF6\xFC\xDF");
  struct Case {
    const char* what;
    Entries block;
    Entries expected;  // before the written entries
  } cases[] = {
      {"foreign entries keep their order and values", {"Hersteller:Nordblech", "POS:3", umlauts, "Laenge:1000.0"},
       {"Hersteller:Nordblech", umlauts, "Laenge:1000.0"}},
      {"a name in other letter case or with blanks around it gives way",
       {"pos:3", " Anzahl :2", "\tPOS\t:4", "POSITION:5"}, {"POSITION:5"}},
      {"a name in OEM gives way to the writer's name in the Windows code page", {kSizeOem + ":M8", "gr\x94\xE1" "e:M9"},
       {}},
      {"a name only beginning or ending like a written one stays", {"POS2:1", "XAnzahl:2", "Anzahl2:"},
       {"POS2:1", "XAnzahl:2", "Anzahl2:"}},
      {"an entry without a colon bears no name and stays", {"POS", "POS=3", ""}, {"POS", "POS=3", ""}},
      {"a later colon is part of the value", {"Norm:DIN 912:1995", "POS:1:2"}, {"Norm:DIN 912:1995"}},
      {"an empty block", {}, {}},
  };
  const Entries written = {"POS: 7", "Anzahl:2"};
  for (const Case& c : cases) {
    const qv::MergedInfo merged = Merge(c.block, names, written);
    Entries expected = c.expected;
    expected.insert(expected.end(), written.begin(), written.end());
    EXPECT_EQ(EntriesOf(merged), expected) << c.what;
    EXPECT_FALSE(merged.cut) << c.what;
  }
}

TEST(InfoMerge, ABlockOfTheWritersNamesAloneComesOutAsTheWrittenEntries) {
  const Entries written = {"POS: 1", "Einheit: Stck", kSizeOem + ": M8", "Anzahl:2", "IDNR: "};
  const qv::MergedInfo merged =
      Merge({"POS:12", "Einheit:Stk", kSizeOem + ":M6", "Anzahl:1", "AnzahlGAIN:1", "Gesperrt:1 x"},
            {"POS", "Einheit", kSizeAnsi, "Anzahl", "AnzahlGAIN", "IDNR", "Gesperrt"}, written);
  EXPECT_EQ(merged.text, BlockText(written));
  EXPECT_EQ(merged.count, 5);
  EXPECT_FALSE(merged.cut);
}

// The written entries stay whole; the kept ones are taken in order while they fit beside them. The first that
// does not fit ends them, so a smaller one behind it is left out too and no name reads another value than before.
TEST(InfoMerge, AtTheLimitTheWrittenEntriesStayWholeAndTheKeptOnesAreCut) {
  const Entries written = {"POS: 1", "Anzahl:1"};  // 7 + 9 bytes with their NULs
  const Entries block = {"A:1", "B:1", "Notiz:" + std::string(20, 'x'), "C:1", "Notiz:kurz"};
  struct Case {
    std::size_t limit;
    Entries expected;
    bool cut;
  } cases[] = {
      {16 + 8 + 27 + 4 + 11, {"A:1", "B:1", "Notiz:" + std::string(20, 'x'), "C:1", "Notiz:kurz"}, false},
      {16 + 8 + 27 + 4 + 10, {"A:1", "B:1", "Notiz:" + std::string(20, 'x'), "C:1"}, true},
      {16 + 8 + 26, {"A:1", "B:1"}, true},
      {16, {}, true},
  };
  for (const Case& c : cases) {
    const qv::MergedInfo merged = Merge(block, {"POS", "Anzahl"}, written, c.limit);
    Entries expected = c.expected;
    expected.insert(expected.end(), written.begin(), written.end());
    EXPECT_EQ(EntriesOf(merged), expected) << c.limit;
    EXPECT_EQ(merged.cut, c.cut) << c.limit;
    EXPECT_LE(merged.text.size(), c.limit);
  }
  // Entries that give way count for nothing: a block of them alone never cuts.
  EXPECT_FALSE(Merge({"POS:" + std::string(200, '9')}, {"POS"}, written, 16).cut);
}

TEST(InfoMerge, AFullBlockOfForeignEntriesKeepsWhatFitsTheHostsBlock) {
  Entries block;
  for (int i = 0; i < 60; ++i) block.push_back("Feld" + std::to_string(100 + i) + ":" + std::string(247, 'v'));
  const std::string text = BlockText(block);
  ASSERT_EQ(text.size(), kInfoBlockBytes) << "60 entries of 256 bytes fill the block";
  const Entries written = {"POS: 1", "Bezeichnung: Welle"};
  const qv::MergedInfo merged = Merge(block, {"POS", "Bezeichnung"}, written);
  EXPECT_TRUE(merged.cut);
  EXPECT_LE(merged.text.size(), kInfoBlockBytes);
  const Entries entries = EntriesOf(merged);
  ASSERT_EQ(entries.size(), 59u + 2u) << "the last entry gives room to the 26 bytes of the written";
  EXPECT_EQ(entries[58], block[58]);
  EXPECT_EQ(entries[59], "POS: 1");
}

// The host's text is never read beyond the capacity given, nor beyond the count.
TEST(InfoMerge, TheBlockIsReadWithinItsCapacityAndCount) {
  const std::string text = std::string("A:1\0B:2\0C:3", 11);  // the last entry without its NUL
  const Entries written = {"POS: 1"};
  const qv::InfoEntryNames names({"POS"});
  EXPECT_EQ(EntriesOf(qv::MergeInfoEntries(text.data(), 3, text.size(), names, written)),
            (Entries{"A:1", "B:2", "C:3", "POS: 1"}));
  EXPECT_EQ(EntriesOf(qv::MergeInfoEntries(text.data(), 2, text.size(), names, written)),
            (Entries{"A:1", "B:2", "POS: 1"}));
  EXPECT_EQ(EntriesOf(qv::MergeInfoEntries(text.data(), 9, 4, names, written)), (Entries{"A:1", "POS: 1"}));
  EXPECT_EQ(EntriesOf(qv::MergeInfoEntries(nullptr, 3, 100, names, written)), written);
}

TEST(LostEntryParts, EachPartOnceAndAtMostAScreenOfThem) {
  qv::LostEntryParts lost;
  EXPECT_TRUE(lost.Empty());
  EXPECT_EQ(lost.Lines(), "");
  lost.Add("Stab (Pos. 2)");
  lost.Add("Profil (Pos. 3)");
  lost.Add("Stab (Pos. 2)");
  EXPECT_FALSE(lost.Empty());
  EXPECT_EQ(lost.Lines(), "Stab (Pos. 2)\nProfil (Pos. 3)\n");
  for (int i = 0; i < 30; ++i) lost.Add("Teil " + std::to_string(i));
  const std::string lines = lost.Lines();
  const std::string tail = "Teil 17\nund 12 weitere\n";
  ASSERT_GE(lines.size(), tail.size());
  EXPECT_EQ(lines.substr(lines.size() - tail.size()), tail) << lines;
  EXPECT_EQ(lines.find("Teil 18"), std::string::npos) << lines;
}

}  // namespace
}  // namespace info_merge_test
