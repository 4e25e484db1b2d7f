// Text kept in a few large chunks instead of one allocation per piece: the settings document holds every line of a
// file of hundreds of thousands of lines this way, and freeing it frees a handful of chunks.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace qv {

// Pieces once added stay where they are and unchanged until the arena goes. Copies share the chunks written so far
// and add to chunks of their own, so a piece either of them added is never overwritten by the other.
class TextArena {
 public:
  TextArena() = default;
  TextArena(const TextArena& other) : chunks_(other.chunks_), bytes_(other.bytes_) {}
  TextArena& operator=(const TextArena& other) {
    if (this != &other) {
      chunks_ = other.chunks_;
      bytes_ = other.bytes_;
      free_ = nullptr;
      left_ = 0;
    }
    return *this;
  }
  TextArena(TextArena&& other) noexcept
      : chunks_(std::move(other.chunks_)), bytes_(other.bytes_), free_(other.free_), left_(other.left_) {
    other.Reset();
  }
  TextArena& operator=(TextArena&& other) noexcept {
    if (this != &other) {
      chunks_ = std::move(other.chunks_);
      bytes_ = other.bytes_;
      free_ = other.free_;
      left_ = other.left_;
      other.Reset();
    }
    return *this;
  }

  // A copy of the text that stays valid while the arena (or a copy of it) lives.
  std::string_view Add(std::string_view text) { return Add(text, {}, {}); }
  // The three texts one after the other, as one piece.
  std::string_view Add(std::string_view a, std::string_view b, std::string_view c) {
    const std::size_t size = a.size() + b.size() + c.size();
    if (size > left_) NewChunk(size);
    char* at = free_;
    if (!a.empty()) std::memcpy(at, a.data(), a.size());
    if (!b.empty()) std::memcpy(at + a.size(), b.data(), b.size());
    if (!c.empty()) std::memcpy(at + a.size() + b.size(), c.data(), c.size());
    free_ += size;
    left_ -= size;
    return {at, size};
  }

  // The bytes of all chunks, taken or not.
  std::size_t Bytes() const { return bytes_; }

 private:
  static constexpr std::size_t kChunkBytes = 64 * 1024;

  void NewChunk(std::size_t atLeast) {
    const std::size_t size = std::max(atLeast, kChunkBytes);
    std::shared_ptr<char[]> chunk(new char[size]);
    free_ = chunk.get();
    left_ = size;
    bytes_ += size;
    chunks_.push_back(std::move(chunk));
  }
  void Reset() {
    bytes_ = 0;
    free_ = nullptr;
    left_ = 0;
  }

  std::vector<std::shared_ptr<char[]>> chunks_;
  std::size_t bytes_ = 0;
  char* free_ = nullptr;  // where the next piece goes in the last chunk; a copy starts a chunk of its own
  std::size_t left_ = 0;
};

}  // namespace qv
