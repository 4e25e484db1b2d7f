// The names a settings dialog keeps as sections, keys and entry names: what would not be read back as that name is
// refused with a message; any other name is taken.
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

}  // namespace
