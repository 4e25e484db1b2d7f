// Page 2 of the archive wizard: the archive's path, the list of files, back, and the finishing step.
#include "exchange/bundrel/seite2.h"

#include <string>
#include <vector>

#include "exchange/bundrel/archive_names.h"
#include "exchange/bundrel/bundrel_texts.h"
#include "exchange/bundrel/finishing_step.h"
#include "exchange/bundrel/wizard_help.h"
#include "hostapi/host_functions.h"
#include "platform/codepage.h"
#include "platform/current_directory.h"
#include "platform/dialog/file_dialog.h"
#include "platform/message_box.h"

namespace {

using qv::ControlKind;
// These ids belong to dialog 15003 only; the same numbers name other controls on page 1.
constexpr int kArchive = 15013, kChoose = 15014, kList = 15012, kAddPrt = 15015, kAddMac = 15018, kRemove = 15016,
              kBack = 15017, kSeite2Help = 15019;
// The host's path buffer.
constexpr int kPathBytes = 256;
// The value state takes when the user goes back to page 1; the page still ends with IDOK then, so
// the caller has to look at state to tell going back from finishing.
constexpr int kStateBack = 2;

const qv::DialogTemplate kSeite2{15003, "Bundrel", {0, 0, 330, 220}, {
    {15000, ControlKind::Static, "", 0, {8, 8, 300, 10}},
    {kArchive, ControlKind::Edit, "", 0, {8, 20, 280, 12}},
    {kChoose, ControlKind::PushButton, "...", 0, {292, 20, 30, 12}},
    {15001, ControlKind::Static, "", 0, {8, 40, 300, 10}},
    {kList, ControlKind::ListView, "", LVS_SINGLESEL, {8, 52, 240, 140}},
    {kAddPrt, ControlKind::PushButton, "Hinzufügen PRT", 0, {254, 52, 68, 14}},
    {kAddMac, ControlKind::PushButton, "Hinzufügen MAC", 0, {254, 70, 68, 14}},
    {kRemove, ControlKind::PushButton, "", 0, {254, 88, 68, 14}},
    {kBack, ControlKind::PushButton, "", 0, {40, 198, 60, 14}},
    {IDOK, ControlKind::PushButton, "", BS_DEFPUSHBUTTON, {104, 198, 70, 14}},
    {IDCANCEL, ControlKind::PushButton, "", 0, {178, 198, 60, 14}},
    {kSeite2Help, ControlKind::PushButton, "", 0, {242, 198, 60, 14}},
}};

// The list control is looked up on every use; the cast relies on control kList being the list view
// the template declares.
CListCtrl& List(CDialog& page) { return *static_cast<CListCtrl*>(page.GetDlgItem(kList)); }

}  // namespace

CSeite_2::CSeite_2(CWnd* parent) : CDialog(kSeite2, parent) {
  MapClick(kAddPrt, &CSeite_2::OnAddPrt);
  MapClick(kAddMac, &CSeite_2::OnAddMac);
  MapNotify(kList, LVN_ITEMCHANGED, &CSeite_2::OnItemChanged);
  MapClick(kRemove, &CSeite_2::OnRemove);
  MapClick(kChoose, &CSeite_2::OnChooseArchive);
  MapClick(kBack, &CSeite_2::OnBack);
  MapClick(kSeite2Help, &CSeite_2::OnHelp);
}

BOOL CSeite_2::OnInitDialog() {
  CDialog::OnInitDialog();
  using bundrel::LanguageText;
  SetWindowText(LanguageText("OVZIP2", "1", "Bundrel"));
  SetDlgItemText(15000, LanguageText("OVZIP2", "2", "Wählen Sie das ZIP-Archiv aus:"));
  SetDlgItemText(15001, LanguageText("OVZIP2", "3", "Wählen Sie die zu packenden Dateien aus:"));
  SetDlgItemText(kRemove, LanguageText("OVZIP2", "5", "Entfernen"));
  SetDlgItemText(kBack, LanguageText("OVZIP2", "6", "<< zurück"));
  SetDlgItemText(IDOK, LanguageText("OVZIP2", "7", "Fertigstellen"));
  SetDlgItemText(IDCANCEL, LanguageText("Generell", "2", "Abbrechen"));
  SetDlgItemText(kSeite2Help, LanguageText("Generell", "4", "Hilfe"));
  CListCtrl& list = List(*this);
  list.InsertColumn(0, LanguageText("OVZIP2", "8", "Datei").c_str());
  list.SetColumnWidth(0, LVSCW_AUTOSIZE_USEHEADER);
  list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  return TRUE;
}

// Used after steps that may move the current directory, so relative paths again resolve against
// workDir.
void CSeite_2::RestoreWorkDir() { SetCurrentDirectoryA(workDir); }

// The host's file selection with the pattern; the file chosen becomes the list's last row.
void CSeite_2::AddFile(const char* pattern) {
  CListCtrl& list = List(*this);
  // Counted anew before each insert, so the new row goes after all current rows, whatever was
  // removed before.
  rowCount = list.GetItemCount();
  char before[kWorkDirBytes] = {};
  // The host's selection may move the current directory; it is saved here and restored at the end
  // whatever was chosen.
  GetCurrentDirectoryA(sizeof before, before);
  char path[kPathBytes] = {};
  // The pattern seeds the host's buffer, which the host overwrites with the chosen path; snprintf
  // cuts it to kPathBytes - 1 characters and terminates it.
  std::snprintf(path, sizeof path, "%s", pattern);
  const int32_t chosen = HostSelectFile("Datei", path);
  // The host answers in the OEM code page; the path is converted in place to the ANSI form that
  // the finishing request's files take.
  OemToCharA(path, path);
  // A zero answer or an empty path adds no row.
  if (chosen != 0 && path[0] != '\0') {
    if (list.InsertItem(rowCount, path) == -1) {
      AfxMessageBox(bundrel::LanguageText("OVZIP2", "17", "Allgemeiner Fehler!"));
    }
  }
  SetCurrentDirectoryA(before);
}

void CSeite_2::OnAddPrt() { AddFile(".\\prt\\*.prt"); }
void CSeite_2::OnAddMac() { AddFile(".\\mac\\*.mac"); }

void CSeite_2::OnItemChanged(NMHDR* header, LRESULT* result) {
  // Every item change, selection or not, moves lastRow to that item; it stays -1 until the first
  // notification.
  lastRow = reinterpret_cast<NMLISTVIEW*>(header)->iItem;
  *result = 0;
}

void CSeite_2::OnRemove() {
  CListCtrl& list = List(*this);
  // Removes the row last reported as changed, not necessarily the selected one; the same index is
  // then marked and focused, now holding the row that followed.
  list.DeleteItem(lastRow);
  list.SetHotItem(lastRow);
  list.SetSelectionMark(lastRow);
  list.SetFocus();
}

void CSeite_2::OnChooseArchive() {
  const std::string title = bundrel::LanguageText("OVZIP2", "16", "ZIP-Archiv angeben");
  CFileDialog dialog(FALSE, "zip", nullptr,
                     OFN_EXPLORER | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXTENSIONDIFFERENT, "*.zip|*.zip||",
                     this);
  dialog.m_ofn.lpstrTitle = title.c_str();
  dialog.m_ofn.lpstrInitialDir = ".\\prt\\*.zip";
  dialog.m_ofn.nMaxFile = kWorkDirBytes;
  // Only an accepted dialog changes the edit box, and the chosen name goes through TrimArchiveName
  // first.
  if (dialog.DoModal() == IDOK) SetDlgItemText(kArchive, bundrel::TrimArchiveName(dialog.GetPathName()));
  // Restored whether or not a file was chosen, since the file dialog may have moved the current
  // directory.
  RestoreWorkDir();
}

void CSeite_2::OnBack() {
  state = kStateBack;
  EndDialog(IDOK);
}

void CSeite_2::OnOK() {
  // The finishing step works in the current directory, so it is set to workDir before the request
  // is built.
  SetCurrentDirectoryA(workDir);
  bundrel::FinishingRequest request;
  request.mode = mode;
  request.format = static_cast<bundrel::TargetFormat>(format);
  // Only exactly 1 counts as set, matching the 0 or 1 that page 1 stores.
  request.deleteConverted = deleteConverted == 1;
  request.sendMail = sendMail == 1;
  CListCtrl& list = List(*this);
  // Paths are taken from column 0 in the list's row order.
  for (int row = 0; row < list.GetItemCount(); ++row) request.files.push_back(list.GetItemText(row, 0));
  GetDlgItemText(kArchive, request.archive);
  // StayOpen returns without closing the page, so the user can correct the archive path or the
  // list and press "Fertigstellen" again.
  if (bundrel::RunFinishingStep(request) == bundrel::FinishingEnd::StayOpen) return;
  RestoreWorkDir();
  EndDialog(IDOK);
}

void CSeite_2::OnHelp() { bundrel::ShowWizardHelp(); }

// F1 shows the same help page as the Help button, then the base class handles the request as well.
BOOL CSeite_2::OnHelpInfo(HELPINFO* helpInfo) {
  OnHelp();
  return CDialog::OnHelpInfo(helpInfo);
}
