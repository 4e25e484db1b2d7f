// A preload (LD_PRELOAD) under which the file system's clock steps by two seconds, as FAT stamps its files: every
// time the stat functions report (access, modification, change and birth) is rounded down to the start of its step,
// for the process and every program it starts. The steps start at even seconds, or every two seconds from the
// whole second a test sets as qv_coarse_file_times_origin in its process. tests/support/coarse_file_times.h runs a test under it.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>

extern "C" {
// Marks the process as running under the preload.
extern const int qv_coarse_file_times = 1;
// A second at which a step starts, for the process that sets it.
extern long long qv_coarse_file_times_origin;
long long qv_coarse_file_times_origin = 0;
}

namespace {

// FAT's step: the coarsest a file system in use stamps its times with.
constexpr long long kStepSeconds = 2;

long long RoundedDown(long long seconds) {
  const long long sinceOrigin = seconds - qv_coarse_file_times_origin;
  return seconds - ((sinceOrigin % kStepSeconds) + kStepSeconds) % kStepSeconds;
}

void Round(timespec& time) {
  time.tv_sec = static_cast<time_t>(RoundedDown(static_cast<long long>(time.tv_sec)));
  time.tv_nsec = 0;
}

void Round(statx_timestamp& time) {
  time.tv_sec = RoundedDown(time.tv_sec);
  time.tv_nsec = 0;
}

template <class Stat>
int Rounded(int result, Stat* info) {
  if (result == 0) {
    Round(info->st_atim);
    Round(info->st_mtim);
    Round(info->st_ctim);
  }
  return result;
}

// The function of that name in the libraries loaded after this one (the C library's, or a sanitizer's wrapper).
template <class Function>
Function* Next(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int stat(const char* path, struct stat* info) noexcept {
  static auto* next = Next<int(const char*, struct stat*)>("stat");
  return Rounded(next(path, info), info);
}

int stat64(const char* path, struct stat64* info) noexcept {
  static auto* next = Next<int(const char*, struct stat64*)>("stat64");
  return Rounded(next(path, info), info);
}

int lstat(const char* path, struct stat* info) noexcept {
  static auto* next = Next<int(const char*, struct stat*)>("lstat");
  return Rounded(next(path, info), info);
}

int lstat64(const char* path, struct stat64* info) noexcept {
  static auto* next = Next<int(const char*, struct stat64*)>("lstat64");
  return Rounded(next(path, info), info);
}

int fstat(int descriptor, struct stat* info) noexcept {
  static auto* next = Next<int(int, struct stat*)>("fstat");
  return Rounded(next(descriptor, info), info);
}

int fstat64(int descriptor, struct stat64* info) noexcept {
  static auto* next = Next<int(int, struct stat64*)>("fstat64");
  return Rounded(next(descriptor, info), info);
}

int fstatat(int folder, const char* path, struct stat* info, int flags) noexcept {
  static auto* next = Next<int(int, const char*, struct stat*, int)>("fstatat");
  return Rounded(next(folder, path, info, flags), info);
}

int fstatat64(int folder, const char* path, struct stat64* info, int flags) noexcept {
  static auto* next = Next<int(int, const char*, struct stat64*, int)>("fstatat64");
  return Rounded(next(folder, path, info, flags), info);
}

int statx(int folder, const char* path, int flags, unsigned int mask, struct statx* info) noexcept {
  static auto* next = Next<int(int, const char*, int, unsigned int, struct statx*)>("statx");
  const int result = next(folder, path, flags, mask, info);
  if (result == 0) {
    Round(info->stx_atime);
    Round(info->stx_btime);
    Round(info->stx_ctime);
    Round(info->stx_mtime);
  }
  return result;
}

}  // extern "C"
