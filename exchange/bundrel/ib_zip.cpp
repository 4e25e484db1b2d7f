// CIbZip: the outside zip library bound at run time.
#include "exchange/bundrel/ib_zip.h"

#include "platform/library_loader.h"
#include "platform/message_box.h"

namespace {
// Loaded by its bare name, so the system's DLL search order decides which file is found.
constexpr const char* kLibraryName = "ib-zip.dll";
constexpr const char* kNotLoaded = "Die Datei IB-ZIP.DLL konnte nicht initialisiert werden.";

using IntFunction = void (*)(int);
using TextFunction = void (*)(char*);
using ProgressFunction = void (*)(int, char*);
using ZipFunction = int (*)(int);
using ListFunction = void (*)(char*, char*);
}  // namespace

// The section exists for the object's whole life and is deleted only in the destructor, after any
// library still loaded has been unloaded.
CIbZip::CIbZip() { InitializeCriticalSection(&section_); }

CIbZip::~CIbZip() {
  // Unload leaves the section that a successful Load entered, so it has to run before the section
  // is deleted.
  if (library_ != nullptr) Unload();
  DeleteCriticalSection(&section_);
}

bool CIbZip::Load() {
  // Entered here and left either below on failure or by Unload on success: between a successful
  // Load and its Unload, another thread calling Load on this object waits.
  EnterCriticalSection(&section_);
  library_ = LoadLibraryA(kLibraryName);
  if (library_ == nullptr) {
    AfxMessageBox(kNotLoaded, MB_OK | MB_ICONEXCLAMATION);
    LeaveCriticalSection(&section_);
    return false;
  }
  return true;
}

void CIbZip::Unload() {
  // Without a library no section was entered by Load, so this early return keeps entering and
  // leaving paired.
  if (library_ == nullptr) return;
  FreeLibrary(library_);
  library_ = nullptr;
  LeaveCriticalSection(&section_);
}

template <class Function, class... Args>
bool CIbZip::Call(const char* name, Args... args) {
  if (library_ == nullptr) return false;
  // The lookup is repeated on every call and no function pointer is kept.
  auto function = reinterpret_cast<Function>(GetProcAddress(library_, name));
  if (function == nullptr) return false;
  // The function's own result is not kept; the bool only tells whether the function was found and
  // called.
  function(args...);
  return true;
}

void CIbZip::IB_Error(int mode) { Call<IntFunction>("IB_Error", mode); }
void CIbZip::IB_Language(int language) { Call<IntFunction>("IB_Language", language); }
void CIbZip::IB_ZipArchiveFile(char* archive) { Call<TextFunction>("IB_ZipArchiveFile", archive); }
void CIbZip::IB_ZipFileSpec(char* file) { Call<TextFunction>("IB_ZipFileSpec", file); }
void CIbZip::IB_ZipAddFileSpec(char* file) { Call<TextFunction>("IB_ZipAddFileSpec", file); }
void CIbZip::IB_ZipRecurseDirs(int recurse) { Call<IntFunction>("IB_ZipRecurseDirs", recurse); }
void CIbZip::IB_ZipStoredDirNames(int keep) { Call<IntFunction>("IB_ZipStoredDirNames", keep); }
void CIbZip::IB_Overwrite(int mode) { Call<IntFunction>("IB_Overwrite", mode); }
void CIbZip::IB_ProgressMode(int mode, char* title) { Call<ProgressFunction>("IB_ProgressMode", mode, title); }
void CIbZip::IB_ZipMove(int move) { Call<IntFunction>("IB_ZipMove", move); }
void CIbZip::IB_PrfZipFiles(char* archive, char* listFile) {
  Call<ListFunction>("IB_PrfZipFiles", archive, listFile);
}

// Not routed through Call because the int result must reach the caller; kMissingFunction stands
// both for no library and for no such export.
int CIbZip::IB_Zip(int mode) {
  if (library_ == nullptr) return kMissingFunction;
  auto function = reinterpret_cast<ZipFunction>(GetProcAddress(library_, "IB_Zip"));
  return function != nullptr ? function(mode) : kMissingFunction;
}
