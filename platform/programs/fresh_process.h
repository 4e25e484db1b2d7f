// A new process that shares its parent's memory until it runs a file of its own: how the platform starts its starter
// and the starter its program (platform/programs/program_watcher.h), copying nothing of the parent however large it is.
// The new process runs on a stack of its own, from the parent's memory and thread-local storage, while the parent's
// starting thread waits; it may make system calls only (no handler of the parent's may run in it, no lock or allocation
// of the C library or the sanitizers may be taken), and so do the steps below.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace qv::fresh_process {

// Every signal at its default action, the C library's own among them: all zeros are SIG_DFL without flags or mask
// in the kernel's own layout. SIGKILL and SIGSTOP refuse; a handler would be reset by the file run next anyway, an
// ignored signal would stay ignored.
__attribute__((no_sanitize("address", "undefined"))) inline void SetDefaultSignals() {
  const unsigned long noAction[4] = {};
  for (int signal = 1; signal < NSIG; ++signal) {
    syscall(SYS_rt_sigaction, signal, noAction, nullptr, sizeof(unsigned long));
  }
}

// The descriptor number a directory entry of /proc/self/fd names; -1 for "." and "..".
__attribute__((no_sanitize("address", "undefined"))) inline int DescriptorNamed(const char* name) {
  if (*name < '0' || *name > '9') return -1;
  int number = 0;
  for (; *name >= '0' && *name <= '9'; ++name) number = number * 10 + (*name - '0');
  return *name == '\0' ? number : -1;
}

// Closes the descriptors listed in /proc/self/fd from `first` on, as they are open: the cost of what is open, not of
// the limit. False where the list cannot be read (no /proc).
__attribute__((no_sanitize("address", "undefined"))) inline bool CloseListedFrom(int first) {
  const long listing = syscall(SYS_openat, AT_FDCWD, "/proc/self/fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return false;
  // Closing changes the list being read: read it again from its start until a pass finds nothing more to close.
  for (bool closedAny = true; closedAny;) {
    closedAny = false;
    alignas(8) char entries[1024];
    for (long size; (size = syscall(SYS_getdents64, listing, entries, sizeof entries)) > 0;) {
      for (long at = 0; at < size;) {
        const dirent64* entry = reinterpret_cast<const dirent64*>(entries + at);
        const int descriptor = DescriptorNamed(entry->d_name);
        if (descriptor >= first && descriptor != listing) {
          syscall(SYS_close, descriptor);
          closedAny = true;
        }
        at += entry->d_reclen;
      }
    }
    if (closedAny) syscall(SYS_lseek, listing, 0L, SEEK_SET);
  }
  syscall(SYS_close, listing);
  return true;
}

// Closes every descriptor from `first` on: in one call where the kernel has it (close_range, Linux 5.9 on), else as
// /proc lists them, else each number below `limit` (the process's limit of descriptors).
__attribute__((no_sanitize("address", "undefined"))) inline void CloseFrom(int first, int limit) {
  if (syscall(SYS_close_range, static_cast<unsigned>(first), ~0U, 0U) == 0) return;
  if (CloseListedFrom(first)) return;
  for (int descriptor = first; descriptor < limit; ++descriptor) syscall(SYS_close, descriptor);
}

// No signal blocked, then the file run; returns only when it could not be run (errno says why).
__attribute__((no_sanitize("address", "undefined"))) inline void UnblockAndRun(const char* file, char* const* arguments,
                                                                            char* const* environment) {
  const unsigned long noSignals = 0;
  syscall(SYS_rt_sigprocmask, SIG_SETMASK, &noSignals, nullptr, sizeof noSignals);
  syscall(SYS_execve, file, arguments, environment);
}

// In a session of its own where asked, in `folder` (null: the parent's), the file run as UnblockAndRun runs it;
// returns only when that failed (errno says why).
__attribute__((no_sanitize("address", "undefined"))) inline void RunIn(const char* folder, bool newSession,
                                                                     const char* file, char* const* arguments,
                                                                     char* const* environment) {
  if (newSession) syscall(SYS_setsid);
  if (folder == nullptr || syscall(SYS_chdir, folder) == 0) UnblockAndRun(file, arguments, environment);
}

// Ends the new process that could not run its file.
[[noreturn]] __attribute__((no_sanitize("address", "undefined"))) inline void EndUnrun() {
  syscall(SYS_exit, 127);
  __builtin_unreachable();
}

// The stack the new process runs on until its file replaces it.
constexpr std::size_t kStack = 64 * 1024;

// Starts `become(argument)` in a new process sharing the caller's memory, with every signal blocked in the calling
// thread meanwhile (the new process begins so), and returns once it runs a file or has ended. Its process id, or -1
// (errno says why). Where `processDescriptor` is given, the new process's descriptor (close-on-exec) is asked for
// there; it stays -1 where the kernel gives none (before Linux 5.2 the request is passed over without a word).
inline pid_t StartSharingMemory(int (*become)(void*), void* argument, int* processDescriptor = nullptr) {
  void* stack = ::mmap(nullptr, kStack, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
  if (stack == MAP_FAILED) return -1;
  if (processDescriptor != nullptr) *processDescriptor = -1;
  const int flags = CLONE_VM | CLONE_VFORK | SIGCHLD | (processDescriptor != nullptr ? CLONE_PIDFD : 0);
  sigset_t all, before;
  sigfillset(&all);
  ::pthread_sigmask(SIG_SETMASK, &all, &before);
  const pid_t process = ::clone(become, static_cast<char*>(stack) + kStack, flags, argument, processDescriptor);
  const int error = errno;
  ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
  ::munmap(stack, kStack);
  errno = error;
  return process;
}

}  // namespace qv::fresh_process
