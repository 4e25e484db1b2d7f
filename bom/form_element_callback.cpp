// The element callback of inserted list forms and cut-out assemblies.
#include "bom/form_element_callback.h"

int FormElementCallback(void* /*record*/) { return 0; }
