// Stand-ins of the machine-feature commands (keyways, holes, counterbores, tapped holes, undercuts, reference
// points, ISO fits): each logs its call and runs a stand-in of its dialog; 1 when the user cancelled it, else 0.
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
