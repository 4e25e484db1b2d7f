// The host's own converter plug-in "konvrix.dll": run by "LoadDll <folder>\konvrix.dll /SaveAs <name>", it
// writes the current drawing to the name, as DXF for ".DXF" and, since there is no DWG here, as a placeholder text
// naming the drawing it stands for for ".DWG"; run with "/ReadAsMac <name>", it reads a DXF file as the current
// drawing, named after the file.
#pragma once

#include <cstdint>
#include <string>

#include "testhost/drawing.h"

namespace qv {

// True when the library path (any folder, any case) names the converter.
bool IsConverterPlugin(const std::string& libraryPath);
// Runs the converter with its parameter ("/SaveAs \"C:\...\plan.DXF\"", "/ReadAsMac \"C:\...\View1.dxf\""): 1 when
// the file was written or read, else 0 (a file that cannot be read leaves the drawing as it was).
int32_t RunConverterPlugin(Drawing& drawing, const std::string& parameter);

}  // namespace qv
