// Element wrappers: one heap object per host record, so that the record keeps its address until the group that
// points at it has been inserted.
//
// Each wrapper's public body is laid out exactly as the host record it holds; a pointer to the body is handed to
// the host as the record. Wrappers are not copied or moved (CObject forbids it); the assembly builder creates,
// owns and deletes them, and the typed lists below only hold pointers.
#pragma once

#include <cstddef>
#include <cstdint>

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
