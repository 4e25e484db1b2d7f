// The host's function codes with their arguments' widths in packing order, as the host documents them: the one
// table against which the host functions' parameter lists are checked, at the host's 4-byte pointers
// (tools/check_32bit_layout.sh) and at this platform's (tests/hostapi/host_code_table_test.cpp).
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

namespace qv::host_table {

// An argument's width in the block: 1, 2, 4 or 8 bytes, or a pointer (a text, record, buffer, callback or
// window handle), as wide as the platform's.
enum Width : std::size_t { I8 = 1, I16 = 2, I32 = 4, F64 = 8, PTR = 0 };

// True when a parameter list packs at the offsets and to the size the table's widths give.
template <std::size_t N>
constexpr bool Matches(const std::array<std::size_t, N>& offsets, std::size_t bytes, std::initializer_list<Width> widths,
                       std::size_t pointerBytes) {
  if (widths.size() != N) return false;
  std::size_t next = 0;
  std::size_t i = 0;
  for (Width width : widths) {
    if (offsets[i++] != next) return false;
    next += width == PTR ? pointerBytes : static_cast<std::size_t>(width);
  }
  return next == bytes;
}

}  // namespace qv::host_table

// X(code, name, widths...): the host function is Host<name>, its code kCode<name>.
#define QV_HOST_CODE_TABLE(X) \
  X(1, InputPointWithPreview, PTR, I16, PTR, PTR) \
  X(2, DrawPreview, I16, PTR, I16, I16) \
  X(3, InputDialog, I16, PTR, PTR) \
  X(4, SelectFile, PTR, PTR) \
  X(6, ExecuteCommand, PTR) \
  X(7, MessageBox, PTR, PTR, PTR, PTR, PTR, I16) \
  X(8, SetMouseTexts, PTR, PTR, I16) \
  X(9, InputPoint, PTR, I32, I16) \
  X(10, FinishChanges) \
  X(11, ShowPrompt, PTR) \
  X(12, CreateElement, I16, PTR, PTR, PTR, PTR, I32) \
  X(13, LayoutText, I16, I16, PTR) \
  X(14, ReadTextFile, PTR, PTR, I32) \
  X(15, AddPolylineVertex, PTR, PTR, F64, F64) \
  X(17, LayoutDimension, I16, I16, PTR) \
  X(18, FormatDimensionValue, F64, PTR, PTR, PTR) \
  X(19, PickElement, I32, I32, PTR, I32, I32, PTR, PTR, I16, I32, I8) \
  X(20, UpdateElement, PTR, PTR) \
  X(21, InvokeCallback, PTR, PTR) \
  X(22, ForEachElement, I32, I32, PTR, PTR, PTR, PTR, I16) \
  X(23, ShowElements, PTR, I16) \
  X(24, InputText, PTR, PTR, I16) \
  X(25, SetSelectionFilter, I32, I32) \
  X(26, SelectElements, PTR, PTR, PTR, PTR, I16, I8) \
  X(27, InsertMacroFile, PTR, PTR, PTR, PTR, PTR, I16, PTR, I32) \
  X(28, ComputePolylineLength, I16, I16, PTR, PTR) \
  X(29, DeleteElement, I32) \
  X(30, ReadElement, I32, PTR, PTR, I16, PTR) \
  X(33, ReadParameterBlock, I16, PTR) \
  X(34, RegisterParameterBlock, PTR) \
  X(36, GetCurrentAttributes, I16, PTR) \
  X(37, SetCurrentAttributes, I16, PTR) \
  X(38, GetDrawingSettings, PTR) \
  X(41, OpenLayerGroupTable, I32, PTR) \
  X(43, LayerGroupTableEntry, I32, I32, I32, PTR, I32, PTR) \
  X(44, CloseLayerGroupTables, I32, I32, I16) \
  X(45, IntersectElements, PTR, PTR, I32, PTR) \
  X(46, GetDrawingFileName, PTR) \
  X(47, InsertElementGroup, PTR, PTR, I32, PTR, I32, I32) \
  X(48, ForEachElementFrom, I32, I32, I32, PTR, PTR, PTR, I32, I16) \
  X(49, PickMacro, PTR, PTR, PTR, I16) \
  X(51, WritePartList, PTR, PTR, I8) \
  X(53, EvaluateNumber, PTR, PTR) \
  X(54, DeleteGroup, I32) \
  X(55, GetFileDBInfo, PTR) \
  X(56, SetFileDBInfo, PTR) \
  X(57, GetPointStyle, PTR) \
  X(58, BeforeNewDrawing) \
  X(59, ZoomToBox, PTR) \
  X(63, SelectElementsEx, PTR, PTR, PTR, PTR, I16, I8) \
  X(64, SetHelpCallback, PTR) \
  X(70, SaveDrawingAsMacro, I32, I32) \
  X(71, GetMacroPlacement, I32, PTR, PTR, PTR) \
  X(74, SetTextCharset, I8) \
  X(75, CancelCommand) \
  X(76, IsMacroExclusive, I32) \
  X(85, PickLayer, PTR) \
  X(86, PickGroup, PTR) \
  X(87, PickPen, PTR) \
  X(88, PickWidth, PTR) \
  X(89, PickLineStyle, PTR) \
  X(90, PickColour, PTR, I32) \
  X(91, SelectElementHandles, PTR, I32) \
  X(92, GetLastCreatedElements, PTR, I32, I32) \
  X(95, PickContour, PTR, I32, I32, PTR) \
  X(103, Is2DMode) \
  X(105, SaveElementsAsMacro, PTR, PTR, PTR, I32, I32) \
  X(107, SetElementsVisibility, PTR, I32, I32) \
  X(109, DrawAttributeSample, PTR, I32, PTR, PTR, I32) \
  X(110, SetTextSettings, I16, PTR) \
  X(128, GetElementsExtent, PTR, I32, PTR) \
  X(129, GroupElements, PTR, I32, PTR) \
  X(142, OffsetPolyline, PTR, I32, PTR, I32, F64, I32) \
  X(144, SaveElementsAsDrawingFile, PTR, I32, I16, I16, PTR, I32) \
  X(148, GetSharedBufferSize) \
  X(301, InputPoint3D, PTR, I16) \
  X(306, PrepareSymbolPlacement, PTR) \
  X(365, Set2DMode, I16)
