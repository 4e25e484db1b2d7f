// Every host function with its code and the host's argument widths, for the tests that walk all of them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "hostapi/host_functions.h"

namespace hostapi_test {

// The kind of one parameter as the host's table names it.
template <class T>
constexpr const char* KindOf() {
  // Pointers are tested first so that they are never classed by their size. Any floating type
  // counts as f64, and integers map by size: 1 byte is i8, 2 bytes is i16, and any other size is
  // i32.
  if constexpr (std::is_pointer_v<T>)
    return "ptr";
  else if constexpr (std::is_floating_point_v<T>)
    return "f64";
  else if constexpr (sizeof(T) == 1)
    return "i8";
  else if constexpr (sizeof(T) == 2)
    return "i16";
  else
    return "i32";
}

// The parameter kinds are joined with single spaces. A function taking (int16_t, void*) gives "i16
// ptr", and a function without parameters gives an empty string.
template <class R, class... Args>
std::string KindsOf(R (*)(Args...)) {
  std::string kinds;
  ((kinds += kinds.empty() ? "" : " ", kinds += KindOf<Args>()), ...);
  return kinds;
}

// Calls the function with every argument zero or null.
template <class R, class... Args>
std::function<int32_t()> ZeroCall(R (*function)(Args...)) {
  // Args{}... value-initialises each argument, so integers are 0, doubles are 0.0 and pointers are
  // null. The result is converted to int32_t.
  return [function] { return function(Args{}...); };
}

struct HostFunctionRow {
  // This must equal the code the function actually sends, which the host function tests check
  // against the recorded call.
  int32_t code;
  const char* name;
  // Derived from the declaration through KindsOf, so a changed parameter type shows as a mismatch
  // with the expected string.
  std::string kinds;     // as declared
  // Space-separated kinds in the same spelling as KindOf, compared as strings with the declared
  // kinds.
  const char* expected;  // as the host's table gives them
  std::function<int32_t()> call;
};

// The function's name is stringised for test messages, and its address feeds both the kinds and
// the zero call.
#define HOST_ROW(code, function, expected) \
  { code, #function, KindsOf(&function), expected, ZeroCall(&function) }

// A new vector is built on every call, with the codes ascending. Codes absent from the list are
// simply not covered, and the tests rely on this order when they compare sequences.
inline std::vector<HostFunctionRow> AllHostFunctions() {
  return {
      HOST_ROW(1, HostInputPointWithPreview, "ptr i16 ptr ptr"),
      HOST_ROW(2, HostDrawPreview, "i16 ptr i16 i16"),
      HOST_ROW(3, HostInputDialog, "i16 ptr ptr"),
      HOST_ROW(4, HostSelectFile, "ptr ptr"),
      HOST_ROW(6, HostExecuteCommand, "ptr"),
      HOST_ROW(7, HostMessageBox, "ptr ptr ptr ptr ptr i16"),
      HOST_ROW(8, HostSetMouseTexts, "ptr ptr i16"),
      HOST_ROW(9, HostInputPoint, "ptr i32 i16"),
      HOST_ROW(10, HostFinishChanges, ""),
      HOST_ROW(11, HostShowPrompt, "ptr"),
      HOST_ROW(12, HostCreateElement, "i16 ptr ptr ptr ptr i32"),
      HOST_ROW(13, HostLayoutText, "i16 i16 ptr"),
      HOST_ROW(14, HostReadTextFile, "ptr ptr i32"),
      HOST_ROW(15, HostAddPolylineVertex, "ptr ptr f64 f64"),
      HOST_ROW(17, HostLayoutDimension, "i16 i16 ptr"),
      HOST_ROW(18, HostFormatDimensionValue, "f64 ptr ptr ptr"),
      HOST_ROW(19, HostPickElement, "i32 i32 ptr i32 i32 ptr ptr i16 i32 i8"),
      HOST_ROW(20, HostUpdateElement, "ptr ptr"),
      HOST_ROW(21, HostInvokeCallback, "ptr ptr"),
      HOST_ROW(22, HostForEachElement, "i32 i32 ptr ptr ptr ptr i16"),
      HOST_ROW(23, HostShowElements, "ptr i16"),
      HOST_ROW(24, HostInputText, "ptr ptr i16"),
      HOST_ROW(25, HostSetSelectionFilter, "i32 i32"),
      HOST_ROW(26, HostSelectElements, "ptr ptr ptr ptr i16 i8"),
      HOST_ROW(27, HostInsertMacroFile, "ptr ptr ptr ptr ptr i16 ptr i32"),
      HOST_ROW(28, HostComputePolylineLength, "i16 i16 ptr ptr"),
      HOST_ROW(29, HostDeleteElement, "i32"),
      HOST_ROW(30, HostReadElement, "i32 ptr ptr i16 ptr"),
      HOST_ROW(33, HostReadParameterBlock, "i16 ptr"),
      HOST_ROW(34, HostRegisterParameterBlock, "ptr"),
      HOST_ROW(36, HostGetCurrentAttributes, "i16 ptr"),
      HOST_ROW(37, HostSetCurrentAttributes, "i16 ptr"),
      HOST_ROW(38, HostGetDrawingSettings, "ptr"),
      HOST_ROW(41, HostOpenLayerGroupTable, "i32 ptr"),
      HOST_ROW(43, HostLayerGroupTableEntry, "i32 i32 i32 ptr i32 ptr"),
      HOST_ROW(44, HostCloseLayerGroupTables, "i32 i32 i16"),
      HOST_ROW(45, HostIntersectElements, "ptr ptr i32 ptr"),
      HOST_ROW(46, HostGetDrawingFileName, "ptr"),
      HOST_ROW(47, HostInsertElementGroup, "ptr ptr i32 ptr i32 i32"),
      HOST_ROW(48, HostForEachElementFrom, "i32 i32 i32 ptr ptr ptr i32 i16"),
      HOST_ROW(49, HostPickMacro, "ptr ptr ptr i16"),
      HOST_ROW(51, HostWritePartList, "ptr ptr i8"),
      HOST_ROW(53, HostEvaluateNumber, "ptr ptr"),
      HOST_ROW(54, HostDeleteGroup, "i32"),
      HOST_ROW(55, HostGetFileDBInfo, "ptr"),
      HOST_ROW(56, HostSetFileDBInfo, "ptr"),
      HOST_ROW(57, HostGetPointStyle, "ptr"),
      HOST_ROW(58, HostBeforeNewDrawing, ""),
      HOST_ROW(59, HostZoomToBox, "ptr"),
      HOST_ROW(63, HostSelectElementsEx, "ptr ptr ptr ptr i16 i8"),
      HOST_ROW(64, HostSetHelpCallback, "ptr"),
      HOST_ROW(70, HostSaveDrawingAsMacro, "i32 i32"),
      HOST_ROW(71, HostGetMacroPlacement, "i32 ptr ptr ptr"),
      HOST_ROW(74, HostSetTextCharset, "i8"),
      HOST_ROW(75, HostCancelCommand, ""),
      HOST_ROW(76, HostIsMacroExclusive, "i32"),
      HOST_ROW(85, HostPickLayer, "ptr"),
      HOST_ROW(86, HostPickGroup, "ptr"),
      HOST_ROW(87, HostPickPen, "ptr"),
      HOST_ROW(88, HostPickWidth, "ptr"),
      HOST_ROW(89, HostPickLineStyle, "ptr"),
      HOST_ROW(90, HostPickColour, "ptr i32"),
      HOST_ROW(91, HostSelectElementHandles, "ptr i32"),
      HOST_ROW(92, HostGetLastCreatedElements, "ptr i32 i32"),
      HOST_ROW(95, HostPickContour, "ptr i32 i32 ptr"),
      HOST_ROW(103, HostIs2DMode, ""),
      HOST_ROW(105, HostSaveElementsAsMacro, "ptr ptr ptr i32 i32"),
      HOST_ROW(107, HostSetElementsVisibility, "ptr i32 i32"),
      HOST_ROW(109, HostDrawAttributeSample, "ptr i32 ptr ptr i32"),
      HOST_ROW(110, HostSetTextSettings, "i16 ptr"),
      HOST_ROW(128, HostGetElementsExtent, "ptr i32 ptr"),
      HOST_ROW(129, HostGroupElements, "ptr i32 ptr"),
      HOST_ROW(142, HostOffsetPolyline, "ptr i32 ptr i32 f64 i32"),
      HOST_ROW(144, HostSaveElementsAsDrawingFile, "ptr i32 i16 i16 ptr i32"),
      HOST_ROW(148, HostGetSharedBufferSize, ""),
      HOST_ROW(301, HostInputPoint3D, "ptr i16"),
      HOST_ROW(306, HostPrepareSymbolPlacement, "ptr"),
      HOST_ROW(365, HostSet2DMode, "i16"),
  };
}

#undef HOST_ROW

}  // namespace hostapi_test
