// The preview of a drawing or macro file, drawn into a window by the outside preview library SKIZZOR.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// Draws the file into the window's client area through the preview library, loading it on first use from
// [Standards] "SKIZZOR" of the settings file (default ".\UTILS\SKIZZOR.DLL") and handing it the host's settings
// name right after the load. A failed load shows "SKIZZAR Failure" and draws nothing; it is tried again at the
// next call. A null window unloads the library and returns -5. Otherwise the low 16 bits of the library's
// answer, or 0 when nothing was drawn.
int16_t DrawPartPreview(HWND window, HDC dc, const char* partFile, const char* hostSettingsName);

// Where the preview library is looked for unless the settings name it.
constexpr const char* kDefaultPreviewLibrary = ".\\UTILS\\SKIZZOR.DLL";
