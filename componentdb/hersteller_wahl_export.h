// The manufacturer choice "Herstellerauswahl" (template 15005) of the article export: whose articles are
// written, and whether they are appended to an existing file.
#pragma once

#include "platform/dialog/framework.h"

class CHerstellerWahlExport : public CDialog {
  DECLARE_DYNAMIC(CHerstellerWahlExport)

 public:
  static constexpr int kTemplateId = 15005;
  static constexpr int kHersteller = 15008;
  static constexpr int kArtikelAktualisieren = 15018;
  static constexpr int kAnhaengen = 15044;

  explicit CHerstellerWahlExport(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;

  // Read by the export after OK.
  CString m_Hersteller;                    // the combo box's text, also one typed by hand
  BOOL m_ArtikelAktualisieren = FALSE;     // its check box is never shown
  BOOL m_Anhaengen = FALSE;                // append to the chosen file instead of rewriting it

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
};
