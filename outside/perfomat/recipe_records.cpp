// The drilling manager's reader of a tube-drilling recipe.
#include "outside/perfomat/recipe_records.h"

namespace perfomat {

bool StartsRecord(const std::string& line) {
  const auto start = line.find_first_not_of(' ');
  // Only blanks, not tabs, may come before the marker, and a line of blanks alone gives npos and
  // is no record. The "];STRUCTURE;" text is looked for anywhere in the line, even before the
  // marker.
  return start != std::string::npos && line.compare(start, 11, ".Datensatz[") == 0 &&
         line.find("];STRUCTURE;") != std::string::npos;
}

int CountRecords(FILE* recipe) {
  int records = 0;
  char line[1024];
  while (std::fgets(line, sizeof line, recipe) != nullptr) {
    if (StartsRecord(line)) ++records;
  }
  return records;
}

}  // namespace perfomat
