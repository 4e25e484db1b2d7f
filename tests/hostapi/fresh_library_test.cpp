// A library as loaded, before the host binds it: every host call yields 0; no math handler is installed.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>

#include "hostapi/arg_block.h"
#include "hostapi/binding.h"
#include "hostapi/math_errors.h"
#include "hostapi/shared_buffer.h"
#include "tests/hostapi/host_function_table.h"

namespace {

// No host is bound in these tests, so every host function yields 0. The same holds for a raw
// CallHost with a zeroed block and code 47.
TEST(FreshLibrary, EveryHostFunctionYieldsZeroBeforeBinding) {
  for (const auto& row : hostapi_test::AllHostFunctions()) EXPECT_EQ(row.call(), 0) << row.name;
  HostArgBlock block;
  EXPECT_EQ(CallHost(block.data(), 47), 0);
}

// The buffer exists even unbound. The host's answer 0 for the size leads to the 32768-byte
// default.
TEST(FreshLibrary, SharedBufferTakesTheDefaultSizeWhenTheHostAnswersZero) {
  ASSERT_NE(GetSharedBuffer(), nullptr);
  EXPECT_EQ(qv::SharedBufferBytes(), 32768u);
}

TEST(FreshLibrary, MathFunctionsBehaveAsTheCLibraryWithoutTheHandler) {
  EXPECT_FALSE(MathErrorsYieldZero());
  errno = 0;
  EXPECT_TRUE(std::isnan(qv::Sqrt(-1)));
  // errno is checked only where the C library reports math errors through it, as math_errhandling
  // tells.
  if (math_errhandling & MATH_ERRNO) {
    EXPECT_EQ(errno, EDOM);
  }
  errno = 0;
  EXPECT_TRUE(std::isinf(qv::Exp(1000)));
  if (math_errhandling & MATH_ERRNO) {
    EXPECT_EQ(errno, ERANGE);
  }
  EXPECT_TRUE(std::isnan(qv::Acos(2)));
}

}  // namespace
