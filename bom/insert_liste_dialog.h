// CInsertListe (dialog 15016 "Stücklistenausgabe"): the parts-list output of command 103. The user inserts the
// list as sheet forms or as a stacked list, edits the title block, or exports the list into a text file.
#pragma once

#include "bom/stk_liste.h"
#include "platform/dialog/cdialog.h"

class CInsertListe : public CDialog {
  DECLARE_DYNAMIC(CInsertListe)

 public:
  static constexpr int kTemplateId = 15016;
  static constexpr int kSheetForm = 15003;
  static constexpr int kStackedForm = 15004;
  static constexpr int kTitleBlock = 1021;
  static constexpr int kInsertSheets = 15018;
  static constexpr int kInsertStacked = 15019;
  static constexpr int kExport = 1022;
  static constexpr int kImport = 1023;
  static constexpr int kSemicolon = 15031;
  static constexpr int kComma = 15032;
  static constexpr int kOnlyBalloons = 1007;
  static constexpr int kAssemblies = 1008;
  static constexpr int kOnlyLevel1 = 1020;

  explicit CInsertListe(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;

  // Closes the dialog with OK, its controls read first; false when a control was refused.
  bool CloseWithOk();

  CString formName;         // combo box 15003
  CString stackedFormName;  // combo box 15004
  int onlyLevel1 = 0;       // check box 1020 "nur Level 0"
  CStkListeArray entries;   // numbered, in position order; not owned
  int onlyBalloons = 0;     // 1007 (1) / 1008 (0)
  int separator = 0;        // 15031 semicolon (1) / 15032 comma (0)

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnHelpInfo(HELPINFO* helpInfo) override;

 private:
  void OnOnlyBalloons();
  void OnAssemblies();
  void OnSemicolon();
  void OnComma();
  // Both radio pairs checked anew from the stored choices.
  void CheckRadioPairs();
  void OnTitleBlock();
  void OnInsertSheets();
  void OnInsertStacked();
  void OnExport();
};
