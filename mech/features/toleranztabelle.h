// The search for the drawing's table of fits.
#pragma once

#include <cstdint>

// 1 when the drawing holds a group named "LXToleranztab.MAC", else 0. The whole drawing is walked; at the first
// such group its information lines are written, one per line, into the edit exchange file, its handle is kept
// (ToleranztabelleHandle) and the walk stops. A file that could not be written is said (HandOverWritten), and
// HandOverUsable answers false for it for the rest of the command.
int16_t FindToleranztabelle();

// The handle of the group the last search found; 0 when it found none.
int32_t ToleranztabelleHandle();
