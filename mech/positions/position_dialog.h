// CPosition (dialog 207 "Position"): command 116's list of parts, one row per part or per set of equal parts,
// with their numbers and quantities; edit, swap, renumber, shift, quantities from counts, the structure and the
// grouped view, and on OK the write-back into the drawing. Its state lives in "Macros.txt".
#pragma once

#include <cstdint>
#include <string>

#include "platform/dialog/cdialog.h"
#include "platform/dialog/list_ctrl.h"

class HandOver;

class CPosition : public CDialog {
  DECLARE_DYNAMIC(CPosition)

 public:
  static constexpr int kTemplateId = 207;
  static constexpr int kEdit = 1070;
  static constexpr int kSwapUp = 1022;
  static constexpr int kSwapDown = 1028;
  static constexpr int kShift = 1023;
  static constexpr int kRenumber = 1021;
  static constexpr int kStructure = 1017;
  static constexpr int kGrouped = 1019;
  static constexpr int kQuantities = 1027;
  static constexpr int kPosText = 1001;
  static constexpr int kList = 1018;
  static constexpr int kHelp = 1032;
  static constexpr int kAutoQuantity = 1020;
  static constexpr int kStart = 1002;
  static constexpr int kStep = 1003;

  // macrosPath: the part list the command wrote.
  explicit CPosition(std::string macrosPath, CWnd* parent = nullptr);
  BOOL OnInitDialog() override;
  // Start, step and the quantity mode as the closed dialog had them when it asked to be opened again for a view:
  // the user's choice, whether or not the module profile took it.
  void KeepSettingsOf(const CPosition& closed);

  CString posText;
  CString unit;
  CString type;
  int32_t quantity = 0;
  CString level;
  CString designation;
  CString norm;
  CString idnr;
  CString material;
  CString weight;
  CString remark;
  CString drawing;
  CString partsList;
  CListCtrl list;
  int32_t startValue = 1;
  int32_t stepValue = 1;
  int32_t autoQuantity = 0;  // 1: every row shows the counted quantity
  int32_t countedQuantity = 0;
  int32_t selectedRow = 0;
  int32_t reopen = 0;
  int16_t layoutReady = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnCancel() override;
  BOOL OnHelpInfo(HELPINFO* helpInfo) override;
  void OnSize(UINT type, int cx, int cy) override;

 private:
  void OnItemChanged(NMHDR* header, LRESULT* result);
  void OnDoubleClick(NMHDR* header, LRESULT* result);
  void OnEditButton() { EditRow(false); }
  void EditRow(bool withLock);
  void OnSwapUp() { SwapRows(-1); }
  void OnSwapDown() { SwapRows(1); }
  void SwapRows(int direction);
  void OnRenumber();
  void OnShift();
  void OnQuantities();
  void OnStructure();
  void OnGrouped();
  void OnAutoQuantity();
  void OnKillStart();
  void OnStepChanged();
  void OnHelpButton();

  // Start and step from their fields, into the members and [Einstellungen]; each must read whole as a count, else
  // the refusal is said, its field gets the focus back and false leaves members and settings as they were.
  bool StoreStartAndStep();
  // Writes a handler's edits of the list; when the file did not take them (said), the dialog ends without the
  // write-back and without opening again, as the command ends when the list cannot be written at its start.
  bool Written(HandOver& edits);
  void ShowRow(int row, int section);
  void WriteBack();

  std::string macrosPath_;
};
