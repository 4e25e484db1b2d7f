// The three drill patterns: bolt circle, rectangular matrix and staggered matrix. Compute lays out the holes about
// the group's point (0,0); Draw inserts them as one group "OrnivoBohrbild" that the user places.
#pragma once

#include <cstdint>
#include <vector>

#include "hostapi/records.h"
#include "patterns/dadodaridi/bohrungsdraufsicht.h"
#include "platform/object.h"

using CBohrungsArray = CTypedPtrArray<CObArray, CBohrungsdraufsicht*>;

// Which elements of each hole are drawn (0 or 1 each).
struct HoleFlags {
  uint8_t chamfer = 0;
  uint8_t countersink = 0;
  uint8_t thread = 0;
  uint8_t centre = 0;
};

class CBohrungsTeilkreis {
 public:
  CBohrungsTeilkreis();
  virtual ~CBohrungsTeilkreis();
  CBohrungsTeilkreis(const CBohrungsTeilkreis&) = delete;
  CBohrungsTeilkreis& operator=(const CBohrungsTeilkreis&) = delete;

  // Hole k at the angle start + k·360/n (degrees, by repeated addition) on the circle of diameter D, with its
  // radial centre line reaching 1.1 thread diameters to either side of the hole. n <= 0 gives no holes.
  int Compute();
  // Inserts the holes and, with the centre flag, the bolt circle itself.
  int Draw();

  int16_t count = 1;
  double startAngle = 0.0;  // degrees
  double diameter = 50.0;   // D
  HoleSizes sizes{5.0, 7.0, 10.0, 6.0};
  HoleFlags flags{};
  AttributeSet thick{}, centre{}, thin{};
  CBohrungsArray holes;
  CircleData boltCircle{};  // the circle drawn with the centre flag, filled by Draw
};

class CBohrungsMatrix {
 public:
  CBohrungsMatrix() = default;
  virtual ~CBohrungsMatrix();
  CBohrungsMatrix(const CBohrungsMatrix&) = delete;
  CBohrungsMatrix& operator=(const CBohrungsMatrix&) = delete;

  // Rows from the bottom, each from the left: row i at y = i·Pv, column j at x = j·Ph (by repeated addition).
  int Compute();
  int Draw();

  int16_t across = 0;  // Nh
  double pitchAcross = 0.0;  // Ph
  int16_t rows = 0;    // Nv
  double pitchRows = 0.0;    // Pv
  HoleSizes sizes{};
  HoleFlags flags{};
  AttributeSet thick{}, centre{}, thin{};
  CBohrungsArray holes;
};

class CBohrungsMatrix2 {
 public:
  CBohrungsMatrix2() = default;
  virtual ~CBohrungsMatrix2();
  CBohrungsMatrix2(const CBohrungsMatrix2&) = delete;
  CBohrungsMatrix2& operator=(const CBohrungsMatrix2&) = delete;

  // As the matrix, but every second row starts at Ph/2 with one hole less, so each of its holes sits in the
  // middle between two holes of the neighbouring rows.
  int Compute();
  int Draw();

  int16_t across = 0;
  double pitchAcross = 0.0;
  int16_t rows = 0;
  double pitchRows = 0.0;
  HoleSizes sizes{};
  HoleFlags flags{};
  AttributeSet thick{}, centre{}, thin{};
  CBohrungsArray holes;
};

// Which centre element a pattern gives its holes.
enum class CentreElement { RadialLine, CentreMark };

// The element entries of the holes in array order: drill circle (thick), chamfer and countersink circles (thick)
// and thread arc (thin) by their flags, and with the centre flag the centre element (centre set). Entries point
// into the hole records and the attribute sets; the list grows to fit every hole.
std::vector<ElementEntry> HoleEntries(const CBohrungsArray& holes, const HoleFlags& flags, CentreElement centreKind,
                                      AttributeSet& thick, AttributeSet& centre, AttributeSet& thin);

// The group's name.
constexpr const char* kBohrbildGroupName = "OrnivoBohrbild";
