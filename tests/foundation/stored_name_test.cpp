// The names a settings file keeps as sections, keys and values, and entry names: what would not be read back as that
// name is refused with a message, or left out with its fault where a file gives it; any other name is taken.
#include <gtest/gtest.h>

#include <string>

#include "foundation/stored_name.h"

namespace {

TEST(StoredName, ANameThatWouldNotReadBackIsRefusedForThatUse) {
  const std::string another = ", bitte w\xE4hlen Sie einen anderen";
  struct Case {
    const char* name;
    unsigned uses;
    std::string refusal;  // "" taken
  } cases[] = {
      {"Kurz]Test=1", kNameAsSection, "Name enth\xE4lt \"]\"" + another},
      {"[Kurz", kNameAsSection, ""},
      {"Gewicht [kg]", kNameAsKey, ""},
      {"Gewicht [kg]", kNameAsKey | kNameAsSection, "Name enth\xE4lt \"]\"" + another},
      {"Mat=Nr", kNameAsSection, ""},
      {"Mat=Nr", kNameAsKey, "Name enth\xE4lt \"=\"" + another},
      {" [Mat", kNameAsKey, "Name beginnt mit \"[\"" + another},
      {";Mat", kNameAsKey, "Name beginnt mit \";\"" + another},
      {"Mat;Nr", kNameAsKey, ""},
      {"Mat:Nr", kNameAsKey | kNameAsSection, ""},
      {"Mat:Nr", kNameAsInfoEntry, "Name enth\xE4lt \":\"" + another},
      {"Welle\r\nPOS: 99", kNameAsSection, "Name enth\xE4lt einen Zeilenumbruch" + another},
      {"Welle\rX", kNameAsKey, "Name enth\xE4lt einen Zeilenumbruch" + another},
      {"Gr\xF6\xDF" "e", kNameAsInfoEntry | kNameAsKey | kNameAsSection, ""},
      {"", kNameAsKey, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(StoredNameRefusal(c.name, c.uses), c.refusal) << c.name << " " << c.uses;
}

// A name an imported file gives is not refused but left out, its fault said beside it: the fault alone. A value
// ends only with its line.
TEST(StoredName, TheFaultAloneForANameFromAFile) {
  struct Case {
    const char* name;
    unsigned uses;
    const char* fault;  // "" kept
  } cases[] = {
      {"Stahl]Bau", kNameAsSection | kNameAsValue, "Name enth\xE4lt \"]\""},
      {"Stahl]Bau", kNameAsValue, ""},
      {"[Gitter=1;", kNameAsValue, ""},
      {"Gitter\rRost", kNameAsValue, "Name enth\xE4lt einen Zeilenumbruch"},
      {";Mat", kNameAsKey, "Name beginnt mit \";\""},
  };
  for (const Case& c : cases) EXPECT_EQ(StoredNameFault(c.name, c.uses), c.fault) << c.name << " " << c.uses;
}

}  // namespace
