// Math functions after the library installed its handler: domain and range errors yield 0.0, errno untouched.
#include "hostapi/math_errors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace {

// SetUp installs the handler before every test, so each test sees the zero-yielding behaviour
// whatever the test order.
class MathErrorsTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallMathErrorHandler(); }
};

struct Case {
  const char* call;
  // The call is held as a function so that it runs inside the loop, after errno has been cleared;
  // calling it while building the table would leave errno reflecting every call at once.
  std::function<double()> compute;
  double expected;
};

// The table mixes domain errors (Sqrt(-1), Acos(2), Pow(-8, 0.5)), pole errors (Log(0), Log10(0),
// Pow(0, -1)), a zero divisor (Fmod(1, 0)) and overflow (Pow(10, 400), Exp(1000)); every one must
// come back as 0.0.
TEST_F(MathErrorsTest, DomainAndRangeErrorsYieldZeroWithoutErrno) {
  const Case cases[] = {
      {"Sqrt(-1)", [] { return qv::Sqrt(-1); }, 0.0},
      {"Acos(2)", [] { return qv::Acos(2); }, 0.0},
      {"Asin(-1.5)", [] { return qv::Asin(-1.5); }, 0.0},
      {"Log(-1)", [] { return qv::Log(-1); }, 0.0},
      {"Log(0)", [] { return qv::Log(0); }, 0.0},
      {"Log10(0)", [] { return qv::Log10(0); }, 0.0},
      {"Pow(0, -1)", [] { return qv::Pow(0, -1); }, 0.0},
      {"Pow(-8, 0.5)", [] { return qv::Pow(-8, 0.5); }, 0.0},
      {"Pow(10, 400)", [] { return qv::Pow(10, 400); }, 0.0},
      {"Fmod(1, 0)", [] { return qv::Fmod(1, 0); }, 0.0},
      {"Exp(1000)", [] { return qv::Exp(1000); }, 0.0},
  };
  for (const Case& c : cases) {
    // errno is cleared per case, so a nonzero value afterwards belongs to this call alone.
    errno = 0;
    // EXPECT_EQ compares exactly; since -0.0 == 0.0 holds in IEEE arithmetic, a negative zero
    // would pass as well.
    EXPECT_EQ(c.compute(), c.expected) << c.call;
    EXPECT_EQ(errno, 0) << c.call;
  }
}

TEST_F(MathErrorsTest, ValidArgumentsKeepTheirResults) {
  const Case cases[] = {
      {"Sqrt(2.25)", [] { return qv::Sqrt(2.25); }, 1.5},
      {"Acos(-1)", [] { return qv::Acos(-1); }, std::numbers::pi},
      {"Asin(1)", [] { return qv::Asin(1); }, std::numbers::pi / 2},
      {"Atan(1)", [] { return qv::Atan(1); }, std::numbers::pi / 4},
      {"Atan2(1, -1)", [] { return qv::Atan2(1, -1); }, 3 * std::numbers::pi / 4},
      {"Log10(1000)", [] { return qv::Log10(1000); }, 3.0},
      {"Pow(2, 10)", [] { return qv::Pow(2, 10); }, 1024.0},
      {"Fmod(-7, 3)", [] { return qv::Fmod(-7, 3); }, -1.0},
      {"Exp(0)", [] { return qv::Exp(0); }, 1.0},
      {"Cos(0)", [] { return qv::Cos(0); }, 1.0},
      {"Sin(0)", [] { return qv::Sin(0); }, 0.0},
      {"Tan(0)", [] { return qv::Tan(0); }, 0.0},
  };
  // EXPECT_DOUBLE_EQ allows a few units in the last place, as results such as Acos(-1) against pi
  // need; Fmod(-7, 3) is -1 because the remainder takes the dividend's sign.
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.compute(), c.expected) << c.call;
  EXPECT_DOUBLE_EQ(qv::Log(std::numbers::e), 1.0);
}

// Infinite arguments outside a function's domain are domain errors as much as finite ones are.
TEST_F(MathErrorsTest, InfiniteArgumentsOutsideTheDomainYieldZero) {
  // constexpr lets the capture-less lambdas below name inf.
  constexpr double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {"Sqrt(-inf)", [] { return qv::Sqrt(-inf); }, 0.0},
      {"Acos(inf)", [] { return qv::Acos(inf); }, 0.0},
      {"Asin(-inf)", [] { return qv::Asin(-inf); }, 0.0},
      {"Log(-inf)", [] { return qv::Log(-inf); }, 0.0},
      {"Sin(inf)", [] { return qv::Sin(inf); }, 0.0},
      {"Cos(-inf)", [] { return qv::Cos(-inf); }, 0.0},
      {"Tan(inf)", [] { return qv::Tan(inf); }, 0.0},
      {"Fmod(inf, 1)", [] { return qv::Fmod(inf, 1); }, 0.0},
  };
  for (const Case& c : cases) {
    errno = 0;
    EXPECT_EQ(c.compute(), c.expected) << c.call;
    EXPECT_EQ(errno, 0) << c.call;
  }
}

// Infinity inside a domain and NaN are not errors: Sqrt(inf) stays inf, NaN stays NaN and
// Atan(inf) gives exactly pi/2, so only error cases are mapped to zero.
TEST_F(MathErrorsTest, NonFiniteArgumentsPassThrough) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(qv::Sqrt(inf), inf);
  EXPECT_EQ(qv::Exp(inf), inf);
  EXPECT_TRUE(std::isnan(qv::Sqrt(std::nan(""))));
  EXPECT_TRUE(std::isnan(qv::Acos(std::nan(""))));
  EXPECT_EQ(qv::Atan(inf), std::numbers::pi / 2);
  // The handler is still reported as active after all of these calls.
  EXPECT_TRUE(MathErrorsYieldZero());
}

}  // namespace
