// Element wrappers: one object per host record, so that the record keeps its address until the group that
// points at it has been inserted.
//
// Each wrapper's public body is laid out exactly as the host record it holds; a pointer to the body is handed to
// the host as the record. Wrappers are not copied or moved (CObject forbids it); the assembly builder creates,
// owns and deletes them. The typed lists below only hold pointers; CQVWrapperStore keeps wrappers by value.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "hostapi/records.h"
#include "platform/object.h"

// One entry of the element list of a group insertion; points into other wrappers' bodies, owns neither.
class CBaugruppenElement : public CObject {
  DECLARE_DYNAMIC(CBaugruppenElement)
 public:
  CBaugruppenElement() = default;
  ~CBaugruppenElement() override = default;
  ElementEntry entry{};
};

class CQVAttribute : public CObject {
  DECLARE_DYNAMIC(CQVAttribute)
 public:
  CQVAttribute() = default;
  ~CQVAttribute() override = default;
  AttributeSet attributes{};
};

class CQVLine : public CObject {
  DECLARE_DYNAMIC(CQVLine)
 public:
  CQVLine() = default;
  ~CQVLine() override = default;
  LineData line{};
};

class CQVCircle : public CObject {
  DECLARE_DYNAMIC(CQVCircle)
 public:
  CQVCircle() = default;
  ~CQVCircle() override = default;
  CircleData circle{};
};

class CQVArc : public CObject {
  DECLARE_DYNAMIC(CQVArc)
 public:
  CQVArc() = default;
  ~CQVArc() override = default;
  ArcData arc{};
};

// A dimension and, right behind it, the buffer its text pointer addresses.
class CQVBemassung : public CObject {
  DECLARE_DYNAMIC(CQVBemassung)
 public:
  static constexpr std::size_t kTextBytes = 255;
  CQVBemassung() = default;
  ~CQVBemassung() override = default;
  DimensionData dimension{};
  char text[kTextBytes]{};
};

// A polyline header and, right behind it, the storage its vertex pointer addresses.
class CQVPolyLine : public CObject {
  DECLARE_DYNAMIC(CQVPolyLine)
 public:
  CQVPolyLine() = default;
  ~CQVPolyLine() override = default;
  PolylineData header{};
  PolylineVertex vertices[kMaxPolylineVertices]{};
};

// A hatch; its boundary vertices lie in the boundary polyline's wrapper.
class CQVSchraffur : public CObject {
  DECLARE_DYNAMIC(CQVSchraffur)
 public:
  CQVSchraffur() = default;
  ~CQVSchraffur() override = default;
  HatchData hatch{};
};

#pragma pack(push, 1)
// A point: x, y and the host's 12 bytes of point style.
struct PointData {
  double x;
  double y;
  uint8_t style[12];
};
// Centre, the two sizes and the rotation of an ellipse.
struct EllipseData {
  double cx, cy, size1, size2, rotation;
};
// An elliptic arc: the ellipse's five values, start and end angle.
struct EllipticArcData {
  double cx, cy, size1, size2, rotation, start, end;
};
// A centre line: eight doubles, as the host lays them out.
struct CentreLineData {
  double values[8];
};
#pragma pack(pop)

class CQVPoint2D : public CObject {
  DECLARE_DYNAMIC(CQVPoint2D)
 public:
  CQVPoint2D() = default;
  ~CQVPoint2D() override = default;
  PointData point{};
};

class CQVMittelline : public CObject {
  DECLARE_DYNAMIC(CQVMittelline)
 public:
  CQVMittelline() = default;
  ~CQVMittelline() override = default;
  CentreLineData centreLine{};
};

class CQVEllipse : public CObject {
  DECLARE_DYNAMIC(CQVEllipse)
 public:
  CQVEllipse() = default;
  ~CQVEllipse() override = default;
  EllipseData ellipse{};
};

class CQVEllipsenArc : public CObject {
  DECLARE_DYNAMIC(CQVEllipsenArc)
 public:
  CQVEllipsenArc() = default;
  ~CQVEllipsenArc() override = default;
  EllipticArcData arc{};
};

// A text line; TextData carries the buffer its text pointer addresses.
class CQVTextZeile : public CObject {
  DECLARE_DYNAMIC(CQVTextZeile)
 public:
  CQVTextZeile() = default;
  ~CQVTextZeile() override = default;
  TextData text{};
};

class CQVMacHeader : public CObject {
  DECLARE_DYNAMIC(CQVMacHeader)
 public:
  CQVMacHeader() = default;
  ~CQVMacHeader() override = default;
  MacroHeaderData header{};
};

using CBaugruppenElementList = CTypedPtrArray<CObArray, CBaugruppenElement*>;
using CQVAttributeList = CTypedPtrArray<CObArray, CQVAttribute*>;
using CQVLineList = CTypedPtrArray<CObArray, CQVLine*>;
using CQVCircleList = CTypedPtrArray<CObArray, CQVCircle*>;
using CQVArcList = CTypedPtrArray<CObArray, CQVArc*>;
using CQVBemassungList = CTypedPtrArray<CObArray, CQVBemassung*>;
using CQVPolyLineList = CTypedPtrArray<CObArray, CQVPolyLine*>;
using CQVSchraffurList = CTypedPtrArray<CObArray, CQVSchraffur*>;
using CQVPoint2DList = CTypedPtrArray<CObArray, CQVPoint2D*>;
using CQVMittellineList = CTypedPtrArray<CObArray, CQVMittelline*>;
using CQVEllipseList = CTypedPtrArray<CObArray, CQVEllipse*>;
using CQVEllipsenArcList = CTypedPtrArray<CObArray, CQVEllipsenArc*>;
using CQVTextZeileList = CTypedPtrArray<CObArray, CQVTextZeile*>;
using CQVMacHeaderList = CTypedPtrArray<CObArray, CQVMacHeader*>;

// Wrappers of one kind kept by value in blocks of storage, for the kinds a generator makes by the thousand (the
// lines, circles and arcs of a perforated sheet): each wrapper keeps its address while more are added, and a
// block holds many wrappers, so the builder needs neither one heap block per element nor a pointer list beside
// them. Indexing gives a pointer, as the typed lists do.
template <class T>
class CQVWrapperStore {
 public:
  // Wrappers per block: about 16 KiB of them, at least one.
  static constexpr std::size_t kPerBlock = std::max<std::size_t>(1, 16384 / sizeof(T));

  CQVWrapperStore() = default;
  CQVWrapperStore(const CQVWrapperStore&) = delete;
  CQVWrapperStore& operator=(const CQVWrapperStore&) = delete;

  // A new wrapper in its initial state (the record zero).
  T* Add() {
    const std::size_t slot = static_cast<std::size_t>(size_) % kPerBlock;
    if (slot == 0) blocks_.push_back(std::make_unique<T[]>(kPerBlock));
    ++size_;
    return &blocks_.back()[slot];
  }
  T* GetAt(INT_PTR index) const {
    const auto at = static_cast<std::size_t>(index);
    return &blocks_[at / kPerBlock][at % kPerBlock];
  }
  T* operator[](INT_PTR index) const { return GetAt(index); }
  INT_PTR GetSize() const { return size_; }
  // Deletes every wrapper.
  void RemoveAll() {
    blocks_.clear();
    size_ = 0;
  }

 private:
  std::vector<std::unique_ptr<T[]>> blocks_;
  INT_PTR size_ = 0;
};
