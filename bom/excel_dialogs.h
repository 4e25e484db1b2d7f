// The spreadsheet transfer's two dialogs: the options (CExcelUebergabeDlg, 15039) and the target sheet
// (CExcelMappeDlg, 15046).
#pragma once

#include <string>
#include <vector>

#include "platform/dialog/framework.h"

// The options of the transfer. The members fill the controls; the dialog has no initialisation of its own.
class CExcelUebergabeDlg : public CDialog {
 public:
  static constexpr int kVersionBox = 15003;
  static constexpr int kProfilePath = 15002;
  static constexpr int kChooseProfile = 15018;
  static constexpr int kUseProfile = 1020;
  static constexpr int kDefineProfile = 1021;
  static constexpr int kAskSheet = 15042;
  static constexpr int kFillOpenFile = 15043;

  explicit CExcelUebergabeDlg(CWnd* parent = nullptr);

  CButton useProfileBox;
  CString versionText;
  CString profilePath;
  int useProfile = 0;
  int askSheet = 0;
  int fillOpenFile = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void OnChooseProfile();
  void OnDefineProfile();
  void OnUseProfile();
};

// The target sheet: one of the listed names, or a new sheet, empty or copied from the workbook.
class CExcelMappeDlg : public CDialog {
 public:
  static constexpr int kNameBox = 15003;
  static constexpr int kNewEmpty = 15018;
  static constexpr int kNewCopied = 1021;
  // The dialog's results beside IDOK and IDCANCEL.
  static constexpr int kResultNewEmpty = 5;
  static constexpr int kResultNewCopied = 6;

  explicit CExcelMappeDlg(CWnd* parent = nullptr);

  CComboBox nameBox;
  CString sheetName;
  int sheetIndex = 1;  // 1-based
  int sheetCount = 0;
  std::vector<std::string> sheetNames;  // entry i - 1 is sheet i

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

 private:
  void OnNewEmpty();
  void OnNewCopied();
};
