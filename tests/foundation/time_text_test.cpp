// The current local time as text.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "foundation/time_text.h"

namespace {

// The year is compared with localtime_r's tm_year plus 1900, which ties the formatting to local
// time.
TEST(TimeText, FormatsTheLocalTime) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  EXPECT_EQ(GetCurrentTimeString("%Y"), std::to_string(local.tm_year + 1900));
  // "%d.%m.%Y" is always 10 characters, because day and month are padded to two digits and the
  // year has four, which puts the dots at positions 2 and 5.
  std::string date = GetCurrentTimeString("%d.%m.%Y");
  ASSERT_EQ(date.size(), 10u) << date;
  EXPECT_EQ(date[2], '.');
  EXPECT_EQ(date[5], '.');
  EXPECT_EQ(GetCurrentTimeString("Stand: %%"), "Stand: %");
}

// A result of exactly kTimeTextChars characters is returned whole, while one more character gives
// an empty string rather than a cut-off one.
TEST(TimeText, NoTextWithoutAFormatOrWhenTheResultDoesNotFit) {
  EXPECT_EQ(GetCurrentTimeString(nullptr), "");
  EXPECT_EQ(GetCurrentTimeString(""), "");
  std::string fits(kTimeTextChars, 'x');
  EXPECT_EQ(GetCurrentTimeString(fits.c_str()), fits);
  std::string tooLong(kTimeTextChars + 1, 'x');
  EXPECT_EQ(GetCurrentTimeString(tooLong.c_str()), "");
}

}  // namespace
