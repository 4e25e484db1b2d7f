// The double-gate commands of Strevo.dll: 200 straight, 201 segmental arch, 202 swept arch.
#pragma once

#include <cstdint>

// Command 200: the straight double gate as group "Doppel-Tor" with parameter block "BM200". Returns 0.
int16_t GenerateStraightDoubleGate();
// Command 201: the double gate under a segmental arch (or over a sag), parameter block "BM201". Returns 0.
int16_t GenerateArchedDoubleGate();
// Command 202: the double gate under a swept arch, drawn in lines and arcs, no parameter block. Returns 0.
int16_t GenerateSweptArchDoubleGate();
