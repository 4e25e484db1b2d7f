// The manufacturer choice of the article export: its template and the manufacturers offered.
#include "componentdb/hersteller_wahl_export.h"

#include "componentdb/settings_list.h"

IMPLEMENT_DYNAMIC(CHerstellerWahlExport, CDialog)

namespace {

using Hwe = CHerstellerWahlExport;
using qv::ControlKind;

qv::DialogTemplate HerstellerWahlExportTemplate() {
  // "Feld Artikel aktualisieren" is created hidden and disabled, so the user cannot change it;
  // DoDataExchange still exchanges it, so m_ArtikelAktualisieren keeps what the dialog was given.
  return {Hwe::kTemplateId, "Herstellerauswahl", {0, 0, 200, 90}, {
      {IDC_STATIC, ControlKind::Static, "Hersteller", 0, {7, 9, 50, 8}},
      {Hwe::kHersteller, ControlKind::ComboBox, "", CBS_DROPDOWN | CBS_SORT | WS_TABSTOP, {60, 7, 133, 80}},
      {Hwe::kArtikelAktualisieren, ControlKind::CheckBox, "Feld Artikel aktualisieren",
       qv::kHidden | WS_DISABLED | WS_TABSTOP, {7, 26, 186, 10}},
      {Hwe::kAnhaengen, ControlKind::CheckBox, "An vorhandene Artikeldatei anhängen", WS_TABSTOP, {7, 42, 186, 10}},
      {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {89, 69, 50, 14}},
      {IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {143, 69, 50, 14}},
  }};
}

}  // namespace

CHerstellerWahlExport::CHerstellerWahlExport(CWnd* parent) : CDialog(HerstellerWahlExportTemplate(), parent) {}

// The combo's text, not a selected index, becomes m_Hersteller, so a typed name that is not in the
// list is taken too.
void CHerstellerWahlExport::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_CBString(pDX, kHersteller, m_Hersteller);
  DDX_Check(pDX, kArtikelAktualisieren, m_ArtikelAktualisieren);
  DDX_Check(pDX, kAnhaengen, m_Anhaengen);
}

BOOL CHerstellerWahlExport::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* combo = static_cast<CComboBox*>(GetDlgItem(kHersteller));
  // CBS_SORT orders the combo alphabetically, yet the text put in is the settings list's first
  // entry, which need not be the combo's top row.
  const std::vector<std::string> manufacturers = ReadSettingsList("Hersteller", "0", "");
  for (const std::string& name : manufacturers) combo->AddString(name.c_str());
  // With no manufacturers stored, the combo has no entries and its text is left untouched.
  if (!manufacturers.empty()) SetDlgItemText(kHersteller, manufacturers.front());
  return TRUE;
}
