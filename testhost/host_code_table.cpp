// The one table of host codes the stand-in host answers, with the function names it records them under.
#include <map>

#include "hostapi/host_codes.h"
#include "testhost/host_codes.h"

namespace qv {
namespace {

// One row of the table: the name a call of the code is recorded under, and the handler that
// answers it. Both come from the same row, so a code's name and its answer cannot drift apart.
struct CodeEntry {
  const char* name;
  HostCodes::Handler handler;
};

// Built once, on the first call of Find or HostCodeName; the language makes that first build
// happen only once even when threads race to it. Every later call only looks up a std::map keyed
// by the code's number.
const std::map<int32_t, CodeEntry>& Table() {
  using H = HostCodes;
  // Adding a code takes two things: a handler declared in HostCodes and a row here. A code without
  // a row has no handler and is named "Host?". Each kCode constant must differ from all the
  // others, because a map built from a list keeps only the first of two rows with the same key.
  // The recorded name is the row's own text and need not match the handler's:
  // kCodePrepareSymbolPlacement is recorded as HostPassScratchBlock.
  static const std::map<int32_t, CodeEntry> table = {
      {kCodeInputPointWithPreview, {"HostInputPointWithPreview", &H::InputPointWithPreview}},
      {kCodeDrawPreview, {"HostDrawPreview", &H::DrawPreview}},
      {kCodeInputDialog, {"HostInputDialog", &H::InputDialog}},
      {kCodeSelectFile, {"HostSelectFile", &H::SelectFile}},
      {kCodeExecuteCommand, {"HostExecuteCommand", &H::ExecuteCommand}},
      {kCodeMessageBox, {"HostMessageBox", &H::MessageBox}},
      {kCodeSetMouseTexts, {"HostSetMouseTexts", &H::SetMouseTexts}},
      {kCodeInputPoint, {"HostInputPoint", &H::InputPoint}},
      {kCodeFinishChanges, {"HostFinishChanges", &H::FinishChanges}},
      {kCodeShowPrompt, {"HostShowPrompt", &H::ShowPrompt}},
      {kCodeCreateElement, {"HostCreateElement", &H::CreateElement}},
      {kCodeAddPolylineVertex, {"HostAddPolylineVertex", &H::AddPolylineVertex}},
      {kCodeLayoutDimension, {"HostLayoutDimension", &H::LayoutDimension}},
      {kCodeFormatDimensionValue, {"HostFormatDimensionValue", &H::FormatDimensionValue}},
      {kCodeUpdateElement, {"HostUpdateElement", &H::UpdateElement}},
      {kCodeForEachElement, {"HostForEachElement", &H::ForEachElement}},
      {kCodeInsertMacroFile, {"HostInsertMacroFile", &H::InsertMacroFile}},
      {kCodeComputePolylineLength, {"HostComputePolylineLength", &H::ComputePolylineLength}},
      {kCodeDeleteElement, {"HostDeleteElement", &H::DeleteElement}},
      {kCodeReadElement, {"HostReadElement", &H::ReadElement}},
      {kCodeReadParameterBlock, {"HostReadParameterBlock", &H::ReadParameterBlock}},
      {kCodeRegisterParameterBlock, {"HostRegisterParameterBlock", &H::RegisterParameterBlock}},
      {kCodeGetCurrentAttributes, {"HostGetCurrentAttributes", &H::GetCurrentAttributes}},
      {kCodeSetCurrentAttributes, {"HostSetCurrentAttributes", &H::SetCurrentAttributes}},
      {kCodeGetDrawingSettings, {"HostGetDrawingSettings", &H::GetDrawingSettings}},
      {kCodeIntersectElements, {"HostIntersectElements", &H::IntersectElements}},
      {kCodeGetDrawingFileName, {"HostGetDrawingFileName", &H::GetDrawingFileName}},
      {kCodeInsertElementGroup, {"HostInsertElementGroup", &H::InsertElementGroup}},
      {kCodeForEachElementFrom, {"HostForEachElementFrom", &H::ForEachElementFrom}},
      {kCodeWritePartList, {"HostWritePartList", &H::WritePartList}},
      {kCodeEvaluateNumber, {"HostEvaluateNumber", &H::EvaluateNumber}},
      {kCodeDeleteGroup, {"HostDeleteGroup", &H::DeleteGroup}},
      {kCodeGetFileDBInfo, {"HostGetFileDBInfo", &H::GetFileDBInfo}},
      {kCodeSetFileDBInfo, {"HostSetFileDBInfo", &H::SetFileDBInfo}},
      {kCodeGetPointStyle, {"HostGetPointStyle", &H::GetPointStyle}},
      {kCodeSetTextCharset, {"HostSetTextCharset", &H::SetTextCharset}},
      {kCodePickLayer, {"HostPickLayer", &H::PickLayer}},
      {kCodePickGroup, {"HostPickGroup", &H::PickGroup}},
      {kCodePickPen, {"HostPickPen", &H::PickPen}},
      {kCodePickWidth, {"HostPickWidth", &H::PickWidth}},
      {kCodePickLineStyle, {"HostPickLineStyle", &H::PickLineStyle}},
      {kCodePickColour, {"HostPickColour", &H::PickColour}},
      {kCodeSelectElementHandles, {"HostSelectElementHandles", &H::SelectElementHandles}},
      {kCodeGetLastCreatedElements, {"HostGetLastCreatedElements", &H::GetLastCreatedElements}},
      {kCodePickContour, {"HostPickContour", &H::PickContour}},
      {kCodeDrawAttributeSample, {"HostDrawAttributeSample", &H::DrawAttributeSample}},
      {kCodeGetElementsExtent, {"HostGetElementsExtent", &H::GetElementsExtent}},
      {kCodeGroupElements, {"HostGroupElements", &H::GroupElements}},
      {kCodeOffsetPolyline, {"HostOffsetPolyline", &H::OffsetPolyline}},
      {kCodeGetSharedBufferSize, {"HostGetSharedBufferSize", &H::GetSharedBufferSize}},
      {kCodeLayoutText, {"HostLayoutText", &H::LayoutText}},
      {kCodeReadTextFile, {"HostReadTextFile", &H::ReadTextFile}},
      {kCodePickElement, {"HostPickElement", &H::PickElement}},
      {kCodeInvokeCallback, {"HostInvokeCallback", &H::InvokeCallback}},
      {kCodeShowElements, {"HostShowElements", &H::ShowElements}},
      {kCodeInputText, {"HostInputText", &H::InputText}},
      {kCodeSetSelectionFilter, {"HostSetSelectionFilter", &H::SetSelectionFilter}},
      {kCodePickMacro, {"HostPickMacro", &H::PickMacro}},
      {kCodeZoomToBox, {"HostZoomToBox", &H::ZoomToBox}},
      {kCodeSelectElementsEx, {"HostSelectElementsEx", &H::SelectElementsEx}},
      {kCodeSelectElements, {"HostSelectElements", &H::SelectElements}},
      {kCodeOpenLayerGroupTable, {"HostOpenLayerGroupTable", &H::OpenLayerGroupTable}},
      {kCodeLayerGroupTableEntry, {"HostLayerGroupTableEntry", &H::LayerGroupTableEntry}},
      {kCodeCloseLayerGroupTables, {"HostCloseLayerGroupTables", &H::CloseLayerGroupTables}},
      {kCodeSetHelpCallback, {"HostSetHelpCallback", &H::SetHelpCallback}},
      {kCodeIsMacroExclusive, {"HostIsMacroExclusive", &H::IsMacroExclusive}},
      {kCodeIs2DMode, {"HostIs2DMode", &H::Is2DMode}},
      {kCodeGetMacroPlacement, {"HostGetMacroPlacement", &H::GetMacroPlacement}},
      {kCodeSet2DMode, {"HostSet2DMode", &H::Set2DMode}},
      {kCodeSaveDrawingAsMacro, {"HostSaveDrawingAsMacro", &H::SaveDrawingAsMacro}},
      {kCodeSaveElementsAsDrawingFile, {"HostSaveElementsAsDrawingFile", &H::SaveElementsAsDrawingFile}},
      {kCodeBeforeNewDrawing, {"HostBeforeNewDrawing", &H::BeforeNewDrawing}},
      {kCodeCancelCommand, {"HostCancelCommand", &H::CancelCommand}},
      {kCodeSaveElementsAsMacro, {"HostSaveElementsAsMacro", &H::SaveElementsAsMacro}},
      {kCodeSetElementsVisibility, {"HostSetElementsVisibility", &H::SetElementsVisibility}},
      {kCodeSetTextSettings, {"HostSetTextSettings", &H::SetTextSettings}},
      {kCodeInputPoint3D, {"HostInputPoint3D", &H::InputPoint3D}},
      {kCodePrepareSymbolPlacement, {"HostPassScratchBlock", &H::PrepareSymbolPlacement}},
  };
  // The table is static and lives until the program ends, so the reference, and the names
  // HostCodeName hands out, stay valid for the whole run.
  return table;
}

}  // namespace

// Null for a code without a row, so the caller must check before calling through it; for
// kCodeDrawPreview it gives &HostCodes::DrawPreview.
HostCodes::Handler HostCodes::Find(int32_t code) {
  auto it = Table().find(code);
  // Both calls of Table() return the same object, so the iterator from the first call may be
  // compared with the end of the second.
  return it == Table().end() ? nullptr : it->second.handler;
}

// A code the table does not hold still gets a name to record, "Host?", so recording a call never
// fails on an unknown code.
std::string_view HostCodeName(int32_t code) {
  auto it = Table().find(code);
  // Each name is a string literal of static storage, so the view never dangles and needs no copy.
  return it == Table().end() ? "Host?" : it->second.name;
}

}  // namespace qv
