// CPositionErfassen (dialog 238 "Position"): the parts-list data of one Kelvrin part: position, unit, product
// type, quantity, level, name, norm, article number, material, weight, remark, drawing, parts list and the lock
// mark. Command 118 captures a new part with it; the position dialog edits a row; the structure view shows a
// part's data.
#pragma once

#include <cstdint>
#include <set>

#include "platform/dialog/cdialog.h"

class CPositionErfassen : public CDialog {
  DECLARE_DYNAMIC(CPositionErfassen)

 public:
  static constexpr int kTemplateId = 238;
  static constexpr int kPosition = 1001;
  static constexpr int kOf = 1002;
  static constexpr int kName = 1004;
  static constexpr int kArticleNumber = 1005;
  static constexpr int kUnit = 1006;
  static constexpr int kMaterial = 1007;
  static constexpr int kWeight = 1008;
  static constexpr int kRemark = 1009;
  static constexpr int kProductType = 1010;
  static constexpr int kNorm = 1011;
  static constexpr int kLevel = 1012;
  static constexpr int kQuantity = 1014;
  static constexpr int kDrawing = 1015;
  static constexpr int kPartsList = 1016;
  static constexpr int kLocked = 1022;
  static constexpr int kHelp = 1032;
  // The labels of position, unit, product type, quantity, "von", level, weight, name, norm, article number,
  // material, remark, drawing and parts list.
  static constexpr int kFirstLabel = 1037;
  static constexpr int kLabels = 14;

  explicit CPositionErfassen(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;

  // Whether the user typed into the field, or chose an entry of its list, while the dialog was open: whatever its
  // text then, the same as shown too. What the dialog writes into its fields as it opens is not typed.
  bool Typed(int id) const { return typed_.count(id) != 0; }

  CString position;
  CString unit;
  CString productType;
  int32_t quantity = 0;
  CString level;
  CString name;
  CString norm;
  CString articleNumber;
  CString material;
  CString weight;
  CString remark;
  CString drawing;
  CString partsList;
  int32_t of = 0;
  int32_t locked = 0;
  int32_t hideLock = 0;  // 1: the lock check box is hidden; not exchanged

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

 private:
  std::set<int> typed_;
  bool open_ = false;  // set once the dialog has filled its fields
};
