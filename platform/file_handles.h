// Files opened by handle (CreateFileA), in the process's handle table (platform/handles.h).
#pragma once

#include "platform/handles.h"

constexpr DWORD GENERIC_READ = 0x80000000u;
constexpr DWORD GENERIC_WRITE = 0x40000000u;
constexpr DWORD CREATE_NEW = 1;
constexpr DWORD CREATE_ALWAYS = 2;
constexpr DWORD OPEN_EXISTING = 3;
constexpr DWORD OPEN_ALWAYS = 4;
constexpr DWORD TRUNCATE_EXISTING = 5;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
constexpr DWORD FILE_SHARE_READ = 0x1;
constexpr DWORD FILE_SHARE_WRITE = 0x2;
constexpr DWORD FILE_SHARE_DELETE = 0x4;

// Opens or creates the file of a Windows path (mapped as every path, platform/paths.h) for the access asked, as
// the disposition says. A file opened without sharing (share mode 0) is this handle's alone while it stays open:
// any other open of it, by this process or another, fails, as does an open without sharing of a file another
// handle has open (platform/file_sharing.h; the modes that share are not told apart). A file is cut short
// (CREATE_ALWAYS on an existing file, TRUNCATE_EXISTING) only once that is settled, and never while a mapping of it
// lives. Security attributes, attributes and the template are not looked at. INVALID_HANDLE_VALUE when the file
// cannot be opened; the file is then as it was.
QV_PLATFORM_API HANDLE CreateFileA(const char* path, DWORD access, DWORD shareMode, void* security,
                                   DWORD disposition, DWORD attributes, HANDLE templateFile);

namespace qv {

// The object of a file handle: the open descriptor, closed with the object.
class QV_PLATFORM_API FileObject : public KernelObject {
 public:
  FileObject(int descriptor, bool writable) : descriptor_(descriptor), writable_(writable) {}
  ~FileObject() override;
  int Descriptor() const { return descriptor_; }
  bool Writable() const { return writable_; }

 private:
  int descriptor_;
  bool writable_;
};

}  // namespace qv
