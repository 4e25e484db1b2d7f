// CFileDialog: the system's file-open and file-save dialog in the manner of MFC, answered by the scripted user's
// "file" step. Choosing a file makes its folder the current directory, as the system dialog does unless told
// not to (OFN_NOCHANGEDIR); callers that rely on their own current directory restore it afterwards.
#pragma once

#include <string>
#include <vector>

#include "platform/win_types.h"

class CWnd;

constexpr DWORD OFN_READONLY = 0x1;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x2;
constexpr DWORD OFN_HIDEREADONLY = 0x4;
constexpr DWORD OFN_NOCHANGEDIR = 0x8;
constexpr DWORD OFN_EXTENSIONDIFFERENT = 0x400;
constexpr DWORD OFN_FILEMUSTEXIST = 0x1000;
constexpr DWORD OFN_EXPLORER = 0x80000;

// The parts of the system's dialog record a caller sets before DoModal.
struct OPENFILENAME {
  DWORD Flags = 0;                         // OFN_...; DoModal adds OFN_EXTENSIONDIFFERENT when it applies
  const char* lpstrTitle = nullptr;        // the dialog's title (null: the system's own)
  const char* lpstrInitialDir = nullptr;   // the folder shown first; a bare name chosen lies there
  DWORD nMaxFile = 260;                    // room for the path, the terminating zero included
};

class QV_PLATFORM_API CFileDialog {
 public:
  // The filter is MFC's: pairs of "text|pattern|", ended by a second "|".
  explicit CFileDialog(BOOL openFileDialog, const char* defaultExtension = nullptr, const char* fileName = nullptr,
                       DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
                       CWnd* parent = nullptr);
  virtual ~CFileDialog();

  // IDOK with the file of the user's "file" step, IDCANCEL when the user gave none. A save dialog with
  // OFN_OVERWRITEPROMPT asks before it names an existing file; the user's "no" lets the user choose again (the next
  // "file" step). OFN_EXTENSIONDIFFERENT is added to the flags when the extension differs from the default one.
  virtual INT_PTR DoModal();

  std::string GetPathName() const { return path_; }  // the full path chosen
  std::string GetFileName() const;                    // its last component
  std::string GetFileExt() const;                     // without the dot
  std::string GetFileTitle() const;                   // the name without extension
  // The filter's (text, pattern) pairs.
  const std::vector<std::pair<std::string, std::string>>& Filters() const { return filters_; }

  OPENFILENAME m_ofn;

 private:
  bool open_;
  std::string defaultExtension_;
  std::string path_;
  std::string filter_;
  std::vector<std::pair<std::string, std::string>> filters_;
};

namespace qv {
// One file dialog as the user saw it (texts in 1252).
struct QV_PLATFORM_API FileDialogRecord {
  bool open = true;
  std::string filter;  // the filter string as given
  std::string chosen;  // "" when cancelled
  std::string title;
  std::string initialFolder;  // as given
};
QV_PLATFORM_API const std::vector<FileDialogRecord>& FileDialogs();
QV_PLATFORM_API void ClearFileDialogs();
// The system's question before an existing file is replaced ("<name> ist bereits vorhanden." and whether to
// replace it, Yes and No, No the default button) under the caption, as the save dialog asks it. True when the user
// answers Yes.
QV_PLATFORM_API bool ConfirmReplace(const std::string& windowsPath, const char* caption);
}  // namespace qv
