// CBohrbildDlg (dialog 3000 "Bohrbild"): hole type, standard, execution and size from the hole table, and the
// values of the bolt circle or the two matrices, one tab each.
#pragma once

#include <cstdint>
#include <string>

#include "platform/dialog/framework.h"

// The dialog's tabs: the pattern drawn.
constexpr int kTabTeilkreis = 0;
constexpr int kTabMatrix = 1;
constexpr int kTabMatrix2 = 2;

// The help page of the dialog's Help button and F1.
constexpr const char* kBohrbildHelpTopic = "::/WordDocuments/dadodaridizeugen.htm";

class CBohrbildDlg : public CDialog {
 public:
  static constexpr int IDD = 3000;
  static constexpr int kTypCombo = 3000;
  static constexpr int kStandardCombo = 3001;
  static constexpr int kAusfuehrungCombo = 3002;
  static constexpr int kGroesseCombo = 3003;
  static constexpr int kTab = 3005;
  static constexpr int kTkDurchmesser = 3006;
  static constexpr int kTkAnzahl = 3007;
  static constexpr int kTkStartwinkel = 3008;
  static constexpr int kMatAbHorz = 3012;
  static constexpr int kMatAbVert = 3015;
  static constexpr int kMatAnzHoriz = 3017;
  static constexpr int kMatAnzVert = 3019;
  static constexpr int kPicture = 3020;
  static constexpr int kHilfe = 3021;
  // The pictures of the three tabs: bitmaps 3002, 3003, 3004.
  static constexpr int kFirstPictureBitmap = 3002;

  // The hole table is the file the dialog lists types, standards, executions and sizes from.
  explicit CBohrbildDlg(std::string holeTable, CWnd* parent = nullptr);

  CString m_Typ, m_Standard, m_Ausfuehrung, m_Groesse;
  double m_TkDurchmesser = 0.0;
  int m_TkAnzahl = 0;
  double m_TkStartwinkel = 0.0;
  double m_MatAbHorz = 0.0, m_MatAbVert = 0.0;
  double m_MatAnzHoriz = 0.0, m_MatAnzVert = 0.0;  // truncated to whole holes when used
  int m_LastTyp = 0;   // the tab: 0 bolt circle, 1 matrix, 2 staggered matrix
  int m_LastTyp2 = 0;  // the hole type index: the type's position in the sorted type list
  uint8_t m_Senkung = 0, m_Fase = 0, m_Gewinde = 0;  // countersink, chamfer, thread drawn
  CString m_Abschnitt;  // the size section "<standard>-<execution>" of the chosen standard and execution

  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  BOOL OnHelpInfo(HELPINFO* helpInfo) override;

 private:
  void OnSelchangeTyp();
  void OnSelchangeStandardOrAusfuehrung();
  void OnSelchangeTab(NMHDR*, LRESULT*);
  void OnKillfocusTkDurchmesser();
  void OnKillfocusTkStartwinkel();
  void OnKillfocusMatAbHorz();
  void OnKillfocusMatAbVert();
  void OnHilfe();

  // Fills the standards and executions of the selected type, each with the name of its key "1" selected.
  void FillStandardsAndExecutions();
  // The size section of the selected standard and execution, and its size names in file order, the first
  // selected.
  void RefillSizes();
  // The tab's picture and fields.
  void ShowTab(int tab);

  std::string holeTable_;
};
