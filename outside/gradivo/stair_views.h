// The stair program's stand-in views of a project: a plan and an elevation drawn from the project's dimensions,
// free of files and of the host. A dimension the project lacks leaves out what depends on it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gradivo_program {

// The project's dimensions in millimetres (angles in degrees); none where the project lacks the key.
struct ProjectDimensions {
  std::optional<double> gh, bo, bl, br, sb, winl, winr, dWand, dSpindel;
};

struct ViewLine {
  double x1, y1, x2, y2;
  uint8_t lineStyle;  // 1 solid outlines, 2 dashed walls and ceiling, 3 centre lines
};

struct ViewCircle {
  double cx, cy, r;
  uint8_t lineStyle;
};

struct StairView {
  std::string caption;  // the list's "BES_%i"
  std::string suffix;   // the view's file name after the project's: "<project>_<suffix>.dxf"
  std::vector<ViewLine> lines;
  std::vector<ViewCircle> circles;
};

// The rise of one step aimed at, and the step rule 2 rises + 1 going = 630 mm.
constexpr double kAimedRise = 175.0;
constexpr double kStepRule = 630.0;
// A going never shorter than this.
constexpr double kMinGoing = 200.0;
// The most risers drawn: a storey height beyond reason draws no more.
constexpr int kMaxRisers = 200;

// Number of risers for a storey height: the nearest whole number of aimed rises, 1 to kMaxRisers.
int RiserCount(double storeyHeight);

// The plan ("Grundriss") and the elevation ("Ansicht"), in this order.
std::vector<StairView> BuildStairViews(const ProjectDimensions& project);

}  // namespace gradivo_program
