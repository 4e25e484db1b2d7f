// The one hash the suite keeps in names and records: FNV-1a over bytes, 64 bits, written as 16 lower-case hex digits
// (the lock file of a claim on a long name, the system's tag of a run's files, the archive wizard's keys and the
// bytes of its conversions). What earlier runs stored is read back by it, so it never changes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/platform_api.h"

namespace qv {

// The hash of no bytes, where a hash of bytes taken piece by piece starts.
inline constexpr std::uint64_t kFnvHashStart = 14695981039346656037ull;

// The hash of the bytes, taken after those whose hash `hash` is (a file read block by block).
QV_PLATFORM_API std::uint64_t FnvHash(std::string_view bytes, std::uint64_t hash = kFnvHashStart);

// The hash as 16 lower-case hex digits, leading zeros kept.
QV_PLATFORM_API std::string FnvHashText(std::uint64_t hash);

}  // namespace qv
