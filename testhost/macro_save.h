// Writing elements of the drawing as a macro file: the listed elements (groups with their members), their
// parameter blocks, the information and the reference point, in the host's text form.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "testhost/drawing.h"

namespace qv {

// A drawing of copies of the listed elements (a group header brings its members) in drawing order, with the
// parameter blocks they carry; handles the source does not hold are passed over.
Drawing MacroOf(const Drawing& source, const std::vector<int32_t>& handles);

// Writes a drawing in the text form to a Windows path, beside the file and renamed over it (qv::FileReplacement);
// false, the old file as it was and "cannot write <path>" in the transcript, when the text cannot be built in the
// memory left, or the new file cannot be made or a write, the close or the rename fails (a full disk shows only at
// the close of a short file).
bool WriteDrawingFile(const Drawing& drawing, const std::string& windowsPath);

}  // namespace qv
