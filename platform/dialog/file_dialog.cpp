// The file dialog: the user's "file" step, the record, the log line and the change of the current directory.
#include "platform/dialog/file_dialog.h"

#include <algorithm>
#include <filesystem>

#include "platform/codepage.h"
#include "platform/current_directory.h"
#include "platform/event_log.h"
#include "platform/faults.h"
#include "platform/file_extension.h"
#include "platform/held_while_working.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/user_script.h"

namespace {

// Every dialog shown, cancelled ones included, is recorded here in order. The vector is a
// function-local static, so it is built on first use; FileDialogs reads it and ClearFileDialogs
// empties it.
std::vector<qv::FileDialogRecord>& FileDialogRecords() {
  static std::vector<qv::FileDialogRecord> records;
  return records;
}

// Windows' file dialog takes paths of at most this many characters.
constexpr std::size_t kMaxPathChars = 259;

}  // namespace

// The filter is split into (text, pattern) pairs, one per "text|pattern|". For example,
// "Texte|*.txt|Alle|*.*||" gives two pairs; at the closing "||" the bar is found right at start,
// so the loop stops. A pair without its closing bar is dropped. m_ofn{flags} sets only Flags, and
// the parent window is not used.
CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExtension, const char* fileName, DWORD flags,
                         const char* filter, CWnd*)
    : m_ofn{flags},
      open_(openFileDialog != FALSE),
      defaultExtension_(defaultExtension ? defaultExtension : ""),
      path_(fileName ? fileName : ""),
      filter_(filter ? filter : "") {
  const std::string& text = filter_;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t bar = text.find('|', start);
    if (bar == std::string::npos || bar == start) break;
    const std::size_t next = text.find('|', bar + 1);
    if (next == std::string::npos) break;
    filters_.emplace_back(text.substr(start, bar - start), text.substr(bar + 1, next - bar - 1));
    start = next + 1;
  }
}

CFileDialog::~CFileDialog() = default;

namespace {

// The folder a bare name lies in: the initial folder (a pattern as its last part is left out, relative folders
// start at the current directory), else the current directory.
std::string FolderForBareNames(const char* initialFolder) {
  char current[260] = {};
  GetCurrentDirectoryA(sizeof current, current);
  std::string folder = initialFolder != nullptr ? initialFolder : "";
  const std::size_t last = folder.find_last_of('\\');
  const std::size_t lastStart = last == std::string::npos ? 0 : last + 1;
  // A pattern in the last part is cut off with its backslash: "C:\Daten\*.txt" becomes "C:\Daten".
  // A bare "*.txt" empties the folder, so the current directory is used.
  if (folder.find_first_of("*?", lastStart) != std::string::npos) folder.erase(last == std::string::npos ? 0 : last);
  if (folder.empty() || folder == ".") return current;
  // ".\Sub" keeps its backslash and drops the dot, giving the current directory + "\Sub".
  if (folder.rfind(".\\", 0) == 0) return std::string(current) + folder.substr(1);
  // folder is not empty here because the empty case returned above. A folder with no drive and no
  // leading backslash is relative: "Sub" becomes the current directory + "\Sub".
  if (folder.find(':') == std::string::npos && folder[0] != '\\') return std::string(current) + "\\" + folder;
  return folder;
}

bool FileExists(const std::string& windowsPath) {
  std::error_code error;
  // The Windows path is mapped to the file system first. The error_code overload makes a failed
  // lookup answer false instead of throwing.
  return std::filesystem::is_regular_file(qv::MapToFileSystem(windowsPath), error);
}

}  // namespace

INT_PTR CFileDialog::DoModal() {
  std::string shown;
  // shown joins the filter texts with " | " for the log line. The title is put in front when one
  // is set.
  for (const auto& [label, pattern] : filters_) shown += (shown.empty() ? "" : " | ") + label;
  if (m_ofn.lpstrTitle != nullptr) shown = std::string(m_ofn.lpstrTitle) + ": " + shown;
  const std::string title = m_ofn.lpstrTitle != nullptr ? m_ofn.lpstrTitle : "";
  const std::string initialFolder = m_ofn.lpstrInitialDir != nullptr ? m_ofn.lpstrInitialDir : "";
  // nMaxFile counts the terminating zero, so the default of 260 allows 259 characters, and the
  // result is capped at kMaxPathChars. An nMaxFile of 0 gives 0, so any chosen path faults.
  const std::size_t maxChars = std::min<std::size_t>(kMaxPathChars, m_ofn.nMaxFile > 0 ? m_ofn.nMaxFile - 1 : 0);
  // The loop repeats only when the overwrite question is answered No. Each round takes the next
  // "file" step.
  for (;;) {
    qv::LetGoBeforeAsking("file dialog");
    const std::optional<nlohmann::json> step = qv::UserScript::Instance().Take("file");
    if (!step) {
      // Cancelling records an empty chosen path and leaves path_ unchanged.
      FileDialogRecords().push_back({open_, filter_, {}, title, initialFolder});
      qv::Events().Add("file dialog", shown + " -> cancelled");
      return IDCANCEL;
    }
    if (!(*step)["file"].is_string()) qv::ThrowFault("user script: file is a Windows path: " + step->dump());
    std::string chosen = qv::Utf8ToAnsi((*step)["file"].get<std::string>());
    // A bare name lies in the initial folder or the current directory; without an extension it takes the default
    // one.
    if (chosen.find('\\') == std::string::npos && chosen.find(':') == std::string::npos) {
      chosen = FolderForBareNames(m_ofn.lpstrInitialDir) + "\\" + chosen;
    }
    // The length is checked after the folder is put in front but before the default extension is
    // appended.
    if (chosen.size() > maxChars) qv::ThrowFault("user script: a path holds at most " + std::to_string(maxChars) +
                                                 " characters here");
    const std::size_t slash = chosen.find_last_of('\\');
    // Only the last component is searched for a dot. With no backslash, slash + 1 wraps from npos
    // to 0. Example: "C:\a.b\brief" with the default "txt" becomes "C:\a.b\brief.txt".
    if (!defaultExtension_.empty() && chosen.find('.', slash + 1) == std::string::npos) {
      chosen += "." + defaultExtension_;
    }
    qv::Events().Add("file dialog", shown + " -> " + chosen);
    if (!open_ && (m_ofn.Flags & OFN_OVERWRITEPROMPT) && FileExists(chosen) &&
        !qv::ConfirmReplace(chosen, title.empty() ? "Speichern unter" : title.c_str())) {
      continue;
    }
    path_ = chosen;
    // The flag is cleared first, so a second DoModal on the same object does not keep it from an
    // earlier choice.
    m_ofn.Flags &= ~OFN_EXTENSIONDIFFERENT;
    // Extensions are compared without case, so "BRIEF.TXT" with the default "txt" leaves the flag
    // clear.
    if (!defaultExtension_.empty() && !qv::AnsiEqualNoCase(qv::ExtensionOf(chosen), defaultExtension_)) {
      m_ofn.Flags |= OFN_EXTENSIONDIFFERENT;
    }
    FileDialogRecords().push_back({open_, filter_, chosen, title, initialFolder});
    if (!(m_ofn.Flags & OFN_NOCHANGEDIR) && slash != std::string::npos) {
      // slash == 2 is a file in a drive's root, like "C:\x.txt". There the backslash is kept
      // ("C:\") because "C:" alone names the drive's current directory rather than its root.
      SetCurrentDirectoryA(chosen.substr(0, slash == 2 ? 3 : slash).c_str());
    }
    return IDOK;
  }
}

// With no backslash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the
// name.
std::string CFileDialog::GetFileName() const { return path_.substr(path_.find_last_of('\\') + 1); }

std::string CFileDialog::GetFileExt() const {
  const std::string name = GetFileName();
  // rfind takes the last dot: "a.tar.gz" gives the extension "gz" and the title "a.tar". A name
  // without a dot has an empty extension.
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string CFileDialog::GetFileTitle() const {
  const std::string name = GetFileName();
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

namespace qv {
const std::vector<FileDialogRecord>& FileDialogs() { return FileDialogRecords(); }
void ClearFileDialogs() { FileDialogRecords().clear(); }

bool ConfirmReplace(const std::string& windowsPath, const char* caption) {
  // A path without a backslash is its own name.
  const std::string name = windowsPath.substr(windowsPath.find_last_of('\\') + 1);
  const std::string question = name + " ist bereits vorhanden.\nMöchten Sie sie ersetzen?";
  // "Nein" is the default button: Enter keeps the file.
  return MessageBoxA(nullptr, question.c_str(), caption, MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) == IDYES;
}
}  // namespace qv
