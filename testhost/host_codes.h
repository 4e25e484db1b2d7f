// The stand-in host's answers to the host codes: one handler per code, found by number.
#pragma once

#include <cstdint>
#include <string>

#include "hostapi/arg_block.h"
#include "testhost/test_host.h"

namespace qv {

// Holds only static functions and no state of its own; every answer works on the TestHost passed
// in. Each handler takes its arguments from the ArgReader in turn, in the order the code lays them
// out. It reads even the ones it does not use (CreateElement reads and drops its fourth pointer),
// since each read takes the next argument. The int32_t it returns goes back to the library as the
// code's result.
struct HostCodes {
  using Handler = int32_t (*)(TestHost& host, ArgReader& args);
  // The handler of a code, null for a code the host does not answer.
  static Handler Find(int32_t code);

  // User input: points, picks, files, message boxes, prompts, pickers.
  static int32_t InputPointWithPreview(TestHost& host, ArgReader& args);
  static int32_t DrawPreview(TestHost& host, ArgReader& args);
  static int32_t SelectFile(TestHost& host, ArgReader& args);
  static int32_t ExecuteCommand(TestHost& host, ArgReader& args);
  static int32_t MessageBox(TestHost& host, ArgReader& args);
  static int32_t SetMouseTexts(TestHost& host, ArgReader& args);
  static int32_t InputPoint(TestHost& host, ArgReader& args);
  static int32_t InputDialog(TestHost& host, ArgReader& args);
  static int32_t ShowPrompt(TestHost& host, ArgReader& args);
  static int32_t SetTextCharset(TestHost& host, ArgReader& args);
  static int32_t PickLayer(TestHost& host, ArgReader& args);
  static int32_t PickGroup(TestHost& host, ArgReader& args);
  static int32_t PickPen(TestHost& host, ArgReader& args);
  static int32_t PickWidth(TestHost& host, ArgReader& args);
  static int32_t PickLineStyle(TestHost& host, ArgReader& args);
  static int32_t PickColour(TestHost& host, ArgReader& args);
  static int32_t SelectElementHandles(TestHost& host, ArgReader& args);
  static int32_t PickContour(TestHost& host, ArgReader& args);
  static int32_t DrawAttributeSample(TestHost& host, ArgReader& args);
  static int32_t PickElement(TestHost& host, ArgReader& args);
  static int32_t PickMacro(TestHost& host, ArgReader& args);
  static int32_t SelectElementsEx(TestHost& host, ArgReader& args);
  static int32_t SelectElements(TestHost& host, ArgReader& args);
  static int32_t SetSelectionFilter(TestHost& host, ArgReader& args);
  static int32_t SetHelpCallback(TestHost& host, ArgReader& args);
  static int32_t InvokeCallback(TestHost& host, ArgReader& args);
  static int32_t InputPoint3D(TestHost& host, ArgReader& args);
  static int32_t InputText(TestHost& host, ArgReader& args);
  static int32_t ShowElements(TestHost& host, ArgReader& args);
  static int32_t ZoomToBox(TestHost& host, ArgReader& args);
  static int32_t PrepareSymbolPlacement(TestHost& host, ArgReader& args);

  // Texts: layout, settings, text files.
  static int32_t LayoutText(TestHost& host, ArgReader& args);
  static int32_t SetTextSettings(TestHost& host, ArgReader& args);
  static int32_t ReadTextFile(TestHost& host, ArgReader& args);
  // The part-list generator.
  static int32_t WritePartList(TestHost& host, ArgReader& args);

  // Macro files and the state of groups and elements.
  static int32_t SaveElementsAsMacro(TestHost& host, ArgReader& args);
  static int32_t IsMacroExclusive(TestHost& host, ArgReader& args);
  static int32_t SetElementsVisibility(TestHost& host, ArgReader& args);
  static int32_t Is2DMode(TestHost& host, ArgReader& args);
  static int32_t Set2DMode(TestHost& host, ArgReader& args);
  static int32_t SaveDrawingAsMacro(TestHost& host, ArgReader& args);
  static int32_t SaveElementsAsDrawingFile(TestHost& host, ArgReader& args);

  // The drawing: elements, groups, walks, parameter blocks.
  static int32_t CreateElement(TestHost& host, ArgReader& args);
  static int32_t AddPolylineVertex(TestHost& host, ArgReader& args);
  // The record's handle picks the element, and a record type of -1 erases it instead. When the
  // record points at the host's own vertices, a polyline's or hatch's vertex count is cut down to
  // the vertices the element holds, so a raised count reads nothing beyond them.
  static int32_t UpdateElement(TestHost& host, ArgReader& args);
  // Walks the whole drawing (start 0) and returns 0 whatever the callback did.
  static int32_t ForEachElement(TestHost& host, ArgReader& args);
  // Returns 0 for a null path, for a placement the user cancelled or never gave, and for an
  // insertion that fails; otherwise it returns 1. The callback then sees the new header and each
  // element after it, up to and including the group's end.
  static int32_t InsertMacroFile(TestHost& host, ArgReader& args);
  // DeleteElement and DeleteGroup both erase the handle they are given and return 0, whether or
  // not anything was there.
  static int32_t DeleteElement(TestHost& host, ArgReader& args);
  // For an unknown handle the record's head is zeroed and 0 returned. The side block gets the
  // placement matrix of a placed group and the identity for anything else.
  static int32_t ReadElement(TestHost& host, ArgReader& args);
  // Writes x, y, 0, then scale x, scale y and rotation as three doubles. Only a group header with
  // a placement answers, with 1.
  static int32_t GetMacroPlacement(TestHost& host, ArgReader& args);
  static int32_t ReadParameterBlock(TestHost& host, ArgReader& args);
  static int32_t RegisterParameterBlock(TestHost& host, ArgReader& args);
  // Keeps the caller's handleOrMask. Fields a test marked unset read 255 in a byte field and -1 in
  // layer and group.
  static int32_t GetCurrentAttributes(TestHost& host, ArgReader& args);
  // Copies only the fields whose bit is set in handleOrMask; the rest of the current attributes
  // stay as they were.
  static int32_t SetCurrentAttributes(TestHost& host, ArgReader& args);
  // Returns the new group's handle, or 0 when the placement is cancelled or memory runs out. A
  // failed insertion leaves the drawing as it was and gives back the handles it took.
  static int32_t InsertElementGroup(TestHost& host, ArgReader& args);
  static int32_t ForEachElementFrom(TestHost& host, ArgReader& args);
  static int32_t DeleteGroup(TestHost& host, ArgReader& args);
  // Newest first, at most count of them: with count 2 after three lines were created, it gives the
  // last two lines, the newer one first.
  static int32_t GetLastCreatedElements(TestHost& host, ArgReader& args);
  static int32_t GroupElements(TestHost& host, ArgReader& args);

  // The layer and group tables.
  static int32_t OpenLayerGroupTable(TestHost& host, ArgReader& args);
  static int32_t LayerGroupTableEntry(TestHost& host, ArgReader& args);
  static int32_t CloseLayerGroupTables(TestHost& host, ArgReader& args);

  // Answers about the drawing: settings, texts of dimensions, numbers, geometry.
  static int32_t FinishChanges(TestHost& host, ArgReader& args);
  static int32_t BeforeNewDrawing(TestHost& host, ArgReader& args);
  static int32_t CancelCommand(TestHost& host, ArgReader& args);
  static int32_t LayoutDimension(TestHost& host, ArgReader& args);
  static int32_t FormatDimensionValue(TestHost& host, ArgReader& args);
  static int32_t ComputePolylineLength(TestHost& host, ArgReader& args);
  static int32_t GetDrawingSettings(TestHost& host, ArgReader& args);
  static int32_t IntersectElements(TestHost& host, ArgReader& args);
  static int32_t GetDrawingFileName(TestHost& host, ArgReader& args);
  static int32_t EvaluateNumber(TestHost& host, ArgReader& args);
  static int32_t GetFileDBInfo(TestHost& host, ArgReader& args);
  static int32_t SetFileDBInfo(TestHost& host, ArgReader& args);
  static int32_t GetPointStyle(TestHost& host, ArgReader& args);
  static int32_t GetElementsExtent(TestHost& host, ArgReader& args);
  static int32_t OffsetPolyline(TestHost& host, ArgReader& args);
  static int32_t GetSharedBufferSize(TestHost& host, ArgReader& args);

  // Shared by the handlers.
  static void Record(TestHost& host, int32_t code, std::string args) { host.Record(code, std::move(args)); }
  static std::string Shown(const TestHost& host, const char* text) { return host.Shown(text); }
  static std::vector<PreviewRecord>& Previews(TestHost& host) { return host.previews_; }
  static std::vector<SampleRequest>& Samples(TestHost& host) { return host.samples_; }
  static std::vector<std::string>& Errors(TestHost& host) { return host.errors_; }
  static uint8_t& Charset(TestHost& host) { return host.charset_; }
  static int SharedBufferSize(const TestHost& host) { return host.sharedBufferSize_; }
  // CreateElement appends each handle it gives, in the order it gives them.
  static std::vector<int32_t>& CreatedHandles(TestHost& host) { return host.createdHandles_; }
  // Walks the drawing from an element on (0: all), calling the callback for each element of the mask.
  // A selection of codes 26 and 63: each pick step is one; the callback runs for each selected element.
  static int32_t Select(TestHost& host, int32_t code, ArgReader& args);
  // Goes over the order as it stood when the walk began and passes over elements the callback
  // deleted. Group headers and ends always go through. Mask -1 passes every type; otherwise bit n
  // of the mask passes type n, for n from 0 to 31. For example, mask 6 (bits 1 and 2) passes types
  // 1 and 2. The walk stops when the callback's result, cut to 16 bits, is 2.
  static void Walk(TestHost& host, int32_t mask, int32_t start, PluginCallback callback, ElementRecord* record,
                   char* info, int infoSize);
};

}  // namespace qv
