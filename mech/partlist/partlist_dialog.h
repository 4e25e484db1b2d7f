// CPartlist (dialog 228 "Stücklistenausgabe"): where command 114's parts list comes from, how it is sorted and
// where it goes; three groups of push-like radio buttons without the automatic style, made exclusive by their
// handlers, and the three check boxes, all preset from [Partlist] and written back there on OK.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "platform/dialog/cdialog.h"

namespace kelvrin {

class CPartlist : public CDialog {
  DECLARE_DYNAMIC(CPartlist)

 public:
  static constexpr int kTemplateId = 228;
  static constexpr int kSortPosition = 1007, kSortType = 1008, kSortNorm = 1009;
  static constexpr int kPortrait = 1010, kLandscape = 1011, kStacked = 1015, kCsvFile = 1012;
  static constexpr int kFromDrawing = 1013, kFromCsv = 1014;
  static constexpr int kTitleBlock = 1021;
  static constexpr int kEvaluatePositions = 1020, kEvaluateParts = 1022, kTopLevelOnly = 1076;
  static constexpr int kSortGroup = 1037, kOutputGroup = 1038, kSourceGroup = 1039;

  explicit CPartlist(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;

  int32_t topLevelOnly = 0;       // 1076
  int32_t sortMode = 0;           // 1 position, 2 product type, 3 norm; 0 none
  int32_t outputMode = 0;         // 1 portrait, 2 landscape, 3 stacked list, 4 CSV file; 0 none
  int32_t sourceMode = 0;         // 1 the drawing, 2 a CSV file; 0 none
  int32_t evaluatePositions = 0;  // 1020
  int32_t evaluateParts = 0;      // 1022

 protected:
  void OnOK() override;
  BOOL OnHelpInfo(HELPINFO* helpInfo) override;

 private:
  // Checks the clicked button of its group and unchecks the others.
  void CheckInGroup(int clicked, std::initializer_list<int> group);
  void OnSortRadio(UINT id);
  void OnOutputRadio(UINT id);
  void OnStackedRadio();
  void OnSourceRadio(UINT id);
  void OnTitleBlock();
};

}  // namespace kelvrin
