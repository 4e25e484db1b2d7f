// The table of fits (command 105): the dialog choosing the table's form and corner, its options, and the table
// drawn from the drawing's toleranced dimensions on OK.
#pragma once

#include <cstdint>
#include <string>

#include "mech/features/symbol_attribute_grid.h"
#include "mech/features/symbol_frame.h"

// Macro name of the table of fits.
constexpr const char* kToleranztabelleMacro = "LXToleranztab.MAC";

class Toleranztabellen : public CSymbolDialog {
 public:
  enum {
    IDD = 203,
    kForm1 = 1007,
    kForm2 = 1008,
    kTopLeft = 1009,
    kTopRight = 1010,
    kBottomLeft = 1011,
    kBottomRight = 1012,
    kOptions = 1013,
    kHelp = 1032,
    kFrameForm = 1037,
    kFrameCorner = 1038,
  };
  explicit Toleranztabellen(CWnd* parent = nullptr);

  int m_Form = 0;    // 0 form 1, 1 form 2
  int m_Corner = 1;  // "Lage": 1 top left, 2 bottom right, 3 top right, 4 bottom left
  // Set by the shell when an existing table is replaced.
  int32_t m_EditFlag = 0;
  int32_t m_TableHandle = 0;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  void OnForm(UINT id);
  void OnCorner(UINT id);
  void CheckChoices();
  // The table of the drawing's fits, tagged and inserted; false when it was not drawn (a tag or a column that
  // could not be written, said).
  bool DrawTable();
};

class OptionenToleranztabelle : public CDialog {
 public:
  enum { IDD = 0, kTextHeight = 1001, kFirstWidth = 1002, kFirstTitle = 1014, kFirstLabel = 1037 };
  explicit OptionenToleranztabelle(CWnd* parent = nullptr);

  double m_TextHeight = 3.5;
  CString m_Titles[5];
  CString m_Widths[5];
  SymbolAttributeGrid m_Grid{2};

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  BOOL OnHelpInfo(HELPINFO* helpInfo) override;
  void OnDrawItem(int idCtl, LPDRAWITEMSTRUCT drawItem) override;

 private:
  void OnGridButton(UINT id);
};
