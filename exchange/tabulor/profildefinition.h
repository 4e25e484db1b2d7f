// CProfildefinition (dialog 2003 "Übergabeprofil definieren"): the editor of a transfer profile: the spreadsheet
// file, the number of tables, and per table its sheet, rows and fields. Most changes are written at once, when an
// edit field loses the focus; Cancel undoes nothing. A profile that cannot be written is said; OK then keeps the
// dialog open.
#pragma once

#include <functional>
#include <string>

#include "platform/dialog/framework.h"

class CFeldDefs;

class CProfildefinition : public CDialog {
 public:
  static constexpr int kTemplateId = 2003;
  static constexpr int kTableList = 2000;
  static constexpr int kTableCount = 2001;
  static constexpr int kWorkbook = 2002;
  static constexpr int kHeaderRow = 2003;
  static constexpr int kStartRow = 2004;
  static constexpr int kRowSpacing = 2005;
  static constexpr int kChooseWorkbook = 2009;
  static constexpr int kAddField = 2010;
  static constexpr int kDeleteField = 2011;
  static constexpr int kFieldList = 2013;
  static constexpr int kWorkbookLabel = 2017;
  static constexpr int kTableCountLabel = 2018;
  static constexpr int kSheet = 2019;
  static constexpr int kTableGroup = 2021;
  static constexpr int kHeaderRowLabel = 2022;
  static constexpr int kStartRowLabel = 2023;
  static constexpr int kRowSpacingLabel = 2024;
  static constexpr int kSheetLabel = 2025;
  static constexpr int kDefaultSheets = 2027;
  // The field list's columns: all eight after a field was added or edited, the first five after a table switch.
  static constexpr int kAllFieldColumns = 8;
  static constexpr int kShortFieldColumns = 5;

  explicit CProfildefinition(CWnd* parent = nullptr);

  std::string profilePath;   // set by the caller
  std::string currentTable;  // the section of the table being edited
  // The field list's row the user chose since the list was last filled, -1 when none is: only such a row names the
  // field to edit or delete. A table chosen, a field added, edited or deleted fill the list anew.
  int16_t chosenFieldRow = -1;
  int16_t rowSpacing = 1;    // "ZeilenAbstand" of the table
  int fieldColumns = 0;      // columns the field list shows

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnHelpInfo(HELPINFO* helpInfo) override;

 private:
  CListCtrl* TableList() const;
  CListCtrl* FieldList() const;
  std::string Key(const char* format, int field) const;
  std::string Read(const std::string& key, const char* def) const;
  void Write(const std::string& key, const std::string& value) const;
  bool Save(const std::function<void()>& writes);
  std::string ControlText(int id) const;
  void FillTableList(int count);
  void FillFieldList(int columns);
  int ChosenField() const;
  void WriteField(int n, const CFeldDefs& dialog) const;
  void LoadTable();
  void OnKillTableCount();
  void OnKillHeaderRow();
  void OnKillStartRow();
  void OnKillSheet();
  void OnKillRowSpacing();
  void OnTableChanged(NMHDR* header, LRESULT* result);
  void OnFieldChanged(NMHDR* header, LRESULT* result);
  void OnFieldDoubleClick(NMHDR* header, LRESULT* result);
  void OnAddField();
  void OnDeleteField();
  void OnChooseWorkbook();

  // A failed write was said and no write has reached the profile since.
  bool notWrittenSaid_ = false;
};
