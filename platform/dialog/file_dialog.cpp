// The file dialog: the user's "file" step, the record, the log line and the change of the current directory.
#include "platform/dialog/file_dialog.h"

#include "platform/codepage.h"
#include "platform/current_directory.h"
#include "platform/event_log.h"
#include "platform/faults.h"
#include "platform/user_script.h"

namespace {

std::vector<qv::FileDialogRecord>& Records() {
  static std::vector<qv::FileDialogRecord> records;
  return records;
}

// Windows' file dialog takes paths of at most this many characters.
constexpr std::size_t kMaxPathChars = 259;

}  // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExtension, const char* fileName, DWORD flags,
                         const char* filter, CWnd*)
    : m_ofnFlags(flags),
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

INT_PTR CFileDialog::DoModal() {
  std::string shown;
  for (const auto& [label, pattern] : filters_) shown += (shown.empty() ? "" : " | ") + label;
  const std::optional<nlohmann::json> step = qv::UserScript::Instance().Take("file");
  if (!step) {
    Records().push_back({open_, filter_, {}});
    qv::Events().Add("file dialog", shown + " -> cancelled");
    return IDCANCEL;
  }
  if (!(*step)["file"].is_string()) qv::ThrowFault("user script: file is a Windows path: " + step->dump());
  std::string chosen = qv::Utf8ToAnsi((*step)["file"].get<std::string>());
  if (chosen.size() > kMaxPathChars) qv::ThrowFault("user script: a path holds at most 259 characters");
  // A bare name lies in the current directory; without an extension it takes the default one.
  if (chosen.find('\\') == std::string::npos && chosen.find(':') == std::string::npos) {
    char current[260] = {};
    GetCurrentDirectoryA(sizeof current, current);
    chosen = std::string(current) + "\\" + chosen;
  }
  const std::size_t slash = chosen.find_last_of('\\');
  if (!defaultExtension_.empty() && chosen.find('.', slash + 1) == std::string::npos) chosen += "." + defaultExtension_;
  path_ = chosen;
  Records().push_back({open_, filter_, chosen});
  qv::Events().Add("file dialog", shown + " -> " + chosen);
  if (!(m_ofnFlags & OFN_NOCHANGEDIR) && slash != std::string::npos) {
    SetCurrentDirectoryA(chosen.substr(0, slash == 2 ? 3 : slash).c_str());
  }
  return IDOK;
}

std::string CFileDialog::GetFileName() const { return path_.substr(path_.find_last_of('\\') + 1); }

std::string CFileDialog::GetFileExt() const {
  const std::string name = GetFileName();
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string CFileDialog::GetFileTitle() const {
  const std::string name = GetFileName();
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

namespace qv {
const std::vector<FileDialogRecord>& FileDialogs() { return Records(); }
void ClearFileDialogs() { Records().clear(); }
}  // namespace qv
