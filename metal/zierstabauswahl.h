// The decorative-bar picker: one article of the component database, its preview, and the bars it replaces.
//
// The grid dialogs' picture button calls ChooseDecorativeBars(); the picker keeps its choice in the hand-over
// file (metal/zierstab_uebergabe.h) and nothing in memory.
#pragma once

#include "platform/dialog/cbutton.h"
#include "platform/dialog/cdialog.h"
#include "platform/dialog/grid_ctrl.h"

// Dialog "Zierstab" (template 4014). The grid 4057 lists the unlocked articles of type 1 of table Baugruppen of
// the ODBC data source "Quor_Ruvarodazizoru"; the row the user makes current is shown in the fields and the
// preview. OK writes the current row and the arrangement into the hand-over file.
class CZierstabauswahl : public CDialog {
  DECLARE_DYNAMIC(CZierstabauswahl)

 public:
  static constexpr int kTemplateId = 4014;
  static constexpr int kGrid = 4057;
  static constexpr int kArticleGroup = 4033;
  static constexpr int kPreview = 4064;
  static constexpr int kAlongBottom = 4058;
  static constexpr int kCentred = 4059;
  static constexpr int kAlongTop = 4060;
  static constexpr int kIdField = 4000;
  static constexpr int kDesignationField = 4001;
  static constexpr int kMakerField = 4002;
  static constexpr int kMakerArticleField = 4004;
  static constexpr int kArticleField = 4005;
  static constexpr int kFirstBarField = 4011;
  static constexpr int kNextBarField = 4012;

  explicit CZierstabauswahl(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;

  int m_firstBar = 0;   // "Zierstab1"
  int m_nextBar = 0;    // "Zierstab2"
  int m_alignment = 0;  // "Ausrichtung": 1 along the bottom chord, 2 centred, 3 along the top chord

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  // Writes the hand-over file after the fields were taken, and only when a row is current.
  void OnOK() override;
  // Grid event 7: shows the current row.
  void OnRowChange(long unused);

 private:
  void WriteHandOver(long row);

  CGridCtrl m_grid;
  CButton m_cancelButton;
};

// The grid's data binding, stored with the template.
constexpr const char* kZierstabConnection =
    "Provider=MSDASQL.1;Persist Security Info=False;Data Source=Quor_Ruvarodazizoru";
constexpr const char* kZierstabQuery =
    "SELECT Baugruppen.*\r\nFROM Baugruppen\r\nWHERE (((Baugruppen.gesperrt)=0) AND ((Baugruppen.Typ)=1));\r\n";

// The picture button of the grid dialogs: opens the picker with "Zierstab1" (default 1), "Zierstab2" (2) and
// "Ausrichtung" (1) of the hand-over file's section "Anordnung". Its result is not used.
void ChooseDecorativeBars();
