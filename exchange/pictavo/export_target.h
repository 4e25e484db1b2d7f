// What the image export's target would overwrite: another existing file only when the user confirms it, an earlier
// image of the chosen type without a question. (A drawing the run exports from is never written over: the run's
// sources are refused first, qv::RefusesRunSource.)
#pragma once

#include <string>

namespace pictavo {

enum class TargetStanding {
  Result,     // the result file itself: it lies there already, nothing to copy
  Free,       // no file yet, or an image with the result's extension: written
  OtherFile,  // another existing file: written only when the user confirms
};

// The standing of the target towards the result file, for a result with the extension (compared without case).
// ANSI Windows paths. One file under two spellings ("..", case, a link) is one file.
TargetStanding StandingOf(const std::string& target, const std::string& result, const char* extension);

}  // namespace pictavo
