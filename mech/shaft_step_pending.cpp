// Until the work-file layer of the part capture is in, the shaft step ends the command.
#include "mech/shaft_coupling.h"

ShaftStepResult RunShaftStep(bool) {
  ShaftStepResult result;
  result.endsCommand = true;
  return result;
}
int16_t RunWellenberechnung() { return 0; }
int16_t RunWellorProgram() { return 0; }
