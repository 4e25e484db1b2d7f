// The keyway table ([Standards] "Wellen" of the profile, an INI file): the keyway types of [Feder_Typ], per type
// the offered diameter range "dmin"/"dmax" and the records "<label>;<over>;<up to>;<b>;<h>;<t1>;<t2>", and the
// shaft diameters of [Wellenenden].
#pragma once

#include <string>
#include <vector>

// [Standards] "Wellen" of the profile, "Wellen.ini" when missing.
std::string KeywayTablePath();

// The proposal of a record for a diameter d: width b, height H = field 6 + d, depth t1.
struct KeywayDimensions {
  double width = 0.0;
  double height = 0.0;
  double depth = 0.0;
};

enum class KeywayLookup { kFound, kNoRecords, kNoRangeFits };
// The first record of the type's section with field 1 < d <= field 2 (fields evaluated by the host).
KeywayLookup FindKeywayDimensions(const std::string& table, const std::string& type, double d,
                                  KeywayDimensions& found);

// The shaft diameters (field 0 of the records of [Wellenenden]) whose value lies in the type's [dmin, dmax];
// firstQualifies tells whether the section's first record is among them.
struct ShaftDiameters {
  std::vector<std::string> texts;
  bool firstQualifies = false;
};
ShaftDiameters ReadShaftDiameters(const std::string& table, const std::string& type);
