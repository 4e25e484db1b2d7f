// Reading the keyway table.
#include "mech/features/keyway_table.h"

#include "mech/features/feature_dialog.h"
#include "mech/features/hole_table.h"
#include "patterns/common/daten_dat.h"
#include "platform/profile.h"

namespace {

// Section holding the shaft diameter records, filtered per type by ReadShaftDiameters.
constexpr const char* kShaftEnds = "Wellenenden";
// Fields of a keyway record.
constexpr int kOver = 1;
constexpr int kUpTo = 2;
constexpr int kWidth = 3;
constexpr int kDepth = 5;
constexpr int kHeightAdded = 6;

// A missing key reads as the text "0".
double TableNumber(const std::string& table, const std::string& section, const char* key) {
  char text[kFeatureValueBytes] = {};
  GetPrivateProfileStringA(section.c_str(), key, "0", text, kFeatureValueBytes, table.c_str());
  return FeatureNumber(text);
}

}  // namespace

std::string KeywayTablePath() {
  char path[kFeatureValueBytes] = {};
  GetPrivateProfileStringA("Standards", "Wellen", "Wellen.ini", path, kFeatureValueBytes,
                           CFeatureDialog::Profile().c_str());
  return path;
}

KeywayLookup FindKeywayDimensions(const std::string& table, const std::string& type, double d,
                                  KeywayDimensions& found) {
  CDatenDat reader;
  reader.SetFileName(table.c_str());
  // A count of zero or less gives kNoRecords.
  const int count = reader.ReadCountWithinBound(type.c_str());
  if (count <= 0) return KeywayLookup::kNoRecords;
  for (int i = 1; i <= count; ++i) {
    if (reader.ReadEntry(i, type.c_str(), "") != CDatenDat::kSplit) continue;
    // The range is open below and closed above: with records 6–8 and 8–10, d = 8 takes the first.
    if (reader.GetDouble(kOver) < d && d <= reader.GetDouble(kUpTo)) {
      found.width = reader.GetDouble(kWidth);
      found.height = reader.GetDouble(kHeightAdded) + d;
      found.depth = reader.GetDouble(kDepth);
      return KeywayLookup::kFound;
    }
  }
  return KeywayLookup::kNoRangeFits;
}

ShaftDiameters ReadShaftDiameters(const std::string& table, const std::string& type) {
  const double dmin = TableNumber(table, type, "dmin");
  const double dmax = TableNumber(table, type, "dmax");
  ShaftDiameters diameters;
  CDatenDat reader;
  reader.SetFileName(table.c_str());
  const int count = reader.ReadCountWithinBound(kShaftEnds);
  // The range is closed: with dmin 10 and dmax 22, both 10 and 22 are offered; with neither key
  // present, both read 0 and only a diameter of 0 passes.
  for (int i = 1; i <= count; ++i) {
    if (reader.ReadEntry(i, kShaftEnds, "") != CDatenDat::kSplit) continue;
    const double d = reader.GetDouble(0);
    if (d < dmin || d > dmax) continue;
    // The label is kept as the table writes it, not reformatted from the number.
    diameters.texts.emplace_back(reader.Field(0));
    // The flag is set only when record 1 passes, which lets FillDiameters preselect the list's
    // first entry.
    if (i == 1) diameters.firstQualifies = true;
  }
  return diameters;
}
