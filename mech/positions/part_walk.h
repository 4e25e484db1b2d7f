// Kelvrin's element callbacks over the drawing's groups: the part walk ("Macros.txt"), the position walk
// ("STCK.INI"), the attribute-line conversion of command 121, and the small callbacks that keep, collect, move
// and show the members of a group. Each is a host callback: one record in, 0 go on, 2 stop.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/profile.h"

namespace kelvrin {

// The skip list of the part walk (symbol macros and list forms), compared byte for byte, with case.
bool IsSkippedPartName(const char* name);

// Writes one section of "Macros.txt" per group header not yet listed: "macid", "Ebene", "Name" and the group's
// attribute lines, into the file ListAllParts holds open for its walk (without it, the file is reported as not
// opened).
int32_t ListPartCallback(void* record);
// Appends one section of "STCK.INI" per group that [Partlist] "PosNum" and "Bauteil" select, into the file
// ListAllPositions holds open for its walk; without that file, or when a section did not reach it, the walk stops
// with `ListPositionsLost` set.
int32_t ListPositionCallback(void* record);
// Command 121's walk: removes one leading '?' from each attribute line of a group and writes the lines back.
int32_t ConvertAttributeLinesCallback(void* record);
// Keeps the handle of the last group header in `LastGroupHandle`.
int32_t KeepGroupHeaderCallback(void* record);
// From a group header on: gathers the handles of the group (its nested headers and ends, not its own end).
int32_t CollectGroupMembersCallback(void* record);
// Copies the element into the group `LastGroupHandle` and deletes it when the copy was made.
int32_t MoveElementToGroupCallback(void* record);
// Shows the collected handles (no data).
int32_t ShowGroupMembersCallback(void* data);

// The part walk over the whole drawing into an empty "Macros.txt", open for the whole walk: `EntryCount` = 0, the
// walk, [Anzahl] "Anz" = `EntryCount`. False, said once to the user, when the file cannot be opened (no part is
// walked) or did not take every section or the count.
// With `batch`, the count goes into a batch opened on the file after the walk and left open there: the caller
// writes on and commits once, and says a file the disk did not take; a caller given false drops the batch
// (which writes it) before it removes the file.
bool ListAllParts(const char* macrosPath, std::optional<qv::ProfileWriteBatch>* batch = nullptr);

// Command 114's position walk over the whole drawing, appending to "STCK.INI", which stays open for the whole walk;
// the choice of balloons or parts and the prompt are read once. `EntryCount` = 0 first; `ListPositionsLost` when the
// file cannot be opened (no position is walked) or did not take every section: the command says it once.
void ListAllPositions();

// Command 121: converts the attribute lines of all groups and says so.
int16_t RunConvertAttributeLinesCommand();

}  // namespace kelvrin
