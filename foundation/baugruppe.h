// CBaugruppe: the assembly builder that collects one object's elements and inserts them as one named group.
//
// A caller registers attribute sets, sets currentAttribute, adds elements in drawing order, names the group,
// optionally attaches a parameter block, and places the group once; then it destroys the builder. Every host
// record lives in an element wrapper owned by the builder, so the entries keep pointing at it until insertion.
// The entries lie side by side in the list that is handed to the host; lines, circles, arcs and dimensions are
// kept by value in blocks, so a sheet of a hundred thousand holes costs little beyond its records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/element_wrappers.h"
#include "hostapi/records.h"

// Result of the builder's operations that find nothing to work on (no polyline or hatch begun, a polyline
// already holding its last vertex).
constexpr int kBaugruppeRefused = -1;

class CBaugruppe {
 public:
  CBaugruppe();
  ~CBaugruppe();
  CBaugruppe(const CBaugruppe&) = delete;
  CBaugruppe& operator=(const CBaugruppe&) = delete;

  // Appends an attribute set read from a settings section ("Color", "Lstyle", "Width", "Pen", "Layer",
  // "Gruppe"); returns its index.
  int AddAttributeFromIni(const char* section, const char* file);
  // As AddAttributeFromIni, then the dimensions' text and extension-line attributes of the same section ("tpen",
  // "tcol", "twid", "hlpen", "hlcol", "hlwid", default 0, the pens minus 1) into dimensionAttributes. Returns
  // the new set's index; the current attribute stays.
  int AddAttributeFromIniEx(const char* section, const char* file);
  // Registers the block with the host and writes its handle into every registered attribute set.
  int AttachParameterBlock(ParameterBlock* block);

  // Each appends one element with the attribute set at currentAttribute (none when negative) and returns the
  // number of elements of its kind so far.
  int AddLine(double x1, double y1, double x2, double y2);
  int AddCircle(double cx, double cy, double r);
  // Angles in degrees when `degrees` is 1, else radians.
  int AddArc(double cx, double cy, double r, double start, double end, int8_t degrees);
  // Type 6 (horizontal) or 7 (vertical); the dimension line lies `offset` beside the measured points. The host
  // lays it out; a dimensionTextHeight other than 0 then replaces the host's text height (the other text sizes
  // follow in proportion) and the dimension takes dimensionAttributes.
  int AddDimension(int16_t type, double x1, double y1, double x2, double y2, double offset);

  int BeginPolyline();
  // Returns the host's 16-bit result, or kBaugruppeRefused when the polyline already has its last vertex
  // (kMaxPolylineVertices) or none was begun. The first vertex never carries a segment value.
  int AddPolylineVertex(double x, double y, double segment, int8_t straight);
  // flag: the closed byte; an option other than 1 sets the second outline flag.
  int EndPolyline(int8_t flag, int32_t option);

  // Begins a hatch and its boundary polyline, which becomes the current polyline.
  int BeginHatch();
  // The name is cut to 9 characters.
  int SetHatchPattern(double p1, double p2, const char* name);
  // With withBoundary 1 the boundary is drawn too, closed as boundaryFlag says; attribute indices below 0 give
  // the host's current attributes.
  int EndHatch(int8_t withBoundary, int8_t boundaryFlag, int32_t hatchAttribute, int32_t boundaryAttribute);

  // The name (cut to 255 characters) and the information entries of the group; `info` must live until the
  // insertion.
  int SetGroupInfo(const char* name, const char* info, int count);
  // Insert the group: placed by the user, or at the given point. Return the host's result (the group handle,
  // 0 = failed). A group the host did not take at the point is said once (NotInsertedText); a placement by the
  // user that the host answers 0 may be the user's cancel and is not said.
  int32_t PlaceInteractive();
  int32_t PlaceAt(double x, double y, double z);
  // "Die Baugruppe "<name>" konnte nicht eingefügt werden."
  static std::string NotInsertedText(const char* name);

  // The entries in drawing order, as the host receives them.
  std::vector<ElementEntry> entryList;
  INT_PTR EntryCount() const { return static_cast<INT_PTR>(entryList.size()); }
  CQVPoint2DList pointList;
  CQVWrapperStore<CQVLine> lineList;
  CQVWrapperStore<CQVCircle> circleList;
  CQVWrapperStore<CQVArc> arcList;
  CQVEllipseList ellipseList;
  CQVEllipsenArcList ellipticArcList;
  CQVMacHeaderList groupHeaderList;
  CQVTextZeileList textLineList;
  CQVPolyLineList polylineList;  // hatch boundaries included
  CQVSchraffurList hatchList;
  CQVAttributeList attributeList;  // an attribute index is a position here
  CQVMittellineList centreLineList;
  CQVWrapperStore<CQVBemassung> dimensionList;

  int32_t lineCount = 0;
  int32_t circleCount = 0;
  int32_t arcCount = 0;
  int32_t dimensionCount = 0;
  int32_t finishedPolylines = 0;
  int32_t finishedHatches = 0;
  int32_t attributeCount = 0;

  // The text height of the dimensions added; 0 keeps the host's own layout.
  double dimensionTextHeight = 0.0;
  // Pens, colours and widths of the dimensions' text and extension lines (pens from 0); 0 leaves the host's.
  struct DimensionAttributes {
    uint8_t textPen = 0;
    uint8_t textColour = 0;
    uint8_t textWidth = 0;
    uint8_t extensionLinePen = 0;
    uint8_t extensionLineColour = 0;
    uint8_t extensionLineWidth = 0;
  } dimensionAttributes;

  int32_t currentAttribute = -1;
  double placementScale = 1.0;
  int32_t infoCount = 0;
  const char* infoText = nullptr;  // not owned
  char groupName[256] = "Baugruppe";

  // Attribute indices the callers keep with the builder; the builder never reads them.
  int32_t bodyEdgeAttribute = -1;
  int32_t attributeSlot2 = -1;
  int32_t attributeSlot3 = -1;
  int32_t centreLineAttribute = -1;
  int32_t attributeSlot5 = -1;
  int32_t attributeSlot6 = -1;
  int32_t attributeSlot7 = -1;
  int32_t attributeSlot8 = -1;
  int32_t hatchAttribute = -1;
  int32_t fillAttribute = -1;
  int32_t attributeSlot11 = -1;
  int32_t attributeSlot12 = -1;

 private:
  // The registered set at `index`, or null (the host's current attributes) for a negative or unknown index.
  AttributeSet* AttributeAt(int32_t index);
  void AppendEntry(AttributeSet* attributes, void* data, int16_t type);
  CQVPolyLine* CurrentPolyline();
  CQVSchraffur* CurrentHatch();
  CQVPolyLine* NewPolyline();
  int32_t Insert(double x, double y, double z, int32_t flags);
};
