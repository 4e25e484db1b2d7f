// The class list dialog "Klassenverwaltung" (template 15002): the classes of one manufacturer, kept in its
// section "Klassen_" + manufacturer of the library's settings file.
#pragma once

#include <string>

#include "platform/dialog/framework.h"

class CKlassenErfassung : public CDialog {
  DECLARE_DYNAMIC(CKlassenErfassung)

 public:
  static constexpr int kTemplateId = 15002;
  static constexpr int kListe = 15001;
  static constexpr int kKlasse = 15002;
  static constexpr int kHinzufuegen = 15023;
  static constexpr int kEntfernen = 15024;

  explicit CKlassenErfassung(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;

  CString m_Klasse;  // exchanged with the edit
  int m_KlassenIndex = 0;
  // Set by the opener: whose classes are edited.
  CString m_Hersteller;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

  void OnClickListe(NMHDR* header, LRESULT* result);
  void OnHinzufuegen();
  void OnEntfernen();

 private:
  CListCtrl& Liste();
  std::string Section() const;
};
