// The options dialog's article exchange, and what the import registers taken into the dialog's lists and kept
// for its OK.
#include <algorithm>
#include <optional>
#include <vector>

#include "componentdb/article_exchange.h"
#include "componentdb/hersteller_klassen.h"
#include "componentdb/section_list_ctrl.h"
#include "componentdb/settings_list.h"
#include "platform/codepage.h"

namespace {

// Two manufacturers are one as their class sections are: trimmed, without case.
bool SameManufacturer(const std::string& a, const std::string& b) {
  return qv::AnsiEqualNoCase(TrimmedEntry(a), TrimmedEntry(b));
}

}  // namespace

void CHerstellerKlassen::OnImport() {
  ImportRegistrations registered;
  registered.manufacturer = [this](const std::string& manufacturer) { TakeImportedManufacturer(manufacturer); };
  registered.klasse = [this](const std::string& manufacturer, const std::string& klasse) {
    TakeImportedClass(manufacturer, klasse);
  };
  ImportArticles(IsDlgButtonChecked(kArtikelnrImportieren) == BST_CHECKED ? TRUE : FALSE, registered);
}

void CHerstellerKlassen::OnExport() { ExportArticles(this); }

// The list may hold the manufacturer although the file does not: the user added it and has not saved it yet, or an
// earlier import in this dialog registered it and the file did not take it. OK writes the list, so it stands once.
void CHerstellerKlassen::TakeImportedManufacturer(const std::string& manufacturer) {
  if (ListHolds(m_HerstellerListe, manufacturer)) return;
  // As "Hinzufügen" does: into the edit, appended to the list, the list marked changed.
  SetDlgItemText(kHersteller, manufacturer);
  OnHerstellerHinzufuegen();
}

// OK and a change of manufacturer rewrite the shown manufacturer's class section from the list when the user changed
// it, so a class the import wrote there must be in the list too, or that save drops it. The class sections of two
// names that differ only in case are one section. The user's own changes, and whether the list counts as changed,
// stay as they were. The class is kept for OK as well: when the import could not write it, OK writes it, also for a
// manufacturer not shown.
void CHerstellerKlassen::TakeImportedClass(const std::string& manufacturer, const std::string& klasse) {
  const bool kept = std::any_of(m_ImportedClasses.begin(), m_ImportedClasses.end(), [&](const ImportedClass& c) {
    return SameManufacturer(c.manufacturer, manufacturer) && qv::AnsiEqualNoCase(c.klasse, klasse);
  });
  if (!kept) m_ImportedClasses.push_back({manufacturer, klasse});
  if (!SameManufacturer(m_AktuellerHersteller, manufacturer)) return;
  if (ListHolds(KlassenListe(), klasse)) return;
  AppendListRowKeepingIndex(KlassenListe(), klasse, m_KlassenIndex);
}

void CHerstellerKlassen::AppendImportedClassesOfCurrent() {
  bool appended = false;
  for (const ImportedClass& c : m_ImportedClasses) {
    if (!SameManufacturer(c.manufacturer, m_AktuellerHersteller) || ListHolds(KlassenListe(), c.klasse)) continue;
    AppendListRow(KlassenListe(), c.klasse);
    appended = true;
  }
  if (appended) FitListColumn(KlassenListe());
}

void CHerstellerKlassen::StoreImportedClasses(bool savedShown) {
  for (const ImportedClass& c : m_ImportedClasses) {
    if (!ListHolds(m_HerstellerListe, c.manufacturer)) continue;
    if (savedShown && SameManufacturer(c.manufacturer, m_AktuellerHersteller)) continue;
    const std::string section = ClassListSection(c.manufacturer);
    std::optional<std::vector<std::string>> classes = TrimmedSettingsList(section);
    if (classes && !qv::AnsiHoldsNoCase(*classes, c.klasse)) AppendToSettingsList(section, *classes, c.klasse);
  }
}

void CHerstellerKlassen::ForgetImportedClassesOfCurrent() {
  std::erase_if(m_ImportedClasses,
                [&](const ImportedClass& c) { return SameManufacturer(c.manufacturer, m_AktuellerHersteller); });
}
