// Command 104 "Baugruppe ausschneiden": the position capture's entries become an information block, and each
// selection of elements becomes a group carrying it, grouped in place or, with a reference point, saved as a
// macro and inserted again at that point.
#pragma once

#include <cstdint>
#include <string>

int16_t RunAssemblyCutOut();

// The selection's callback: deletes zero-length lines and zero arcs, collects the handle of every other element.
int CutOutFilterCallback(void* record);

namespace qv::bom {
// The macro file name of a cut-out with a reference point: the designation made a bare file name ("\", "/", ":"
// and control characters become "_").
std::string CutOutMacroFileName(const std::string& oemName);
}  // namespace qv::bom
