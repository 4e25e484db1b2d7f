// The start dialog of the spreadsheet transfer.
#include "exchange/tabulor/excel_start.h"

#include <cstring>

#include "exchange/tabulor/dialog_texts.h"
#include "exchange/tabulor/grund_werte.h"
#include "exchange/tabulor/host_file_pattern.h"
#include "exchange/tabulor/profildefinition.h"
#include "exchange/tabulor/tabulor_files.h"
#include "foundation/hand_over.h"
#include "hostapi/host_functions.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/text_file.h"

namespace {

using qv::ControlKind;
using S = CExcelStart;

// Controls with their default texts; kTexts replaces most of them, while the 2007 and 2010
// buttons, the new-workbook box, the selection button and the profile edit keep these. kAll and
// kSingle are created hidden, and each WS_GROUP starts a radio group.
const qv::DialogTemplate kTemplate{S::kTemplateId, "Excel-Kopplung", {0, 0, 300, 220}, {
    {S::kInfoGroup, ControlKind::GroupBox, "Stücklisteninformation"},
    {S::kAssemblyInfo, ControlKind::CheckBox, "Baugruppen - Info"},
    {S::kElementInfo, ControlKind::CheckBox, "Element - Info"},
    {S::kTopLevelOnly, ControlKind::CheckBox, "nur Level 0"},
    {S::kAll, ControlKind::RadioButton, "alle", WS_GROUP | qv::kHidden},
    {S::kSingle, ControlKind::RadioButton, "einzeln", qv::kHidden},
    {S::kProfileGroup, ControlKind::GroupBox, "Übergabeprofil"},
    {S::kProfileLabel, ControlKind::Static, "Profil"},
    {S::kProfile, ControlKind::Edit, ""},
    {S::kChooseProfile, ControlKind::PushButton, "..."},
    {S::kDefineProfile, ControlKind::PushButton, "Übergabe - Profil definieren"},
    {S::kNewWorkbook, ControlKind::CheckBox, "neue Mappe erzeugen"},
    {S::kVersionGroup, ControlKind::GroupBox, "Excel-Version"},
    {S::kExcel97, ControlKind::RadioButton, "Excel 97", WS_GROUP},
    {S::kExcel2000, ControlKind::RadioButton, "Excel 2000"},
    {S::kExcelXp, ControlKind::RadioButton, "Excel XP"},
    {S::kExcel2003, ControlKind::RadioButton, "Excel 2003"},
    {S::kExcel2007, ControlKind::RadioButton, "Excel 2007"},
    {S::kExcel2010, ControlKind::RadioButton, "Excel 2010"},
    {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON},
    {IDCANCEL, ControlKind::PushButton, "Abbrechen"},
}};

// The language texts of section "1" by control; 0 is the caption.
constexpr tabulor::ControlKey kTexts[] = {
    {0, "1"},           {S::kInfoGroup, "2"},     {S::kAssemblyInfo, "3"}, {S::kElementInfo, "4"},
    {S::kTopLevelOnly, "19"}, {S::kProfileGroup, "5"}, {S::kProfileLabel, "6"}, {S::kDefineProfile, "7"},
    {S::kVersionGroup, "8"},  {S::kExcel97, "9"},      {S::kExcel2000, "10"},   {S::kExcelXp, "11"},
    {S::kExcel2003, "11a"},   {IDOK, "12"},            {IDCANCEL, "13"},
};

// The starting pattern handed to the host's file selection when a new profile is chosen.
constexpr const char* kProfilePattern = ".\\exl\\*.exl";
// The host's file selection hands back a path in a buffer of this size.
constexpr std::size_t kHostPathBytes = 256;

// Whether the path opens for reading; the file is closed again at once.
bool CanRead(const std::string& path) {
  FILE* file = qv::OpenFile(path, "r");
  if (file == nullptr) return false;
  std::fclose(file);
  return true;
}

}  // namespace

CExcelStart::CExcelStart(CWnd* parent) : CDialog(kTemplate, parent) {
  MapClick(kExcel97, &CExcelStart::OnExcel97);
  MapClick(kExcel2000, &CExcelStart::OnExcel2000);
  MapClick(kExcelXp, &CExcelStart::OnExcelXp);
  MapClick(kExcel2003, &CExcelStart::OnExcel2003);
  MapClick(kExcel2007, &CExcelStart::OnExcel2007);
  MapClick(kExcel2010, &CExcelStart::OnExcel2010);
  MapClick(kChooseProfile, &CExcelStart::OnChooseProfile);
  MapClick(kDefineProfile, &CExcelStart::OnDefineProfile);
}

// The version is not exchanged here: it follows the radio clicks, which store it at once.
void CExcelStart::DoDataExchange(CDataExchange* pDX) {
  DDX_Check(pDX, kAssemblyInfo, assemblyInfo);
  DDX_Check(pDX, kElementInfo, elementInfo);
  DDX_Text(pDX, kProfile, profilePath);
  DDX_Check(pDX, kNewWorkbook, newWorkbook);
  DDX_Check(pDX, kTopLevelOnly, topLevelOnly);
}

BOOL CExcelStart::OnInitDialog() {
  CDialog::OnInitDialog();
  // Versions to radio buttons: 12 checks the 2007 button, 13 and 14 both check the 2010 button,
  // and a version outside 8 to 14 leaves every button unchecked.
  constexpr std::pair<int, int> kRadios[] = {{8, kExcel97},   {9, kExcel2000},  {10, kExcelXp}, {11, kExcel2003},
                                             {12, kExcel2007}, {13, kExcel2010}, {14, kExcel2010}};
  for (const auto& [v, id] : kRadios) {
    if (v == version) CheckRadioButton(kExcel97, kExcel2010, id);
  }
  tabulor::ShowTexts(*this, "1", kTexts);
  GetDlgItem(kAll)->ShowWindow(SW_HIDE);
  GetDlgItem(kSingle)->ShowWindow(SW_HIDE);
  return TRUE;
}

// The choice is written at once, before OK or Cancel is pressed.
void CExcelStart::ChooseVersion(int chosen) {
  version = chosen;
  tabulor::WriteVersion(chosen);
}

void CExcelStart::OnExcel97() { ChooseVersion(8); }
void CExcelStart::OnExcel2000() { ChooseVersion(9); }
void CExcelStart::OnExcelXp() { ChooseVersion(10); }
void CExcelStart::OnExcel2003() { ChooseVersion(11); }
void CExcelStart::OnExcel2007() { ChooseVersion(12); }
// The 2010 button stores 14; no button stores 13.
void CExcelStart::OnExcel2010() { ChooseVersion(14); }

void CExcelStart::OnChooseProfile() {
  char path[kHostPathBytes] = {};
  // The buffer is filled from the "EXL" entry of the host settings, with kProfilePattern passed
  // along, and the host's selection starts from it.
  tabulor::ReadHostFilePattern("EXL", kProfilePattern, path, tabulor::kMaxProfilePath, tabulor::kHostSettingsFile);
  // The prompt goes to the host in the OEM code page; any answer but 1 leaves the profile path
  // unchanged.
  if (HostSelectFile(qv::AnsiToOem(tabulor::Text("1", "14")).c_str(), path) != 1) return;
  // Terminated at the last byte in case the host filled the whole buffer.
  path[kHostPathBytes - 1] = '\0';
  profilePath = qv::OemToAnsi(path);
  SetDlgItemText(kProfile, profilePath);
}

void CExcelStart::OnDefineProfile() {
  CString path;
  // Read straight from the edit, so a path typed but not yet exchanged is used.
  GetDlgItemText(kProfile, path);
  profilePath = path;
  if (path.empty() || !CanRead(path)) {
    const bool empty = path.empty();
    // An empty path asks texts 15 and 16 of section "1", an unreadable one texts 17 and 18; No
    // returns without opening the editor.
    const std::string question = tabulor::Text("1", empty ? "15" : "17") + "\n\n" + tabulor::Text("1", empty ? "16" : "18");
    if (MessageBoxA(nullptr, question.c_str(), tabulor::Text("1", "1").c_str(), MB_YESNO | MB_ICONQUESTION) != IDYES) {
      return;
    }
    // Only an empty path goes on to choose and create a file; for an unreadable one, Yes opens the
    // editor on the path as it stands.
    if (empty) {
      char chosen[kHostPathBytes] = {};
      // At most size - 1 bytes are copied, so the zeroed last byte stays the terminator.
      std::strncpy(chosen, kProfilePattern, sizeof chosen - 1);
      if (HostSelectFile(qv::AnsiToOem(tabulor::Text("1", "14")).c_str(), chosen) == 1) {
        chosen[kHostPathBytes - 1] = '\0';
        profilePath = qv::OemToAnsi(chosen);
        SetDlgItemText(kProfile, profilePath);
        // A chosen file that can already be read is left as it is.
        if (!CanRead(profilePath)) {
          // A new profile announces three tables and describes the first. The editor opens on it: a profile
          // that could not be made is said, and no editor opens on a file that is not there.
          HandOver newProfile(profilePath);
          WritePrivateProfileStringA("Datei", "Tabelle", "3", profilePath.c_str());
          WritePrivateProfileStringA("Tabelle 1", "Blatt", "1", profilePath.c_str());
          WritePrivateProfileStringA("Tabelle 1", "Anzahl", "1", profilePath.c_str());
          if (!newProfile.Commit()) return;
        }
      }
    }
  }
  // Modal, with its result not used; the editor works on the path copied into it.
  CProfildefinition editor(this);
  editor.profilePath = profilePath;
  editor.DoModal();
}

BOOL CExcelStart::OnHelpInfo(HELPINFO* helpInfo) {
  // F1 shows the transfer help before the base handling.
  tabulor::ShowTransferHelp();
  return CDialog::OnHelpInfo(helpInfo);
}
