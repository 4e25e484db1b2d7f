// The class list dialog: its template, the rows added and removed, and OK writing the section anew.
#include "componentdb/klassen_erfassung.h"

#include "componentdb/section_list_ctrl.h"
#include "componentdb/settings_list.h"
#include "foundation/settings_save.h"
#include "platform/app.h"

IMPLEMENT_DYNAMIC(CKlassenErfassung, CDialog)

namespace {

using Ke = CKlassenErfassung;
using qv::ControlKind;

// The edit's text is read into a buffer of this many characters plus the terminating zero, so a
// longer class name is cut to 255 characters when it is added.
constexpr int kClassTextChars = 255;

// The control ids are the class's constants, so the handlers mapped in the constructor and the
// data exchange find these controls.
qv::DialogTemplate KlassenErfassungTemplate() {
  return {Ke::kTemplateId, "Klassenverwaltung", {0, 0, 186, 186}, {
      {Ke::kListe, ControlKind::ListView, "", LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_TABSTOP,
       {7, 7, 172, 110}},
      {Ke::kKlasse, ControlKind::Edit, "", WS_TABSTOP, {7, 123, 172, 12}},
      {Ke::kHinzufuegen, ControlKind::PushButton, "Hinzufügen", WS_TABSTOP, {7, 141, 60, 14}},
      {Ke::kEntfernen, ControlKind::PushButton, "Entfernen", WS_TABSTOP, {73, 141, 60, 14}},
      {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {75, 165, 50, 14}},
      {IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {129, 165, 50, 14}},
  }};
}

}  // namespace

CKlassenErfassung::CKlassenErfassung(CWnd* parent) : CDialog(KlassenErfassungTemplate(), parent) {
  MapNotify(kListe, NM_CLICK, &CKlassenErfassung::OnClickListe);
  MapClick(kHinzufuegen, &CKlassenErfassung::OnHinzufuegen);
  MapClick(kEntfernen, &CKlassenErfassung::OnEntfernen);
}

void CKlassenErfassung::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kKlasse, m_Klasse);
}

CListCtrl& CKlassenErfassung::Liste() { return *static_cast<CListCtrl*>(GetDlgItem(kListe)); }

// m_Hersteller must be set before the dialog opens: the list is filled from this section in
// OnInitDialog and written back to it in OnOK.
std::string CKlassenErfassung::Section() const { return ClassListSection(m_Hersteller); }

BOOL CKlassenErfassung::OnInitDialog() {
  CDialog::OnInitDialog();
  Liste().InsertColumn(0, "Klasse");
  FillListFromSection(Liste(), Section());
  // Index 0 names the first row, so a Remove right after opening deletes the first row when there
  // is one.
  m_KlassenIndex = 0;
  return TRUE;
}

void CKlassenErfassung::OnClickListe(NMHDR* header, LRESULT* result) {
  *result = 0;
  // A click beside the rows gives -1: the edit keeps its text, and a following Remove deletes
  // nothing.
  m_KlassenIndex = ClickedRow(header);
  if (m_KlassenIndex >= 0) SetDlgItemText(kKlasse, Liste().GetItemText(m_KlassenIndex, 0));
}

void CKlassenErfassung::OnHinzufuegen() {
  char text[kClassTextChars + 1] = {};
  GetDlgItemText(kKlasse, text, sizeof text);
  // The row is appended without a duplicate test. The index becomes the row count, one past the
  // new row. With 3 rows, Add gives 4 rows and index 4, so the next Remove deletes nothing; it
  // moves the index to 3 and puts that row's text into the edit. A second Remove then deletes that
  // row.
  m_KlassenIndex = AppendListRow(Liste(), text);
}

void CKlassenErfassung::OnEntfernen() {
  // When nothing comes back (index -1 with rows left), the edit keeps its text.
  if (const auto text = RemoveListRow(Liste(), m_KlassenIndex)) SetDlgItemText(kKlasse, *text);
}

void CKlassenErfassung::OnOK() {
  // A file that does not take the list keeps the dialog open with the classes entered.
  SettingsSave save(AfxGetApp()->profileName);
  // The old keys "1".."Anz" are deleted first, then the rows are written, and "Anz" is written
  // after them.
  SaveListToSection(Liste(), Section(), CountKey::Last);
  if (!save.Commit()) return;
  CDialog::OnOK();
}
