// Commands 105 "DB-Info für Mac-Datei setzen" and 106 "DB-Info übernehmen und zuweisen": the parts-list data of
// the drawing being edited, or of a picked template assembly and every further picked one, edited in the position
// capture and written back as a whole block.
#pragma once

#include <cstdint>

int16_t RunSetDrawingInfo();
int16_t RunTakeOverInfo();
