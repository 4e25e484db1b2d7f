// The preview of a drawing or macro file, drawn by the outside preview library SKIZZOR, in the forms the
// libraries use. Each routine loads the library from [Standards] "SKIZZOR" of the running library's settings
// file (default ".\UTILS\SKIZZOR.DLL") on first use, keeps its own handle, and hands the library the host's
// settings name right after that load; a failed load shows the routine's message, draws nothing and is tried
// again at the next call.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// Draws the file into the window's client area; the colour is the component database's preview colour with
// black and white swapped. A failed load shows "SKIZZAR Failure". A null window unloads the library and
// returns -5. Otherwise the low 16 bits of the library's answer, or 0 when nothing was drawn.
int16_t DrawPartPreview(HWND window, HDC dc, const char* partFile, const char* hostSettingsName);

// The component database's preview: as DrawPartPreview, with the colour of [Standards] "SKIZZORCOL" of the
// running library's own settings file (black and white swapped); a failed load shows "Hier ist was
// fehlgeschlagen". A null window unloads the library.
void DrawComponentPreview(HWND window, HDC dc, const char* partFile, const char* hostSettingsName);

// The stair coupling's sketches, always in colour 15, each with a handle of its own: the straight stair's
// reports a failed load with "SKIZZAR Failure", the other stairs' with "Hier ist was fehlgeschlagen". A null
// window unloads that routine's library and returns -5; otherwise as DrawPartPreview.
int16_t DrawStraightStairSketch(HWND window, HDC dc, const char* sketchFile, const char* hostSettingsName);
int16_t DrawStairSketch(HWND window, HDC dc, const char* sketchFile, const char* hostSettingsName);

// The image export's drawings into a rectangle given in device pixels, converted to logical units, in colour
// 15; a failed load shows "SKIZZAR Failure". The library, once loaded, stays loaded. DrawPartInRect fits the
// drawing into the rectangle itself; DrawPartWidened, with a handle of its own, into the rectangle widened by
// 5 percent of its right and bottom on every side (integer arithmetic). The low 16 bits of the library's
// answer, or 0 when nothing was drawn.
int16_t DrawPartInRect(HDC dc, const char* partFile, const char* hostSettingsPath, int left, int top, int right,
                       int bottom);
int16_t DrawPartWidened(HDC dc, const char* partFile, const char* hostSettingsPath, int left, int top, int right,
                        int bottom);

// The widened rectangle of DrawPartWidened: -right*5/100, -bottom*5/100, right+right*5/100,
// bottom+bottom*5/100, each quotient truncated toward zero.
RECT WidenedPreviewRect(const RECT& area);

// Where the preview library is looked for unless the settings name it.
constexpr const char* kDefaultPreviewLibrary = ".\\UTILS\\SKIZZOR.DLL";
