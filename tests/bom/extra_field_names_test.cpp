// The entries' extra fields named anew while the list is open: each value moves to the number of its name, a name
// no field stands for keeps its value, and only the names an entry never held are read from its part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bom/extra_field_names.h"

namespace extra_field_names_test {
namespace {

using qv::bom::ExtraFieldNames;

struct Entries {
  CMyStkListe a;
  CMyStkListe b;
  CStkListeArray array;
  Entries() {
    a.SetExtraField(9, "rot");
    a.SetExtraField(10, "5");
    b.SetExtraField(9, "blau");
    array.Add(&a);
    array.Add(&b);
  }
  ~Entries() { array.RemoveAll(); }
};

std::string Fields(const CMyStkListe& entry) {
  std::string text;
  for (const std::string& value : entry.extraFields) text += value + "|";
  return text;
}

std::string Writes(const ExtraFieldNames& names, const CMyStkListe& entry) {
  std::string text;
  for (const auto& field : names.ToWrite(entry)) {
    text += field.name + ":" + field.value + (field.always ? "!" : "") + " ";
  }
  return text;
}

// A renaming there and back: the value typed under the new name stays with it, the old name's value comes back,
// and the parts are read once, for the name they never held.
TEST(ExtraFieldNames, ValuesFollowTheirNamesThroughRenamings) {
  Entries entries;
  ExtraFieldNames names;
  names.Collected({"Farbe", "Gewicht"});
  std::vector<std::string> reads;
  auto read = [&](const CMyStkListe& entry, const std::vector<std::string>& wanted) {
    std::string asked;
    for (const std::string& name : wanted) asked += name + ",";
    reads.push_back((&entry == &entries.a ? "a:" : "b:") + asked);
    return std::vector<std::string>(wanted.size(), &entry == &entries.b ? "glatt" : "");
  };

  names.Rename({"Farbe", "Gewicht"}, entries.array, read);
  EXPECT_TRUE(reads.empty()) << "the same names read nothing";

  names.Rename({"Lack", "GEWICHT"}, entries.array, read);
  EXPECT_EQ(reads, (std::vector<std::string>{"a:Lack,", "b:Lack,"}));
  EXPECT_EQ(Fields(entries.a), "|5|");
  EXPECT_EQ(Fields(entries.b), "glatt||");
  entries.a.SetExtraField(9, "matt");
  EXPECT_EQ(Writes(names, entries.a), "Lack:matt GEWICHT:5! Farbe:rot ");

  names.Rename({"Farbe", "Gewicht", "Lack"}, entries.array, read);
  EXPECT_EQ(reads.size(), 2u) << "every name held already";
  EXPECT_EQ(Fields(entries.a), "rot|5|matt|");
  EXPECT_EQ(Fields(entries.b), "blau||glatt|");
  EXPECT_EQ(Writes(names, entries.a), "Farbe:rot! Gewicht:5! Lack:matt ");
}

}  // namespace
}  // namespace extra_field_names_test
