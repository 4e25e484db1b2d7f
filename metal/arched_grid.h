// Commands 101 and 102 of Strevo.dll: the grid with a segmental arch ("Tor_Typ2") and with a swept arch
// ("Tor_Typ3").
#pragma once

#include <cstdint>

// Both return 0.
int16_t GenerateArchedGrid();
int16_t GenerateOgeeGrid();
