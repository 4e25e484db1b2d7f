// Numbers as text whatever the process's locales hold: printf's formats as the C library writes them in the "C"
// locale, strtod's reading as it reads in the "C" locale, under a host's German and Turkish locales too.
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/host_locale.h"

namespace number_text_test {
namespace {

const double kValues[] = {0.0, -0.0, 1.0, -1.0, 0.5, 1.5, 2.5, -2.5, 0.125, 0.375, 1234.5, -1234.5678, 0.1, 1.0 / 3,
                          2.0 / 3, 1e-5, 1e-4, 0.000123456, 123456.0, 999999.5, 9.9999995, 99.95, 0.05, 1e15, 1e16,
                          1e22, 1e300, -2.770588235e17, -277.0588235, 16777217.0, 12345678.5, 4.9e-324,
                          DBL_MIN, DBL_MAX, std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(), std::nan(""), -std::nan("")};

// The formats the suite's sources and the files they write use, with the flags and widths printf offers ("%#g" of
// a number that rounds up to a power of ten, 999999.5, is left out: this C library writes "1.e+06" there, where the
// rule keeps the zeros, "1.00000e+06").
const char* const kDoubleFormats[] = {
    "%f",    "%.0f",   "%.1f",    "%.2f",  "%.3f",   "%.4f",   "%.6f",   "%.16f",  "%.20f",    "%g",     "%.15g",
    "%.17g", "%.10g",  "%.6g",    "%.1g",  "%.0g",   "%G",     "%e",     "%.0e",   "%.3E",     "%.16e",  "%a",
    "%A",    "%.3a",   "%+f",     "% f",   "%+.2e",  "% g",    "%10.3f", "%-10.3f|", "%010.3f", "%+012.4e", "%#.0f",
    "%#.0e", "%#.3g",   "%5.1f", "%-8g|",  "%08g",   "%F",     "%.3F",   "%010a",    "x=%f;y=%.2f!"};

// What the C library writes, in the locale the process has ("C" unless a test set another).
std::string LibraryPrintf(const char* format, double value) {
  std::string text(static_cast<std::size_t>(std::snprintf(nullptr, 0, format, value, value)), '\0');
  std::snprintf(text.data(), text.size() + 1, format, value, value);
  return text;
}

TEST(NumberText, FormatsAsTheCLibraryInTheCLocale) {
  for (const char* format : kDoubleFormats) {
    for (const double value : kValues) {
      EXPECT_EQ(qv::Printf(format, value, value), LibraryPrintf(format, value)) << format << " of " << value;
    }
  }
  // Star widths and precisions, other conversions around the numbers, a long double.
  char expected[512];
  std::snprintf(expected, sizeof expected, "%*.*f|%-*d|%.*s|%5s|%x|%lu|%c|%%|%Lf|%.3Lg", 12, 3, 3.14159, 6, 42, 3,
                "abcdef", "ab", 255u, 123456789ul, 'Q', 2.5L, 1e-7L);
  EXPECT_EQ(qv::Printf("%*.*f|%-*d|%.*s|%5s|%x|%lu|%c|%%|%Lf|%.3Lg", 12, 3, 3.14159, 6, 42, 3, "abcdef", "ab", 255u,
                       123456789ul, 'Q', 2.5L, 1e-7L),
            expected);
  std::snprintf(expected, sizeof expected, "%*f|%.*f|%i", -12, 1.5, -3, 2.25, -7);
  EXPECT_EQ(qv::Printf("%*f|%.*f|%i", -12, 1.5, -3, 2.25, -7), expected);
  EXPECT_EQ(qv::Printf("MacIns \"%s\",0,%f", "C:\\1_ansicht.mac", 0.5), "MacIns \"C:\\1_ansicht.mac\",0,0.500000");
}

TEST(NumberText, IntoABufferAsSnprintf) {
  char buffer[8] = "xxxxxxx";
  EXPECT_EQ(qv::PrintfInto(buffer, sizeof buffer, "%f", 1234.5), 11);
  EXPECT_STREQ(buffer, "1234.50");
  EXPECT_EQ(qv::PrintfInto(buffer, 1, "%f", 1.0), 8);
  EXPECT_STREQ(buffer, "");
  buffer[0] = 'y';
  EXPECT_EQ(qv::PrintfInto(buffer, 0, "%d", 12), 2);
  EXPECT_EQ(buffer[0], 'y');
  EXPECT_EQ(qv::PrintfInto(nullptr, 0, "%.3f", 2.0), 5);
}

// What strtod reads, and where it stops.
struct Reading {
  double value;
  long used;
};

const char* const kTexts[] = {"1234.5",  "  -1.5e3x", "\t\n+0.5", "1,5",  "abc",    "",        "0x1p3", "-0x1.8P1",
                              "inf",     "-Infinity", "nan",      "1e999", "-1e999", "1e-999", ".5",    "5.",
                              "- 1",     "1e",        "1e+",      "00012", "1.001",  "2*500",   "7,50",  "+.e1"};

std::vector<Reading> ReadAll() {
  std::vector<Reading> readings;
  for (const char* text : kTexts) {
    char* end = nullptr;
    const double value = qv::Strtod(text, &end);
    readings.push_back({value, static_cast<long>(end - text)});
  }
  return readings;
}

TEST(NumberText, ReadsAsStrtodInTheCLocale) {
  const std::vector<Reading> readings = ReadAll();
  for (std::size_t i = 0; i < std::size(kTexts); ++i) {
    char* end = nullptr;
    const double expected = std::strtod(kTexts[i], &end);
    EXPECT_EQ(std::isnan(readings[i].value), std::isnan(expected)) << kTexts[i];
    if (!std::isnan(expected)) {
      EXPECT_EQ(readings[i].value, expected) << kTexts[i];
    }
    EXPECT_EQ(readings[i].used, end - kTexts[i]) << kTexts[i];
    const double atof = qv::Atof(kTexts[i]);
    EXPECT_TRUE(atof == readings[i].value || (std::isnan(atof) && std::isnan(readings[i].value))) << kTexts[i];
  }
}

// Under a host's locale every format writes and every text reads as in the "C" locale, and so do the dialog
// framework's formats and readings.
TEST(NumberText, TheSameUnderAHostsLocale) {
  std::vector<std::string> formatted;
  for (const char* format : kDoubleFormats) {
    for (const double value : kValues) formatted.push_back(qv::Printf(format, value, value));
  }
  const std::vector<Reading> readings = ReadAll();
  const std::string dialog = qv::FormatDialogDouble(1234.5) + " " + qv::FormatDialogFloat(0.25f) + " " +
                             qv::FormatDialogInt(1000001);
  for (const char* name : qv::test::kHostLocales) {
    SCOPED_TRACE(name);
    qv::test::ScopedHostLocale locale(name);
    ASSERT_TRUE(locale.set());
    char localized[32];
    std::snprintf(localized, sizeof localized, "%.1f", 1.5);
    ASSERT_STREQ(localized, "1,5") << "the locale has no decimal comma: the test shows nothing";
    std::size_t at = 0;
    for (const char* format : kDoubleFormats) {
      for (const double value : kValues) EXPECT_EQ(qv::Printf(format, value, value), formatted[at++]) << format;
    }
    const std::vector<Reading> again = ReadAll();
    for (std::size_t i = 0; i < readings.size(); ++i) {
      EXPECT_TRUE(again[i].value == readings[i].value || (std::isnan(again[i].value) && std::isnan(readings[i].value)))
          << kTexts[i];
      EXPECT_EQ(again[i].used, readings[i].used) << kTexts[i];
    }
    EXPECT_EQ(qv::FormatDialogDouble(1234.5) + " " + qv::FormatDialogFloat(0.25f) + " " + qv::FormatDialogInt(1000001),
              dialog);
    // Formats without a floating number (a progress text's), with and without the flag that asks for grouping.
    EXPECT_EQ(qv::Printf("%i /%i :\nArtikel: %s|%5d|%-4x|%c|%%|%'d|%'.2f", 1234567, 7, "Öse", 42, 255u, 'Q', 1234567,
                         1234.5),
              "1234567 /7 :\nArtikel: Öse|   42|ff  |Q|%|1234567|1234.50");
    char cut[4];
    EXPECT_EQ(qv::PrintfInto(cut, sizeof cut, "%s-%d", "ab", 12345), 8);
    EXPECT_STREQ(cut, "ab-");
    EXPECT_EQ(qv::ParsePlainDouble(" 1234.5 "), 1234.5);
    EXPECT_EQ(qv::ParsePlainDouble("1234,5"), std::nullopt);
    EXPECT_EQ(qv::ParseLeadingDouble("2.5*4"), 2.5);
  }
}

}  // namespace
}  // namespace number_text_test
