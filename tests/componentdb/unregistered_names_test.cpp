// The manufacturers and classes an article import cannot register: which names are left out, and the one message
// that names each with why.
#include "componentdb/unregistered_names.h"

#include <gtest/gtest.h>

#include <string>

namespace unregistered_names_test {
namespace {

const std::string kLead = "Diese Hersteller und Klassen k\xF6nnen nicht in die Einstellungen eingetragen werden:";
const std::string kBracket = "Name enth\xE4lt \"]\"";
const std::string kLineBreak = "Name enth\xE4lt einen Zeilenumbruch";

TEST(UnregisteredNames, AManufacturerNamesASectionAndAClassAValue) {
  EXPECT_EQ(ManufacturerNameFault("Stahl]Bau"), kBracket);
  EXPECT_EQ(ManufacturerNameFault("Neu GmbH"), "");
  EXPECT_EQ(ClassNameFault("Gitter]Rost"), "") << "a value may hold \"]\"";
  EXPECT_EQ(ClassNameFault("Gitter\rRost"), kLineBreak);
}

// Each manufacturer once (its spellings one), with every class met for it; a listed one only with its classes; a
// class of its own fault beside its manufacturer.
TEST(UnregisteredNames, EachNameOnceWithWhy) {
  UnregisteredNames names;
  EXPECT_TRUE(names.Empty());
  names.AddManufacturer("Stahl]Bau", kBracket, false, "Gitter");
  names.AddManufacturer("STAHL]BAU", kBracket, false, "Rost");
  names.AddManufacturer("Stahl]Bau", kBracket, false, "gitter");
  names.AddManufacturer("Leer]", kBracket, false, "");
  names.AddManufacturer("Alt]", kBracket, true, "");
  names.AddManufacturer("Alt]", kBracket, true, "Blech");
  names.AddClass("X", "A\rB", kLineBreak);
  names.AddClass("x", "a\rb", kLineBreak);
  EXPECT_EQ(names.Message(), kLead + "\nHersteller \"Stahl]Bau\" (" + kBracket +
                                 ") mit den Klassen \"Gitter\", \"Rost\"\nHersteller \"Leer]\" (" + kBracket +
                                 ")\nKlasse \"Blech\" des Herstellers \"Alt]\" (" + kBracket + ")\nKlasse \"A\rB\" (" +
                                 kLineBreak + ") des Herstellers \"X\"");
}

TEST(UnregisteredNames, ALongListIsCutWithTheCountOfTheRest) {
  UnregisteredNames names;
  for (std::size_t i = 0; i < kUnregisteredListed + 3; ++i) {
    names.AddManufacturer("M]" + std::to_string(i), kBracket, false, "");
  }
  const std::string message = names.Message();
  EXPECT_NE(message.find("\"M]19\""), std::string::npos);
  EXPECT_EQ(message.find("\"M]20\""), std::string::npos);
  EXPECT_TRUE(message.ends_with("\nund 3 weitere")) << message;
}

}  // namespace
}  // namespace unregistered_names_test
