// The drill-pattern command: the dialog in a loop, each OK drawing one pattern for the user to place.
#pragma once

#include <cstdint>

// A pattern holds at most this many holes: each hole is several host elements, and a count typed by mistake
// (32000 × 32000) must not exhaust the memory. A larger pattern is refused with a message.
constexpr long kMaxPatternHoles = 10000;

// Runs passes of the dialog until the user cancels: each OK stores the choices in the settings file, looks the
// size up in the hole table and draws the pattern. Returns 0; at once, after the message of
// foundation/drawing_scale.h, when the drawing's scale cannot scale a pattern.
int16_t RunBohrbild(const char* settingsFile);
