// The host's functions: each packs its arguments in order and calls the host with its code.
#include "hostapi/host_functions.h"

#include "hostapi/arg_block.h"
#include "hostapi/binding.h"
#include "hostapi/host_codes.h"

namespace {

// Instantiated once per parameter list, so every host function is checked against the block at compile time.
template <class... Args>
int32_t Call(HostCode code, Args... args) {
  // Checked per parameter list at compile time: HostInsertMacroFile packs 40+2+8+4 = 54 bytes on
  // x86-64 against 88, and 30 against 44 with 4-byte pointers.
  static_assert(qv::kPackedBytes<Args...> <= kHostArgBlockBytes, "the arguments do not fit the host's block");
  // A fresh zeroed block on this call's stack, so a host call made from a callback during another
  // host call packs into its own block and leaves the outer arguments intact.
  HostArgBlock block;
  (block.Put(args), ...);
  // The result is CallHost's, unchanged: 0 through NullHostCallback until the host binds its own.
  return CallHost(block.data(), code);
}

}  // namespace

// Among the codes WaitsForUser lists, so the before-waits handler runs first; the pointer, int16
// and two pointers take 26 bytes on x86-64.
int32_t HostInputPointWithPreview(PointXY* point, int16_t flag, PluginCallback preview, void* data) {
  return Call(kCodeInputPointWithPreview, point, flag, preview, data);
}
// Not a waiting code, so no handler runs; widening any int16 here would shift every later argument
// out of the table's slots.
int32_t HostDrawPreview(int16_t type, void* data, int16_t mode, int16_t typeAgain) {
  return Call(kCodeDrawPreview, type, data, mode, typeAgain);
}
// count comes first as an int16, so caption starts at offset 2 and fields at 10 on x86-64.
int32_t HostInputDialog(int16_t count, const char* caption, InputField* fields) {
  return Call(kCodeInputDialog, count, caption, fields);
}
int32_t HostSelectFile(const char* title, char* path) { return Call(kCodeSelectFile, title, path); }
int32_t HostExecuteCommand(const char* command) { return Call(kCodeExecuteCommand, command); }
// Five text pointers then firstButton: 42 bytes on x86-64, 22 with 4-byte pointers.
int32_t HostMessageBox(const char* caption, const char* text, const char* button1, const char* button2,
                       const char* button3, int16_t firstButton) {
  return Call(kCodeMessageBox, caption, text, button1, button2, button3, firstButton);
}
int32_t HostSetMouseTexts(const char* left, const char* right, int16_t mode) {
  return Call(kCodeSetMouseTexts, left, right, mode);
}
int32_t HostInputPoint(PointXY* point, int32_t zero, int16_t flag) {
  return Call(kCodeInputPoint, point, zero, flag);
}
// No arguments: the fold is empty and the host gets an all-zero block with the code alone.
int32_t HostFinishChanges() { return Call(kCodeFinishChanges); }
int32_t HostShowPrompt(const char* text) { return Call(kCodeShowPrompt, text); }
// type as int16, four pointers, then group as int32 at offset 34 on x86-64, 38 bytes in all.
int32_t HostCreateElement(int16_t type, AttributeSet* attributes, void* data, void* auxiliary, SideBlock* side,
                          int32_t group) {
  return Call(kCodeCreateElement, type, attributes, data, auxiliary, side, group);
}
int32_t HostLayoutText(int16_t type, int16_t mode, TextData* text) {
  return Call(kCodeLayoutText, type, mode, text);
}
// bufferSize is an int32 while infoSize elsewhere is an int16; each follows its own table entry
// and cannot share one type.
int32_t HostReadTextFile(const char* path, char* buffer, int32_t bufferSize) {
  return Call(kCodeReadTextFile, path, buffer, bufferSize);
}
// x and y are doubles at offsets 16 and 24 on x86-64, copied bytewise so the block needs no
// alignment.
int32_t HostAddPolylineVertex(PolylineData* polyline, double* segment, double x, double y) {
  return Call(kCodeAddPolylineVertex, polyline, segment, x, y);
}
int32_t HostLayoutDimension(int16_t type, int16_t mode, DimensionData* dimension) {
  return Call(kCodeLayoutDimension, type, mode, dimension);
}
// The leading double puts the three text pointers at 8, 16 and 24 on x86-64.
int32_t HostFormatDimensionValue(double value, char* text, const char* upperFit, const char* lowerFit) {
  return Call(kCodeFormatDimensionValue, value, text, upperFit, lowerFit);
}
// Ten arguments; zero4 is an int8_t, one byte at offset 46 on x86-64, so it must stay a one-byte
// type to end the list at 47.
int32_t HostPickElement(int32_t typeMask, int32_t secondMask, PointXY* point, int32_t zero1, int32_t zero2,
                        ElementRecord* record, char* info, int16_t infoSize, int32_t zero3, int8_t zero4) {
  return Call(kCodePickElement, typeMask, secondMask, point, zero1, zero2, record, info, infoSize, zero3, zero4);
}
int32_t HostUpdateElement(ElementRecord* record, SideBlock* side) {
  return Call(kCodeUpdateElement, record, side);
}
// Function and data pointer both travel at native width: 16 bytes on x86-64, 8 with 4-byte
// pointers.
int32_t HostInvokeCallback(PluginCallback callback, void* data) {
  return Call(kCodeInvokeCallback, callback, data);
}
// infoSize closes this list after side, whereas HostSelectElements packs infoSize before its int8
// zero; each order follows its own table entry.
int32_t HostForEachElement(int32_t typeMask, int32_t secondMask, PluginCallback callback, ElementRecord* record,
                           char* info, SideBlock* side, int16_t infoSize) {
  return Call(kCodeForEachElement, typeMask, secondMask, callback, record, info, side, infoSize);
}
int32_t HostShowElements(int32_t* handles, int16_t count) { return Call(kCodeShowElements, handles, count); }
int32_t HostInputText(const char* prompt, char* text, int16_t size) {
  return Call(kCodeInputText, prompt, text, size);
}
int32_t HostSetSelectionFilter(int32_t typeMask, int32_t secondMask) {
  return Call(kCodeSetSelectionFilter, typeMask, secondMask);
}
int32_t HostSelectElements(PluginCallback callback, ElementRecord* record, char* info, SideBlock* side,
                           int16_t infoSize, int8_t zero) {
  return Call(kCodeSelectElements, callback, record, info, side, infoSize, zero);
}
// A waiting code; placement sits at offset 42 on x86-64, directly after the int16 infoSize, with
// no padding to realign it.
int32_t HostInsertMacroFile(const char* path, PluginCallback callback, ElementRecord* record, char* info,
                            SideBlock* side, int16_t infoSize, PlacementBlock* placement, int32_t group) {
  return Call(kCodeInsertMacroFile, path, callback, record, info, side, infoSize, placement, group);
}
int32_t HostComputePolylineLength(int16_t zero, int16_t count, PolylineVertex* vertices, double* length) {
  return Call(kCodeComputePolylineLength, zero, count, vertices, length);
}
int32_t HostDeleteElement(int32_t handle) { return Call(kCodeDeleteElement, handle); }
// The int32 handle at offset 0 leaves record at offset 4, a pointer slot that is unaligned on
// x86-64 and fine for the bytewise Put.
int32_t HostReadElement(int32_t handle, ElementRecord* record, char* info, int16_t infoSize, SideBlock* side) {
  return Call(kCodeReadElement, handle, record, info, infoSize, side);
}
int32_t HostReadParameterBlock(int16_t handle, ParameterBlock* block) {
  return Call(kCodeReadParameterBlock, handle, block);
}
int32_t HostRegisterParameterBlock(ParameterBlock* block) { return Call(kCodeRegisterParameterBlock, block); }
int32_t HostGetCurrentAttributes(int16_t selector, AttributeSet* attributes) {
  return Call(kCodeGetCurrentAttributes, selector, attributes);
}
int32_t HostSetCurrentAttributes(int16_t selector, AttributeSet* attributes) {
  return Call(kCodeSetCurrentAttributes, selector, attributes);
}
int32_t HostGetDrawingSettings(DrawingSettings* settings) { return Call(kCodeGetDrawingSettings, settings); }
int32_t HostOpenLayerGroupTable(int32_t table, void* access) {
  return Call(kCodeOpenLayerGroupTable, table, access);
}
// access comes last, after the int32 operation, at offset 24 on x86-64 and 20 with 4-byte
// pointers.
int32_t HostLayerGroupTableEntry(int32_t table, int32_t index, int32_t zero, LayerGroupEntry* entry,
                                 int32_t operation, void* access) {
  return Call(kCodeLayerGroupTableEntry, table, index, zero, entry, operation, access);
}
int32_t HostCloseLayerGroupTables(int32_t layerTable, int32_t groupTable, int16_t which) {
  return Call(kCodeCloseLayerGroupTables, layerTable, groupTable, which);
}
int32_t HostIntersectElements(ElementRecord* first, ElementRecord* second, int32_t zero, PointXYZ* points) {
  return Call(kCodeIntersectElements, first, second, zero, points);
}
int32_t HostGetDrawingFileName(char* path) { return Call(kCodeGetDrawingFileName, path); }
int32_t HostInsertElementGroup(MacroHeaderData* name, ElementEntry* entries, int32_t count,
                               PlacementBlock* placement, int32_t zero1, int32_t zero2) {
  return Call(kCodeInsertElementGroup, name, entries, count, placement, zero1, zero2);
}
// start is a third int32 after the masks, so callback sits at offset 12 and infoSize at 40 on
// x86-64.
int32_t HostForEachElementFrom(int32_t typeMask, int32_t secondMask, int32_t start, PluginCallback callback,
                               ElementRecord* record, char* info, int32_t zero, int16_t infoSize) {
  return Call(kCodeForEachElementFrom, typeMask, secondMask, start, callback, record, info, zero, infoSize);
}
int32_t HostPickMacro(PointXY* point, ElementRecord* record, char* info, int16_t infoSize) {
  return Call(kCodePickMacro, point, record, info, infoSize);
}
int32_t HostWritePartList(const char* formatPath, const char* outputPath, uint8_t flags) {
  return Call(kCodeWritePartList, formatPath, outputPath, flags);
}
int32_t HostEvaluateNumber(const char* text, double* value) { return Call(kCodeEvaluateNumber, text, value); }
int32_t HostDeleteGroup(int32_t handle) { return Call(kCodeDeleteGroup, handle); }
int32_t HostGetFileDBInfo(FileDBInfo* info) { return Call(kCodeGetFileDBInfo, info); }
int32_t HostSetFileDBInfo(FileDBInfo* info) { return Call(kCodeSetFileDBInfo, info); }
int32_t HostGetPointStyle(void* style) { return Call(kCodeGetPointStyle, style); }
int32_t HostBeforeNewDrawing() { return Call(kCodeBeforeNewDrawing); }
int32_t HostZoomToBox(ExtentBox* box) { return Call(kCodeZoomToBox, box); }
int32_t HostSelectElementsEx(PluginCallback callback, ElementRecord* record, char* info, SideBlock* side,
                             int16_t infoSize, int8_t zero) {
  return Call(kCodeSelectElementsEx, callback, record, info, side, infoSize, zero);
}
int32_t HostSetHelpCallback(PluginCallback callback) { return Call(kCodeSetHelpCallback, callback); }
int32_t HostSaveDrawingAsMacro(int32_t zero1, int32_t zero2) {
  return Call(kCodeSaveDrawingAsMacro, zero1, zero2);
}
int32_t HostGetMacroPlacement(int32_t handle, SideBlock* side, PointXYZ* point, double* scale) {
  return Call(kCodeGetMacroPlacement, handle, side, point, scale);
}
// charset is one byte, matching the table's I8; an int argument would put four bytes there.
int32_t HostSetTextCharset(uint8_t charset) { return Call(kCodeSetTextCharset, charset); }
int32_t HostCancelCommand() { return Call(kCodeCancelCommand); }
int32_t HostIsMacroExclusive(int32_t handle) { return Call(kCodeIsMacroExclusive, handle); }
// All six pick codes, layer through colour, run the before-waits handler first.
int32_t HostPickLayer(int32_t* layer) { return Call(kCodePickLayer, layer); }
int32_t HostPickGroup(int32_t* group) { return Call(kCodePickGroup, group); }
int32_t HostPickPen(int32_t* pen) { return Call(kCodePickPen, pen); }
int32_t HostPickWidth(int32_t* width) { return Call(kCodePickWidth, width); }
int32_t HostPickLineStyle(int32_t* lineStyle) { return Call(kCodePickLineStyle, lineStyle); }
int32_t HostPickColour(int32_t* colour, int32_t zero) { return Call(kCodePickColour, colour, zero); }
int32_t HostSelectElementHandles(int32_t* handles, int32_t maximum) {
  return Call(kCodeSelectElementHandles, handles, maximum);
}
int32_t HostGetLastCreatedElements(int32_t* handles, int32_t count, int32_t type) {
  return Call(kCodeGetLastCreatedElements, handles, count, type);
}
// maximum and mode sit between the two pointers, putting second at offset 16 on x86-64 and 12 with
// 4-byte pointers.
int32_t HostPickContour(PolylineVertex* vertices, int32_t maximum, int32_t mode, void* second) {
  return Call(kCodePickContour, vertices, maximum, mode, second);
}
int32_t HostIs2DMode() { return Call(kCodeIs2DMode); }
int32_t HostSaveElementsAsMacro(MacroHeaderData* header, PointXYZ* reference, int32_t* handles, int32_t count,
                                int32_t zero) {
  return Call(kCodeSaveElementsAsMacro, header, reference, handles, count, zero);
}
int32_t HostSetElementsVisibility(int32_t* handles, int32_t count, int32_t mode) {
  return Call(kCodeSetElementsVisibility, handles, count, mode);
}
int32_t HostDrawAttributeSample(AttributeSet* attributes, int32_t field, void* button, void* deviceContext,
                                int32_t zero) {
  return Call(kCodeDrawAttributeSample, attributes, field, button, deviceContext, zero);
}
int32_t HostSetTextSettings(int16_t selector, TextData* text) {
  return Call(kCodeSetTextSettings, selector, text);
}
int32_t HostGetElementsExtent(int32_t* handles, int32_t count, ExtentBox* box) {
  return Call(kCodeGetElementsExtent, handles, count, box);
}
int32_t HostGroupElements(int32_t* handles, int32_t count, const char* name) {
  return Call(kCodeGroupElements, handles, count, name);
}
int32_t HostOffsetPolyline(PolylineVertex* input, int32_t count, PolylineVertex* output, int32_t maximum,
                           double distance, int32_t mode) {
  // distance lands at offset 24 on x86-64 and 16 with 4-byte pointers; mode follows, 36 and 28
  // bytes in all.
  return Call(kCodeOffsetPolyline, input, count, output, maximum, distance, mode);
}
// The two int16 zeros keep handles at offset 16 on x86-64; packing them as int32 would move
// handles and count four bytes on.
int32_t HostSaveElementsAsDrawingFile(const char* path, int32_t zero1, int16_t zero2, int16_t zero3,
                                      int32_t* handles, int32_t count) {
  return Call(kCodeSaveElementsAsDrawingFile, path, zero1, zero2, zero3, handles, count);
}
int32_t HostGetSharedBufferSize() { return Call(kCodeGetSharedBufferSize); }
// A waiting code; point and flag take 10 bytes on x86-64.
int32_t HostInputPoint3D(PointXYZ* point, int16_t flag) { return Call(kCodeInputPoint3D, point, flag); }
int32_t HostPrepareSymbolPlacement(void* buffer) { return Call(kCodePrepareSymbolPlacement, buffer); }
// mode, an int16, is the block's only content for this code: two bytes.
int32_t HostSet2DMode(int16_t mode) { return Call(kCodeSet2DMode, mode); }
