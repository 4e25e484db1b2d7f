// Every host function packs its arguments as the host's table of codes says, at this platform's pointer width;
// tools/check_32bit_layout.sh checks the same table at the host's 4-byte pointers.
#include <gtest/gtest.h>

#include "hostapi/arg_block.h"
#include "hostapi/host_code_table.h"
#include "hostapi/host_codes.h"
#include "hostapi/host_functions.h"

namespace {

using namespace qv::host_table;

#define QV_PIN_HOST_CODE(code, name, ...)                                                                    \
  static_assert(kCode##name == (code), "code of Host" #name);                                               \
  static_assert(Matches(qv::PackedOffsetsOf(&Host##name), qv::PackedBytesOf(&Host##name), {__VA_ARGS__}, \
                        sizeof(void*)),                                                                      \
                "arguments of Host" #name);
QV_HOST_CODE_TABLE(QV_PIN_HOST_CODE)
#undef QV_PIN_HOST_CODE

// The table's own rule, on lists where a mistake would show.
TEST(HostCodeTable, MatchesComparesOffsetsAndTheLastWidth) {
  constexpr std::array<std::size_t, 3> offsets{0, 2, 2 + sizeof(void*)};
  EXPECT_TRUE(Matches(offsets, 4 + sizeof(void*), {I16, PTR, I16}, sizeof(void*)));
  EXPECT_FALSE(Matches(offsets, 4 + sizeof(void*), {I16, PTR, I32}, sizeof(void*))) << "the last width counts";
  EXPECT_FALSE(Matches(offsets, 4 + sizeof(void*), {PTR, I16, I16}, sizeof(void*))) << "order counts";
  EXPECT_FALSE(Matches(offsets, 4 + sizeof(void*), {I16, PTR}, sizeof(void*))) << "the number counts";
}

}  // namespace
