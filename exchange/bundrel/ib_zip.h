// CIbZip: the outside zip library "ib-zip.dll", loaded by its bare name at every Load and called by function name.
// Only one user of the library works at a time: Load enters the object's critical section and Unload leaves it.
#pragma once

#include "platform/critical_section.h"
#include "platform/win_types.h"

class CIbZip {
 public:
  CIbZip();
  virtual ~CIbZip();
  CIbZip(const CIbZip&) = delete;
  CIbZip& operator=(const CIbZip&) = delete;

  // Loads the library; on failure shows "Die Datei IB-ZIP.DLL konnte nicht initialisiert werden." and returns
  // false, leaving the critical section again.
  bool Load();
  void Unload();

  // Each looks its function up by name on every call; a function the library lacks does nothing (IB_Zip then
  // answers kMissingFunction).
  void IB_Error(int mode);
  void IB_Language(int language);
  void IB_ZipArchiveFile(char* archive);
  void IB_ZipFileSpec(char* file);
  void IB_ZipAddFileSpec(char* file);
  void IB_ZipRecurseDirs(int recurse);
  void IB_ZipStoredDirNames(int keep);
  void IB_Overwrite(int mode);
  void IB_ProgressMode(int mode, char* title);
  void IB_ZipMove(int move);
  int IB_Zip(int mode);
  void IB_PrfZipFiles(char* archive, char* listFile);

  static constexpr int kMissingFunction = -1000;

 private:
  template <class Function, class... Args>
  bool Call(const char* name, Args... args);

  CRITICAL_SECTION section_;
  HMODULE library_ = nullptr;
};
