// The commands of Lintaro, each run with the help-line settings read at the start of the call.
#pragma once

#include "drafting/lintaro/help_line_settings.h"
#include "hostapi/records.h"

namespace lintaro {

// 201: deletes every element of the drawing whose attributes are the help-line set.
void DeleteHelpLines(const HelpLineSettings& settings);
// 202: the user selects elements, which take the help-line attributes; at most kMaxConvertedElements a run.
void ConvertToHelpLines(const HelpLineSettings& settings);
// 203 and 204: hide or show the help-line layer and group, adding their table entries where missing.
void HideHelpLines(const HelpLineSettings& settings);
void ShowHelpLines(const HelpLineSettings& settings);
// A parameter starting with "1" or "2": the construction commands whose keys occur in it, under the help-line
// attributes; any other parameter runs as one host command under them. The previous attributes come back
// unless a construction parameter holds "200".
void RunUnderHelpLineAttributes(const char* parameter);

// The walk of command 202 stops after this many elements: the host's selection is ended with 2.
constexpr int kMaxConvertedElements = 500;

// Information buffer handed to the host by the walks of commands 201 and 202: larger than a block of the host, since
// 202 writes each record back with its information: a shorter buffer would cut a group's entries, and a group whose
// block is larger than the host takes back (another program's) shows as such and is left as it is.
constexpr int kWalkInfoBytes = 32767;

}  // namespace lintaro
