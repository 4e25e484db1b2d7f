// Commands 106 (QuorEDIT, re-edit) and 107 (QuorCommand, repeat): the user picks an element; an element tagged by
// the command that made it ("[100]" ... "[119]" as the first line of its parameter block) hands its values through
// the edit exchange file to that command again; 107 repeats an untagged element's host creating command under
// its attributes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hostapi/records.h"
#include "mech/features/edit_exchange_file.h"

// The outermost group that contains the element, found in one walk over the drawing; the element's own handle
// when it lies in no group or is not met.
int32_t FindOutermostGroup(int32_t element);

// The host's creating command of an element type ("CirRMpt" for a circle); null for a type without one.
const char* CreatingCommandOf(int16_t type);

// The attribute text of a catalogue part's re-edit: SN_VODADOZ followed by the values of "ID_1" ... "ID_<n>".
std::string CatalogueAttributeText(const std::string& serialNumber, const std::vector<std::string>& ids);

// The largest "ID-ANZ" taken; a larger count is refused with a message.
constexpr int kMaxCatalogueIds = 9999;

// Command 106. Returns the worker's result: 0, or 1 after a failure of the shaft library.
int16_t QuorEDIT();
// Command 107. Returns the worker's result as 106 does.
int16_t QuorCommand();
