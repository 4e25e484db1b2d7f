// A result an outside program made (an image, a list of the files it wrote, a part file) is delivered or read only
// when it is whole: the host said the program ended without an error, where it tells, and the file is whole by its
// form (platform/result_file.h). Every place that takes a program's result asks this one check.
#pragma once

#include <cstdint>
#include <string>

#include "platform/result_file.h"

namespace qv {

enum class ProgramResult {
  kWhole,
  kNotStarted,  // the host answered 0: the program did not run
  kFailed,      // the host said it ended with an error code or was ended
  kMissing,     // it ran and left no file
  kUnreadable,  // the file cannot be opened
  kEmpty,
  kIncomplete,  // cut short, or not of its form
};

// The result of a program the host ran with "Exec" and a waiting option word, its answer `hostAnswer`, and the file
// it was to leave: kWhole only when the program ran, did not fail and the file is whole by the form.
ProgramResult CheckProgramResult(int32_t hostAnswer, const std::string& file, const ResultForm& form);

// What the user is told of a result that is not taken because it is not whole (kFailed, kUnreadable, kEmpty,
// kIncomplete), naming the program and, but for kFailed, the file: "Das Programm "<program>" wurde mit einem Fehler
// beendet.", "... hat eine leere Datei hinterlassen:\n<file>", "... hat die Datei nicht vollständig
// geschrieben:\n<file>", "Die Datei des Programms "<program>" kann nicht gelesen werden:\n<file>". The caller adds
// what was left as it was. Empty for the others, which each caller says in its own words.
std::string ProgramResultText(ProgramResult result, const std::string& program, const std::string& file);

}  // namespace qv
