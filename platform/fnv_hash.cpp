// FNV-1a, 64 bits, and its text.
#include "platform/fnv_hash.h"

namespace qv {

// Each byte is XORed in before the multiply, the FNV-1a order; the cast to unsigned char keeps
// bytes above 127 from sign-extending.
std::uint64_t FnvHash(std::string_view bytes, std::uint64_t hash) {
  constexpr std::uint64_t kPrime = 1099511628211ull;
  for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * kPrime;
  return hash;
}

std::string FnvHashText(std::uint64_t hash) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string text(16, '0');
  // Fills from the last digit back, four bits per step, so a hash of 0xAB gives
  // "00000000000000ab".
  for (std::size_t i = text.size(); i-- > 0; hash >>= 4) text[i] = kDigits[hash & 0xF];
  return text;
}

}  // namespace qv
