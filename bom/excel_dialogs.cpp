// The transfer options dialog and the target-sheet dialog of the spreadsheet transfer.
#include "bom/excel_dialogs.h"

#include <cstring>
#include <string>
#include <vector>

#include "bom/dialog_texts.h"
#include "bom/profil_definieren_dialog.h"
#include "hostapi/host_functions.h"
#include "platform/codepage.h"
#include "platform/message_box.h"

namespace {

using qv::ControlKind;

// The template's control ids are the dialog class's constants, so they match the ids that
// DoDataExchange and MapClick use.
const qv::DialogTemplate kUebergabeTemplate{15039, "Excel-Übergabe", {0, 0, 260, 130}, {
    {IDC_STATIC, ControlKind::Static, "Excel-Version"},
    {CExcelUebergabeDlg::kVersionBox, ControlKind::ComboBox, "", CBS_DROPDOWN, {},
     {"Excel 97", "Excel 2000", "Excel XP", "Excel 2003", "Excel 2007"}},
    {CExcelUebergabeDlg::kAskSheet, ControlKind::CheckBox, "Mappe abfragen"},
    {CExcelUebergabeDlg::kFillOpenFile, ControlKind::CheckBox, "offene Datei füllen"},
    {CExcelUebergabeDlg::kUseProfile, ControlKind::CheckBox, "Übergabeprofil"},
    {CExcelUebergabeDlg::kProfilePath, ControlKind::Edit, ""},
    {CExcelUebergabeDlg::kChooseProfile, ControlKind::PushButton, "..."},
    {CExcelUebergabeDlg::kDefineProfile, ControlKind::PushButton, "Übergabeprofil definieren"},
    {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON},
    {IDCANCEL, ControlKind::PushButton, "Abbrechen"},
}};

const qv::DialogTemplate kMappeTemplate{15046, "Excel-Mappe", {0, 0, 200, 80}, {
    {IDC_STATIC, ControlKind::Static, "Name"},
    {CExcelMappeDlg::kNameBox, ControlKind::ComboBox, "", CBS_DROPDOWN},
    {CExcelMappeDlg::kNewEmpty, ControlKind::PushButton, "neu (leer)"},
    {CExcelMappeDlg::kNewCopied, ControlKind::PushButton, "neu (aus Mappe)"},
    {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON},
    {IDCANCEL, ControlKind::PushButton, "Abbrechen"},
}};

}  // namespace

// ---- CExcelUebergabeDlg ----

CExcelUebergabeDlg::CExcelUebergabeDlg(CWnd* parent) : CDialog(kUebergabeTemplate, parent) {
  // Only these three controls have click handlers of their own.
  MapClick(kChooseProfile, &CExcelUebergabeDlg::OnChooseProfile);
  MapClick(kDefineProfile, &CExcelUebergabeDlg::OnDefineProfile);
  MapClick(kUseProfile, &CExcelUebergabeDlg::OnUseProfile);
}

// DDX_Control attaches useProfileBox to the check box, which OnUseProfile reads on each click.
void CExcelUebergabeDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, kUseProfile, useProfileBox);
  DDX_CBString(pDX, kVersionBox, versionText);
  DDX_Text(pDX, kProfilePath, profilePath);
  DDX_Check(pDX, kUseProfile, useProfile);
  DDX_Check(pDX, kAskSheet, askSheet);
  DDX_Check(pDX, kFillOpenFile, fillOpenFile);
}

void CExcelUebergabeDlg::OnChooseProfile() {
  // The buffer starts with the file pattern handed to the host's file selection and holds the
  // chosen path afterwards.
  char path[256] = ".\\kelvrin\\*.epr";
  // Any answer but 1 leaves both the path and the edit box unchanged.
  if (HostSelectFile("Profil laden", path) != 1) return;
  // Ends the string even if the host filled all 256 bytes.
  path[sizeof path - 1] = '\0';
  OemToCharA(path, path);  // the host answers in OEM
  profilePath = path;
  SetDlgItemText(kProfilePath, profilePath);
}

void CExcelUebergabeDlg::OnDefineProfile() {
  // The path shown: chosen with "..." or typed.
  GetDlgItemText(kProfilePath, profilePath);
  // The editor gets the path as shown now, which can differ from the one at the last data
  // exchange.
  CProfilDefinieren editor(this);
  editor.profilePath = profilePath;
  editor.DoModal();
}

// Keeps useProfile in step with the box at once, before OK's data exchange.
void CExcelUebergabeDlg::OnUseProfile() { useProfile = useProfileBox.GetCheck() == BST_CHECKED ? 1 : 0; }

// ---- CExcelMappeDlg ----

CExcelMappeDlg::CExcelMappeDlg(CWnd* parent) : CDialog(kMappeTemplate, parent) {
  MapClick(kNewEmpty, &CExcelMappeDlg::OnNewEmpty);
  MapClick(kNewCopied, &CExcelMappeDlg::OnNewCopied);
}

void CExcelMappeDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, kNameBox, nameBox); }

BOOL CExcelMappeDlg::OnInitDialog() {
  // The base call runs the data exchange, which attaches nameBox before it is filled.
  CDialog::OnInitDialog();
  // sheetCount items are added. A name missing from sheetNames is added as an empty item, so item
  // i - 1 still stands for sheet i.
  for (int i = 1; i <= sheetCount; ++i) {
    nameBox.AddString(i <= static_cast<int>(sheetNames.size()) ? sheetNames[static_cast<std::size_t>(i - 1)].c_str() : "");
  }
  // sheetIndex is 1-based, so 0 gives -1, which selects nothing.
  nameBox.SetCurSel(sheetIndex - 1);
  // A given name replaces the selected item's text in the edit part.
  if (!sheetName.empty()) nameBox.SetWindowText(sheetName.c_str());
  return TRUE;
}

void CExcelMappeDlg::OnOK() {
  // With no item selected, GetCurSel gives -1 and sheetIndex becomes 0; sheetName holds whatever
  // was typed.
  sheetIndex = nameBox.GetCurSel() + 1;
  nameBox.GetWindowText(sheetName);
  CDialog::OnOK();
}

void CExcelMappeDlg::OnNewEmpty() {
  nameBox.GetWindowText(sheetName);
  // Ends with 5 (kResultNewEmpty); the typed name is not checked against the list.
  EndDialog(kResultNewEmpty);
}

void CExcelMappeDlg::OnNewCopied() {
  nameBox.GetWindowText(sheetName);
  std::vector<std::string> listed;
  for (int i = 0; i < nameBox.GetCount(); ++i) {
    // Each listed name is read into a new entry.
    nameBox.GetLBText(i, listed.emplace_back());
  }
  // Names compare without case, so "Part" is refused when "part" is listed, and the dialog stays
  // open.
  if (qv::AnsiHoldsNoCase(listed, sheetName)) {
    AfxMessageBox(qv::bom::kNameExists, MB_OK);
    return;
  }
  EndDialog(kResultNewCopied);
}
