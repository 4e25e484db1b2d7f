// Bars (CStab), frame members (CRahmenprofile) and element references (CBaugruppenElemente) of the grid and
// gate generators.
//
// A part derives its closing lines, closed outline and solid hatch from the lines the generator gives it, laid
// out as the host's element data, so that element entries point straight into the part. The outline and hatch
// point at the part's own vertices: a part must stay where it is (CObject forbids copies) and alive until the
// host has inserted the group.
#pragma once

#include <cstdint>

#include "hostapi/records.h"
#include "platform/object.h"

// Corners of a closed four-sided outline, the first repeated at the end.
constexpr int kOutlineVertices = 5;

class CStab : public CObject {
  DECLARE_DYNAMIC(CStab)
 public:
  CStab() = default;
  ~CStab() override = default;

  // Upper and lower end, outline S3, S4, S2, S1, S3 and its solid hatch, from the two edges. Returns 0.
  int BuildOutline();
  // Squares the top: S2 (the first edge's upper end) takes the y of S4. Returns 0.
  int LevelTopEdge();

  LineData axis{};        // centre line, lower to upper end
  LineData firstEdge{};   // S1 -> S2
  LineData secondEdge{};  // S3 -> S4
  LineData upperEnd{};    // S4 -> S2
  LineData lowerEnd{};    // S3 -> S1
  PolylineVertex outlineVertices[kOutlineVertices]{};
  HatchData hatch{};
  PolylineData outline{};
  char infoText[kInfoBlockBytes]{};  // "name:value" entries, as CQuorInfo keeps them
  int16_t infoCount = 0;
  double length = 0.0;
};

class CRahmenprofile : public CObject {
  DECLARE_DYNAMIC(CRahmenprofile)
 public:
  CRahmenprofile() = default;
  ~CRahmenprofile() override = default;

  // End cuts P1 -> P4 and P2 -> P3, outline P1, P2, P3, P4, P1 and its solid hatch, from the two edges.
  // Returns 0.
  int BuildOutline();

  LineData firstEndCut{};   // P1 -> P4
  LineData secondEndCut{};  // P2 -> P3
  LineData innerEdge{};     // P3 -> P4
  LineData outerEdge{};     // P1 -> P2
  PolylineVertex outlineVertices[kOutlineVertices]{};
  HatchData hatch{};
  PolylineData outline{};
};

// One element of the group: the entry a generator copies, in list order, into the insertion.
class CBaugruppenElemente : public CObject {
  DECLARE_DYNAMIC(CBaugruppenElemente)
 public:
  CBaugruppenElemente() = default;
  ~CBaugruppenElemente() override = default;
  ElementEntry entry{};
};

using CStabList = CTypedPtrArray<CObArray, CStab*>;
using CRahmenprofileList = CTypedPtrArray<CObArray, CRahmenprofile*>;
using CBaugruppenElementeList = CTypedPtrArray<CObArray, CBaugruppenElemente*>;
