// The stair program's setup dialog.
#include "stairs/gradivo_setup.h"

#include <cstring>

#include "foundation/config_dateien.h"
#include "foundation/settings_save.h"
#include "hostapi/host_functions.h"
#include "platform/codepage.h"
#include "platform/current_directory.h"
#include "platform/short_path.h"
#include "stairs/dialog_texts.h"
#include "stairs/gradivo_texts.h"

namespace {

using qv::ControlKind;
using C = CGradivoSetup;

constexpr const char* kSection = "110";
constexpr const char* kHelpTopic = "::/WordDocuments/gradivosetup.htm";
// The place beside the stair program where its converter writes the coupling's list file.
constexpr const char* kUsualCouplingFile = "\\InOut\\quorvis_dxf.inf";
// The host's path buffer.
constexpr int kPathBytes = 256;

const qv::DialogTemplate kSetup{15021, "Gradivo - Setup", {0, 0, 329, 103}, {
    {C::kProgramLabel, ControlKind::Static, "Gradivo", 0, {7, 9, 70, 8}},
    {C::kProgramPath, ControlKind::Edit, "", WS_TABSTOP, {80, 7, 215, 12}},
    {C::kBrowseProgram, ControlKind::PushButton, "...", WS_TABSTOP, {300, 7, 20, 12}},
    {C::kCouplingFileLabel, ControlKind::Static, "Gradivo-Inout", 0, {7, 27, 70, 8}},
    {C::kCouplingFile, ControlKind::Edit, "", WS_TABSTOP, {80, 25, 215, 12}},
    {C::kBrowseCouplingFile, ControlKind::PushButton, "...", WS_TABSTOP, {300, 25, 20, 12}},
    {C::kProjectNumberLabel, ControlKind::Static, "letzte Projektnr.", 0, {7, 45, 70, 8}},
    {C::kLastProjectNumber, ControlKind::Edit, "", WS_TABSTOP, {80, 43, 60, 12}},
    {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {155, 82, 50, 14}},
    {IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {212, 82, 50, 14}},
    {C::kHelp, ControlKind::PushButton, "Hilfe", WS_TABSTOP, {270, 82, 50, 14}},
}};

// The texts of section "110" and the controls they go to (the caption first).
constexpr gradivo::DialogText kTexts[] = {
    {C::kProgramLabel, "2"}, {IDOK, "3"}, {IDCANCEL, "4"}, {C::kHelp, "5"}, {C::kProjectNumberLabel, "7"},
    {C::kCouplingFileLabel, "9"},
};

}  // namespace

CGradivoSetup::CGradivoSetup(CWnd* parent) : CDialog(kSetup, parent) {
  MapClick(kBrowseProgram, &CGradivoSetup::OnBrowseProgram);
  MapClick(kBrowseCouplingFile, &CGradivoSetup::OnBrowseCouplingFile);
  MapClick(kHelp, &CGradivoSetup::OnHelp);
}

void CGradivoSetup::PresetFromProfile() {
  programPath = gradivo::ProfileText("Standards", "Gradivo", "");
  couplingFile = gradivo::ProfileText("Standards", "Gradivo_Conv", "");
  lastProjectNumber = gradivo::ProfileText("Last", "Nr", "0");
}

BOOL CGradivoSetup::OnInitDialog() {
  CDialog::OnInitDialog();
  gradivo::ShowDialogTexts(*this, kSection, kTexts);
  return TRUE;
}

void CGradivoSetup::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kProgramPath, programPath);
  DDX_Text(pDX, kLastProjectNumber, lastProjectNumber);
  DDX_Text(pDX, kCouplingFile, couplingFile);
}

void CGradivoSetup::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
  // An empty coupling file is looked for at its usual place beside the stair program.
  CString coupling = couplingFile;
  const std::size_t folderEnd = programPath.rfind('\\');
  if (coupling.empty() && folderEnd != CString::npos) coupling = programPath.substr(0, folderEnd) + kUsualCouplingFile;
  // The three settings reach the profile together; a profile that takes none of them is said, since the next
  // stair command would otherwise start the program of before.
  SettingsSave save(gradivo::ProfileFile());
  gradivo::WriteProfileText("Standards", "Gradivo", programPath);
  gradivo::WriteProfileText("Standards", "Gradivo_Conv", coupling);
  gradivo::WriteProfileText("Last", "Nr", lastProjectNumber);
  save.Commit();
}

BOOL CGradivoSetup::OnHelpInfo(HELPINFO* helpInfo) {
  OnHelp();
  return CDialog::OnHelpInfo(helpInfo);
}

void CGradivoSetup::OnHelp() {
  CConfigDateien help;
  help.ShowHelp(kHelpTopic);
}

void CGradivoSetup::OnBrowseProgram() { BrowseInto(kProgramPath, gradivo::LanguageText(kSection, "6"), "Gradivo.exe"); }

void CGradivoSetup::OnBrowseCouplingFile() {
  BrowseInto(kCouplingFile, gradivo::LanguageText(kSection, "8", "Gradivo-Inout suchen"), "quorvis_dxf.inf");
}

void CGradivoSetup::BrowseInto(int editId, const std::string& title, const char* presetName) {
  char folder[kPathBytes] = {};
  GetCurrentDirectoryA(sizeof folder, folder);
  char path[kPathBytes] = {};
  std::strncpy(path, presetName, sizeof path - 1);
  if (HostSelectFile(qv::AnsiToOem(title).c_str(), path) == 0) return;  // the title in the host's OEM
  OemToCharA(path, path);  // the host hands the chosen path in OEM
  char shortPath[kPathBytes] = {};
  GetShortPathNameA(path, shortPath, sizeof shortPath);
  SetDlgItemText(editId, shortPath);
  SetCurrentDirectoryA(folder);
}

void RunGradivoSetup() {
  CGradivoSetup setup;
  setup.PresetFromProfile();
  setup.DoModal();
}
