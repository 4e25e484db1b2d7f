// The hole table as the machine features read it: its file from the profile, the names of the hole types, the
// lists of norms, executions and thread types, and the size records (field 0 the size, read by CDatenDat).
#pragma once

#include <string>
#include <vector>

#include "patterns/common/daten_dat.h"

class CComboBox;

// [Standards] "Bohrungen" of the profile, with the built-in name.
std::string HoleTablePath(const char* builtIn);
// [Dadodaridi_Typ] of the table: the name of the hole type under the key.
std::string HoleTypeName(const std::string& table, const char* key, const char* builtIn);
// The entries "1".."Anz" of the section ("Anz" defaulting to defaultCount, a missing entry to defaultEntry),
// each of at most bytes - 1 characters. A section's "Anz" beyond CDatenDat::kMaxRecords is refused with a word to
// the user, here and in every reader below, so that no table makes a dialog loop for long.
std::vector<std::string> ReadTableList(const std::string& table, const std::string& section, int defaultCount,
                                       const char* defaultEntry, int bytes);
// Field 0 of every record "1".."Anz" of the section (a record without separator as its whole text; empty
// records are left out).
std::vector<std::string> ReadRecordSizes(const std::string& table, const std::string& section);
// Reads the records of the section in order until the first whose field 0 equals the size byte for byte; true
// when found, the reader then holds its fields. False when none matched: the reader holds the last record read.
bool FindSizeRecord(CDatenDat& reader, const std::string& table, const std::string& section,
                    const std::string& size);
// Adds the texts to the combo box.
void AddComboEntries(CComboBox* combo, const std::vector<std::string>& entries);
