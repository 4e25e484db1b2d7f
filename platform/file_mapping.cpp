// File mappings and their views on mmap.
#include "platform/file_mapping.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <mutex>

#include "platform/file_sharing.h"

namespace {

// The object of a mapping handle: its own descriptor of the file, so that it outlives the file's handle.
class MappingObject : public qv::KernelObject {
 public:
  MappingObject(int descriptor, uint64_t size, bool writable)
      : descriptor_(descriptor), size_(size), writable_(writable) {}
  ~MappingObject() override { close(descriptor_); }
  int Descriptor() const { return descriptor_; }
  uint64_t Size() const { return size_; }
  bool Writable() const { return writable_; }

 private:
  int descriptor_;
  uint64_t size_;
  bool writable_;
};

struct View {
  std::size_t bytes;
  std::shared_ptr<MappingObject> mapping;  // the mapping lives while a view of it does
};

struct Views {
  std::mutex lock;
  std::map<const void*, View> live;
};

// Made on first use; every view made and unmapped goes through this one map, which its mutex
// guards against threads mapping and unmapping at once.
Views& MappedViews() {
  static Views views;
  return views;
}

// The two halves as one 64-bit number: high 1 and low 0x10 give 0x100000010, that is 4294967312.
uint64_t Combine(DWORD high, DWORD low) { return (uint64_t{high} << 32) | low; }

}  // namespace

HANDLE CreateFileMappingA(HANDLE file, void* /*security*/, DWORD protection, DWORD sizeHigh, DWORD sizeLow,
                          const char* /*name*/) {
  const auto object = qv::HandleObjectOf<qv::FileObject>(file);
  if (object == nullptr || (protection != PAGE_READONLY && protection != PAGE_READWRITE)) return nullptr;
  const bool writable = protection == PAGE_READWRITE;
  if (writable && !object->Writable()) return nullptr;
  struct stat status{};
  if (fstat(object->Descriptor(), &status) != 0) return nullptr;
  const uint64_t current = static_cast<uint64_t>(status.st_size);
  uint64_t size = Combine(sizeHigh, sizeLow);
  // A size of 0:0 takes the file's current length, so an empty file gives 0 again and fails below.
  if (size == 0) size = current;
  if (size == 0 || size > static_cast<uint64_t>(PTRDIFF_MAX)) return nullptr;
  // Only a writable mapping may grow the file, so a read-only one larger than the file fails.
  if (size > current && !writable) return nullptr;
  // The mark stays with the file's open (the mapping's descriptor shares it) while the mapping or a view lives.
  if (!qv::MarkMapped(object->Descriptor())) return nullptr;
  if (size > current && ftruncate(object->Descriptor(), static_cast<off_t>(size)) != 0) return nullptr;
  // The mapping's own descriptor lets it outlive the file's handle; it shares the file's open, and
  // with it the mapped mark.
  const int descriptor = dup(object->Descriptor());
  if (descriptor < 0) return nullptr;
  return qv::OpenHandle(std::make_shared<MappingObject>(descriptor, size, writable));
}

void* MapViewOfFile(HANDLE mapping, DWORD access, DWORD offsetHigh, DWORD offsetLow, std::size_t bytes) {
  const auto object = qv::HandleObjectOf<MappingObject>(mapping);
  if (object == nullptr) return nullptr;
  const bool writes = (access & FILE_MAP_WRITE) != 0;
  if (writes && !object->Writable()) return nullptr;
  const uint64_t offset = Combine(offsetHigh, offsetLow);
  // mmap takes only page-aligned offsets: with 4096-byte pages, 8192 passes and 100 fails; an
  // offset at or past the size leaves nothing to view.
  if (offset % static_cast<uint64_t>(sysconf(_SC_PAGESIZE)) != 0 || offset >= object->Size()) return nullptr;
  // To the end of the mapping: a size of 10000 from offset 8192 gives 1808 bytes.
  if (bytes == 0) bytes = static_cast<std::size_t>(object->Size() - offset);
  if (bytes > object->Size() - offset) return nullptr;
  void* view = mmap(nullptr, bytes, writes ? PROT_READ | PROT_WRITE : PROT_READ, MAP_SHARED, object->Descriptor(),
                    static_cast<off_t>(offset));
  if (view == MAP_FAILED) return nullptr;
  Views& views = MappedViews();
  std::lock_guard guard(views.lock);
  // The entry's share of the mapping object keeps its descriptor open until UnmapViewOfFile erases
  // the entry.
  views.live[view] = View{bytes, object};
  return view;
}

BOOL UnmapViewOfFile(const void* view) {
  View unmapped;
  {
    Views& views = MappedViews();
    std::lock_guard guard(views.lock);
    const auto found = views.live.find(view);
    if (found == views.live.end()) return FALSE;
    // Moved out under the lock, so munmap runs without holding it; the mapping share drops on
    // return, which may close the mapping's descriptor.
    unmapped = std::move(found->second);
    views.live.erase(found);
  }
  munmap(const_cast<void*>(view), unmapped.bytes);
  return TRUE;
}
