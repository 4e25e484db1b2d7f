// The image export run of Pictavo.dll: a drawing file rendered at a paper size and resolution into a BMP work
// file, or for PDF the selected elements of the current drawing written by the host, converted by the outside
// raster converter into the output type, and copied to the target.
#pragma once

#include <cstdint>

// The selection callback of a PDF of selected elements: collects the record's element handle; answers 0 (go on).
int32_t CollectExportElement(void* record);

namespace pictavo {

// The handles collected since the selection began, for tests.
int CollectedElementCount();

}  // namespace pictavo
