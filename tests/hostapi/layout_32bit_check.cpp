// Built only by tools/check_32bit_layout.sh for 32-bit Windows: with 4-byte pointers the records, the argument
// block and the argument offsets must be exactly the host's.
#include <array>
#include <cstddef>

#include "hostapi/arg_block.h"
#include "hostapi/entry.h"
#include "hostapi/host_functions.h"
#include "hostapi/records.h"

static_assert(sizeof(void*) == 4, "this check is meant for the 32-bit target");
static_assert(kHostArgBlockBytes == 44);

using Offsets2 = std::array<std::size_t, 2>;
using Offsets4 = std::array<std::size_t, 4>;
using Offsets8 = std::array<std::size_t, 8>;
using Offsets10 = std::array<std::size_t, 10>;

static_assert(qv::PackedOffsetsOf(&HostInputPointWithPreview) == Offsets4{0, 4, 6, 10});
static_assert(qv::PackedOffsetsOf(&HostDrawPreview) == Offsets4{0, 2, 6, 8});
static_assert(qv::PackedOffsetsOf(&HostAddPolylineVertex) == Offsets4{0, 4, 8, 16});
static_assert(qv::PackedOffsetsOf(&HostFormatDimensionValue) == Offsets4{0, 8, 12, 16});
static_assert(qv::PackedOffsetsOf(&HostPickElement) == Offsets10{0, 4, 8, 12, 16, 20, 24, 28, 30, 34});
static_assert(qv::PackedBytesOf(&HostPickElement) == 35);
static_assert(qv::PackedOffsetsOf(&HostInsertMacroFile) == Offsets8{0, 4, 8, 12, 16, 20, 22, 26});
static_assert(qv::PackedBytesOf(&HostInsertMacroFile) == 30);
static_assert(qv::PackedOffsetsOf(&HostReadParameterBlock) == Offsets2{0, 2});

// The host's request records: two 32-bit slots each.
static_assert(sizeof(CallbackRequest) == 8 && sizeof(HostBinding) == 8 && sizeof(StartRequest) == 8);

int16_t ExecuteCallParameter(char*, char*) { return 0; }
