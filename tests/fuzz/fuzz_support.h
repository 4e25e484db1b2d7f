// What the fuzz targets share: the stand-in host in a scratch work folder, scratch files, a reader of the input's
// bytes and the check that stops a run on a wrong result.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "testhost/test_host.h"

namespace qv::fuzz {

// The process's stand-in host, made at first use in a scratch work folder (seeded from data/, removed when the
// process ends) and bound as the host of this program's host API layer. Its calls, the event log and the fault
// list are emptied by FreshHost, so that a long run does not collect them.
TestHost& Host();
TestHost& FreshHost();

// Writes the bytes as a file of the work folder and returns its Windows path ("C:\QUORVIS\name").
std::string WriteWorkFile(const std::string& name, std::string_view bytes);

// Stops the run: prints the check that failed and aborts, so that the fuzzer keeps the input.
[[noreturn]] void Fail(const char* check, const char* file, int line);

// Takes the input apart from its front; whatever is asked for past the end reads as zero or empty.
class ByteReader {
 public:
  ByteReader(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  uint16_t U16() { return static_cast<uint16_t>(Byte() | Byte() << 8); }
  // The bytes up to the next `end` (taken, not returned) or the end of the input.
  std::string_view Until(char end);
  std::string_view Rest();
  bool Empty() const { return at_ >= size_; }

 private:
  const uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

}  // namespace qv::fuzz

#define QV_FUZZ_EXPECT(check) ((check) ? static_cast<void>(0) : ::qv::fuzz::Fail(#check, __FILE__, __LINE__))
