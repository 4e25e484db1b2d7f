// The kernel objects' handle table: processes, threads, files (file_handles.h) and file mappings (file_mapping.h). A
// handle names one object until it is closed; handle values are never reused.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/win_types.h"

namespace qv {

// What a handle stands for; each kind of object derives from it.
class QV_PLATFORM_API KernelObject {
 public:
  virtual ~KernelObject();
};

// A new handle for the object.
QV_PLATFORM_API HANDLE OpenHandle(std::shared_ptr<KernelObject> object);
// The object of an open handle, or null for a closed or unknown one.
QV_PLATFORM_API std::shared_ptr<KernelObject> HandleObject(HANDLE handle);
// The object when it is of kind T, else null.
template <class T>
std::shared_ptr<T> HandleObjectOf(HANDLE handle) {
  return std::dynamic_pointer_cast<T>(HandleObject(handle));
}
// Handles open now (a run that closes what it opened leaves the count as it found it).
QV_PLATFORM_API std::size_t OpenHandleCount();

}  // namespace qv

inline const HANDLE INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(static_cast<intptr_t>(-1));

// Closes the handle: FALSE for a handle that is not open (closed already, or never given).
QV_PLATFORM_API BOOL CloseHandle(HANDLE handle);
