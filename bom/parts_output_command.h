// Command 103 "Stückliste ausdrucken": the parts of the drawing collected and numbered, then the output dialog.
#pragma once

#include <cstdint>

// Returns 0.
int16_t RunPartsListOutputCommand();
