// CProfilDefinieren (dialog 15041 "Übergabeprofil"): the editor of a spreadsheet transfer profile (".epr"): the
// workbook, the number of tables, and per table the sheet, rows and the fields mapped to columns.
#pragma once

#include <string>

#include "platform/dialog/framework.h"

class CProfilDefinieren : public CDialog {
 public:
  static constexpr int kTableList = 15000;
  static constexpr int kFieldList = 15001;
  static constexpr int kWorkbook = 15002;
  static constexpr int kFieldName = 15003;
  static constexpr int kNumberFormat = 15004;
  static constexpr int kTableCount = 15005;
  static constexpr int kSheet = 15006;
  static constexpr int kHeaderRow = 15007;
  static constexpr int kTableGroup = 15008;
  static constexpr int kListStart = 15009;
  static constexpr int kRowStep = 15010;
  static constexpr int kColumn = 15011;
  static constexpr int kFieldType = 15012;
  static constexpr int kHeaderText = 15014;
  static constexpr int kChooseWorkbook = 15018;
  static constexpr int kAdd = 1022;
  static constexpr int kEdit = 1023;
  static constexpr int kDelete = 1027;
  // The table list shows at most this many tables (a count beyond is the transfer's to refuse).
  static constexpr int kMaxListedTables = 1000;

  explicit CProfilDefinieren(CWnd* parent = nullptr);

  // Without a profile path the editor says so and does not open (IDCANCEL).
  INT_PTR DoModal() override;

  void LoadTable(int table);
  // Writes the table shown into its section of the profile; false after a message, the file as it was, when
  // the profile cannot be written.
  bool SaveTable();

  CComboBox numberFormatBox;
  CComboBox fieldNameBox;
  CString workbookPath;
  CString tableCount;
  CString sheetNumber;
  CString headerRow;
  CString listStart;
  CString rowStep;
  CString fieldName;
  CString column;
  CString fieldType;
  CString numberFormat;
  CString headerText;
  std::string profilePath;  // set by the caller
  std::string settingsFile;

  int currentRow = -1;        // of the field list
  int lastTableRow = -1;      // the row last notified in the table list
  int currentTable = 1;       // the table on display
  bool ignoreFieldListChange = false;
  bool keepingTable = false;  // the table list's row is being set back to the table on display

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

 private:
  CListCtrl* TableList() const;
  CListCtrl* FieldList() const;
  void FillTableList(int count);
  bool NumbersTypedWhole();
  int HighestField() const;
  std::string SettingsFieldName(int field) const;
  std::string SettingsFieldType(int field) const;
  void OnTableListChanged(NMHDR* header, LRESULT* result);
  void OnFieldListChanged(NMHDR* header, LRESULT* result);
  // The row becomes the current one, its five cells in the fields below the list.
  void ShowFieldRow(int row);
  // The row alone selected in the field list, and shown.
  void ChooseFieldRow(int row);
  // Whether a row other than `row` maps the field `name` (compared without case, as the profile's keys are).
  bool NameOfAnotherRow(const std::string& name, int row) const;
  void OnTableCountChanged();
  void OnFieldNameChosen();
  void OnAdd();
  void OnEdit();
  void OnDelete();
  void OnChooseWorkbook();
};
