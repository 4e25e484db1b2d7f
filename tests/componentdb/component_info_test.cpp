// The information block of an inserted component: its 14 entries, the mirrored numbers, values cut to their entry,
// the mirroring of a placed copy, and the article number "103" looks a group up by.
#include "componentdb/component_info.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "componentdb/article_update.h"

namespace {

// The info text holds Count() NUL-terminated entries back to back. Moving past each string's
// length plus its terminator reaches the next entry.
std::vector<std::string> Entries(const CQuorInfo& info) {
  std::vector<std::string> entries;
  const char* at = info.Text();
  for (int i = 0; i < info.Count(); ++i, at += std::string(at).size() + 1) entries.push_back(at);
  return entries;
}

// Both the plain maker number and the mirrored maker number are set. artnrGespiegelt and the other
// fields stay empty.
ComponentInfo Values() {
  ComponentInfo v;
  v.bezeichnung = "Öse";
  v.herstellerArtnr = "H1";
  v.artnr = "A1";
  v.herstellerArtnrGespiegelt = "H1S";
  return v;
}

TEST(ComponentInfo, FourteenEntriesInOrderWithTheMirroredNumbersOnlyWhenTheMirroredMakerNumberIsSet) {
  CQuorInfo plain;
  // OEM conversion is cleared so "Öse" can be compared as given.
  plain.ClearOemConversion();
  AddComponentEntries(plain, Values(), false);
  const std::vector<std::string> names = {"Bezeichnung", "Norm",     "Werkstoff",  "Hersteller",         "Preis",
                                          "Einheit",     "Waehrung", "Klasse",     "HerstellerArtnr",    "Artikelnr",
                                          "Gewicht",     "Oberflaeche", "Verzinkungsgewicht", "Bemerkung"};
  const std::vector<std::string> entries = Entries(plain);
  ASSERT_EQ(entries.size(), names.size());
  // Each entry has the form "Name:value". Only the part before the first colon is compared against
  // the expected name.
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(entries[i].substr(0, entries[i].find(':')), names[i]);
  EXPECT_EQ(entries[0], "Bezeichnung:Öse") << "stored as given";
  EXPECT_EQ(entries[8], "HerstellerArtnr:H1");

  CQuorInfo mirrored;
  mirrored.ClearOemConversion();
  // A mirrored maker number is set, so the mirrored numbers are used. Entry 9 is then the empty
  // artnrGespiegelt from Values().
  AddComponentEntries(mirrored, Values(), true);
  EXPECT_EQ(Entries(mirrored)[8], "HerstellerArtnr:H1S");
  EXPECT_EQ(Entries(mirrored)[9], "Artikelnr:") << "the mirrored article number even when empty";

  // Without a mirrored maker number the plain numbers stay, even when artnrGespiegelt is set.
  ComponentInfo noPartner = Values();
  noPartner.herstellerArtnrGespiegelt.clear();
  noPartner.artnrGespiegelt = "A1S";
  CQuorInfo own;
  own.ClearOemConversion();
  AddComponentEntries(own, noPartner, true);
  EXPECT_EQ(Entries(own)[9], "Artikelnr:A1");
}

TEST(ComponentInfo, AValueTooLongForItsEntryIsCutToFitAndSaysSo) {
  // "Bemerkung:" leaves 245 characters of an entry.
  for (const std::size_t length : {245, 246, 400}) {
    ComponentInfo v;
    v.bemerkung = std::string(length, 'x');
    CQuorInfo info;
    info.ClearOemConversion();
    // The return value is true only when a value had to be cut.
    EXPECT_EQ(AddComponentEntries(info, v, false), length > 245) << length;
    const std::vector<std::string> entries = Entries(info);
    ASSERT_EQ(entries.size(), 14u);
    EXPECT_EQ(entries[13], "Bemerkung:" + std::string(kMaxInfoEntryChars - 10, 'x')) << length;
  }
  // A fresh info block, without OEM conversion cleared and with no long value, reports no cut.
  EXPECT_FALSE(AddComponentEntries(*std::make_unique<CQuorInfo>(), Values(), true));
}

TEST(ComponentInfo, MirroringFromTheScalesAndElseFromTheSideBlock) {
  // The side block has only matrix entries 0 and 4 set, and all other entries are zero.
  auto side = [](double first, double fifth) {
    SideBlock block{};
    block.matrix[0] = first;
    block.matrix[4] = fifth;
    return block;
  };
  struct Case {
    double first, fifth;
    int state;
  } sideCases[] = {{-1, 1, 1}, {1, -1, 2}, {-1, -1, 0}, {1, 1, 0}, {0, 1, 0}, {-1, 0, 0}};
  // (-1, 1) gives 1 and (1, -1) gives 2. Two negatives, two positives, or a zero in either place
  // give 0.
  for (const Case& c : sideCases) EXPECT_EQ(GetMirrorState(side(c.first, c.fifth)), c.state) << c.first << c.fifth;

  struct ScaleCase {
    double x, y;
    int state;
  } scaleCases[] = {{-2, 2, 1}, {2, -2, 1}, {-2, -2, 1}, {2, 2, 0}, {0, 2, 0}, {0, 0, 2}};
  for (const ScaleCase& c : scaleCases) {
    const double scales[3] = {c.x, c.y, 0};
    // A negative x or y scale gives 1, and positive or zero scales give 0. Only when both scales
    // are 0 does the side block (1, -1) decide, which gives 2.
    EXPECT_EQ(MirrorStateOf(scales, side(1, -1)), c.state) << c.x << " " << c.y;
  }
}

TEST(ArticleUpdate, ArticleNumberOfAMacroName) {
  struct Case {
    const char* name;
    const char* article;
  } cases[] = {
      {"C:\\Teile\\Gitter\\A4711.mac", "A4711"}, {"A4711.MAC", "A4711"}, {"A4711.mac.mac", "A4711.mac"},
      {"ab", "ab"},  {"Stab", "Stab"}, {".mac", ""}, {"Teile\\", ""}, {"", ""}, {"d:\\x.dwg", "x.dwg"},
  };
  // The folder and one trailing ".mac" are dropped, regardless of case. Other extensions are kept,
  // and a name ending in a separator or consisting only of ".mac" gives an empty number.
  for (const Case& c : cases) EXPECT_EQ(ArticleNumberOfMacro(c.name), c.article) << c.name;
}

}  // namespace
