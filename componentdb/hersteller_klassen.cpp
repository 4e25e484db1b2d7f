// The options dialog: its template, the manufacturer and class lists, the colour buttons and what OK writes.
#include "componentdb/hersteller_klassen.h"

#include "componentdb/section_list_ctrl.h"
#include "componentdb/settings_list.h"
#include "foundation/settings_save.h"
#include "foundation/stored_name.h"
#include "hostapi/host_functions.h"
#include "platform/app.h"
#include "platform/message_box.h"

IMPLEMENT_DYNAMIC(CHerstellerKlassen, CDialog)

namespace {

using Hk = CHerstellerKlassen;
using qv::ControlKind;

// The edit buffers below hold 255 characters plus the terminating null; combo texts are cut to the
// same length.
constexpr int kTextChars = 255;
// Shown when [Last] "Sort" is unset; if OK writes it back, ListSort reads the lone space as an
// empty name and sorts by "Bezeichnung".
constexpr const char* kSortDefault = " ";
// The host's number of the colour among the attributes of a sample.
constexpr int32_t kColourField = 2;

qv::DialogTemplate HerstellerKlassenTemplate() {
  std::vector<qv::ControlTemplate> c;
  // Report view with one row selectable at a time; the selection stays visible while another
  // control has the focus.
  const DWORD list = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_TABSTOP;
  c.push_back({IDC_STATIC, ControlKind::GroupBox, "Hersteller", 0, {7, 7, 150, 160}});
  c.push_back({Hk::kHerstellerListe, ControlKind::ListView, "", list, {14, 20, 136, 100}});
  c.push_back({Hk::kHersteller, ControlKind::Edit, "", WS_TABSTOP, {14, 126, 136, 12}});
  c.push_back({Hk::kHerstellerHinzufuegen, ControlKind::PushButton, "Hinzufügen", WS_TABSTOP, {14, 144, 64, 14}});
  c.push_back({Hk::kHerstellerEntfernen, ControlKind::PushButton, "Entfernen", WS_TABSTOP, {86, 144, 64, 14}});
  c.push_back({Hk::kKlassenRahmen, ControlKind::GroupBox, "Klassen", 0, {164, 7, 150, 160}});
  c.push_back({Hk::kKlassenListe, ControlKind::ListView, "", list, {171, 20, 136, 100}});
  c.push_back({Hk::kKlasse, ControlKind::Edit, "", WS_TABSTOP, {171, 126, 136, 12}});
  c.push_back({Hk::kKlasseHinzufuegen, ControlKind::PushButton, "Hinzufügen", WS_TABSTOP, {171, 144, 64, 14}});
  c.push_back({Hk::kKlasseEntfernen, ControlKind::PushButton, "Entfernen", WS_TABSTOP, {243, 144, 64, 14}});
  c.push_back({IDC_STATIC, ControlKind::GroupBox, "Vorschau", 0, {7, 172, 307, 52}});
  c.push_back({IDC_STATIC, ControlKind::Static, "Farbnummer", 0, {14, 186, 50, 8}});
  c.push_back({Hk::kFarbe, ControlKind::Edit, "", WS_TABSTOP, {66, 184, 30, 12}});
  // One row of 16 buttons: colour c sits at x = 14 + 18 * c, so colour 15 spans 284 to 300, inside
  // the group box from 7 to 314.
  for (int colour = 0; colour < Hk::kColourCount; ++colour) {
    c.push_back({Hk::kColourButtons[colour], ControlKind::PushButton, "", BS_OWNERDRAW | WS_TABSTOP,
                 {14 + 18 * (colour % 16), 204, 16, 14}});
  }
  c.push_back({IDC_STATIC, ControlKind::Static, "Sortieren nach", 0, {7, 232, 60, 8}});
  c.push_back({Hk::kSortFeld, ControlKind::ComboBox, "", CBS_DROPDOWN | CBS_SORT | WS_TABSTOP, {70, 230, 120, 80}});
  c.push_back({IDC_STATIC, ControlKind::GroupBox, "Artikel", 0, {7, 248, 307, 36}});
  c.push_back({Hk::kImport, ControlKind::PushButton, "Import", WS_TABSTOP, {14, 262, 50, 14}});
  c.push_back({Hk::kExport, ControlKind::PushButton, "Export", WS_TABSTOP, {70, 262, 50, 14}});
  c.push_back({Hk::kArtikelnrImportieren, ControlKind::CheckBox, "Feld Artikelnr. mit importieren", WS_TABSTOP,
               {128, 264, 180, 10}});
  c.push_back({IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {210, 292, 50, 14}});
  c.push_back({IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {264, 292, 50, 14}});
  return {Hk::kTemplateId, "Optionen", {0, 0, 321, 313}, c};
}

std::string CutToTextChars(std::string text) {
  if (text.size() > static_cast<std::size_t>(kTextChars)) text.resize(kTextChars);
  return text;
}

}  // namespace

// Each colour button's handler captures its own index, so one method serves all 16 and receives
// the colour, not the control id.
CHerstellerKlassen::CHerstellerKlassen(CWnd* parent) : CDialog(HerstellerKlassenTemplate(), parent) {
  MapNotify(kHerstellerListe, NM_CLICK, &CHerstellerKlassen::OnClickHersteller);
  MapNotify(kKlassenListe, NM_CLICK, &CHerstellerKlassen::OnClickKlasse);
  MapClick(kHerstellerHinzufuegen, &CHerstellerKlassen::OnHerstellerHinzufuegen);
  MapClick(kHerstellerEntfernen, &CHerstellerKlassen::OnHerstellerEntfernen);
  MapClick(kKlasseHinzufuegen, &CHerstellerKlassen::OnKlasseHinzufuegen);
  MapClick(kKlasseEntfernen, &CHerstellerKlassen::OnKlasseEntfernen);
  MapClick(kImport, &CHerstellerKlassen::OnImport);
  MapClick(kExport, &CHerstellerKlassen::OnExport);
  for (int colour = 0; colour < kColourCount; ++colour) {
    MapEvent(kColourButtons[colour], qv::ControlEvent::Click, [this, colour] { OnColourButton(colour); });
  }
}

// The class list is not bound here; KlassenListe reaches it through GetDlgItem.
void CHerstellerKlassen::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kHerstellerListe, m_HerstellerListe);
  DDX_Text(pDX, kHersteller, m_Hersteller);
  DDX_Text(pDX, kKlasse, m_Klasse);
  DDX_Text(pDX, kFarbe, m_Farbe);
  DDX_CBString(pDX, kSortFeld, m_SortFeld);
  DDX_Check(pDX, kArtikelnrImportieren, m_ArtikelnrImportieren);
}

// Dereferences what GetDlgItem returns, so it needs the dialog's window and the control to exist.
CListCtrl& CHerstellerKlassen::KlassenListe() { return *static_cast<CListCtrl*>(GetDlgItem(kKlassenListe)); }

// Follows m_AktuellerHersteller, so a save under the old manufacturer must come before that member
// changes, as in OnClickHersteller.
std::string CHerstellerKlassen::KlassenSection() const { return ClassListSection(m_AktuellerHersteller); }

BOOL CHerstellerKlassen::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* sort = static_cast<CComboBox*>(GetDlgItem(kSortFeld));
  for (const std::string& field : ReadSettingsList("SortFelder", "0", "")) {
    sort->AddString(CutToTextChars(field).c_str());
  }
  SetDlgItemText(kSortFeld, CutToTextChars(AfxGetApp()->GetProfileString("Last", "Sort", kSortDefault)));

  m_HerstellerListe.InsertColumn(0, "Hersteller");
  FillListFromSection(m_HerstellerListe, "Hersteller");
  // With no manufacturers listed, the current manufacturer is empty and the classes come from the
  // section ClassListSection gives for an empty name.
  m_AktuellerHersteller = m_HerstellerListe.GetItemCount() > 0 ? std::string(m_HerstellerListe.GetItemText(0, 0)) : "";
  m_HerstellerIndex = 0;

  KlassenListe().InsertColumn(0, "Klasse");
  ShowClassesOfCurrent();
  // Starts unchanged, so OK writes the manufacturer list only after an add, a remove or an
  // import's addition.
  m_HerstellerGeaendert = FALSE;
  return TRUE;
}

// Refilling and clearing the changed flag drop any unsaved class edits of the manufacturer shown
// before; imported classes are appended without counting as a change.
void CHerstellerKlassen::ShowClassesOfCurrent() {
  SetDlgItemText(kKlassenRahmen, "Klassen für " + m_AktuellerHersteller);
  FillListFromSection(KlassenListe(), KlassenSection());
  AppendImportedClassesOfCurrent();
  m_KlassenIndex = 0;
  m_KlassenGeaendert = FALSE;
}

void CHerstellerKlassen::OnClickHersteller(NMHDR* header, LRESULT* result) {
  *result = 0;
  // Kept so a failed save can put the index back.
  const int earlierIndex = m_HerstellerIndex;
  m_HerstellerIndex = ClickedRow(header);
  // A click beside the rows leaves the manufacturer shown and its classes as they were.
  if (m_HerstellerIndex < 0) return;
  // Without a change, or after "Nein", the switch goes ahead and ShowClassesOfCurrent drops the
  // edits.
  if (m_KlassenGeaendert &&
      MessageBoxA(m_hWnd, "Die Klassenliste wurde verändert!\n Soll gespeichert werden?\n", nullptr, MB_YESNO) ==
          IDYES) {
    SettingsSave save(AfxGetApp()->profileName, SettingsWording::Options);
    // Still under the old manufacturer's section, since m_AktuellerHersteller changes only further
    // down.
    SaveListToSection(KlassenListe(), KlassenSection(), CountKey::Last);
    if (!save.Commit()) {
      // Said by the save. The classes as typed stay with their manufacturer, changed, so that OK can still store
      // them once the file takes them: the dialog stays as it was before the click.
      m_HerstellerIndex = earlierIndex;
      return;
    }
    // Otherwise OK's StoreImportedClasses would write back an imported class the user removed from
    // the list just saved.
    ForgetImportedClassesOfCurrent();
  }
  m_AktuellerHersteller = m_HerstellerListe.GetItemText(m_HerstellerIndex, 0);
  SetDlgItemText(kHersteller, m_AktuellerHersteller);
  m_HerstellerListe.SetHotItem(m_HerstellerIndex);
  ShowClassesOfCurrent();
  KlassenListe().SetHotItem(0);
}

void CHerstellerKlassen::OnClickKlasse(NMHDR* header, LRESULT* result) {
  *result = 0;
  // A click beside the rows leaves the edit's text as it was.
  m_KlassenIndex = ClickedRow(header);
  if (m_KlassenIndex >= 0) SetDlgItemText(kKlasse, KlassenListe().GetItemText(m_KlassenIndex, 0));
}

void CHerstellerKlassen::OnHerstellerHinzufuegen() {
  char text[kTextChars + 1] = {};
  // sizeof text is 256, so at most 255 characters arrive, null-terminated.
  GetDlgItemText(kHersteller, text, sizeof text);
  // A manufacturer names the section of its classes.
  if (!TakesStoredName(text, kNameAsSection)) return;
  // The row AppendListRow returns becomes the one "Entfernen" acts on.
  m_HerstellerIndex = AppendListRow(m_HerstellerListe, text);
  m_HerstellerGeaendert = TRUE;
}

void CHerstellerKlassen::OnHerstellerEntfernen() {
  if (const auto text = RemoveListRow(m_HerstellerListe, m_HerstellerIndex)) SetDlgItemText(kHersteller, *text);
  // Counts as a change even when RemoveListRow removed nothing.
  m_HerstellerGeaendert = TRUE;
}

void CHerstellerKlassen::OnKlasseHinzufuegen() {
  char text[kTextChars + 1] = {};
  GetDlgItemText(kKlasse, text, sizeof text);
  // Unlike a manufacturer, a class is appended without the TakesStoredName check.
  m_KlassenIndex = AppendListRow(KlassenListe(), text);
  m_KlassenGeaendert = TRUE;
}

void CHerstellerKlassen::OnKlasseEntfernen() {
  if (const auto text = RemoveListRow(KlassenListe(), m_KlassenIndex)) SetDlgItemText(kKlasse, *text);
  m_KlassenGeaendert = TRUE;
}

// The button's colour number becomes the field's text, "3" for the fourth button; OK stores it
// under [Standards] "SKIZZORCOL".
void CHerstellerKlassen::OnColourButton(int colour) { SetDlgItemText(kFarbe, std::to_string(colour)); }

void CHerstellerKlassen::OnDrawItem(int idCtl, LPDRAWITEMSTRUCT drawItem) {
  CDialog::OnDrawItem(idCtl, drawItem);
  for (int colour = 0; colour < kColourCount; ++colour) {
    // The array's index is the colour, not the id: id 15046 is colour 0 and is drawn with colour
    // 0.
    if (kColourButtons[colour] != idCtl) continue;
    AttributeSet sample{};
    sample.colour = static_cast<uint8_t>(colour);
    sample.handleOrMask = kFieldAll;
    HostDrawAttributeSample(&sample, kColourField, drawItem->hwndItem, drawItem->hDC, 0);
  }
}

void CHerstellerKlassen::OnOK() {
  // Invalid entries keep the dialog open and write nothing.
  if (!UpdateData(TRUE)) return;
  CWinApp* app = AfxGetApp();
  // The lists, the sort field and the colour reach the file in one write. A file that takes none of them keeps the
  // dialog open with what was entered, as the browser stays open with a basket that could not be written.
  SettingsSave save(app->profileName, SettingsWording::Options);
  if (m_HerstellerGeaendert) SaveListToSection(m_HerstellerListe, "Hersteller", CountKey::First);
  if (m_KlassenGeaendert) SaveListToSection(KlassenListe(), KlassenSection(), CountKey::First);
  // What the import registered and could not write stands with every manufacturer the list keeps.
  StoreImportedClasses(m_KlassenGeaendert == TRUE);
  app->WriteProfileString("Last", "Sort", m_SortFeld.c_str());
  app->WriteProfileString("Standards", "SKIZZORCOL", m_Farbe.c_str());
  if (!save.Commit()) return;
  EndDialog(IDOK);
}
