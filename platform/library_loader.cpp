// Outside libraries loaded by Windows path with dlopen, their functions found by name or ordinal.
#include "platform/library_loader.h"

#include <dlfcn.h>

#include "platform/paths.h"

namespace {

// Per thread, so a failure on one thread does not overwrite what another thread's LastLoaderError
// reads back.
thread_local std::string g_lastError;

// Takes dlerror's text, which dlerror clears as it is read; a fixed text is used where dlerror has
// none.
void NoteError() {
  const char* message = dlerror();
  g_lastError = message ? message : "unknown failure";
}

}  // namespace

HMODULE LoadLibraryA(const char* windowsPath) {
  // A null argument maps as an empty Windows path; an empty mapped path is reported as no such
  // drive or folder without calling dlopen.
  const std::string path = qv::MapToFileSystem(windowsPath ? windowsPath : "");
  if (path.empty()) {
    g_lastError = std::string("no such drive or folder: ") + (windowsPath ? windowsPath : "(null)");
    return nullptr;
  }
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    NoteError();
    return nullptr;
  }
  // Cleared on success, so LastLoaderError describes only this thread's latest load or lookup.
  g_lastError.clear();
  return static_cast<HMODULE>(handle);
}

FARPROC GetProcAddress(HMODULE module, const char* name) {
  if (module == nullptr || name == nullptr) {
    g_lastError = "no library or no name";
    return nullptr;
  }
  const auto value = reinterpret_cast<uintptr_t>(name);
  // Ordinals arrive as small integers cast to a pointer, as on Windows, and go to the QvOrdinal<n>
  // name lookup.
  if (value < 0x10000) return qv::GetProcAddressByOrdinal(module, static_cast<int>(value));
  // Clears any earlier error, so NoteError below reports this dlsym's own failure.
  dlerror();
  void* symbol = dlsym(module, name);
  if (symbol == nullptr) {
    NoteError();
    return nullptr;
  }
  g_lastError.clear();
  return reinterpret_cast<FARPROC>(symbol);
}

BOOL FreeLibrary(HMODULE module) {
  if (module == nullptr) return FALSE;
  // A failed dlclose also sets this thread's last error; a success leaves it as it was.
  if (dlclose(module) != 0) {
    NoteError();
    return FALSE;
  }
  return TRUE;
}

namespace qv {

FARPROC GetProcAddressByOrdinal(HMODULE module, int ordinal) {
  // Ordinal 7 becomes the symbol QvOrdinal7, looked up through GetProcAddress's name path.
  const std::string name = "QvOrdinal" + std::to_string(ordinal);
  return GetProcAddress(module, name.c_str());
}

std::string LastLoaderError() { return g_lastError; }

}  // namespace qv
