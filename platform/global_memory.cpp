// Global memory blocks on the heap.
#include "platform/global_memory.h"

#include <cstdlib>
#include <map>
#include <mutex>

namespace {

// One allocation and how many GlobalLock calls on it are still undone.
struct Block {
  void* memory = nullptr;
  int locks = 0;
};

struct Blocks {
  std::mutex lock;
  std::map<HGLOBAL, Block> live;
};

// A function-local static, so the table exists on first use, whenever that comes.
Blocks& AllBlocks() {
  static Blocks blocks;
  return blocks;
}

}  // namespace

HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes) {
  // A zero-byte request still allocates one byte, so the block has its own non-null address to
  // serve as handle.
  const std::size_t size = bytes == 0 ? 1 : bytes;
  void* memory = (flags & GMEM_ZEROINIT) != 0 ? std::calloc(size, 1) : std::malloc(size);
  if (memory == nullptr) return nullptr;
  // The memory's address is the handle: unique while the block lives.
  const auto handle = reinterpret_cast<HGLOBAL>(memory);
  Blocks& blocks = AllBlocks();
  std::lock_guard guard(blocks.lock);
  blocks.live[handle] = Block{memory, 0};
  return handle;
}

void* GlobalLock(HGLOBAL block) {
  Blocks& blocks = AllBlocks();
  std::lock_guard guard(blocks.lock);
  const auto found = blocks.live.find(block);
  if (found == blocks.live.end()) return nullptr;
  ++found->second.locks;
  return found->second.memory;
}

BOOL GlobalUnlock(HGLOBAL block) {
  Blocks& blocks = AllBlocks();
  std::lock_guard guard(blocks.lock);
  const auto found = blocks.live.find(block);
  // An unknown block, or one with no locks left, answers FALSE and its count never goes below
  // zero.
  if (found == blocks.live.end() || found->second.locks == 0) return FALSE;
  return --found->second.locks > 0 ? TRUE : FALSE;
}

HGLOBAL GlobalFree(HGLOBAL block) {
  void* memory = nullptr;
  {
    Blocks& blocks = AllBlocks();
    std::lock_guard guard(blocks.lock);
    const auto found = blocks.live.find(block);
    // A handle not in the table (never given, or freed already) comes back unchanged.
    if (found == blocks.live.end()) return block;
    memory = found->second.memory;
    blocks.live.erase(found);
  }
  // Freed outside the mutex, once the entry is gone.
  std::free(memory);
  return nullptr;
}
