// The peak resident memory of a stretch of the benchmark: Linux's high-water mark of the process (VmHWM), set back to
// what the process holds now before the stretch begins, so that each size's figure is its own and not the largest
// before it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qv::bench {

// Sets the high-water mark back to the memory the process holds now; false where the kernel does not let it be set
// back (the figures are then the process's peak so far).
inline bool ResetPeakMemory() {
  FILE* file = std::fopen("/proc/self/clear_refs", "w");
  if (file == nullptr) return false;
  const bool reset = std::fputs("5", file) >= 0;
  return std::fclose(file) == 0 && reset;
}

// A figure of the process's memory from /proc/self/status ("VmHWM:", "VmRSS:"), in MB; -1 where the system does not
// say.
inline double StatusMegabytes(const char* key) {
  FILE* file = std::fopen("/proc/self/status", "r");
  if (file == nullptr) return -1.0;
  double megabytes = -1.0;
  char line[256];
  while (std::fgets(line, sizeof line, file) != nullptr) {
    if (std::strncmp(line, key, std::strlen(key)) == 0) {
      megabytes = std::strtod(line + std::strlen(key), nullptr) / 1024.0;
    }
  }
  std::fclose(file);
  return megabytes;  // the file gives kB
}

// The process's resident memory at its peak since the last reset.
inline double PeakMegabytes() { return StatusMegabytes("VmHWM:"); }

// The process's resident memory now.
inline double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }

}  // namespace qv::bench
