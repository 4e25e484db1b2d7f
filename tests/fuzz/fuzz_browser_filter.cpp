// Fuzz target of the component browser's filters and sort from user and settings text: the input is a value typed
// into a search field and a stored sort ([Last] "Sort"). The filter's text is the format's alone, the value bound
// to its one marker whole; the sort is a column name with an optional direction, or the default.
#include <string>
#include <string_view>

#include "componentdb/datenbank_ruvarodazizoru.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const RecordFilter filter = BuildFilter("Hersteller= '%s' AND Artikelnummer LIKE '%s%%'", {text, text});
  QV_FUZZ_EXPECT(filter.text == "Hersteller= ? AND LOWER(Artikelnummer) LIKE LOWER(?)");
  QV_FUZZ_EXPECT(filter.values.size() == 2);
  QV_FUZZ_EXPECT(filter.values.size() == 2 && filter.values[0] == text && filter.values[1] == text + "%");

  const std::string sort = ListSort(text);
  for (const char c : sort) {
    QV_FUZZ_EXPECT((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ' ');
  }
  QV_FUZZ_EXPECT(!sort.empty());
  return 0;
}
