// The weld symbol's drawing: from the arrow tip and the elbow, the arrow line, the reference and identification
// lines, the all-round circle and site-weld flag, the tail, the texts, the weld types of both sides and their
// surface shapes, computed anew at every cursor position while the elbow is dragged.
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "hostapi/records.h"
#include "mech/features/symbol_frame.h"

// The attribute set an element is drawn with.
enum class WeldSet { Line, SLine, Text, SymbolLine };

struct WeldElement {
  WeldSet set;
  std::variant<LineData, CircleData, ArcData, TextData> data;
};

// What the dialog gives the placement: the sides' types (0 to 24) and surface shapes (0 to 4), the additional
// symbols, the identification line (0 none, 1 above, 2 below), the text height and the sized texts.
struct WeldSymbolInputs {
  int typeReference = 0;
  int typeOther = 0;
  int surfaceReference = 0;
  int surfaceOther = 0;
  bool circle = false;
  bool flag = false;
  int identificationLine = 0;
  double h = 3.5;
  bool hasSequence = false;
  bool hasProcess = false;
  TextData thicknessReference{}, thicknessOther{};
  TextData processReference{}, processOther{}, processBoth{};
  TextData sequenceReference{}, sequenceOther{};
  bool hasBacking = false;
  TextData backing{};  // "M" or "MR" at half the text height
};

// The placement state shared by the preview callback and the OK handler: the inputs, the arrow tip P1, the elbow
// P2, the reference line's length L (never shrinking during one drag) and the elements computed last, in
// absolute coordinates and in the order of the macro's entries after the arrow line.
struct WeldPlacement {
  WeldSymbolInputs inputs;
  PointXY p1{};
  PointXY p2{};
  double length = 12.0;
  std::vector<WeldElement> elements;
};
WeldPlacement& WeldPlacementState();

// The reference line's length at the start of a drag.
constexpr double kWeldReferenceLength = 12.0;

// Computes the symbol of the state's P1 and P2 into its elements (L may grow).
void ComputeWeldSymbol(WeldPlacement& state);

// The preview callback of the elbow's drag: the cursor is the elbow; computes and draws the whole symbol.
int32_t DrawWeldSymbolPreview(void* data);

// The arrow line's polyline header: the frame's arrowhead, and byte +68 set.
PolylineData WeldArrowHeader(double h, int arrowKind);
