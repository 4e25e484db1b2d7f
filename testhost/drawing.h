// The stand-in host's drawing: elements in drawing order with their groups, parameter blocks, file information,
// layer and group tables, scale and unit, and the current attributes.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "hostapi/records.h"

namespace qv {

// Where an insertion put a group: scale, then rotation about the origin, then translation. The scale is the x
// scale; a user who placed the copy with a scale of his own may have given y another one. A negative scale mirrors
// its axis.
struct Placement {
  Placement() = default;
  Placement(double scale, double rotation, double x, double y) : scale(scale), rotation(rotation), x(x), y(y) {}

  double scale = 1.0;
  double rotation = 0.0;  // radians, counter-clockwise
  double x = 0.0;
  double y = 0.0;
  std::optional<double> yScale;  // none: the same as the x scale

  double ScaleY() const { return yScale.value_or(scale); }
  bool IsUniform() const { return ScaleY() == scale; }
  bool IsMirrored() const { return (scale < 0.0) != (ScaleY() < 0.0); }
  bool IsIdentity() const { return scale == 1.0 && ScaleY() == 1.0 && rotation == 0.0 && x == 0.0 && y == 0.0; }
};

// One element as the host keeps it: its own deep copy of the data a library handed over.
struct Element {
  int32_t handle = 0;
  int16_t type = 0;
  AttributeSet attributes{};             // handleOrMask: the parameter-block handle
  std::vector<uint8_t> record;           // the type's fixed record; pointer fields and text buffers zeroed
  std::vector<PolylineVertex> vertices;  // polylines and hatches
  std::string text;                      // dimension and text string, hatch pattern name, group name; a text
                                         // block's lines one after the other, NUL between them
  std::vector<std::string> info;         // group headers: the information entries (OEM)
  int32_t parent = 0;                    // the enclosing group header, 0 at top level
  int32_t groupEnd = 0;                  // group headers: the handle of their end
  bool hidden = false;                   // code 107: not shown (left out of the picture)
  bool exclusive = false;                // group headers: inserted tied to its macro file (code 76)
  std::optional<Placement> placement;    // group headers inserted by codes 27 and 47: where they were placed
  // Host-owned text buffer handed to a library with a read record (dimension text, group name, a text block's
  // lines): at least 256 bytes.
  std::shared_ptr<std::vector<char>> textBuffer;

  template <class T>
  T& As() {
    return *reinterpret_cast<T*>(record.data());
  }
  template <class T>
  const T& As() const {
    return *reinterpret_cast<const T*>(record.data());
  }
  // The double at a byte offset of the record, copied: a field of the packed record need not be aligned.
  double DoubleAt(std::size_t offset) const {
    double value;
    std::memcpy(&value, record.data() + offset, sizeof value);
    return value;
  }
  void SetDoubleAt(std::size_t offset, double value) { std::memcpy(record.data() + offset, &value, sizeof value); }
};

// Element type 24 is a centre mark, as the suite fills it: the centre (x1, y1), then four sizes (x2, y2, v4, v5:
// r/2, r/10, 0.6 r and r of the hole it marks). It is drawn as a cross of two centre lines whose arms are v5 long.
constexpr std::size_t kCentreMarkArmOffset = 40;
inline double CentreMarkArm(const Element& e) {
  return e.record.size() >= kCentreMarkArmOffset + sizeof(double) ? std::fabs(e.DoubleAt(kCentreMarkArmOffset)) : 0.0;
}

// A parameter block as stored: its lines without the NUL separators.
struct StoredParameterBlock {
  uint16_t reserved = 0;
  std::vector<std::string> lines;
};

// One entry of the layer or group table.
struct TableEntry {
  int16_t number = 0;
  uint8_t flags = 1;  // bit 0: shown
  std::string name;
};

class Drawing {
 public:
  Drawing();

  // Adds an element at the end of the drawing, or at the end of a group (before its end) when group is a
  // header's handle. A handle of 0 is assigned; a given handle is kept (loading a drawing file). Memory that runs
  // out throws std::bad_alloc with the drawing as it was.
  int32_t Add(Element element, int32_t group = 0);
  // Adds a group: its header and its end, both empty of members; returns the header's handle. Memory that runs
  // out throws std::bad_alloc with the drawing as it was.
  int32_t AddGroup(Element header, Element end, int32_t group = 0);

  Element* Find(int32_t handle);
  const Element* Find(int32_t handle) const;
  // The handles in drawing order from the given element on (0: the whole drawing); empty for an unknown start.
  std::vector<int32_t> Handles(int32_t from = 0) const;
  // The same without a copy: the drawing order as it stands, kept unchanged for whoever holds it (a walk whose
  // callbacks insert, move or delete keeps the order it started with), and the index of the given element in it.
  // Walks over a drawing that does not change share one order. After a change the order is taken from the given
  // element on only, so that a walk of what was just inserted at the end costs what it walks, not the drawing.
  struct Order {
    std::shared_ptr<const std::vector<int32_t>> handles;
    std::size_t first = 0;  // handles->size() for an unknown start
  };
  Order OrderFrom(int32_t from = 0) const;
  // Removes an element; a group header or group end removes its whole group with its members.
  bool Erase(int32_t handle);
  // Moves existing elements (a header with its group) into a new group at the end of the drawing.
  int32_t Regroup(const std::vector<int32_t>& handles, const std::string& name, const AttributeSet& attributes);
  void ForEach(const std::function<void(const Element&)>& visit) const;
  // The handles of the drawing's elements in ascending order: handles are given in the order of creation, so the
  // newest come last.
  const std::set<int32_t>& HandlesAscending() const { return byHandle_; }
  std::size_t Size() const { return order_.size(); }
  // Empties the drawing (elements, blocks, file information, tables) and starts handles at 1 again;
  // scale, unit and current attributes stay.
  void Clear();
  int32_t LastHandle() const { return nextHandle_ - 1; }
  // Handles go on from `last` + 1 again, or from above the greatest handle still in the drawing: an insertion that
  // was taken back leaves no gap.
  void ReleaseHandlesAbove(int32_t last);
  // Gives every element a new handle, from `first` on in drawing order, as loading a drawing file does.
  void Renumber(int32_t first);

  int16_t AddParameterBlock(StoredParameterBlock block);
  const StoredParameterBlock* FindParameterBlock(int16_t handle) const;
  const std::map<int16_t, StoredParameterBlock>& ParameterBlocks() const { return parameterBlocks_; }
  // Keeps a block under a given handle (loading a drawing file).
  void PutParameterBlock(int16_t handle, StoredParameterBlock block);
  // Removes a block (an insertion that could not be made takes back the blocks it added).
  void EraseParameterBlock(int16_t handle);

  std::vector<std::string> fileInfo;  // the drawing file's information entries (OEM)
  std::array<uint8_t, 122> fileInfoHostPart{};
  std::vector<TableEntry> layers;
  std::vector<TableEntry> groups;
  double scale = 1.0;
  int16_t unit = kUnitMillimetre;
  AttributeSet current{1, 0, 1, 1, 0, 0, 0};  // line style, pen, colour, width, layer, group, handle
  std::string fileName;                       // Windows path of the drawing file, empty when there is none
  bool mode2d = false;                        // the host works in its 2D mode (code 103)
  PointXYZ reference{};                       // a macro file's reference point: its insertion point

 private:
  struct Slot {
    Element element;
    std::list<int32_t>::iterator position;
    // Where the element stands in orderCopy_, when orderStamp is orderCopyStamp_ (an element before the copy's
    // start, or one of an earlier copy, has another).
    mutable std::size_t orderIndex = 0;
    mutable uint64_t orderStamp = 0;
  };
  std::list<int32_t>::iterator InsertPosition(int32_t group);
  // Puts an element with its handle before the position, into the element list, the order and the index of
  // handles, or (when memory runs out) into none of them; its position in the order.
  std::list<int32_t>::iterator Place(Element element, std::list<int32_t>::iterator at);
  // Takes one element out of all three again (nothing of a group but the element itself).
  void Unplace(int32_t handle);
  int32_t Claim(int32_t handle);
  // Every change of order_ drops the shared copy; the next OrderFrom makes a new one.
  void OrderChanged() { orderCopy_.reset(); }

  std::list<int32_t> order_;
  std::unordered_map<int32_t, Slot> elements_;
  std::set<int32_t> byHandle_;
  // The drawing order from some element to the end, while the order stays as it is; stamped with a number of its
  // own.
  mutable std::shared_ptr<const std::vector<int32_t>> orderCopy_;
  mutable uint64_t orderCopyStamp_ = 0;
  int32_t nextHandle_ = 1;
  std::map<int16_t, StoredParameterBlock> parameterBlocks_;
  int16_t nextBlock_ = 1;
};

}  // namespace qv
