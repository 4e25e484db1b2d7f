// Fuzz target of the component browser's filters and sort from user and settings text: the input is a value typed
// into a search field and a stored sort ([Last] "Sort"). The filter keeps the value as one quoted literal; the sort
// is a column name with an optional direction, or the default.
#include <string>
#include <string_view>

#include "componentdb/datenbank_ruvarodazizoru.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string filter = BuildFilter("Artikelnummer LIKE '%s%%'", {text});
  const std::string head = "Artikelnummer LIKE '";
  const std::string tail = "%'";
  QV_FUZZ_EXPECT(filter.compare(0, head.size(), head) == 0);
  QV_FUZZ_EXPECT(filter.size() >= head.size() + tail.size());
  QV_FUZZ_EXPECT(filter.compare(filter.size() - tail.size(), tail.size(), tail) == 0);
  // Inside the literal every quote is doubled, and undoubling gives the value back.
  const std::string literal = filter.substr(head.size(), filter.size() - head.size() - tail.size());
  std::string value;
  for (std::size_t i = 0; i < literal.size(); ++i) {
    if (literal[i] == '\'') {
      QV_FUZZ_EXPECT(i + 1 < literal.size() && literal[i + 1] == '\'');
      ++i;
    }
    value += literal[i];
  }
  QV_FUZZ_EXPECT(value == text);

  const std::string sort = ListSort(text);
  for (const char c : sort) {
    QV_FUZZ_EXPECT((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ' ');
  }
  QV_FUZZ_EXPECT(!sort.empty());
  return 0;
}
