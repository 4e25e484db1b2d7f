// Placing holes, tapped holes and counterbores: the top-view loop (a centre point with a preview, one group of
// absolute elements per point) and the side-view loop (an axis of two points, the section built in the axis's
// own frame: x from the first point towards the second, y across, one group per hole placed at the first point
// and turned by the axis's direction), the hiding area and the centre line.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/element_wrappers.h"
#include "hostapi/host_callback.h"
#include "hostapi/records.h"

// The record of the top-view point input: the centre written by the input, the drill circle's radius, the
// second (chamfer) circle, the centre-line element's values and the chamfer flag (2 with chamfer).
struct HoleTopViewRecord {
  PointXY centre{};
  double r = 0.0;
  CircleData second{};
  CentreLineData centreLine{};
  int16_t chamfer = 1;
};

// The centre line of a top view about the centre with the size R: x, y, 0.5·R, 0.1·R, 0.6·R, R, 0, 0.
void SetCentreLineValues(CentreLineData& centreLine, PointXY centre, double size);

// The attribute sets the features draw with: contour, circles and hiding area; thin thread lines; centre lines.
struct FeatureAttributes {
  AttributeSet thick{};
  AttributeSet thin{};
  AttributeSet centre{};
  AttributeSet centreMark{};  // the centre line of a top view: the centre lines' set with line style 1
};
FeatureAttributes ReadFeatureAttributes();

// Preview modes of the host: the outline of what will be placed, and the construction lines.
constexpr int16_t kPreviewOutline = 3840;
constexpr int16_t kPreviewConstruction = 3072;
// Placement flags: the elements hold absolute coordinates (top views); at the block's point and rotation.
constexpr int32_t kPlaceHoleTopView = 218;
constexpr int32_t kPlaceHoleAtAxis = 152;

// The mouse-button texts of one point input: keys and built-in texts of the command's language section.
struct PointInputTexts {
  const char* leftKey;
  const char* leftBuiltIn;
  const char* rightKey;
  const char* rightBuiltIn;
};

// Elements of one group, each record kept at its address until the group is inserted.
class FeatureElements {
 public:
  void AddLine(AttributeSet& attributes, LineData line);
  void AddCircle(AttributeSet& attributes, CircleData circle);
  void AddArc(AttributeSet& attributes, ArcData arc);
  void AddCentreLine(AttributeSet& attributes, const CentreLineData& values);
  // The hiding area: a closed outline whose second flag says whether the host leaves its outline undrawn.
  void AddHidingArea(AttributeSet& attributes, const std::vector<PointXY>& outline, uint8_t outlineNotRedrawn);
  // A polyline through the vertices with their segment values, both outline flags 0.
  void AddPolyline(AttributeSet& attributes, const std::vector<PolylineVertex>& vertices);
  // A hatch or fill record as it is; its vertices stay the caller's until the group is inserted.
  void AddHatch(AttributeSet& attributes, const HatchData& hatch);
  // Inserts the group and finishes the changes.
  void Insert(const char* name, const PlacementBlock& placement);

 private:
  CQVWrapperStore<CQVLine> lines_;
  CQVWrapperStore<CQVCircle> circles_;
  CQVWrapperStore<CQVArc> arcs_;
  CQVWrapperStore<CQVMittelline> centreLines_;
  CQVWrapperStore<CQVPolyLine> outlines_;
  std::deque<HatchData> hatches_;
  std::vector<ElementEntry> entries_;
};

// The top-view loop: mouse texts, the centre with the preview (flag 0); each point given adds the elements the
// builder makes and inserts them as one group of absolute elements with the flags. Ends when the user cancels.
struct TopViewLoop {
  const char* languageSection;
  PointInputTexts texts;
  PointXY* centre;  // inside data
  PluginCallback preview;
  void* data;
  const char* groupName;
  int32_t flags;
};
void RunTopViewLoop(const TopViewLoop& loop, const std::function<void(FeatureElements&)>& build);

// One side view in the axis's frame: the hiding area's outline, the far end of the feature (the centre line
// runs 3 mm beyond it) and the contour lines with their attribute sets.
struct SideViewHole {
  std::vector<PointXY> hidingArea;
  double farEnd = 0.0;
  std::vector<std::pair<AttributeSet*, LineData>> lines;
};

struct SideViewLoop {
  const char* languageSection;
  PointInputTexts first;
  PointInputTexts second;
  const char* groupName;
  bool hidingArea;
  uint8_t outlineNotRedrawn;
  bool centreLine;
  double unitScale;  // drawing units per millimetre
};
// The side-view loop: the first point (3D input, flag 1), the second with a rubber line from the first; the
// builder gets the depth L and returns the hole, or nothing to ask for the first point again. Ends when the
// user cancels either point.
void RunSideViewLoop(const SideViewLoop& loop, FeatureAttributes& attributes,
                     const std::function<std::optional<SideViewHole>(double depth)>& build);

// Preview of the second side-view point: the axis record (LineData) as a temporary line.
int32_t DrawAxisRubberLine(void* axis);

// The contour of a through hole of radius r with chamfer width c along the depth L (chamfer lines across when
// withChamferLines), and its hiding area of nine vertices.
void AddThroughHole(SideViewHole& hole, AttributeSet& thick, double r, double c, double depth, bool withChamferLines);
// The entry chamfer of a blind hole: the two bevels and, when asked, the line across.
void AddEntryChamfer(SideViewHole& hole, AttributeSet& thick, double r, double c, bool withChamferLine);
// The rest of a blind hole of radius r from the chamfer c: walls to the bottom at xb, the bottom line, the drill
// point to xt; and its hiding area of eight vertices.
void AddBlindHoleBody(SideViewHole& hole, AttributeSet& thick, double r, double c, double bottom, double tip);
// The distance of a drill point's tip from the bottom of a hole of diameter d (mm) with the point angle in
// degrees.
double DrillPointLength(double diameter, double angleDegrees);
