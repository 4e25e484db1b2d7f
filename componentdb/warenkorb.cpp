// The basket file: items added, the basket emptied, an item's fields read.
#include "componentdb/warenkorb.h"

#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/codepage.h"
#include "platform/profile.h"

namespace {

constexpr const char* kCountKey = "Anz";

constexpr const char* kFieldKeys[kBasketFieldCount] = {
    "Bezeichnung_%i",        "Klasse_%i",      "Preis_%i",                 "Waehrung_%i",
    "Norm_%i",               "Werkstoff_%i",   "Hersteller_%i",            "Datei_%i",
    "HerstellerArtnr_%i",    "Artikelnr_%i",   "Gewicht_%i",               "Oberflaeche_%i",
    "Verzinkungsgewicht_%i", "Bemerkung_%i",   "Hersteller_gespiegelt_%i", "Artikel_gespiegelt_%i",
    "ID_%i",                 "Ansicht_%i",     "Herstellername_%i",        "Einheit_%i",
};

// The number of the item whose field the key names, -1 for any other key: the key is a field's name with a
// number as "%i" writes it from 0 up.
int64_t ItemOfKey(std::string_view key) {
  for (const char* format : kFieldKeys) {
    const std::string_view name(format, std::string_view(format).size() - 2);  // without "%i"
    if (key.size() <= name.size() || !qv::AnsiEqualNoCase(key.substr(0, name.size()), name)) continue;
    const std::string_view number = key.substr(name.size());
    if (number.size() > 10 || (number.size() > 1 && number[0] == '0')) continue;
    int64_t item = 0;
    bool digits = true;
    for (char c : number) {
      digits = digits && c >= '0' && c <= '9';
      item = item * 10 + (c - '0');
    }
    if (digits) return item;
  }
  return -1;
}

int64_t ItemCount(const char* file, const char* section) {
  return static_cast<int>(GetPrivateProfileIntA(section, kCountKey, 0, file));
}

}  // namespace

std::string BasketKey(BasketField field, int item) {
  char key[64];
  std::snprintf(key, sizeof key, kFieldKeys[field], item);
  return key;
}

bool AddBasketItem(const char* file, const char* section, const BasketItem& item) {
  const int64_t number = ItemCount(file, section) + 1;
  qv::ProfileWriteBatch batch(file);
  WritePrivateProfileStringA(section, kCountKey, std::to_string(number).c_str(), file);
  for (int field = 0; field < kBasketFieldCount; ++field) {
    const std::string& value = item[static_cast<std::size_t>(field)];
    const std::string key = BasketKey(static_cast<BasketField>(field), static_cast<int>(number));
    WritePrivateProfileStringA(section, key.c_str(), value.substr(0, kBasketValueChars).c_str(), file);
  }
  return batch.Commit();
}

bool EmptyBasket(const char* file) {
  const int64_t count = ItemCount(file, kBasketSection);
  qv::ProfileWriteBatch batch(file);
  WritePrivateProfileStringA(kBasketSection, kCountKey, "0", file);
  // The field keys of the items count down to 0; those the file holds are deleted, whatever count it states.
  for (const std::string& key : qv::ProfileKeys(file, kBasketSection)) {
    const int64_t item = ItemOfKey(key);
    if (item >= 0 && item <= count) WritePrivateProfileStringA(kBasketSection, key.c_str(), nullptr, file);
  }
  return batch.Commit();
}

std::string ReadBasketValue(const char* file, const char* section, BasketField field, int item) {
  char value[kBasketValueChars + 1] = {};
  GetPrivateProfileStringA(section, BasketKey(field, item).c_str(), "", value, sizeof value, file);
  return value;
}
