// The line-attribute options dialog: the four attribute sets with which the metal generators draw.
#pragma once

#include <cstdint>

#include "hostapi/records.h"
#include "platform/dialog/cdialog.h"

// Dialog "Optionen" (template 4011): one row of six owner-drawn buttons per attribute set, each showing the
// host's sample of one attribute and opening the host's picker for it. The sets are read from the settings file
// when the dialog is made and written back on OK (a file that cannot be written is said); Cancel discards them.
class COptionen : public CDialog {
  DECLARE_DYNAMIC(COptionen)

 public:
  // The rows in the order of sets, sections and buttons.
  static constexpr int kBodyEdges = 0, kCentreLines = 1, kPoints = 2, kFill = 3, kRows = 4;
  // The columns: group, layer, pen, width, line style, colour.
  static constexpr int kGroup = 0, kLayer = 1, kPen = 2, kWidth = 3, kLineStyle = 4, kColour = 5, kColumns = 6;
  static constexpr int kTemplateId = 4011;
  // Button of row r and column c: kFirstButton + kColumns * r + c.
  static constexpr int kFirstButton = 4024;
  static constexpr int kLastButton = kFirstButton + kRows * kColumns - 1;
  // The Windows help topic of F1.
  static constexpr uintptr_t kHelpContext = 0x20074;

  explicit COptionen(CWnd* parent = nullptr);

  AttributeSet m_sets[kRows];

 protected:
  void OnOK() override;
  void OnDrawItem(int idCtl, LPDRAWITEMSTRUCT drawItem) override;
  BOOL OnHelpInfo(HELPINFO* helpInfo) override;

 private:
  void OnAttributeButton(UINT id);
};

// Settings section of each row.
extern const char* const kOptionenSections[COptionen::kRows];

// Command 90 and the "Optionen" buttons of the generator dialogs: shows the dialog once. Returns 0.
int16_t RunOptionenDialog();
