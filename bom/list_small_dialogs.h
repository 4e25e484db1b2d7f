// The small dialogs of the parts-list dialog: column filter, sort keys, quantity mode, cell value, and the
// plug-in's about box.
#pragma once

#include <string>
#include <vector>

#include "platform/dialog/framework.h"

// "Einstellungen" (15031): the filter of one column, a value and the comparison "=" or "<>".
class CFilterDlg1 : public CDialog {
 public:
  explicit CFilterDlg1(CWnd* parent = nullptr);
  CComboBox valueBox;
  CString value;       // combo 15003
  CString comparison;  // combo 15004
  CString heading;     // static 15008
  std::vector<CString> values;  // offered in the value box (which sorts them)

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
};

// "Sortieren" (15045): up to three sort keys chosen from the column headings.
class CSortDlg : public CDialog {
 public:
  // Names of the table, each at most this many characters (a slot of 70 bytes with its terminating zero).
  static constexpr int kNameChars = 69;
  static constexpr int kMaxNames = 255;

  explicit CSortDlg(CWnd* parent = nullptr);
  CString first, second, third;  // combos 15003, 15004, 15005
  std::vector<CString> names;    // at most kMaxNames; the caller cuts each to kNameChars

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
};

// "Menge ermitteln" (15026): automatic counting of equal parts in the host's 3D and 2D modes, on the settings
// file directly.
class CMengeErmitteln : public CDialog {
 public:
  explicit CMengeErmitteln(CWnd* parent = nullptr);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
};

// "Eingabe" (15035): a value for one cell, with the pick list named by the settings file for its column.
class CEingaben : public CDialog {
 public:
  explicit CEingaben(CWnd* parent = nullptr);
  CString value;      // combo 15003
  CString fieldName;  // static 15008
  int copyRow = 0;    // check box 1020 "komplette Zeile kopieren"

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnCopyRow();
};

// The about box "Info" (15027).
class CInfoDlg : public CDialog {
 public:
  explicit CInfoDlg(CWnd* parent = nullptr);
};
