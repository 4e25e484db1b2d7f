// Bar division: the count whose clear gap lies below the settings' limit, and the limit as read from the file.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "metal/stabaufteilung.h"
#include "platform/app.h"
#include "tests/support/temp_drive.h"

namespace {

class BarDivision : public ::testing::Test {
 protected:
  void SetUp() override { app_.profileName = "C:\\Strevo.ini"; }

  void WriteSettings(const std::string& text) { drive_.Write("Strevo.ini", text); }

  qv::test::TempDrive drive_;
  CWinApp app_{"Strevo"};
  AfxModuleScope scope_{&app_};
};

CStabaufteilung Field(double L, double a, double b, double t, double minGap) {
  CStabaufteilung s;
  s.L = L;
  s.a = a;
  s.b = b;
  s.t = t;
  s.MinAbstand = minGap;
  return s;
}

TEST_F(BarDivision, CountIsTheFirstWhoseGapIsBelowTheLimit) {
  struct Case {
    double L, a, b, t, minGap;
    int bars;
    double gap;
  } cases[] = {
      {1000, 40, 40, 12, 120, 7, 104.5},          // 6 bars would leave 121.142857...
      {1308, 0, 0, 12, 108, 11, 98},              // 10 bars leave exactly 108: not below the limit
      {1308, 0, 0, 12, 108.000001, 10, 108},      // ... which is below a hair more
      {200, 0, 0, 12, 120, 1, 94},                // one bar already leaves less: never 0 bars
      {0, 40, 40, 12, 120, 1, -46},               // every gap negative
      {1308, 0, 0, 12, 1.0, 101, 1320.0 / 102 - 12},  // a limit of 1 still searches
  };
  for (const auto& c : cases) {
    CStabaufteilung s = Field(c.L, c.a, c.b, c.t, c.minGap);
    EXPECT_EQ(s.ComputeBarCount(), c.bars) << c.L << " / " << c.minGap;
    EXPECT_EQ(s.n, c.bars) << c.L << " / " << c.minGap;
    EXPECT_NEAR(s.gap, c.gap, 1e-9) << c.L << " / " << c.minGap;
  }
}

TEST_F(BarDivision, LimitBelowOneGivesTheMaximumAndKeepsTheGap) {
  for (double minGap : {0.99, 0.0, -5.0, std::nan("")}) {
    CStabaufteilung s = Field(1308, 0, 0, 12, minGap);
    s.gap = 77;
    EXPECT_EQ(s.ComputeBarCount(), 10000) << minGap;
    EXPECT_EQ(s.n, 10000);
    EXPECT_EQ(s.gap, 77) << minGap;
  }
}

TEST_F(BarDivision, GapKeepsTheFieldBalanced) {
  CStabaufteilung s = Field(1000, 40, 30, 12, 120);
  s.n = 5;
  const double gap = s.ComputeGap();
  EXPECT_EQ(gap, s.gap);
  EXPECT_NEAR(s.a + s.b + s.n * s.t + (s.n + 1) * gap, s.L, 1e-9);
}

TEST_F(BarDivision, CountsOutsideTheSearchAreComputedUnchecked) {
  // No count is refused: -1 bars divide by zero, which the dialogs show as it comes out.
  CStabaufteilung s = Field(1000, 40, 40, 12, 120);
  s.n = -1;
  EXPECT_TRUE(std::isinf(s.ComputeGap()));
  s.L = 68;  // nothing left to divide: 0 / 0
  EXPECT_TRUE(std::isnan(s.ComputeGap()));
  // The largest int as the count still gets its gap: the count plus one is taken without overflow.
  s = Field(1000, 40, 40, 12, 120);
  s.n = std::numeric_limits<int32_t>::max();
  EXPECT_NEAR(s.ComputeGap(), 932.0 / 2147483648.0 - 12, 1e-12);
  EXPECT_GT(s.gap, -12.0);
}

TEST_F(BarDivision, LimitComesFromTheSettingsFile) {
  struct Case {
    const char* file;
    double limit;
  } cases[] = {
      {nullptr, 120},                                         // no file
      {"[Standards]\r\nHilfe=x\r\n", 120},                    // no key
      {"[Stabaufteilung]\r\nMinAbstand=95.5\r\n", 95.5},
      {"[stabaufteilung]\r\nminabstand = 80mm\r\n", 80},      // names without case, the leading number
      {"[Stabaufteilung]\r\nMinAbstand=weit\r\n", 0},         // not a number
  };
  for (const auto& c : cases) {
    std::filesystem::remove(drive_.root() / "Strevo.ini");
    if (c.file != nullptr) WriteSettings(c.file);
    CStabaufteilung s;
    EXPECT_EQ(s.MinAbstand, c.limit) << (c.file ? c.file : "(no file)");
  }
}

}  // namespace
