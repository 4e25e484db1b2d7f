// The edit exchange file: the values of a drawn symbol or part, handed from the shell to the command that
// re-edits or repeats it, as a text file that reads as an INI file with one section per command number.
#pragma once

#include <string>
#include <vector>

#include "hostapi/records.h"

// The file's Windows path: [Standards] "Quoredit" of the module profile (default "Quoredit.ini"). The name is
// resolved once so that writing, reading and deleting meet one file: a bare name lies in the Windows folder, as
// the profile functions place it.
std::string EditExchangeFile();

// Writes the lines afresh (an existing file is truncated), each followed by a line break. False when the file
// cannot be written.
bool WriteEditExchangeFile(const std::vector<std::string>& lines);

// The keys of the file's section with their values, "key=value", in file order; the closing key "END" left out.
std::vector<std::string> ReadEditExchangeValues(const char* section);

// The lines of a parameter block, never read past its text.
std::vector<std::string> ParameterBlockLines(const ParameterBlock& block);
