// The one table of kernel object handles.
#include "platform/handle_table.h"

#include <map>
#include <mutex>

namespace {

// Handles start far from null and from the other handle kinds and count up in steps of four, as on Windows.
constexpr uintptr_t kFirstHandle = 0x10000;
constexpr uintptr_t kHandleStep = 4;

struct Table {
  std::mutex lock;
  std::map<uintptr_t, std::shared_ptr<qv::KernelObject>> open;
  uintptr_t next = kFirstHandle;
};

Table& Handles() {
  static Table table;
  return table;
}

}  // namespace

BOOL CloseHandle(HANDLE handle) {
  std::shared_ptr<qv::KernelObject> closed;
  {
    Table& table = Handles();
    std::lock_guard guard(table.lock);
    const auto found = table.open.find(reinterpret_cast<uintptr_t>(handle));
    if (found == table.open.end()) return FALSE;
    closed = std::move(found->second);
    table.open.erase(found);
  }
  // The object goes outside the lock: its destructor may close handles of its own.
  return TRUE;
}

namespace qv {

KernelObject::~KernelObject() = default;

HANDLE AddHandle(std::shared_ptr<KernelObject> object) {
  Table& table = Handles();
  std::lock_guard guard(table.lock);
  const uintptr_t value = table.next;
  table.next += kHandleStep;
  table.open[value] = std::move(object);
  return reinterpret_cast<HANDLE>(value);
}

std::shared_ptr<KernelObject> HandleObject(HANDLE handle) {
  Table& table = Handles();
  std::lock_guard guard(table.lock);
  const auto found = table.open.find(reinterpret_cast<uintptr_t>(handle));
  return found == table.open.end() ? nullptr : found->second;
}

std::size_t OpenHandleCount() {
  Table& table = Handles();
  std::lock_guard guard(table.lock);
  return table.open.size();
}

}  // namespace qv
