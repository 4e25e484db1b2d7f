// The one check of an outside program's result.
#include "foundation/program_result.h"

#include "hostapi/host_codes.h"

namespace qv {

// The host's answer is checked before the file, so a program that did not run or ended with an
// error is reported as such even when a whole file from an earlier run lies at that path. Only a
// program that ran without a failure gets its file's state mapped one to one onto the result.
ProgramResult CheckProgramResult(int32_t hostAnswer, const std::string& file, const ResultForm& form) {
  if (hostAnswer == 0) return ProgramResult::kNotStarted;
  if (hostAnswer == kExecProgramFailed) return ProgramResult::kFailed;
  switch (CheckResultFile(file, form)) {
    case ResultFileState::kWhole:
      return ProgramResult::kWhole;
    case ResultFileState::kMissing:
      return ProgramResult::kMissing;
    case ResultFileState::kUnreadable:
      return ProgramResult::kUnreadable;
    case ResultFileState::kEmpty:
      return ProgramResult::kEmpty;
    case ResultFileState::kIncomplete:
      // kIncomplete leaves the switch and reaches the final return, which also answers any file
      // state outside the listed cases.
      break;
  }
  return ProgramResult::kIncomplete;
}

std::string ProgramResultText(ProgramResult result, const std::string& program, const std::string& file) {
  const std::string named = "Das Programm \"" + program + "\" ";
  // The three states that each caller words itself break out to the empty text, so an empty answer
  // means the caller writes its own message.
  switch (result) {
    case ProgramResult::kFailed:
      return named + "wurde mit einem Fehler beendet.";
    case ProgramResult::kEmpty:
      return named + "hat eine leere Datei hinterlassen:\n" + file;
    case ProgramResult::kIncomplete:
      return named + "hat die Datei nicht vollständig geschrieben:\n" + file;
    case ProgramResult::kUnreadable:
      return "Die Datei des Programms \"" + program + "\" kann nicht gelesen werden:\n" + file;
    case ProgramResult::kWhole:
    case ProgramResult::kNotStarted:
    case ProgramResult::kMissing:
      break;
  }
  return {};
}

}  // namespace qv
