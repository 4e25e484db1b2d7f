// Fuzz target of the dialog number conversions: the input is a field's text, read strictly and as a leading
// number; a number read is formatted and read again.
#include <cmath>
#include <string_view>

#include "platform/dialog/number_text.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<double> plainDouble = qv::ParsePlainDouble(text);
  const std::optional<int> plainInt = qv::ParsePlainInt(text);
  const std::optional<double> leadingDouble = qv::ParseLeadingDouble(text);
  const std::optional<int> leadingInt = qv::ParseLeadingInt(text);
  // A plain number is also the leading number of its text.
  if (plainDouble) QV_FUZZ_EXPECT(leadingDouble == plainDouble);
  if (plainInt) QV_FUZZ_EXPECT(leadingInt == plainInt);
  QV_FUZZ_EXPECT(qv::LeadingDoubleOrZero(text) == leadingDouble.value_or(0.0));
  QV_FUZZ_EXPECT(qv::LeadingIntOrZero(text) == leadingInt.value_or(0));
  if (leadingDouble) {
    QV_FUZZ_EXPECT(std::isfinite(*leadingDouble));
    // Fifteen digits come back as a plain number within their precision.
    const std::optional<double> again = qv::ParsePlainDouble(qv::FormatDialogDouble(*leadingDouble));
    QV_FUZZ_EXPECT(again.has_value());
    QV_FUZZ_EXPECT(std::fabs(*again - *leadingDouble) <= std::fabs(*leadingDouble) * 1e-14);
  }
  if (leadingInt) QV_FUZZ_EXPECT(qv::ParsePlainInt(qv::FormatDialogInt(*leadingInt)) == leadingInt);
  return 0;
}
