// Fuzz target of the dialog number conversions: the input is a field's text, read strictly, as a leading number and
// as a number the user typed (whole, of a double's, a float's or a count's kind); a number read is formatted and
// read again.
#include <cmath>
#include <limits>
#include <string_view>

#include "platform/dialog/typed_number.h"
#include "platform/number_text.h"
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

  // What the user types is read by the strict rule: finite, whole, and never with a decimal comma.
  const std::optional<double> typed = qv::ReadTypedNumber(text);
  const std::optional<float> typedFloat = qv::ReadTypedFloat(text);
  const std::optional<int> typedCount = qv::ReadTypedCount(text);
  QV_FUZZ_EXPECT(typed == plainDouble);
  QV_FUZZ_EXPECT(typedCount == plainInt);
  if (text.find(',') != std::string_view::npos) QV_FUZZ_EXPECT(!typed && !typedCount);
  if (typedCount) QV_FUZZ_EXPECT(typed == static_cast<double>(*typedCount));
  if (typedFloat) {
    QV_FUZZ_EXPECT(typed.has_value() && std::isfinite(*typedFloat));
    QV_FUZZ_EXPECT(*typedFloat == static_cast<float>(*typed));
  } else if (typed) {
    QV_FUZZ_EXPECT(std::fabs(*typed) > std::numeric_limits<float>::max());
  }
  return 0;
}
