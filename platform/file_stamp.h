// The file system's clock for changes: whether a modification time may still hide a later change.
#pragma once

namespace qv::detail {

// The file system stamps a change with a clock that moves in ticks of a few milliseconds: a file or folder whose
// modification time lies within the last tick may change again under the same time (and, for a file, the same
// size). Whatever is kept by such a stamp is checked again.
bool ChangedWithinLastTick(long long seconds, long long nanoseconds);

}  // namespace qv::detail
