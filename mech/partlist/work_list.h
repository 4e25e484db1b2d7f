// The parts list between its source and its output: the list build of "STCK.INI" into "STCK2.INI" (one entry per
// position value) and the sorts that write "STCK.INI" back in order. Files by their Windows paths; no host.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace kelvrin {

// One section of a work file as its keys give it (a missing key reads as def, an empty text unless given), read in
// one go for a caller that takes many of its keys.
using EntryText = std::vector<std::pair<std::string, std::string>>;
std::string ValueOf(const EntryText& entry, const char* key, const char* def = "");
// The values of the keys, each as ValueOf gives it (an empty text for a missing key); the keys differ from each
// other without case. An entry that holds them in their order is read in one pass.
std::vector<std::string> ValuesOf(const EntryText& entry, std::span<const char* const> keys);
// The key's value read as GetPrivateProfileIntA reads it from the file: def when missing or empty.
int IntValueOf(const EntryText& entry, const char* key, int def = 0);
EntryText ReadEntry(const std::string& file, int section);
// Hands sections 1 ... count of the file to `take` in that order, one at a time: a list is never held whole for it.
void ForEachEntry(const std::string& file, int count, const std::function<void(const EntryText&)>& take);

// Sections 1 ... entryCount of stck, kept when (level filter on) "Ebene" is at most 1, "Gesperrt" is not 1 and the
// position atof("POS") is neither 0 nor one kept before; each kept entry written as the next section of stck2
// with the fifteen keys. The number of sections written; -1 when stck2 cannot be written.
int BuildPositionListFiles(const std::string& stck, const std::string& stck2, int entryCount, bool levelFilter);

// The order (0-based indices) that sorts the values: byte-wise over unsigned characters with case, the first 199
// characters of each, equal values in their order.
std::vector<int> TextOrder(const std::vector<std::string>& values);
// The order of passes over all neighbouring pairs, each pair whose first value is greater swapped, until a pass
// swaps nothing.
std::vector<int> PositionOrder(const std::vector<double>& values);

// Writes sections 1 ... count of stck from stck2 in the order of the key's text, or of atof("POS"), with the
// fifteen keys. False when stck cannot be written.
bool SortListByTextFiles(const std::string& stck2, const std::string& stck, int count, const char* key);
bool SortListByPositionFiles(const std::string& stck2, const std::string& stck, int count);

}  // namespace kelvrin
