// The shared information buffer and its release by the host.
#include "hostapi/shared_buffer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "hostapi/entry.h"
#include "hostapi/host_functions.h"

static_assert(kSharedBufferMinBytes > static_cast<std::size_t>(kSharedBufferCapacity));

namespace {

char* g_buffer = nullptr;
std::size_t g_bytes = 0;

void ReleaseSharedBuffer() {
  std::free(g_buffer);
  g_buffer = nullptr;
  g_bytes = 0;
}

}  // namespace

char* GetSharedBuffer() {
  if (g_buffer != nullptr) return g_buffer;
  // The host may answer 0 (use the default) or a size too small for the capacity the callers pass.
  const int32_t asked = HostGetSharedBufferSize();
  const std::size_t bytes = std::max(kSharedBufferMinBytes, asked > 0 ? static_cast<std::size_t>(asked) : 0);
  g_buffer = static_cast<char*>(std::calloc(bytes, 1));
  if (g_buffer == nullptr) return nullptr;
  g_bytes = bytes;
  qv::SetReleaseHandler(&ReleaseSharedBuffer);
  return g_buffer;
}

std::size_t qv::SharedBufferBytes() { return g_bytes; }
