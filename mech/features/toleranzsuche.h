// The tolerance file and its lookups: the limit deviations of a tolerance zone (H7, g6) at a nominal size.
//
// The file (profile [Standards] "Toleranzen") is a header line and then records of five white-space separated
// fields, which may span lines: the zone with a comma behind it, the range's upper bound (inclusive) and lower
// bound (exclusive), the upper and the lower deviation, each number with a comma behind it but the last
// ("H7, 18, 10, +0.018, 0"). Each lookup opens, scans and closes the file; nothing is kept between calls.
#pragma once

#include <cstdio>
#include <string>

// One record of the tolerance file.
struct ToleranceRecord {
  std::string zone;  // without its comma
  double upTo = 0.0;   // a size d belongs to the record when above < d <= upTo
  double above = 0.0;
  double upper = 0.0;
  double lower = 0.0;
};

// Reads the records of an open tolerance file, the header line first. Fields are read at any length.
class ToleranceFileReader {
 public:
  explicit ToleranceFileReader(FILE* file) : file_(file) {}
  // Drops the header line; false when the file has none.
  bool SkipHeader();
  // The next record; false when its five fields cannot all be read.
  bool Next(ToleranceRecord& record);

 private:
  bool NextField(std::string& field);
  FILE* file_;
};

// What a scan found for a zone at a size: the first record of the zone whose range holds the size, and whether
// the zone occurred at all.
struct ZoneLookup {
  bool zoneSeen = false;
  bool found = false;
  double upper = 0.0;
  double lower = 0.0;
};

// Scans the records behind the header for the zone (compared case-sensitively and whole) at the size.
ZoneLookup ScanToleranceFile(FILE* file, const std::string& zone, double size);

// The deviation as the fit dialogs show it: "%.4f", with a plus sign above zero, whole.
std::string FormatDeviation(double deviation);

class CToleranzsuche {
 public:
  virtual ~CToleranzsuche() = default;
  // Sets the zone's deviations at the size as the two texts (FormatDeviation): the first record whose range holds
  // the size wins; a zone found only with other ranges sets " " for both; a zone the file does not hold leaves
  // them. A file that cannot be opened shows the fixed strings' message. Returns 0.
  int LookupDeviations(double nominalSize, const char* zone, std::string& upperText, std::string& lowerText);
};

// Fills the deviations of the tolerance list's entry from the first record of its zone whose range holds its
// nominal size; they keep their values when none does. Returns 0.
int LookupTableEntryDeviations(int index);

// The tolerance file's path: profile [Standards] "Toleranzen" (empty when missing).
std::string ToleranceFilePath();
