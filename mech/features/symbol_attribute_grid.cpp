// The attribute grid of the symbol options dialogs.
#include "mech/features/symbol_attribute_grid.h"

#include "hostapi/host_functions.h"
#include "mech/features/symbol_frame.h"
#include "platform/profile.h"

namespace {

// The host's field number of each column's sample: 5 group, 4 layer, 1 pen, 3 width, 0 line style, 2 colour.
constexpr int32_t kSampleField[SymbolAttributeGrid::kColumns] = {5, 4, 1, 3, 0, 2};
// The profile version whose samples take the pen as stored.
constexpr int kVersionPenAsStored = 2004;
// Buttons are 40 wide at a step of 44 in a row, with rows 18 apart. For example, row 1, column 2
// sits at (x + 88, y + 18).
constexpr int kButtonWidth = 40;
constexpr int kButtonHeight = 14;
constexpr int kButtonStep = 44;
constexpr int kRowStep = 18;

}  // namespace

void SymbolAttributeGrid::AddButtons(qv::DialogTemplate& dialogTemplate, int rows, int x, int y) {
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      dialogTemplate.controls.push_back({ButtonId(r, c), qv::ControlKind::PushButton, "", BS_OWNERDRAW | WS_TABSTOP,
                                         {x + c * kButtonStep, y + r * kRowStep, kButtonWidth, kButtonHeight}});
    }
  }
}

bool SymbolAttributeGrid::Click(CDialog& dialog, int id) {
  const int index = id - kFirstButton;
  // Ids outside the grid are left to the dialog. For example, id 15026 gives index 8, which is row
  // 1, column 2, the pen.
  if (index < 0 || index >= Rows() * kColumns) return false;
  int& stored = rows_[static_cast<std::size_t>(index / kColumns)][static_cast<std::size_t>(index % kColumns)];
  // The picker works on a copy of the value, which is stored back into the row afterwards.
  int32_t value = stored;
  switch (index % kColumns) {
    case kGroup: HostPickGroup(&value); break;
    case kLayer: HostPickLayer(&value); break;
    case kPen: HostPickPen(&value); break;
    case kWidth: HostPickWidth(&value); break;
    case kLineStyle: HostPickLineStyle(&value); break;
    // Any column index other than 0 to 4 opens the colour picker.
    default: HostPickColour(&value, 0); break;
  }
  stored = value;
  // Reads the dialog's controls into its members after the change.
  dialog.UpdateData(TRUE);
  return true;
}

bool SymbolAttributeGrid::DrawItem(int id, const DRAWITEMSTRUCT& drawItem) const {
  const int index = id - kFirstButton;
  if (index < 0 || index >= Rows() * kColumns) return false;
  const Row& row = rows_[static_cast<std::size_t>(index / kColumns)];
  const int column = index % kColumns;
  // A sample of the one attribute: everything else zero, every field marked.
  AttributeSet sample{};
  switch (column) {
    case kGroup: sample.group = static_cast<int16_t>(row[kGroup]); break;
    case kLayer: sample.layer = static_cast<int16_t>(row[kLayer]); break;
    case kPen: sample.pen = static_cast<uint8_t>(SamplePen(row[kPen])); break;
    case kWidth: sample.width = static_cast<uint8_t>(row[kWidth]); break;
    case kLineStyle: sample.lineStyle = static_cast<uint8_t>(row[kLineStyle]); break;
    default: sample.colour = static_cast<uint8_t>(row[kColour]); break;
  }
  sample.handleOrMask = kFieldAll;
  HostDrawAttributeSample(&sample, kSampleField[column], drawItem.hwndItem, drawItem.hDC, 0);
  return true;
}

int SamplePen(int storedPen) {
  const int version = GetPrivateProfileIntA("Version", "Version", 2005, SymbolProfile().c_str());
  // Only version 2004 takes the stored pen as it is; any other version, including the default
  // 2005, subtracts 1. For example, a stored pen of 3 is drawn as 2.
  return version == kVersionPenAsStored ? storedPen : storedPen - 1;
}
