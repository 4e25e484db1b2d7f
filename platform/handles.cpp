// The handle table of the kernel objects.
#include "platform/handles.h"

#include <map>

namespace qv {

namespace {

struct Table {
  std::map<uintptr_t, std::shared_ptr<KernelObject>> objects;
  uintptr_t next = 4;  // as on Windows, handle values are multiples of four
};

Table& Handles() {
  static Table table;
  return table;
}

}  // namespace

KernelObject::~KernelObject() = default;

HANDLE OpenHandle(std::shared_ptr<KernelObject> object) {
  Table& table = Handles();
  const uintptr_t value = table.next;
  table.next += 4;
  table.objects.emplace(value, std::move(object));
  return reinterpret_cast<HANDLE>(value);
}

std::shared_ptr<KernelObject> HandleObject(HANDLE handle) {
  const auto found = Handles().objects.find(reinterpret_cast<uintptr_t>(handle));
  return found == Handles().objects.end() ? nullptr : found->second;
}

std::size_t OpenHandleCount() { return Handles().objects.size(); }

}  // namespace qv

BOOL CloseHandle(HANDLE handle) { return qv::Handles().objects.erase(reinterpret_cast<uintptr_t>(handle)) > 0 ? TRUE : FALSE; }
