// The image export's bitmap: the drawing rendered through the preview library into a 24-bit DIB of the raster
// and saved as the BMP work file.
#pragma once

#include <string>

#include "exchange/pictavo/raster_plan.h"

namespace pictavo {

// Renders the source drawing into a bitmap of the plan (white with a black one-pixel border; into the margin
// rectangle when the margins' sum is positive, else into the whole raster widened by the preview) and saves it
// under the work file's name (OEM, saved under its ANSI form). A raster beyond kMaxRasterBytes, a bitmap that
// cannot be made or a save that fails is shown and answers false: nothing is saved.
bool RenderBitmap(const RasterPlan& plan, const Margins& margins, const std::string& sourceDrawing,
                  const std::string& hostSettingsPath, const std::string& workFileOem);

constexpr const char* kBitmapFailed = "Fehler beim Erzeugen der Bitmap";
constexpr const char* kSaveFailed = "Fehler beim Speichern";

}  // namespace pictavo
