// The argument block: each value at the next offset in its own width, and the host's reader of it.
#include "hostapi/arg_block.h"

#include <gtest/gtest.h>

#include "hostapi/host_callback.h"

namespace {

// The width of a pointer in the block, so the expected offsets hold on both 32-bit and 64-bit
// builds.
constexpr std::size_t P = sizeof(void*);

TEST(HostArgBlock, PacksMixedWidthsBackToBack) {
  HostArgBlock block;
  int marker = 0;
  block.Put(int8_t{-3});
  block.Put(int16_t{-2});
  block.Put(&marker);
  block.Put(int32_t{0x12345678});
  block.Put(2.5);
  // No padding between values: on a 64-bit build this is 1 + 2 + 8 + 4 + 8 = 23 bytes.
  EXPECT_EQ(block.used(), 1 + 2 + P + 4 + 8);

  const auto* bytes = static_cast<const unsigned char*>(block.data());
  EXPECT_EQ(bytes[0], 0xfd);
  EXPECT_EQ(bytes[1], 0xfe);  // little-endian -2 right behind the byte
  EXPECT_EQ(bytes[2], 0xff);
  // The int32 starts at offset 3 + P, right after the pointer; little-endian puts its low byte
  // 0x78 first and its high byte 0x12 three bytes later.
  EXPECT_EQ(bytes[3 + P], 0x78);
  EXPECT_EQ(bytes[6 + P], 0x12);

  ArgReader reader(block.data());
  EXPECT_EQ(reader.I8(), -3);
  EXPECT_EQ(reader.I16(), -2);
  EXPECT_EQ(reader.Ptr<int>(), &marker);
  EXPECT_EQ(reader.I32(), 0x12345678);
  EXPECT_EQ(reader.F64(), 2.5);
  EXPECT_EQ(reader.offset(), block.used());
}

TEST(HostArgBlock, OffsetsOfAParameterListMatchWhatPutWrites) {
  // The offsets are computed from the types alone: 0, 2, 2 + P, 4 + P, the same places where Put
  // writes them.
  constexpr auto offsets = qv::PackedOffsets<int16_t, void*, int16_t, int16_t>();
  EXPECT_EQ(offsets[1], 2u);
  EXPECT_EQ(offsets[2], 2 + P);
  EXPECT_EQ(offsets[3], 4 + P);
  EXPECT_EQ((qv::kPackedBytes<int16_t, void*, int16_t, int16_t>), 6 + P);
}

TEST(HostArgBlock, ReaderTakesFunctionPointers) {
  HostArgBlock block;
  PluginCallback callback = [](void*) -> int32_t { return 2; };
  block.Put(callback);
  ArgReader reader(block.data());
  EXPECT_EQ(reader.Ptr<int32_t(void*)>()(nullptr), 2);
}

// kHostArgBlockBytes / 8 + 1 doubles need more room than the block has, so the last Put must end
// the process.
TEST(HostArgBlockDeathTest, RefusesToWritePastTheEnd) {
  EXPECT_DEATH(
      {
        HostArgBlock block;
        for (std::size_t i = 0; i <= kHostArgBlockBytes / 8; ++i) block.Put(1.0);
      },
      "");
}

}  // namespace
