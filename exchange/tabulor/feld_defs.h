// CFeldDefs (dialog 2004 "Felddefinitionen"): one field of a profile's table: the drawing's information it
// carries, its column and row within the record, header, character limit, text or number and number format.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dialog/framework.h"

class CFeldDefs : public CDialog {
 public:
  static constexpr int kTemplateId = 2004;
  static constexpr int kNumber = 2001;
  static constexpr int kUnused = 2002;
  static constexpr int kColumn = 2003;
  static constexpr int kCharacterLimit = 2004;
  static constexpr int kKindText = 2006;
  static constexpr int kKindPosition = 2007;
  static constexpr int kAutoQuantity = 2009;
  static constexpr int kAutoPosition = 2010;
  static constexpr int kTakeVariable = 2011;
  static constexpr int kKindQuantity = 2012;
  static constexpr int kNumberLabel = 2017;
  static constexpr int kColumnLabel = 2018;
  static constexpr int kHeader = 2019;
  static constexpr int kHeaderLabel = 2021;
  static constexpr int kLimitLabel = 2022;
  static constexpr int kFieldNameLabel = 2023;
  static constexpr int kFormatLabel = 2025;
  static constexpr int kFieldName = 2029;
  static constexpr int kDataRow = 2030;
  static constexpr int kFieldType = 2031;
  static constexpr int kVariables = 2032;
  static constexpr int kNumberFormat = 2033;

  explicit CFeldDefs(CWnd* parent = nullptr);

  CButton variableButton;
  CComboBox variableList;
  CString column;
  int number = 0;
  CString columnHeader;
  CString characterLimit;
  CString fieldName;
  CString dataRow;
  CString fieldType;
  CString numberFormat;
  int kind = 0;
  int16_t dataRowsOffered = 0;  // set by the caller

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnHelpInfo(HELPINFO* helpInfo) override;

 private:
  void OnAutoPosition();
  void OnAutoQuantity();
  void OnTakeVariable();
  void OnKindText();
  void OnKindPosition();
  void OnKindQuantity();
};

namespace tabulor {
// The number formats offered, in order, and the host variables a field may name.
const std::vector<std::string>& NumberFormats();
const std::vector<std::string>& HostVariables();
}  // namespace tabulor
