// Command 100 of Rurirudova.dll: the perforated sheet, placed and replaced pass by pass until the user cancels.
#pragma once

#include <cstdint>

// A sheet holds at most this many holes: the host keeps every hole's elements as one group, and a million
// holes of four elements each already ask a few hundred megabytes of it. A larger sheet is refused with a
// message and nothing is placed.
constexpr int64_t kMaxSheetHoles = 1000000;

// The command: reads [Lochblech], shows the sheet dialog in a loop, writes the settings back and places a new
// sheet on each confirmation, replacing the previous one once the new one stands. Returns 0.
int16_t GeneratePerforatedSheet();
