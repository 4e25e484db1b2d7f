// CExcelStart (dialog 2002 "Excel-Kopplung"): the first dialog of a transfer: which information the host's part
// list includes, the transfer profile, a new workbook or not, and the spreadsheet version to start (written at
// once); from here the profile editor opens.
#pragma once

#include "platform/dialog/framework.h"

class CExcelStart : public CDialog {
 public:
  static constexpr int kTemplateId = 2002;
  static constexpr int kProfile = 2001;
  static constexpr int kAll = 2005;
  static constexpr int kSingle = 2006;
  static constexpr int kAssemblyInfo = 2008;
  static constexpr int kChooseProfile = 2009;
  static constexpr int kDefineProfile = 2010;
  static constexpr int kElementInfo = 2011;
  static constexpr int kExcel97 = 2012;
  static constexpr int kExcel2000 = 2013;
  static constexpr int kExcelXp = 2014;
  static constexpr int kExcel2003 = 2015;
  static constexpr int kExcel2007 = 2016;
  static constexpr int kInfoGroup = 2017;
  static constexpr int kProfileGroup = 2018;
  static constexpr int kExcel2010 = 2019;
  static constexpr int kProfileLabel = 2021;
  static constexpr int kVersionGroup = 2022;
  static constexpr int kNewWorkbook = 2026;
  static constexpr int kTopLevelOnly = 2028;

  explicit CExcelStart(CWnd* parent = nullptr);

  BOOL assemblyInfo = FALSE;
  BOOL elementInfo = FALSE;
  CString profilePath;
  BOOL newWorkbook = FALSE;
  BOOL topLevelOnly = FALSE;
  int version = 0;  // set by the caller

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnHelpInfo(HELPINFO* helpInfo) override;

 private:
  void ChooseVersion(int chosen);
  void OnExcel97();
  void OnExcel2000();
  void OnExcelXp();
  void OnExcel2003();
  void OnExcel2007();
  void OnExcel2010();
  void OnChooseProfile();
  void OnDefineProfile();
};
