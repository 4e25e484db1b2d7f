// The machine-feature commands: each runs its dialog; 1 when the user cancelled it, else 0. Holes (123),
// counterbores (124), tapped holes (125) and keyways (122) place their features inside the dialog's OK; the
// undercuts (128, 129) ask through the host's input dialog, the reference points (133) draw after their dialog;
// the ISO fits (134) pick a dimension first.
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
