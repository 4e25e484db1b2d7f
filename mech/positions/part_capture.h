// Command 118 of Kelvrin ("Bauteil erzeugen"): the part's data in the capture dialog, its information lines
// through "dbinf.tmp", a new group named after the part that holds a point, and the elements the user selects
// moved into it.
#pragma once

#include <cstdint>

namespace kelvrin {

int16_t RunPartCaptureCommand();

}  // namespace kelvrin
