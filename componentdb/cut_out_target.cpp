// The macro file a cut-out may write.
#include "componentdb/cut_out_target.h"

#include <cstddef>
#include <filesystem>
#include <system_error>

#include "componentdb/datenbank_ruvarodazizoru.h"
#include "foundation/run_sources.h"
#include "platform/app.h"
#include "platform/codepage.h"
#include "platform/dialog/file_dialog.h"
#include "platform/message_box.h"
#include "platform/paths.h"

namespace {

// The question names so many components at most, and how many more there are; a list of hundreds would not fit
// the box.
constexpr std::size_t kComponentsNamed = 5;

std::string LastComponent(const std::string& path) { return path.substr(path.find_last_of("\\/") + 1); }

// The component table keeps a macro file behind the part folder unless its name holds a drive (PartFileName).
std::string StoredFilePath(const std::string& stored, const std::string& partFolder) {
  return stored.find(':') != std::string::npos ? stored : partFolder + stored;
}

// A folder is no file to write over: the host's save onto it fails, and the cut-out says so.
bool FileToWriteOver(const std::string& path) {
  const std::string posix = qv::MapToFileSystem(path);
  std::error_code error;
  return !posix.empty() && std::filesystem::exists(posix, error) && !std::filesystem::is_directory(posix, error);
}

std::string OwnersQuestion(const std::string& file, const std::vector<std::string>& owners) {
  std::string names;
  for (std::size_t i = 0; i < owners.size() && i < kComponentsNamed; ++i) {
    names += (i == 0 ? "\"" : ", \"") + owners[i] + "\"";
  }
  if (owners.size() > kComponentsNamed) {
    names += " und " + std::to_string(owners.size() - kComponentsNamed) + " weitere";
  }
  return "Die Datei \"" + file + "\" ist die Zeichnung " + (owners.size() == 1 ? "der Baugruppe " : "der Baugruppen ") +
         names + ".\nSoll sie mit den ausgeschnittenen Elementen überschrieben werden?";
}

}  // namespace

std::vector<std::string> ComponentsNamingFile(const std::string& file, const std::string& partFolder) {
  std::vector<std::string> owners;
  const std::string name = LastComponent(file);
  CDatenbank_RuvaroDazizoru set;
  set.Open();
  MoveFirstIgnoringErrors(set);
  for (; !set.IsEOF(); set.MoveNext()) {
    const std::string stored = StoredFilePath(set.m_Datei, partFolder);
    // The names first, without case: asking the file system about every record would cost a look at the disk each.
    if (!qv::AnsiEqualNoCase(LastComponent(stored), name)) continue;
    if (qv::SameFile(stored, file)) owners.push_back(set.m_Bezeichnung);
  }
  set.Close();
  return owners;
}

bool CutOutMayWrite(const std::string& file, const std::string& partFolder) {
  if (qv::RefusesRunSource(file, {{qv::SourceKind::Database, ComponentDatabaseFile()}})) return false;
  const std::vector<std::string> owners = ComponentsNamingFile(file, partFolder);
  // "Nein" is the default button, as in the system's question below: Enter keeps the other component's drawing.
  if (!owners.empty()) {
    return AfxMessageBox(OwnersQuestion(file, owners), MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) == IDYES;
  }
  if (FileToWriteOver(file)) return qv::ConfirmReplace(file, AfxGetApp()->appName.c_str());
  return true;
}
