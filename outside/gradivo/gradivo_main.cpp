// Gradivo.exe, the stand-in of the stair program: started with a project file, it reads the project's dimensions,
// writes a plan and an elevation as DXF into "InOut" beside itself, lists them in "InOut\quorvis_dxf.inf" for the
// coupling, and ends. A test may ask for a broken list or broken views (outside/result_fault/result_fault.h).
#include <filesystem>
#include <optional>
#include <string>

#include "outside/gradivo/stair_views.h"
#include "outside/result_fault/result_fault.h"
#include "outside/gradivo/view_dxf.h"
#include "platform/file_replace.h"
#include "platform/number_text.h"
#include "platform/paths.h"
#include "platform/programs/process.h"
#include "platform/profile.h"
#include "platform/text_file.h"

namespace {

using gradivo_program::ProjectDimensions;

constexpr const char* kListName = "quorvis_dxf.inf";
constexpr const char* kListSection = "Dateien";

std::optional<double> Dimension(const std::string& project, const char* section, const char* key) {
  const std::string text = qv::ReadProfileString(project, section, key, "");
  if (text.empty()) return std::nullopt;
  return qv::LeadingDoubleOrZero(text);
}

ProjectDimensions ReadProject(const std::string& project) {
  ProjectDimensions d;
  d.gh = Dimension(project, "Gebäudedaten", "gh");
  d.bo = Dimension(project, "Wandmaße", "bo");
  d.bl = Dimension(project, "Wandmaße", "bl");
  d.br = Dimension(project, "Wandmaße", "br");
  d.winl = Dimension(project, "Wandmaße", "winl");
  d.winr = Dimension(project, "Wandmaße", "winr");
  d.dWand = Dimension(project, "Wandmaße", "dWand");
  d.dSpindel = Dimension(project, "Wandmaße", "dSpindel");
  d.sb = Dimension(project, "Stufen", "sb");
  return d;
}

// The project's file name without folder and extension: "1" for "C:\Projekte\1.trc".
std::string ProjectStem(const std::string& project) {
  std::string name = project.substr(project.find_last_of("\\/") + 1);
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

int main(int argc, char** argv) {
  // Windows paths are mapped as the host that started us maps them.
  qv::ConfigurePathsFromEnvironment();
  if (argc < 2) return 1;
  const std::string project = argv[1];
  if (!qv::FileExists(project)) return 1;
  const std::string self = qv::ToWindowsPath(std::filesystem::absolute(argv[0]).string());
  const std::string folder = self.substr(0, self.rfind('\\')) + "\\InOut";
  std::error_code error;
  std::filesystem::create_directories(qv::MapToFileSystem(folder), error);

  const std::string list = folder + "\\" + kListName;
  // The list is made anew in the file that stands there, which keeps the rights the office gave it.
  qv::MakeFileEmpty(list);
  const auto views = gradivo_program::BuildStairViews(ReadProject(project));
  qv::ProfileWriteBatch batch(list);
  // The count heads the list; it is set to the views written at the end.
  WritePrivateProfileStringA(kListSection, "Anz", "0", list.c_str());
  int written = 0;
  int exitCode = 0;
  for (const auto& view : views) {
    const std::string dxf = folder + "\\" + ProjectStem(project) + "_" + view.suffix + ".dxf";
    if (!gradivo_program::WriteViewDxf(view, qv::MapToFileSystem(dxf))) continue;
    exitCode = outside::LeaveResult(qv::MapToFileSystem(dxf), exitCode, "view");
    ++written;
    WritePrivateProfileStringA(kListSection, ("DXF_" + std::to_string(written)).c_str(), dxf.c_str(), list.c_str());
    WritePrivateProfileStringA(kListSection, ("BES_" + std::to_string(written)).c_str(), view.caption.c_str(),
                               list.c_str());
  }
  WritePrivateProfileStringA(kListSection, "Anz", std::to_string(written).c_str(), list.c_str());
  const bool whole = batch.Commit() && written == static_cast<int>(views.size());
  return outside::LeaveResult(qv::MapToFileSystem(list), whole ? exitCode : 1);
}
