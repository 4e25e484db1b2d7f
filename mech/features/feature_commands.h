// The machine-feature commands: each runs its dialog; 1 when the user cancelled it, else 0. Holes (123),
// counterbores (124) and tapped holes (125) place their features inside the dialog's OK; the others (keyways,
// undercuts, reference points, ISO fits) are still stand-ins that log their call.
#pragma once

#include <cstdint>

int16_t RunNutenCommand();                // 122
int16_t RunDurchgangsbohrungCommand();    // 123
int16_t RunSenkungenCommand();            // 124
int16_t RunGewindebohrungCommand();       // 125
int16_t RunFreistichDin509Command();      // 128
int16_t RunFreistichDin76Command();       // 129
int16_t RunRefPunkteCommand();            // 133
int16_t RunToleranzberechnungCommand();   // 134
