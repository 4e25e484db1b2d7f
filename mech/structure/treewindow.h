// Treewindow (dialog 135 "Strukturansicht"): the parts and assemblies of "Macros.txt" as a tree; shows a part's
// data, deletes and renames parts, and closes with the action the command then takes (a balloon, a pick, a
// highlight).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dialog/cdialog.h"
#include "platform/dialog/data_exchange.h"
#include "platform/dialog/image_list.h"
#include "platform/dialog/tree_ctrl.h"

namespace kelvrin {

// Why the dialog was closed.
enum ClosingAction : int32_t {
  kNoAction = 0,
  kPlaceBalloon = 2,
  kPickPart = 3,
  kHighlightPart = 4,
};

class Treewindow : public CDialog {
  DECLARE_DYNAMIC(Treewindow)

 public:
  static constexpr int kTemplateId = 135;
  static constexpr int kTree = 1002;
  static constexpr int kHiddenEdit = 1001;
  static constexpr int kShowData = 1013, kShow = 1014, kSelect = 1015, kDelete = 1017, kDrawBalloon = 1018,
                       kRename = 1020;
  static constexpr int kFirstLegend = 1037;  // 1037 to 1040, beside the icons 230 to 233

  explicit Treewindow(std::string macrosPath, CWnd* parent = nullptr);
  BOOL OnInitDialog() override;

  HTREEITEM selectedItem = nullptr;      // the item of the last selection change
  std::vector<HTREEITEM> itemHandles;    // index k: the item of section k (index 0 unused)
  int32_t partToSelect = 0;              // the group whose item is selected when the tree is built
  int32_t closingAction = kNoAction;

  // The section (from 1) whose item, as written to its "Hdad", is the selected item; 0 when none.
  int SelectedSection() const;
  const std::string& MacrosPath() const { return macrosPath_; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnHelpInfo(HELPINFO* helpInfo) override;

 private:
  void BuildTree();
  void OnSelChanged(NMHDR* header, LRESULT* result);
  void OnDoubleClick(NMHDR* header, LRESULT* result);
  void OnShowData();
  void OnDrawBalloon();
  void OnSelect();
  void OnShow();
  void OnDelete();
  void OnRename();
  void CloseWith(int32_t action);

  std::string macrosPath_;
  CTreeCtrl tree_;
  CImageList images_;
  bool renaming_ = false;
};

// Command 115: the part walk into "Macros.txt", the tree shown until it closes without an action, the file
// deleted at the end. Returns 0.
int16_t RunStructureViewCommand();

}  // namespace kelvrin
