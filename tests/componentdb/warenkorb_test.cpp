// The basket file: emptying deletes the item keys up to the stated count, however great it is, and nothing else.
#include "componentdb/warenkorb.h"

#include <gtest/gtest.h>

#include "platform/profile.h"
#include "tests/foundation/ui_fixture.h"

namespace qv::test {
namespace {

// Checks the basket helpers on one ini file. EmptyBasket removes the numbered item keys of
// [Warenkorb] and sets its count to 0. AddBasketItem appends an item under the next number, and
// ReadBasketValue reads one field of one item.
class Warenkorb : public UiFixture {};

TEST_F(Warenkorb, EmptyingDeletesTheItemKeysUpToTheCountAndKeepsTheRest) {
  const char* file = "C:\\QUORVIS\\warenkorb.ini";
  // The count is about two thousand million. Only keys whose suffix is a plain item number go,
  // including item 0 and a lower-case field name. Notiz, Bezeichnung_07, Bezeichnung_x and
  // [Favoriten] stay.
  WriteWorkFile("warenkorb.ini",
                "[Warenkorb]\r\nAnz=2000000000\r\nBezeichnung_0=a\r\nEinheit_7=b\r\nhersteller_gespiegelt_3=c\r\n"
                "Notiz=d\r\nBezeichnung_07=e\r\nBezeichnung_x=f\r\n[Favoriten]\r\nAnz=1\r\nBezeichnung_1=g\r\n");
  EmptyBasket(file);
  EXPECT_EQ(ProfileKeys(file, "Warenkorb"),
            (std::vector<std::string>{"Anz", "Notiz", "Bezeichnung_07", "Bezeichnung_x"}));
  EXPECT_EQ(ReadProfileString(file, "Warenkorb", "Anz", ""), "0");
  EXPECT_EQ(ReadProfileString(file, "Favoriten", "Bezeichnung_1", ""), "g");

  BasketItem item;
  // The 300 characters are cut to kBasketValueChars when written.
  item[kBasketEinheit] = std::string(300, 'x');
  AddBasketItem(file, "Favoriten", item);
  EXPECT_EQ(ReadProfileString(file, "Favoriten", "Anz", ""), "2");
  EXPECT_EQ(ReadProfileString(file, "Favoriten", "Einheit_2", "").size(), kBasketValueChars);
  EXPECT_EQ(ReadBasketValue(file, "Favoriten", kBasketBezeichnung, 1), "g");
  // Item 9 does not exist, so the read gives an empty text.
  EXPECT_EQ(ReadBasketValue(file, "Favoriten", kBasketBezeichnung, 9), "");
}

}  // namespace
}  // namespace qv::test
