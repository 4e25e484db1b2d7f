// The host's functions, one per function code, with the host's argument widths in the host's order.
//
// Each returns the host's 32-bit result unchanged. Where the callers use only the low 16 bits the comment
// says "i16"; 0 from an input or pick function means the user cancelled. Before the host binds its callback
// every function returns 0.
#pragma once

#include <cstdint>

#include "hostapi/host_callback.h"
#include "hostapi/records.h"

// 1: i16; the host writes the cursor into point and calls preview(data) while the cursor moves.
int32_t HostInputPointWithPreview(PointXY* point, int16_t flag, PluginCallback preview, void* data);
// 2: a temporary element; called from preview callbacks only.
int32_t HostDrawPreview(int16_t type, void* data, int16_t mode, int16_t typeAgain);
// 3: i16 1-based number of the entry that closed the dialog; values are written through the fields.
int32_t HostInputDialog(int16_t count, const char* caption, InputField* fields);
// 4: 1 = chosen; path (256 bytes) holds a pattern in and the chosen path out.
int32_t HostSelectFile(const char* title, char* path);
// 6: runs a host command ("RegenAll", "CallDll ...").
int32_t HostExecuteCommand(const char* command);
// 7: the number of the button pressed; a null button text means no such button.
int32_t HostMessageBox(const char* caption, const char* text, const char* button1, const char* button2,
                       const char* button3, int16_t firstButton);
// 8: mouse-button texts of the next input; " " and " " clear them.
int32_t HostSetMouseTexts(const char* left, const char* right, int16_t mode);
// 9: i16.
int32_t HostInputPoint(PointXY* point, int32_t zero, int16_t flag);
// 10: ends a batch of creations, insertions, changes or deletions.
int32_t HostFinishChanges();
// 11: the prompt line; " " clears it.
int32_t HostShowPrompt(const char* text);
// 12: handle of the new element, above 0 = created.
int32_t HostCreateElement(int16_t type, AttributeSet* attributes, void* data, void* auxiliary, SideBlock* side,
                          int32_t group);
// 13: mode 1 fills the record from the current text settings and lays it out; mode 0 lays it out again.
int32_t HostLayoutText(int16_t type, int16_t mode, TextData* text);
// 14: i16 number of entries read into the buffer.
int32_t HostReadTextFile(const char* path, char* buffer, int32_t bufferSize);
// 15: appends a vertex; a null segment value is a straight segment.
int32_t HostAddPolylineVertex(PolylineData* polyline, double* segment, double x, double y);
// 17: modes 1 (defaults), 7 (complete), 2 and 0 (recompute).
int32_t HostLayoutDimension(int16_t type, int16_t mode, DimensionData* dimension);
// 18: writes the dimension text of the value.
int32_t HostFormatDimensionValue(double value, char* text, const char* upperFit, const char* lowerFit);
// 19: i16, 0 = nothing picked.
int32_t HostPickElement(int32_t typeMask, int32_t secondMask, PointXY* point, int32_t zero1, int32_t zero2,
                        ElementRecord* record, char* info, int16_t infoSize, int32_t zero3, int8_t zero4);
// 20: the element's handle; type -1 in the record deletes the element.
int32_t HostUpdateElement(ElementRecord* record, SideBlock* side);
// 21: the host calls the callback with the data.
int32_t HostInvokeCallback(PluginCallback callback, void* data);
// 22: calls the callback for every element of the types; a callback result of 2 stops the walk.
int32_t HostForEachElement(int32_t typeMask, int32_t secondMask, PluginCallback callback, ElementRecord* record,
                           char* info, SideBlock* side, int16_t infoSize);
// 23
int32_t HostShowElements(int32_t* handles, int16_t count);
// 24: i16, 0 = cancelled; text holds the default in and the text out.
int32_t HostInputText(const char* prompt, char* text, int16_t size);
// 25: the types the next interactive selection accepts.
int32_t HostSetSelectionFilter(int32_t typeMask, int32_t secondMask);
// 26: the user selects; the callback is called for each element.
int32_t HostSelectElements(PluginCallback callback, ElementRecord* record, char* info, SideBlock* side,
                           int16_t infoSize, int8_t zero);
// 27: i16, 0 = nothing inserted.
int32_t HostInsertMacroFile(const char* path, PluginCallback callback, ElementRecord* record, char* info,
                            SideBlock* side, int16_t infoSize, PlacementBlock* placement, int32_t group);
// 28: writes the path's length to length.
int32_t HostComputePolylineLength(int16_t zero, int16_t count, PolylineVertex* vertices, double* length);
// 29
int32_t HostDeleteElement(int32_t handle);
// 30: fills the record and the element's information text.
int32_t HostReadElement(int32_t handle, ElementRecord* record, char* info, int16_t infoSize, SideBlock* side);
// 33: i16, not 0 = found.
int32_t HostReadParameterBlock(int16_t handle, ParameterBlock* block);
// 34: i16 handle of the stored block.
int32_t HostRegisterParameterBlock(ParameterBlock* block);
// 36: first argument 240; fields the host leaves unset read -1 (255 for the byte fields).
int32_t HostGetCurrentAttributes(int16_t selector, AttributeSet* attributes);
// 37: first argument 240; takes only the fields whose mask bit is set.
int32_t HostSetCurrentAttributes(int16_t selector, AttributeSet* attributes);
// 38: the caller zeroes the record and reads scale and unit.
int32_t HostGetDrawingSettings(DrawingSettings* settings);
// 41: table handle; table 2 layers, 1 groups.
int32_t HostOpenLayerGroupTable(int32_t table, void* access);
// 43: index of the entry read, 0 = no more entries.
int32_t HostLayerGroupTableEntry(int32_t table, int32_t index, int32_t zero, LayerGroupEntry* entry,
                                 int32_t operation, void* access);
// 44: ends the access and applies the changes.
int32_t HostCloseLayerGroupTables(int32_t layerTable, int32_t groupTable, int16_t which);
// 45: number of intersection points written (room for two).
int32_t HostIntersectElements(ElementRecord* first, ElementRecord* second, int32_t zero, PointXYZ* points);
// 46: path of the current drawing, empty when none; at least 255 bytes.
int32_t HostGetDrawingFileName(char* path);
// 47: handle of the new group, 0 = failed.
int32_t HostInsertElementGroup(MacroHeaderData* name, ElementEntry* entries, int32_t count,
                               PlacementBlock* placement, int32_t zero1, int32_t zero2);
// 48: like 22 from the start element on (0: the whole drawing).
int32_t HostForEachElementFrom(int32_t typeMask, int32_t secondMask, int32_t start, PluginCallback callback,
                               ElementRecord* record, char* info, int32_t zero, int16_t infoSize);
// 49: i16, 0 = cancelled; the record holds the picked group's header.
int32_t HostPickMacro(PointXY* point, ElementRecord* record, char* info, int16_t infoSize);
// 51: writes the parts list as the format file describes it, in UTF-16.
int32_t HostWritePartList(const char* formatPath, const char* outputPath, uint8_t flags);
// 53: evaluates a number or an expression into value.
int32_t HostEvaluateNumber(const char* text, double* value);
// 54: deletes the group with its members.
int32_t HostDeleteGroup(int32_t handle);
// 55
int32_t HostGetFileDBInfo(FileDBInfo* info);
// 56: replaces the drawing file's information entries.
int32_t HostSetFileDBInfo(FileDBInfo* info);
// 57: fills the 12 bytes behind a point element's x and y with the current point settings.
int32_t HostGetPointStyle(void* style);
// 58: right before "PrtNew" when a failed conversion is retried.
int32_t HostBeforeNewDrawing();
// 59
int32_t HostZoomToBox(ExtentBox* box);
// 63: not 0 = a selection was made; the callback is called for each selected element.
int32_t HostSelectElementsEx(PluginCallback callback, ElementRecord* record, char* info, SideBlock* side,
                             int16_t infoSize, int8_t zero);
// 64: called when the user asks for help during the library's interaction.
int32_t HostSetHelpCallback(PluginCallback callback);
// 70: 0 = saved.
int32_t HostSaveDrawingAsMacro(int32_t zero1, int32_t zero2);
// 71: 1 = known.
int32_t HostGetMacroPlacement(int32_t handle, SideBlock* side, PointXYZ* point, double* scale);
// 74: 0 ANSI, 255 OEM (the host's default).
int32_t HostSetTextCharset(uint8_t charset);
// 75
int32_t HostCancelCommand();
// 76: 1 = the group is tied to its macro file.
int32_t HostIsMacroExclusive(int32_t handle);
// 85 to 90: the host's pickers, value in and out; the pen counted from 1.
int32_t HostPickLayer(int32_t* layer);
int32_t HostPickGroup(int32_t* group);
int32_t HostPickPen(int32_t* pen);
int32_t HostPickWidth(int32_t* width);
int32_t HostPickLineStyle(int32_t* lineStyle);
int32_t HostPickColour(int32_t* colour, int32_t zero);
// 91: number of handles written.
int32_t HostSelectElementHandles(int32_t* handles, int32_t maximum);
// 92: handles of the newest elements of the type.
int32_t HostGetLastCreatedElements(int32_t* handles, int32_t count, int32_t type);
// 95: number of vertices of the closed outline the user selected.
int32_t HostPickContour(PolylineVertex* vertices, int32_t maximum, int32_t mode, void* second);
// 103: 1 = the host works in its 2D mode.
int32_t HostIs2DMode();
// 105: writes the elements into a macro file named by the header.
int32_t HostSaveElementsAsMacro(MacroHeaderData* header, PointXYZ* reference, int32_t* handles, int32_t count,
                                int32_t zero);
// 107: 8 show, 9 hide.
int32_t HostSetElementsVisibility(int32_t* handles, int32_t count, int32_t mode);
// 109: draws the sample of one attribute into an owner-drawn button (window and device-context handles).
int32_t HostDrawAttributeSample(AttributeSet* attributes, int32_t field, void* button, void* deviceContext,
                                int32_t zero);
// 110: makes the record's text settings current.
int32_t HostSetTextSettings(int16_t selector, TextData* text);
// 128
int32_t HostGetElementsExtent(int32_t* handles, int32_t count, ExtentBox* box);
// 129: handle of the new group made of existing elements.
int32_t HostGroupElements(int32_t* handles, int32_t count, const char* name);
// 142: number of vertices written; the sign of the distance chooses the side.
int32_t HostOffsetPolyline(PolylineVertex* input, int32_t count, PolylineVertex* output, int32_t maximum,
                           double distance, int32_t mode);
// 144: writes the listed elements into a drawing file.
int32_t HostSaveElementsAsDrawingFile(const char* path, int32_t zero1, int16_t zero2, int16_t zero3,
                                      int32_t* handles, int32_t count);
// 148: size of the shared information buffer; 0 = the default.
int32_t HostGetSharedBufferSize();
// 301: i16, 0 = cancelled.
int32_t HostInputPoint3D(PointXYZ* point, int16_t flag);
// 306: called once before a position symbol is placed; the buffer is not read afterwards.
int32_t HostPrepareSymbolPlacement(void* buffer);
// 306 under the name the balloon placements of the parts lists use: a 128-byte block handed over once before
// each balloon; the result is not read.
inline int32_t HostPassScratchBlock(void* block) { return HostPrepareSymbolPlacement(block); }
// 365: 1 = 2D, 0 = other.
int32_t HostSet2DMode(int16_t mode);
