// Command 100 of Rurirudova.dll: the perforated sheet, placed and replaced pass by pass until the user cancels.
#pragma once

#include <cstdint>

// A sheet draws at most this many elements: the host keeps them all as one group, and a million elements already
// ask a few hundred megabytes of it. What is counted is what is drawn: a round hole is one element, a hole of every
// other shape four. A larger sheet is refused with a message and nothing is placed.
constexpr int64_t kMaxSheetElements = 1000000;

// The command: reads [Lochblech], shows the sheet dialog in a loop, writes the settings back and places a new
// sheet on each confirmation, replacing the previous one once the new one stands. Returns 0.
int16_t GeneratePerforatedSheet();
