// The host's part-list generator (code 51): the SEARCH lines of a part-list format file, the parts of the drawing
// the flags select, and one output line per SEARCH line and part, written as UTF-16LE with a byte-order mark and
// CR LF line ends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "testhost/drawing.h"

namespace qv {

// What the flags select.
constexpr uint8_t kPartListAssemblies = 2;      // groups are parts
constexpr uint8_t kPartListElements = 4;        // elements with information are parts
constexpr uint8_t kPartListTopLevelOnly = 32;   // of the groups, only those at the top level

// The texts of the format file's "SEARCH:" lines in order, each without the blank after the colon and its line end.
std::vector<std::string> ReadPartListSearches(const std::string& formatText);

// The host variables the generator answers, in the order of the documented table.
const std::vector<std::string>& PartListHostVariables();

// The parts in drawing order, and the lines of each (OEM): per part one line per search text.
std::vector<std::string> PartListLines(const Drawing& drawing, const std::vector<std::string>& searches, uint8_t flags);

// The lines as the generator writes them: BOM, UTF-16LE, each line ended by CR LF. The lines are OEM (850).
std::string EncodePartListOutput(const std::vector<std::string>& oemLines);

}  // namespace qv
