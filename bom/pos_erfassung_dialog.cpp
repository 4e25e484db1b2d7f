// The position-capture dialog: labels from [Felder], pick lists, the extra-field rows with scroll bar and wheel.
#include "bom/pos_erfassung_dialog.h"

#include <algorithm>
#include <cstdio>

#include "bom/bom_settings.h"
#include "bom/dialog_texts.h"
#include "bom/parts_numbering.h"
#include "bom/position_capture_block.h"
#include "foundation/config_dateien.h"
#include "foundation/kept_text.h"
#include "foundation/text_lines.h"
#include "hostapi/host_functions.h"
#include "platform/dialog/combo_box.h"
#include "platform/dialog/data_exchange.h"
#include "platform/dialog/scroll_bar.h"
#include "platform/message_box.h"
#include "platform/profile.h"

IMPLEMENT_DYNAMIC(CPosErfassung, CDialog)

namespace {

constexpr const char* kPosErfassungHelpTopic = "::/WordDocuments/dbinfoerzeugen.htm";
constexpr int kPositionEdit = 15002;
constexpr double kHighestPosition = 1e22;

qv::DialogTemplate PosErfassungTemplate() {
  using qv::ControlKind;
  using D = CPosErfassung;
  qv::DialogTemplate t{D::kTemplateId, "Position erfassen", {0, 0, 300, 260}, {}};
  auto add = [&t](qv::ControlTemplate c) { t.controls.push_back(std::move(c)); };
  add({15008, ControlKind::Static, "Positionsnr.", 0, {7, 9, 50, 8}});
  add({kPositionEdit, ControlKind::Edit, "", WS_TABSTOP, {60, 7, 60, 14}});
  add({1038, ControlKind::Static, "Einheit", 0, {150, 9, 50, 8}});
  add({15003, ControlKind::ComboBox, "", CBS_DROPDOWN | CBS_SORT | WS_TABSTOP, {200, 7, 90, 80}});
  add({1040, ControlKind::Static, "Menge", 0, {7, 27, 50, 8}});
  add({15005, ControlKind::Edit, "", WS_TABSTOP, {60, 25, 40, 14}});
  add({IDC_STATIC, ControlKind::Static, "/", 0, {103, 27, 5, 8}});
  add({15006, ControlKind::Edit, "", WS_DISABLED, {110, 25, 30, 14}});
  add({1039, ControlKind::Static, "Erzeugnistyp", 0, {150, 27, 50, 8}});
  add({15004, ControlKind::ComboBox, "", CBS_DROPDOWN | CBS_SORT | WS_TABSTOP, {200, 25, 90, 80}});
  add({1041, ControlKind::Static, "Ebene", 0, {7, 45, 50, 8}});
  add({15007, ControlKind::Edit, "", WS_DISABLED, {60, 43, 40, 14}});
  add({1042, ControlKind::Static, "gesperrt", 0, {150, 45, 50, 8}});
  add({1015, ControlKind::Edit, "", WS_TABSTOP, {200, 43, 90, 14}});
  add({16020, ControlKind::Static, "Bezeichnung", 0, {7, 63, 50, 8}});
  add({15009, ControlKind::Edit, "", WS_TABSTOP, {60, 61, 230, 14}});
  add({16021, ControlKind::Static, "Norm", 0, {7, 81, 50, 8}});
  add({15010, ControlKind::Edit, "", WS_TABSTOP, {60, 79, 230, 14}});
  for (int k = 0; k < D::kRows; ++k) {
    add({D::kFirstRowLabel + k, ControlKind::Static, "", 0, {7, 101 + 16 * k, 50, 8}});
    add({D::kFirstRowEdit + k, ControlKind::Edit, "", WS_TABSTOP, {60, 99 + 16 * k, 218, 14}});
  }
  add({D::kScrollBar, ControlKind::ScrollBar, "", 0, {280, 99, 10, 126}});
  add({D::kReferenceCheck, ControlKind::CheckBox, "Bezugspunkt setzen", WS_TABSTOP, {7, 241, 90, 10}});
  add({1021, ControlKind::PushButton, "Speichern", qv::kHidden | WS_DISABLED, {100, 238, 50, 14}});
  add({1022, ControlKind::PushButton, "Suchen", qv::kHidden | WS_DISABLED, {150, 238, 40, 14}});
  add({IDOK, ControlKind::PushButton, "&Ok", BS_DEFPUSHBUTTON | WS_TABSTOP, {192, 238, 48, 14}});
  add({IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {243, 238, 48, 14}});
  return t;
}

std::string FelderText(const std::string& dbIni, const std::string& key, const char* def) {
  char buffer[CPosErfassung::kExtraTextChars + 1] = {};
  GetPrivateProfileStringA("Felder", key.c_str(), def, buffer, sizeof buffer, dbIni.c_str());
  return buffer;
}

// Fills a combo box with the lines of a pick-list file; false when the file cannot be opened.
bool FillPickList(CWnd& dialog, int id, const std::string& file) {
  const auto lines = qv::ReadTextLines(file.c_str());
  if (!lines) return false;
  auto* combo = static_cast<CComboBox*>(dialog.GetDlgItem(id));
  for (const std::string& line : *lines) combo->AddString(line.c_str());
  return true;
}

// The position as the parts list keeps it: shown as the shortest text that reads back as the number, so that a
// dialog shown again gives back what it showed; taken as a plain number within the dialog's range, and only one the
// list holds exactly, else refused with the list's own words, naming the number typed.
void ExchangePosition(CDataExchange* pDX, double& position) {
  if (!pDX->m_bSaveAndValidate) {
    CString shown = qv::bom::ExactNumberText(position);
    DDX_Text(pDX, kPositionEdit, shown);
    return;
  }
  DDX_Text(pDX, kPositionEdit, position);
  DDV_MinMaxDouble(pDX, position, 0.0, kHighestPosition);
  if (qv::bom::HeldExactly(position)) return;
  CString typed;
  pDX->m_pDlgWnd->GetDlgItemText(kPositionEdit, typed);
  qv::RefuseField(pDX, qv::bom::InexactPositionText(typed, "").c_str());
}

}  // namespace

CPosErfassung::CPosErfassung(CWnd* parent) : CDialog(PosErfassungTemplate(), parent) {
  for (int k = 0; k < kRows; ++k) {
    MapEvent(kFirstRowEdit + k, qv::ControlEvent::Change, [this, k] { OnRowChange(k); });
  }
}

void CPosErfassung::ClearExtraFields() {
  for (int i = 0; i < kMaxExtraFields; ++i) {
    extraNames[i].clear();
    extraValues[i].clear();
  }
}

BOOL CPosErfassung::OnInitDialog() {
  CDialog::OnInitDialog();
  firstShownExtra = 0;
  SetWindowText(qv::bom::DialogCaption("OVS101", "1", "Position erfassen"));
  qv::bom::LanguageToDlgItem(*this, IDOK, "Generell", "1", "&Ok");
  qv::bom::LanguageToDlgItem(*this, IDCANCEL, "Generell", "2", "Abbrechen");

  const std::string dbIni = qv::bom::DbInfoFile();
  SetDlgItemText(15008, FelderText(dbIni, "0", "Pos."));
  SetDlgItemText(1038, FelderText(dbIni, "3", "Einheit"));
  SetDlgItemText(1039, FelderText(dbIni, "5", "Erzeugnistyp"));
  SetDlgItemText(1040, FelderText(dbIni, "1", "Anzahl"));
  SetDlgItemText(1041, FelderText(dbIni, "4", "Ebene"));
  SetDlgItemText(1042, FelderText(dbIni, "6", "gesperrt"));

  const int highest = static_cast<int>(GetPrivateProfileIntA("Felder", "Anz", 0, dbIni.c_str()));
  const bool listsOpened = FillPickList(*this, 15003, qv::bom::UnitsFile()) &&
                           FillPickList(*this, 15004, qv::bom::ProductTypesFile());
  if (!listsOpened) {
    AfxMessageBox("Konnte Datei nicht öffnen", MB_OK);
  } else {
    for (int field = qv::bom::kFirstExtraField; field <= highest && field - 9 < kMaxExtraFields; ++field) {
      extraNames[field - 9] = FelderText(dbIni, std::to_string(field), "0");
    }
  }
  // Without the pick lists the names stay empty, but the count is the configured one, so that OK does not
  // fall back on the caller's count.
  extraCount = std::min(highest - 8, kMaxExtraFields);
  if (listsOpened) {
    if (extraCount > kRows) Bar()->SetScrollRange(0, extraCount - kRows);
    ShowRowsFrom(0);
  }
  if (showOk == 0) GetDlgItem(IDOK)->ShowWindow(SW_HIDE);
  GetDlgItem(kReferenceCheck)->ShowWindow(showReferenceCheck == 1 ? SW_SHOW : SW_HIDE);
  return TRUE;
}

// Every text of the dialog becomes an entry of the part's information block, named by [Felder]: one the entry could
// not hold beside its name is refused here, before the command cuts out, inserts or writes anything.
void CPosErfassung::DoDataExchange(CDataExchange* pDX) {
  const std::string dbIni = qv::bom::DbInfoFile();
  const auto entryFits = [&](const CString& value, int field) {
    if (!pDX->m_bSaveAndValidate) return;
    const std::string name = qv::bom::CaptureFieldName(dbIni, field);
    qv::DDV_EntryKeptWhole(pDX, value, name, name);
  };
  ExchangePosition(pDX, position);
  DDX_CBString(pDX, 15003, unit);
  entryFits(unit, qv::bom::kFieldUnit);
  DDX_Text(pDX, 15005, quantity);
  DDX_Text(pDX, 15006, equalCount);
  DDX_Text(pDX, 15007, level);
  DDX_Text(pDX, 15009, designation);
  entryFits(designation, qv::bom::kFieldDesignation);
  DDX_Text(pDX, 15010, norm);
  entryFits(norm, qv::bom::kFieldNorm);
  DDX_CBString(pDX, 15004, type);
  entryFits(type, qv::bom::kFieldType);
  DDX_Text(pDX, 1015, locked);
  entryFits(locked, qv::bom::kFieldLock);
  DDX_Check(pDX, kReferenceCheck, cutOutReference);
  if (!pDX->m_bSaveAndValidate) return;
  for (int i = 0; i < std::min(extraCount, kMaxExtraFields); ++i) {
    const std::string& name = extraNames[i];
    if (name.empty() || qv::EntryTooLongText(extraValues[i], name, name).empty()) continue;
    // The refused field's row shown, so that the refusal puts the focus on it.
    firstShownExtra = i;
    ShowRowsFrom(i);
    Bar()->SetScrollPos(i);
    pDX->PrepareEditCtrl(kFirstRowEdit + (i - FirstRowEntry(i)));
    qv::DDV_EntryKeptWhole(pDX, extraValues[i], name, name);
  }
}

int CPosErfassung::FirstRowEntry(int from) const {
  if (extraCount > kRows && extraCount < from + kRows) from = extraCount - kRows;
  // The rows never reach past the seventy slots.
  return std::clamp(from, 0, kMaxExtraFields - kRows);
}

void CPosErfassung::ShowRowsFrom(int from) {
  const int first = FirstRowEntry(from);
  for (int k = 0; k < kRows; ++k) {
    SetDlgItemText(kFirstRowLabel + k, extraNames[first + k]);
    // The edit's change handler copies the text back into the same entry.
    const std::string value = extraValues[first + k];
    SetDlgItemText(kFirstRowEdit + k, value);
  }
}

void CPosErfassung::OnRowChange(int row) {
  char text[kExtraTextChars + 1] = {};
  GetDlgItemText(kFirstRowEdit + row, text, sizeof text);
  extraValues[FirstRowEntry(firstShownExtra) + row] = text;
}

CScrollBar* CPosErfassung::Bar() { return static_cast<CScrollBar*>(GetDlgItem(kScrollBar)); }

void CPosErfassung::OnVScroll(UINT code, UINT position, CScrollBar* bar) {
  const int c = extraCount;
  const int step = (c + 1) / 8;
  const int pos = static_cast<int>(position);
  int current = Bar()->GetScrollPos();
  if (current == 0) current = 1;
  int next = 0;
  switch (code) {
    case SB_LINEUP:
    case SB_PAGEUP: next = pos == step ? 0 : std::max(current - step, 0); break;
    case SB_LINEDOWN:
    case SB_PAGEDOWN: next = pos + step < c + 1 ? current + step : c + 1; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: next = pos; break;
    default: return CDialog::OnVScroll(code, position, bar);
  }
  firstShownExtra = next;
  ShowRowsFrom(next);
  Bar()->SetScrollPos(next);
}

BOOL CPosErfassung::OnMouseWheel(UINT flags, short delta, POINT point) {
  const int c = extraCount;
  if (c > kRows) {
    const int current = Bar()->GetScrollPos();
    const int next = delta > 0 ? std::max(current - 1, 0) : std::min(current + 1, c);
    // The rows' edits copy into the entries from firstShownExtra on, so it follows the rows shown.
    firstShownExtra = next;
    ShowRowsFrom(next);
    Bar()->SetScrollPos(next);
    char prompt[32];
    std::snprintf(prompt, sizeof prompt, "ppos=%i", next);
    HostShowPrompt(prompt);
  }
  return CDialog::OnMouseWheel(flags, delta, point);
}

BOOL CPosErfassung::OnHelpInfo(HELPINFO* helpInfo) {
  CConfigDateien help;
  help.ReadHelpPath();
  help.ShowHelp(kPosErfassungHelpTopic);
  return CDialog::OnHelpInfo(helpInfo);
}
