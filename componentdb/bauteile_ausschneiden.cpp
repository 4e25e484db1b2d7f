// The cut-out: elements the user selects in the drawing become a new component. The macro file is checked (never a
// file the run reads from, another component's or any existing file only after the user's "Ja") and the reference
// point asked before anything is written; then the macro file is written and, only when it was, the record stored
// and in the drawing the elements replaced by the macro inserted at the point.
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "componentdb/bauteile_dialog.h"
#include "componentdb/cut_out_target.h"
#include "componentdb/datenbank_ruvarodazizoru.h"
#include "foundation/drawing_scale.h"
#include "foundation/host_file_save.h"
#include "foundation/info_block.h"
#include "foundation/info_merge.h"
#include "foundation/input_functions.h"
#include "foundation/kept_text.h"
#include "foundation/settings_save.h"
#include "hostapi/host_functions.h"
#include "platform/app.h"
#include "platform/codepage.h"
#include "platform/dialog/data_exchange.h"
#include "platform/message_box.h"
#include "platform/number_text.h"
#include "platform/profile.h"

namespace {

// The elements of the running selection; emptied at the start of every cut-out.
std::vector<int32_t> g_selectedElements;
int32_t g_selectedCount = 0;

// The information buffer of the selection.
constexpr std::size_t kSelectionInfoBytes = 64000;
char g_selectionInfo[kSelectionInfoBytes];
// The most the host's 16-bit size of an information buffer can say.
constexpr int16_t kSelectionInfoSize = 0x7fff;

constexpr const char* kCutEmptyScale = "1";
constexpr const char* kSaved = "Baugruppe gespeichert!";
// Said after it when the macro file's block refused a value; the file follows.
constexpr const char* kValuesRefused = "Informationsblock: Eintrag zu lang, Werte nicht übernommen bei:";
constexpr const char* kMacroNotSaved = "Fehler beim Speichern der Baugruppe\n";
// The drawing's unit factor, which the record keeps as its scale, has a text longer than the record's field: the
// component's designation, the text's length and the field's most.
constexpr const char* kFactorTooLong =
    "Die Baugruppe \"%s\" kann nicht gespeichert werden: der Maßstabsfaktor der Zeichnung hat %zu Zeichen, das Feld "
    "\"Massstabsfaktor\" nimmt höchstens %d.\nDer Befehl endet, ohne etwas zu ändern.";
// Texts for the host in the OEM code page (850): "ü" is 0x81, "ä" is 0x84.
constexpr const char* kSelectPrompt = "Elemente Ausschneiden";
constexpr const char* kReferencePrompt = "Baugruppe ausschneiden";
constexpr const char* kReferenceText = "Bezugspunkt";
constexpr const char* kBack = "zur\x81" "ck";
constexpr int32_t kAllTypes = -1;
constexpr int16_t kPointFlag = 1;
// The placement's point is given: the macro lands there without a question.
constexpr int32_t kPointGiven = 32;

int32_t PlaceNothing(void*) { return 0; }

}  // namespace

int32_t CollectSelectedElement(void* data) {
  g_selectedElements.push_back(static_cast<ElementRecord*>(data)->head.handle);
  ++g_selectedCount;
  return 0;
}

std::vector<CBauteileDialog::CutOutEntry> CBauteileDialog::CutOutEntries() const {
  return {{"Bezeichnung", &m_Bezeichnung, kBezeichnung},
          {"Norm", &m_Norm, kNorm},
          {"Werkstoff", &m_Werkstoff, kWerkstoff},
          {"Hersteller", &m_Hersteller, kHersteller},
          {"Preis", &m_Preis, kPreis},
          {"Einheit", &m_Einheit, kEinheit},
          {"Waehrung", &m_Waehrung, kWaehrung},
          {"Klasse", &m_Klasse, kKlasse},
          {"HerstellerArtnr", &m_HerstellerArtnr, kHerstellerArtnr},
          {"Artikelnr", &m_Artnr, kArtnr},
          {"Gewicht", &m_Gewicht, kGewicht},
          {"Oberflaeche", &m_Oberflaeche, kOberflaeche},
          {"Verzinkungsgewicht", &m_Verzinkungsgewicht, kVerzinkungsgewicht},
          {"Bemerkung", &m_Bemerkung, kBemerkung}};
}

void CBauteileDialog::OnAusschneiden() {
  // The component is stored with, and put back at, the drawing's unit scale: with none usable the cut-out ends
  // before it asks for anything, and the browser stays.
  const std::optional<double> unitScale = UsableDrawingUnitScale();
  if (!unitScale) return;
  // The record keeps the factor's whole text as its scale: one its field cannot hold ends the cut-out here too.
  const std::string factorText = qv::Printf("%f", *unitScale);
  if (factorText.size() > static_cast<std::size_t>(kTextChars)) {
    AfxMessageBox(qv::Printf(kFactorTooLong, ControlText(kBezeichnung).c_str(), factorText.size(), kTextChars).c_str());
    return;
  }
  CDatenbank_RuvaroDazizoru set;
  // Only adds: no read holds the data source while the user selects and places.
  OpenForAdding(set);
  CWinApp* app = AfxGetApp();
  // An empty scale field reads "1" before the fields are taken, so that their exchange does not refuse it.
  if (ControlText(kMassstab).empty()) SetDlgItemText(kMassstab, kCutEmptyScale);
  m_Klasse = ControlText(kKlasse);
  app->WriteProfileString("Last", "Klasse", m_Klasse.c_str());
  if (!UpdateData(TRUE)) return;
  // The fields become the entries of the macro file's block: one the entry could not hold beside its name is refused
  // before anything is selected or written, its field taking the focus.
  for (const CutOutEntry& entry : CutOutEntries()) {
    const std::string refusal = qv::EntryTooLongText(*entry.value, entry.name, entry.name);
    if (refusal.empty()) continue;
    qv::RefuseField(GetDlgItem(entry.control)->GetSafeHwnd(), refusal.c_str());
    return;
  }
  {
    // The last choice in one write of the settings file.
    const RememberedEntries save(app->profileName);
    app->WriteProfileString("Last", "Klasse", m_Klasse.c_str());
    app->WriteProfileString("Last", "Hersteller", m_Hersteller.c_str());
  }
  set.AddNew();
  // The framework's OK (not the browser's insertion): the fields taken once more, then the dialog ends.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);

  g_selectedElements.clear();
  g_selectedCount = 0;
  HostShowPrompt(kSelectPrompt);
  HostSetMouseTexts(" ", kBack, 0);
  HostSetSelectionFilter(kAllTypes, kAllTypes);
  ElementRecord record{};
  SideBlock side{};
  HostSelectElementsEx(&CollectSelectedElement, &record, g_selectionInfo, &side, kSelectionInfoSize, 0);
  if (g_selectedCount == 0) return;

  if (m_Datei.empty()) {
    char path[kTextChars + 1] = {};
    std::snprintf(path, sizeof path, "%s\\*.mac", m_Teileordner.c_str());
    if (HostSelectFile(kChooseFileTitle, path) != 1) return;
    m_Datei = qv::OemToAnsi(path);  // the host hands the chosen path in OEM
  }
  // The file field may still name the component shown, whose drawing the new one would replace under both records.
  if (!CutOutMayWrite(m_Datei, m_Teileordner)) return;

  const double unitFactor = *unitScale;
  CQuorInfo info;
  info.ClearOemConversion();
  for (const CutOutEntry& entry : CutOutEntries()) info.AddEntry(entry.name, qv::AnsiToOem(*entry.value).c_str());

  PointXY point{};
  if (PickPoint(&point, kPointFlag, kReferencePrompt, kReferenceText, kBack) == 0) return;
  PointXYZ reference{point.x, point.y, 0.0};
  std::vector<int32_t> handles(g_selectedElements.begin(), g_selectedElements.begin() + g_selectedCount);
  g_selectedElements.clear();

  MacroHeaderData header{};
  header.name = m_Datei.c_str();
  header.infoCount = static_cast<int16_t>(info.Count());
  header.infoText = info.Text();
  // Without its macro file the component must not replace the elements, nor a record point at a file that may be
  // an older one of that name: the new record is dropped with the record set. What the failed save left of a file
  // that was not there before is removed.
  if (!SaveThroughHost(m_Datei, [&] {
        return HostSaveElementsAsMacro(&header, &reference, handles.data(), g_selectedCount, 0) != 0;
      })) {
    AfxMessageBox(std::string(kMacroNotSaved) + m_Datei);
    return;
  }

  set.m_Klasse = m_Klasse;
  set.m_Bezeichnung = m_Bezeichnung;
  set.m_Norm = m_Norm;
  set.m_Einheit = m_Einheit;
  set.m_Werkstoff = m_Werkstoff;
  set.m_Gewicht = m_Gewicht;
  set.m_Verzinkungsgewicht = m_Verzinkungsgewicht;
  set.m_Oberflaeche = m_Oberflaeche;
  set.m_Bemerkung = m_Bemerkung;
  set.m_Hersteller = m_Hersteller;
  set.m_Herstellerartikelnummer = m_HerstellerArtnr;
  set.m_Herstellerartikelnummer_gespiegelt = m_HerstellerArtnrGespiegelt;
  set.m_Artikelnummer = m_Artnr;
  set.m_Artikelnummer_gespiegelt = m_ArtnrGespiegelt;
  set.m_Preis = m_Preis;
  set.m_Waehrungseinheit = m_Waehrung;
  set.m_Ansicht = m_Ansicht;
  set.m_Massstabsfaktor = factorText;
  set.m_Datei = PartFileName(m_Datei, m_Teileordner);
  if (!set.Update()) AfxMessageBox(kStoreFailed);
  set.Close();

  for (const int32_t handle : handles) HostDeleteElement(handle);
  ElementRecord inserted{};
  PlacementBlock placement{};
  placement.scale = unitFactor;
  placement.x = reference.x;
  placement.y = reference.y;
  placement.z = reference.z;
  placement.flags = kPointGiven;
  HostInsertMacroFile(m_Datei.c_str(), &PlaceNothing, &inserted, nullptr, nullptr, 0, &placement, 0);
  AfxMessageBox(kSaved);
  // The record holds every value; the component's block, which each copy placed takes, lacks the refused ones.
  qv::LostEntryParts refused;
  if (info.Refused()) refused.Add(m_Datei);
  refused.Say(kValuesRefused);
}
