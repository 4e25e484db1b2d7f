// Kernel object handles: one table for every kind of object a HANDLE names (files, file mappings, processes),
// closed with CloseHandle whatever the kind.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/win_types.h"

using HANDLE = void*;
// What CreateFileA answers when the file cannot be opened.
inline HANDLE const INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(~uintptr_t{0});

// Closes the handle; the object goes when its last handle is closed. FALSE for null, INVALID_HANDLE_VALUE or a
// handle that is not open.
QV_PLATFORM_API BOOL CloseHandle(HANDLE handle);

namespace qv {

// An object behind a handle. A kind derives from it; its destructor releases what it holds.
class QV_PLATFORM_API KernelObject {
 public:
  virtual ~KernelObject();
};

// Enters the object and answers its new handle. Handles count up and are never reused.
QV_PLATFORM_API HANDLE AddHandle(std::shared_ptr<KernelObject> object);
// The object behind an open handle, null when the handle is not open.
QV_PLATFORM_API std::shared_ptr<KernelObject> HandleObject(HANDLE handle);
// How many handles are open: tests see that a user closed what it opened.
QV_PLATFORM_API std::size_t OpenHandleCount();

// The object of an open handle when it is of the kind T, else null.
template <class T>
std::shared_ptr<T> HandleObjectOf(HANDLE handle) {
  return std::dynamic_pointer_cast<T>(HandleObject(handle));
}

}  // namespace qv
