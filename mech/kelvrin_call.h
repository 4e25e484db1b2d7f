// What one call of Kelvrin's worker keeps for its commands.
#pragma once

#include <string>

// The copy of the module profile's path taken at the start of the running call (the catalogue commands with a
// preselected library tree hand it on).
const std::string& CallProfilePath();
