// A preload (LD_PRELOAD) under which the folder QV_FULL_FOLDER lies on a full file system, as a temporary folder on
// a small partition does once it is full: a file can still be made there (a full file system keeps room for names),
// but no byte written into a file below the folder reaches it. A write by descriptor (write, pwrite, writev) answers
// ENOSPC; a stream on such a file (fopen, fdopen), whose writes the C library makes inside itself, is replaced by
// one whose writes fail alike, so its flush fails and it reads back what the file holds. No privilege is needed,
// where mounting a small file system would need one. The programs the process starts run under it too: the folder
// is full for them as well.
#include <dlfcn.h>
#include <errno.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

char g_folder[4096];
std::size_t g_folderLength = 0;

template <class Function>
Function* Next(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

__attribute__((constructor)) void Start() {
  const char* folder = getenv("QV_FULL_FOLDER");
  if (folder == nullptr || folder[0] != '/' || strlen(folder) + 2 >= sizeof g_folder) return;
  strcpy(g_folder, folder);
  g_folderLength = strlen(g_folder);
  while (g_folderLength > 1 && g_folder[g_folderLength - 1] == '/') g_folder[--g_folderLength] = '\0';
}

// Whether the open descriptor is a file below the folder (one removed since it was opened included).
bool Below(int descriptor) {
  if (g_folderLength == 0 || descriptor < 0) return false;
  char link[64];
  snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
  char path[4096];
  const ssize_t length = readlink(link, path, sizeof path - 1);
  if (length <= 0) return false;
  path[length] = '\0';
  return strncmp(path, g_folder, g_folderLength) == 0 && path[g_folderLength] == '/';
}

bool Writes(const char* mode) { return mode != nullptr && strpbrk(mode, "wa+") != nullptr; }

ssize_t Full() {
  errno = ENOSPC;
  return -1;
}

// A stream on a descriptor below the folder: reads and seeks reach the file, writes fail.
ssize_t CookieRead(void* cookie, char* buffer, size_t size) {
  return read(static_cast<int>(reinterpret_cast<intptr_t>(cookie)), buffer, size);
}
ssize_t CookieWrite(void*, const char*, size_t) { return Full(); }
int CookieSeek(void* cookie, off64_t* position, int whence) {
  const off64_t at = lseek64(static_cast<int>(reinterpret_cast<intptr_t>(cookie)), *position, whence);
  if (at < 0) return -1;
  *position = at;
  return 0;
}
int CookieClose(void* cookie) { return close(static_cast<int>(reinterpret_cast<intptr_t>(cookie))); }

FILE* FullStream(int descriptor, const char* mode) {
  const cookie_io_functions_t functions{CookieRead, CookieWrite, CookieSeek, CookieClose};
  return fopencookie(reinterpret_cast<void*>(static_cast<intptr_t>(descriptor)), mode, functions);
}

// The stream the C library opened, replaced by a full one where its file lies below the folder.
FILE* Replaced(FILE* stream, const char* mode) {
  if (stream == nullptr || !Writes(mode) || !Below(fileno(stream))) return stream;
  const int descriptor = dup(fileno(stream));
  static auto* closeStream = Next<int(FILE*)>("fclose");
  closeStream(stream);
  return descriptor < 0 ? nullptr : FullStream(descriptor, mode);
}

}  // namespace

extern "C" {

ssize_t write(int descriptor, const void* buffer, size_t size) {
  static auto* next = Next<ssize_t(int, const void*, size_t)>("write");
  return Below(descriptor) ? Full() : next(descriptor, buffer, size);
}

ssize_t pwrite(int descriptor, const void* buffer, size_t size, off_t offset) {
  static auto* next = Next<ssize_t(int, const void*, size_t, off_t)>("pwrite");
  return Below(descriptor) ? Full() : next(descriptor, buffer, size, offset);
}

ssize_t pwrite64(int descriptor, const void* buffer, size_t size, off64_t offset) {
  static auto* next = Next<ssize_t(int, const void*, size_t, off64_t)>("pwrite64");
  return Below(descriptor) ? Full() : next(descriptor, buffer, size, offset);
}

ssize_t writev(int descriptor, const struct iovec* vectors, int count) {
  static auto* next = Next<ssize_t(int, const struct iovec*, int)>("writev");
  return Below(descriptor) ? Full() : next(descriptor, vectors, count);
}

FILE* fdopen(int descriptor, const char* mode) {
  if (Writes(mode) && Below(descriptor)) return FullStream(descriptor, mode);
  static auto* next = Next<FILE*(int, const char*)>("fdopen");
  return next(descriptor, mode);
}

FILE* fopen(const char* path, const char* mode) {
  static auto* next = Next<FILE*(const char*, const char*)>("fopen");
  return Replaced(next(path, mode), mode);
}

FILE* fopen64(const char* path, const char* mode) {
  static auto* next = Next<FILE*(const char*, const char*)>("fopen64");
  return Replaced(next(path, mode), mode);
}

}  // extern "C"
