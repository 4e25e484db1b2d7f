// CPosErfassung (dialog 15001 "Position erfassen"): the parts-list data of one part: position, quantity, unit,
// product type, lock mark, designation, norm and up to seventy extra fields in eight rows beside a scroll bar.
// Commands 104 to 106 fill and read it; the structure tree shows it read-only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/dialog/cdialog.h"

class CPosErfassung : public CDialog {
  DECLARE_DYNAMIC(CPosErfassung)

 public:
  static constexpr int kTemplateId = 15001;
  // The extra fields 9 to 78; each name and value holds at most 254 characters.
  static constexpr int kMaxExtraFields = 70;
  static constexpr std::size_t kExtraTextChars = 254;
  static constexpr int kRows = 8;
  static constexpr int kFirstRowLabel = 16022;
  static constexpr int kFirstRowEdit = 15011;
  static constexpr int kScrollBar = 15001;
  static constexpr int kReferenceCheck = 1020;

  explicit CPosErfassung(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;

  // Held as the parts list holds positions, so that the number typed is the number stored.
  double position = 0;
  CString unit;
  float quantity = 0;
  float equalCount = 0;
  int level = 0;
  CString designation;
  CString norm;
  CString type;
  CString locked;
  int cutOutReference = 0;
  uint8_t showOk = 1;
  uint8_t showReferenceCheck = 0;
  int extraCount = 0;
  int firstShownExtra = 0;
  std::string extraNames[kMaxExtraFields];
  std::string extraValues[kMaxExtraFields];

  // Empties all seventy names and values, as every caller does before it fills the dialog.
  void ClearExtraFields();
  // The first extra field shown in the rows when showing from `from`.
  int FirstRowEntry(int from) const;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnVScroll(UINT code, UINT position, CScrollBar* bar) override;
  BOOL OnMouseWheel(UINT flags, short delta, POINT point) override;
  BOOL OnHelpInfo(HELPINFO* helpInfo) override;

 private:
  void ShowRowsFrom(int from);
  void OnRowChange(int row);
  CScrollBar* Bar();
};
