// The host's own converter plug-in "konvrix.dll": run by "LoadDll <folder>\konvrix.dll /SaveAs <name>", it
// writes the current drawing to the name, as DXF for ".DXF" and, since there is no DWG here, as a placeholder text
// naming the drawing it stands for for ".DWG".
#pragma once

#include <cstdint>
#include <string>

#include "testhost/drawing.h"

namespace qv {

// True when the library path (any folder, any case) names the converter.
bool IsConverterPlugin(const std::string& libraryPath);
// Runs the converter with its parameter ("/SaveAs \"C:\...\plan.DXF\""): 1 when the file was written, else 0.
int32_t RunConverterPlugin(const Drawing& drawing, const std::string& parameter);

}  // namespace qv
