// A file's bytes read at once through one descriptor, without a stream buffer: the stand-in reads work and macro
// files once per part or insertion, thousands of times in a large drawing.
#pragma once

#include <string>

namespace qv {

// The bytes of the file at the file-system path; *opened false when it could not be opened. A read that fails
// part way keeps what came before it, as a stream would.
std::string ReadFileBytes(const std::string& posixPath, bool* opened);

}  // namespace qv
