// The free bar field (command 300): vertical bars filling a picked contour, cut exactly at it.
#pragma once

#include <cstdint>

// Command 300: the user picks a closed contour, chooses the bars in the dialog "freies Stabfeld", and each bar piece
// becomes a group "Stab" of its edges and centre line with its parts information. Returns 0.
int16_t GeneratePolygonBarField();
