// The element callback of inserted list forms and cut-out assemblies: it lets every element pass.
#pragma once

// Returns 0 for every element.
int FormElementCallback(void* record);
