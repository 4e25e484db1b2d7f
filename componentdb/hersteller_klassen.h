// The options dialog "Optionen" (template 15004): the manufacturers, the classes of each, the preview's colour
// and the list's sort field, all kept in the library's settings file; it also starts the article export and
// import.
#pragma once

#include <string>
#include <vector>

#include "platform/dialog/framework.h"

class CHerstellerKlassen : public CDialog {
  DECLARE_DYNAMIC(CHerstellerKlassen)

 public:
  static constexpr int kTemplateId = 15004;
  static constexpr int kHerstellerListe = 15001;
  static constexpr int kHersteller = 15002;
  static constexpr int kKlassenListe = 15003;
  static constexpr int kKlasse = 15004;
  static constexpr int kFarbe = 15005;
  static constexpr int kSortFeld = 15008;
  static constexpr int kArtikelnrImportieren = 15018;
  static constexpr int kHerstellerHinzufuegen = 15023;
  static constexpr int kHerstellerEntfernen = 15024;
  static constexpr int kKlasseHinzufuegen = 15025;
  static constexpr int kKlasseEntfernen = 15026;
  static constexpr int kImport = 15027;
  static constexpr int kKlassenRahmen = 15037;
  static constexpr int kExport = 15042;
  // The colour buttons, colour 0 to 15.
  static constexpr int kColourCount = 16;
  static constexpr int kColourButtons[kColourCount] = {15046, 15028, 15029, 15030, 15031, 15032, 15033, 15034,
                                                       15035, 15036, 15038, 15039, 15040, 15041, 15044, 15045};

  explicit CHerstellerKlassen(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;

  // Exchanged with the controls, in this order.
  CListCtrl m_HerstellerListe;
  CString m_Hersteller;
  CString m_Klasse;
  CString m_Farbe;  // set by the opener from [Standards] "SKIZZORCOL"
  CString m_SortFeld;
  BOOL m_ArtikelnrImportieren = FALSE;
  // Kept by the dialog.
  int m_HerstellerIndex = 0;
  int m_KlassenIndex = 0;
  BOOL m_HerstellerGeaendert = FALSE;
  BOOL m_KlassenGeaendert = FALSE;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnDrawItem(int idCtl, LPDRAWITEMSTRUCT drawItem) override;

  void OnClickHersteller(NMHDR* header, LRESULT* result);
  void OnClickKlasse(NMHDR* header, LRESULT* result);
  void OnHerstellerHinzufuegen();
  void OnHerstellerEntfernen();
  void OnKlasseHinzufuegen();
  void OnKlasseEntfernen();
  void OnColourButton(int colour);
  // The article exchange: the articles of a manufacturer written to a file, and read from one.
  void OnImport();
  void OnExport();
  // What the import registers in the settings file joins the lists, once each: a manufacturer as "Hinzufügen"
  // adds it, a class of the manufacturer shown without counting as the user's change. Each class is also kept for
  // OK (the import's own write may have failed), and shown with the classes of its manufacturer.
  void TakeImportedManufacturer(const std::string& manufacturer);
  void TakeImportedClass(const std::string& manufacturer, const std::string& klasse);
  // The classes the import registered for the manufacturer shown that its list lacks, appended to it.
  void AppendImportedClassesOfCurrent();
  // The classes the import registered, each written into its manufacturer's class section where that does not hold
  // it yet: for every manufacturer the list holds, but the one whose class list `savedShown` wrote from the dialog.
  // Writes through the profile functions: the caller holds the batch and commits it.
  void StoreImportedClasses(bool savedShown);
  // After the shown class list was saved: it was the dialog's whole word on that manufacturer's classes.
  void ForgetImportedClassesOfCurrent();

  CListCtrl& KlassenListe();
  // The section of the current manufacturer's classes.
  std::string KlassenSection() const;
  // The group box titled and the class list filled for the current manufacturer.
  void ShowClassesOfCurrent();

  // The manufacturer whose classes are shown.
  std::string m_AktuellerHersteller;
  // The classes the import registered during the dialog, by manufacturer (as the import gives it), once each.
  struct ImportedClass {
    std::string manufacturer;
    std::string klasse;
  };
  std::vector<ImportedClass> m_ImportedClasses;
};
