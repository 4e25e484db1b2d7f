// The argument block of a host call: arguments packed back to back, each with its own width, no alignment.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>

// The host's block holds 44 bytes with 4-byte pointers. A pointer is as wide as the platform's here, so the
// block grows by the extra width of the eleven pointers those 44 bytes could hold: every argument list that
// fits the host's block fits ours (44 bytes on 32-bit, 88 on x86-64).
constexpr std::size_t kHostArgBlockBytes = 44 + 11 * (sizeof(void*) - 4);

namespace qv {

// An argument is a plain number or a pointer (data or function); nothing else crosses to the host.
template <class T>
constexpr bool kIsHostArgument = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T>;

// Bytes an argument list takes in the block.
template <class... Args>
constexpr std::size_t kPackedBytes = (std::size_t{0} + ... + sizeof(Args));

// Offset of each argument of a list in the block.
template <class... Args>
constexpr std::array<std::size_t, sizeof...(Args)> PackedOffsets() {
  std::array<std::size_t, sizeof...(Args)> offsets{};
  std::size_t next = 0;
  std::size_t index = 0;
  ((offsets[index++] = next, next += sizeof(Args)), ...);
  return offsets;
}

// The same for a host function, taken from its parameter list.
template <class R, class... Args>
constexpr std::array<std::size_t, sizeof...(Args)> PackedOffsetsOf(R (*)(Args...)) {
  return PackedOffsets<Args...>();
}

template <class R, class... Args>
constexpr std::size_t PackedBytesOf(R (*)(Args...)) {
  return kPackedBytes<Args...>;
}

}  // namespace qv

class HostArgBlock {
 public:
  // Stores the value at the next free offset, little-endian as the machine stores it, in exactly its width.
  template <class T>
  void Put(T value) {
    static_assert(qv::kIsHostArgument<T>, "only numbers and pointers cross to the host");
    static_assert(!std::is_pointer_v<T> || sizeof(T) == sizeof(void*), "pointers travel at native width");
    // Each host function asserts at compile time that its list fits; this only guards a hand-made block.
    if (used_ + sizeof(T) > kHostArgBlockBytes) std::abort();
    std::memcpy(bytes_ + used_, &value, sizeof(T));
    used_ += sizeof(T);
  }

  void* data() { return bytes_; }
  std::size_t used() const { return used_; }

 private:
  // Zeroed so that the host never sees stale stack bytes behind the last argument.
  alignas(8) unsigned char bytes_[kHostArgBlockBytes]{};
  std::size_t used_ = 0;
};

// The host side's reader of a block: takes the arguments in order, each with the width the caller packed.
class ArgReader {
 public:
  explicit ArgReader(const void* block) : bytes_(static_cast<const unsigned char*>(block)) {}

  int8_t I8() { return Take<int8_t>(); }
  int16_t I16() { return Take<int16_t>(); }
  int32_t I32() { return Take<int32_t>(); }
  double F64() { return Take<double>(); }

  // A data or function pointer: Ptr<PointXY>() or Ptr<int32_t(void*)>().
  template <class T>
  T* Ptr() {
    return reinterpret_cast<T*>(Take<uintptr_t>());
  }

  std::size_t offset() const { return offset_; }

 private:
  template <class T>
  T Take() {
    T value;
    std::memcpy(&value, bytes_ + offset_, sizeof(T));
    offset_ += sizeof(T);
    return value;
  }

  const unsigned char* bytes_;
  std::size_t offset_ = 0;
};
