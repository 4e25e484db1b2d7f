// The drilling manager's reader of a tube-drilling recipe: how many records it holds.
#pragma once

#include <cstdio>
#include <string>

namespace perfomat {

// Whether a line of the recipe starts a record: its structure line "               .Datensatz[<i>];STRUCTURE;".
bool StartsRecord(const std::string& line);

// The records of an open recipe file, read to its end line by line (a line longer than the reader's buffer is
// read in pieces, each looked at as a line).
int CountRecords(FILE* recipe);

}  // namespace perfomat
