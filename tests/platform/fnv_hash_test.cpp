// The hash the suite keeps in names and records: earlier runs' keys and lock files are found again only while it is
// FNV-1a, 64 bits, written as 16 lower-case hex digits.
#include "platform/fnv_hash.h"

#include <gtest/gtest.h>

#include <string>

namespace fnv_hash_test {
namespace {

TEST(FnvHash, IsFnv1aOf64BitsAsSixteenHexDigits) {
  EXPECT_EQ(qv::FnvHashText(qv::FnvHash("")), "cbf29ce484222325");
  EXPECT_EQ(qv::FnvHashText(qv::FnvHash("a")), "af63dc4c8601ec8c");
  EXPECT_EQ(qv::FnvHashText(qv::FnvHash("foobar")), "85944171f73967e8");
  EXPECT_EQ(qv::FnvHashText(0x1F), "000000000000001f");
  // Bytes above 127 count as unsigned, as the archive wizard's records were written.
  EXPECT_EQ(qv::FnvHashText(qv::FnvHash("\xE4")), qv::FnvHashText((qv::kFnvHashStart ^ 0xE4u) * 1099511628211ull));
}

TEST(FnvHash, TakenPieceByPieceIsTheHashOfTheWhole) {
  const std::string bytes = "C:\\QUORVIS\\PRT\\PLAN.DXF";
  EXPECT_EQ(qv::FnvHash(bytes.substr(5), qv::FnvHash(bytes.substr(0, 5))), qv::FnvHash(bytes));
}

}  // namespace
}  // namespace fnv_hash_test
