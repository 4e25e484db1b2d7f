// Decorative bars placed into an inserted grid: the state each grid generator keeps, the reading step, the
// completion step and the element callback that puts a macro file at each marker's axis.
//
// A grid generator calls, with its own GridGenerator:
//     DecorativeBarMarkers markers;                      // metal/zierstab_marker_rule.h
//     if (zierstab == 1) markers = ReadDecorativeBars(GridGenerator::Straight);   // before it emits its bars
//     ... a bar for which markers.NextBarIsMarker() is true goes in as a "??Hilfsstab" group holding its axis ...
//     CompleteDecorativeBars(GridGenerator::Straight, gridGroup);  // right after HostInsertElementGroup and
//                                                                  // HostFinishChanges, after every insertion
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/info_block.h"
#include "hostapi/records.h"
#include "metal/zierstab_marker_rule.h"

// The grid generators that place decorative bars; each keeps a state of its own.
enum class GridGenerator { Straight = 0, SegmentalArch = 1, SweptArch = 2 };

// The name of a marker group.
constexpr const char* kMarkerGroupName = "??Hilfsstab";

// What a grid generator keeps of the hand-over between its reading and completion steps, while the library is
// loaded.
struct DecorativeBarState {
  int32_t alignment = 0;     // 1 along the bottom chord, 2 ornament centred, 3 along the top chord
  double offsetX = 0.0;      // "StabDX", mm
  double offsetY = 0.0;      // "StabDY", mm
  double barLength = 0.0;    // "Stablaenge", mm
  std::string macroFile;     // "Datei", at most 255 characters
  int32_t gridGroup = 0;     // the grid just inserted
  int32_t markerGroup = 0;   // the marker group found last
  int16_t markerSeen = 0;    // 1 between a marker's header and the next line
  int32_t lastDecorativeBar = 0;
  std::unique_ptr<CQuorInfo> info = std::make_unique<CQuorInfo>();  // written onto each decorative bar
};

DecorativeBarState& DecorativeBarStateOf(GridGenerator generator);

// Reading step: the marker rule from "Zierstab1" and "Zierstab2" of the hand-over file's "Anordnung", and into the
// generator's state "Ausrichtung", "Datei" and the three numbers "StabDX", "StabDY", "Stablaenge" (each evaluated
// by the host). When this command's write of the hand-over failed, the rule marks nothing and the grid keeps its
// plain bars.
DecorativeBarMarkers ReadDecorativeBars(GridGenerator generator);

// Completion step: the thirteen information entries afresh from the hand-over file (in the OEM code page), the
// grid group stored, then a walk over the whole drawing with PlaceDecorativeBarsCallback.
void CompleteDecorativeBars(GridGenerator generator, int32_t gridGroup);

// The walk's callback (a PluginCallback: the host's ElementRecord): at each marker's axis line, inserts the macro
// file into the grid group, writes the information onto it and deletes the marker group. Always 0.
int32_t PlaceDecorativeBarsCallback(void* record);

// Where a decorative bar goes on a marker's axis from (x1, y1) (bottom) to (x2, y2) (top), in drawing units: the
// offsets and the bar length, millimetres, are scaled by unitScale (drawing units per millimetre) as the macro is.
PointXY DecorativeBarInsertionPoint(const DecorativeBarState& state, const LineData& axis, double unitScale);
