// What the image export's target would overwrite: a drawing the run exports from is never written over, another
// existing file only when the user confirms it, an earlier image of the chosen type without a question.
#pragma once

#include <string>
#include <vector>

namespace pictavo {

enum class TargetStanding {
  Result,     // the result file itself: it lies there already, nothing to copy
  Free,       // no file yet, or an image with the result's extension: written
  Drawing,    // one of the drawings (the source, the current drawing's file): refused
  OtherFile,  // another existing file: written only when the user confirms
};

// The standing of the target towards the result file and the drawings, for a result with the extension (compared
// without case). ANSI Windows paths; an empty drawing names none. One file under two spellings ("..", case, a
// link) is one file.
TargetStanding StandingOf(const std::string& target, const std::string& result, const char* extension,
                          const std::vector<std::string>& drawings);

}  // namespace pictavo
