// Attribute sets kept in settings sections: six decimal keys per set, the pen counted from 1 in the file.
#pragma once

#include "hostapi/records.h"

// Reads "Color", "Lstyle", "Width", "Pen", "Layer" and "Gruppe" of the section (defaults 1, 1, 1, 1, 0, 0) into
// the set, the pen minus 1, each value truncated to its field. The set's last field is left as it was.
// Returns 0.
int ReadAttributeSet(AttributeSet* set, const char* section, const char* file);

// Writes the six keys of the set in the order "Color", "Lstyle", "Width", "Pen", "Layer", "Gruppe" with "%i":
// byte fields as 0 to 255, the pen plus 1, layer and group as 0 to 65535, in one write of the file (a dialog that
// writes several sets holds them in its own SettingsSave, which says a file that could not be written). Returns 0.
int WriteAttributeSet(const AttributeSet* set, const char* section, const char* file);

// Sections of the four attribute sets with which the metal generators draw.
constexpr const char* kSectionBodyEdges = "VODADOZ-VOLLLINIE-DICK";
constexpr const char* kSectionCentreLines = "VODADOZ-MITTE";
constexpr const char* kSectionPoints = "VODADOZ-Punkte";
constexpr const char* kSectionFill = "Fuellung";
