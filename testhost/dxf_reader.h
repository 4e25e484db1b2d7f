// A DXF file read as a drawing, through dxflib: the entities of the ENTITIES section that the converter's DXF
// writer writes (LINE, CIRCLE, ARC, TEXT, LWPOLYLINE, aligned DIMENSION) with their layer, colour and line type
// read back through the one table both use (dxf_line_types.h). The entities of block definitions are no elements:
// an INSERT places its block's where that is simple (dxf_block_insert.h). Other entities are passed over.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

#include "testhost/drawing.h"

namespace qv {

// Limits of one read: a file past them is read no further (what was read so far stays).
constexpr std::size_t kMaxDxfElements = 100000;  // elements of one drawing: a view of a stair holds a few hundred
constexpr std::size_t kMaxDxfTextBytes = 255;    // a text element's string, as the host's text buffer holds it
// dxflib makes an array as large as the count a file gives for an entity's points (an LWPOLYLINE's vertices, a
// SPLINE's knots, control and fit points, a LEADER's vertices) before it reads them: a file with a larger count is
// not read at all, so that no file makes it ask for more memory than there is.
constexpr int kMaxDxfPointCount = 100000;

// What a read found besides the elements it added.
struct DxfReadResult {
  bool read = false;           // the stream held DXF that dxflib could take (the elements added before a fault
                               // dxflib met stay, and the file counts as not read)
  std::size_t added = 0;       // elements added to the drawing
  std::size_t passedOver = 0;  // entities of other kinds, and those whose numbers are not finite; inserts of
                               // blocks that are not expanded
  std::size_t insertsExpanded = 0;           // inserts whose block became elements
  std::vector<std::string> blocksPassedOver;  // the blocks of inserts passed over, each once, the first 20 (1252)
};

// Whether the DXF text names a point count above kMaxDxfPointCount for an entity dxflib allocates by it.
bool DxfCountsTooLarge(const std::string& dxf);

// Adds the entities of the DXF text to the drawing, in file order, with the drawing's current pen, width and
// group; line style, colour and layer come from the entity (or from the insert of its block, for layer "0" and
// BYBLOCK).
DxfReadResult ReadDxf(std::istream& dxf, Drawing& drawing);
// The same from a file; `read` false when it cannot be opened.
DxfReadResult ReadDxfFile(const std::string& posixPath, Drawing& drawing);

}  // namespace qv
