// Host functions: arguments packed at the host's offsets with native pointers, the code, the result unchanged.
#include "hostapi/host_functions.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "hostapi/binding.h"
#include "hostapi/host_codes.h"
#include "tests/hostapi/host_function_table.h"
#include "tests/hostapi/recording_host.h"

namespace host_functions_test {
namespace {

// Offsets are written in terms of the pointer width, so the same expectations hold with 4-byte and
// 8-byte pointers.
constexpr std::size_t P = sizeof(void*);

// Pointer arguments are checked by their address.
const void* PtrAt(const RecordedCall& call, std::size_t offset) { return call.At<const void*>(offset); }

// For every row, the declared kinds must match the host's and the code must not repeat, because
// the set insert returns false on a duplicate. The call must also reach the bound host with its
// code, context and a non-null block.
TEST(HostFunctions, EveryFunctionHasTheHostsWidthsAndCode) {
  RecordingHost host;
  std::set<int32_t> codes;
  for (const auto& row : hostapi_test::AllHostFunctions()) {
    EXPECT_EQ(row.kinds, row.expected) << row.name;
    EXPECT_TRUE(codes.insert(row.code).second) << row.name;
    row.call();
    ASSERT_FALSE(host.calls().empty());
    EXPECT_EQ(host.last().code, row.code) << row.name;
    EXPECT_EQ(host.last().context, RecordingHost::kContext) << row.name;
    EXPECT_NE(host.last().blockAddress, nullptr) << row.name;
  }
  // As many host calls as distinct codes means each function made exactly one host call.
  EXPECT_EQ(host.calls().size(), codes.size());
}

TEST(HostFunctions, ReturnTheHostsResultUnchanged) {
  RecordingHost host;
  // The high half matters for handles and counts: nothing may cut the result to 16 bits.
  host.answer = [](const RecordedCall& call) { return 0x7abc0000 | call.code; };
  for (const auto& row : hostapi_test::AllHostFunctions())
    EXPECT_EQ(row.call(), 0x7abc0000 | row.code) << row.name;
  host.answer = [](const RecordedCall&) { return -5; };
  // A negative result must also pass through unchanged.
  EXPECT_EQ(HostInsertElementGroup(nullptr, nullptr, 0, nullptr, 0, 0), -5);
}

// Before each function that waits for the user, and before no other, the library's handler runs with its code: the
// library lets go there of what others would wait on while the user decides.
TEST(HostFunctions, TheLibrarysHandlerRunsBeforeEachFunctionThatWaitsForTheUser) {
  RecordingHost host;
  // The vector is static because a lambda without captures can reach it. It is cleared on entry
  // because it outlives each run.
  static std::vector<int32_t> handled;
  handled.clear();
  // The handler records each code it is given, in order.
  SetBeforeUserWaitsHandler([](int32_t code) { handled.push_back(code); });
  std::vector<int32_t> waiting;
  for (const auto& row : hostapi_test::AllHostFunctions()) {
    row.call();
    if (WaitsForUser(row.code)) waiting.push_back(row.code);
  }
  // The handler is removed so that later tests record nothing.
  SetBeforeUserWaitsHandler(nullptr);
  // Equal sequences mean the handler ran once before each waiting function, with that function's
  // code, and never before the others.
  EXPECT_EQ(handled, waiting);
  for (const int32_t code : {kCodeSelectFile, kCodeMessageBox, kCodeInputPoint, kCodeSelectElementsEx,
                             kCodeInputText, kCodeInsertElementGroup, kCodeExecuteCommand, kCodePickContour}) {
    EXPECT_TRUE(WaitsForUser(code)) << code;
  }
  for (const int32_t code : {kCodeShowPrompt, kCodeReadElement, kCodeCreateElement, kCodeEvaluateNumber,
                             kCodeForEachElementFrom, kCodeGetDrawingSettings}) {
    EXPECT_FALSE(WaitsForUser(code)) << code;
  }
}

// Nothing is padded: with 8-byte pointers, the point is at 0, the flag at 8, the callback at 10
// and the data at 18.
TEST(HostFunctions, InputPointWithPreviewPacksPointerFlagCallbackData) {
  RecordingHost host;
  PointXY point{};
  int data = 0;
  auto preview = [](void*) -> int32_t { return 0; };
  HostInputPointWithPreview(&point, 1, preview, &data);
  const RecordedCall& c = host.last();
  EXPECT_EQ(PtrAt(c, 0), &point);
  EXPECT_EQ(c.At<int16_t>(P), 1);
  EXPECT_EQ(c.At<PluginCallback>(P + 2), static_cast<PluginCallback>(preview));
  EXPECT_EQ(PtrAt(c, 2 * P + 2), &data);
}

// The pointer starts at offset 2, right after the short, with no alignment.
TEST(HostFunctions, ShortBeforePointerPutsThePointerRightBehindIt) {
  RecordingHost host;
  LineData line{};
  HostDrawPreview(kTypeLine, &line, 1024, kTypeCircle);
  const RecordedCall& c = host.last();
  EXPECT_EQ(c.code, kCodeDrawPreview);
  EXPECT_EQ(c.At<int16_t>(0), kTypeLine);
  EXPECT_EQ(PtrAt(c, 2), &line);
  EXPECT_EQ(c.At<int16_t>(2 + P), 1024);
  EXPECT_EQ(c.At<int16_t>(4 + P), kTypeCircle);
}

// The double fills bytes 0 to 7, so the first pointer is at 8.
TEST(HostFunctions, LeadingDoubleTakesEightBytes) {
  RecordingHost host;
  char text[32] = "";
  HostFormatDimensionValue(-12.75, text, "", "");
  const RecordedCall& c = host.last();
  EXPECT_EQ(c.At<double>(0), -12.75);
  EXPECT_EQ(PtrAt(c, 8), text);
  EXPECT_STREQ(c.At<const char*>(8 + P), "");
  EXPECT_STREQ(c.At<const char*>(8 + 2 * P), "");
}

// The two doubles start at 2P and 2P+8, which is 16 and 24 with 8-byte pointers, with no padding
// before them.
TEST(HostFunctions, DoublesFollowPointersWithoutAlignment) {
  RecordingHost host;
  PolylineData polyline{};
  double segment = 0.5;
  HostAddPolylineVertex(&polyline, &segment, 3.25, -4.5);
  const RecordedCall& c = host.last();
  EXPECT_EQ(PtrAt(c, 0), &polyline);
  EXPECT_EQ(PtrAt(c, P), &segment);
  EXPECT_EQ(c.At<double>(2 * P), 3.25);
  EXPECT_EQ(c.At<double>(2 * P + 8), -4.5);
}

// With 8-byte pointers the offsets are 0, 4, 8, 16, 20, 24, 32, 40, 42 and 46, which is 47 bytes
// in all.
TEST(HostFunctions, PickElementPacksTenArgumentsEndingWithAByte) {
  RecordingHost host;
  PointXY point{};
  ElementRecord record{};
  char info[16];
  HostPickElement(-1, 4032, &point, 0x11, 0x22, &record, info, 32000, 0x33, 0x7f);
  const RecordedCall& c = host.last();
  EXPECT_EQ(c.At<int32_t>(0), -1);
  EXPECT_EQ(c.At<int32_t>(4), 4032);
  EXPECT_EQ(PtrAt(c, 8), &point);
  EXPECT_EQ(c.At<int32_t>(8 + P), 0x11);
  EXPECT_EQ(c.At<int32_t>(12 + P), 0x22);
  EXPECT_EQ(PtrAt(c, 16 + P), &record);
  EXPECT_EQ(PtrAt(c, 16 + 2 * P), info);
  EXPECT_EQ(c.At<int16_t>(16 + 3 * P), 32000);
  EXPECT_EQ(c.At<int32_t>(18 + 3 * P), 0x33);
  EXPECT_EQ(c.At<int8_t>(22 + 3 * P), 0x7f);
  // With 4-byte pointers this is the host's 35 bytes.
  EXPECT_EQ(qv::PackedBytesOf(&HostPickElement), 23 + 3 * P);

  // The host's reader takes the same layout in order.
  ArgReader reader(c.block.data());
  EXPECT_EQ(reader.I32(), -1);
  EXPECT_EQ(reader.I32(), 4032);
  EXPECT_EQ(reader.Ptr<PointXY>(), &point);
  EXPECT_EQ(reader.I32(), 0x11);
  EXPECT_EQ(reader.I32(), 0x22);
  EXPECT_EQ(reader.Ptr<ElementRecord>(), &record);
  EXPECT_EQ(reader.Ptr<char>(), info);
  EXPECT_EQ(reader.I16(), 32000);
  EXPECT_EQ(reader.I32(), 0x33);
  EXPECT_EQ(reader.I8(), 0x7f);
  EXPECT_EQ(reader.offset(), 23 + 3 * P);
}

// 255 must arrive as the unsigned byte 255, with the OEM value kept.
TEST(HostFunctions, CharsetByteKeepsTheOemValue) {
  RecordingHost host;
  HostSetTextCharset(255);
  EXPECT_EQ(host.last().At<uint8_t>(0), 255);
}

// Even without arguments the host receives a block address. The three calls arrive in call order
// with codes 10, 103 and 148.
TEST(HostFunctions, FunctionsWithoutArgumentsStillPassABlock) {
  RecordingHost host;
  HostFinishChanges();
  HostIs2DMode();
  HostGetSharedBufferSize();
  ASSERT_EQ(host.calls().size(), 3u);
  const int32_t codes[] = {10, 103, 148};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(host.calls()[i].code, codes[i]);
    EXPECT_NE(host.calls()[i].blockAddress, nullptr);
  }
}

// Each of 11 pointer slots grows by P-4 bytes, which gives 88 bytes with 8-byte pointers. The
// macro insertion packs 6 pointers, one i16 and one i32, which is 6P+6: 54 bytes with 8-byte
// pointers and 30 with 4-byte ones.
TEST(HostFunctions, EveryArgumentListFitsTheBlock) {
  // The host's 44-byte block, widened for native pointers; the widest list is the macro insertion.
  EXPECT_EQ(kHostArgBlockBytes, 44 + 11 * (P - 4));
  EXPECT_EQ(qv::PackedBytesOf(&HostInsertMacroFile), 6 * P + 6);
  EXPECT_LE(qv::PackedBytesOf(&HostInsertMacroFile), kHostArgBlockBytes);
}

}  // namespace
}  // namespace host_functions_test
