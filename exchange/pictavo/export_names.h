// The image export's file names and the converter's host command.
#pragma once

#include <string>

#include "exchange/pictavo/raster_plan.h"

namespace pictavo {

// The work file's base without a chosen source: the folder of the host's settings file (up to its last
// backslash; the current folder when the path has none) followed by "\pictavo\tmp.prt".
std::string DefaultWorkBase(const std::string& hostSettingsPath, const std::string& currentFolder);
// The target of the result: the drawing's name with the result's extension (qv::WithExtension), its folder
// (everything before the last backslash) replaced by the image folder when one is set; a name without a backslash
// gets the folder put in front of it as it is.
std::string TargetName(const std::string& drawing, const char* extension, const std::string& imageFolder);

// The token of an output type (1 TIF ... 7 PDF), "BMP" for 0; null for a type outside 0 to 7.
const char* TypeToken(int type);
// The raster converter the host starts, beside the library.
inline constexpr const char* kConverterProgram = ".\\pictavo\\Rastrivo2008.exe";
// The host command that runs the converter on the work file (types 1 to 7), the work file between double quotes (the
// caller checks it with qv::FitsBetweenQuotes first).
std::string ConverterCommand(int type, const std::string& workFile, int format, int orientation,
                             const Margins& margins);

}  // namespace pictavo
