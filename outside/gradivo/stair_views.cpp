// The stand-in views of a stair project: plan and elevation from the project's dimensions.
#include "outside/gradivo/stair_views.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gradivo_program {

namespace {

constexpr uint8_t kOutline = 1;
constexpr uint8_t kWall = 2;
constexpr uint8_t kCentre = 3;
// The step width drawn for a winder's angle line when the project has none.
constexpr double kDefaultStepWidth = 850.0;

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

struct Flight {
  int risers = 0;
  double rise = 0;
  double going = kMinGoing;
  double run = kMinGoing;  // the plan length of the treads
};

// Without a positive storey height the flight keeps its defaults of 0 risers; otherwise, for gh =
// 2800, risers = round(2800 / 175) = 16, rise = 175, going = max(200, 630 − 350) = 280 and run =
// 15 × 280 = 4200.
Flight FlightOf(const ProjectDimensions& p) {
  Flight f;
  if (!p.gh || *p.gh <= 0) return f;
  f.risers = RiserCount(*p.gh);
  f.rise = *p.gh / f.risers;
  f.going = std::max(kMinGoing, kStepRule - 2 * f.rise);
  // The treads are one fewer than the risers, and a single riser still keeps one going of plan
  // length.
  f.run = std::max(f.risers - 1, 1) * f.going;
  return f;
}

// Called only with a positive dWand. Without a spindle the inner radius is 0, so the step lines
// start at the centre; 16 risers space them 22.5° apart.
void SpiralPlan(const ProjectDimensions& p, const Flight& f, StairView& plan) {
  const double outer = *p.dWand / 2;
  const double inner = p.dSpindel ? std::clamp(*p.dSpindel / 2, 0.0, outer) : 0.0;
  plan.circles.push_back({0, 0, outer, kOutline});
  if (inner > 0) plan.circles.push_back({0, 0, inner, kOutline});
  for (int i = 0; i < f.risers; ++i) {
    const double angle = 2 * std::numbers::pi * i / f.risers;
    plan.lines.push_back({inner * std::cos(angle), inner * std::sin(angle), outer * std::cos(angle),
                          outer * std::sin(angle), kOutline});
  }
  plan.lines.push_back({-outer, 0, outer, 0, kCentre});
  plan.lines.push_back({0, -outer, 0, outer, kCentre});
}

void FlightPlan(const ProjectDimensions& p, const Flight& f, StairView& plan) {
  if (p.sb && *p.sb > 0) {
    const double w = *p.sb;
    plan.lines.push_back({0, 0, w, 0, kOutline});
    plan.lines.push_back({w, 0, w, f.run, kOutline});
    plan.lines.push_back({w, f.run, 0, f.run, kOutline});
    plan.lines.push_back({0, f.run, 0, 0, kOutline});
    // Only the inner divisions are drawn, risers − 2 of them: 16 risers give 14 lines at 280 to
    // 3920.
    for (int i = 1; i + 1 < f.risers; ++i) plan.lines.push_back({0, i * f.going, w, i * f.going, kOutline});
  }
  // The right wall stands at bo, else at the step width, else at 0. The walls hang down from the
  // flight's top edge at y = run.
  const double rightWall = p.bo ? *p.bo : (p.sb ? *p.sb : 0.0);
  if (p.bo) plan.lines.push_back({0, f.run, *p.bo, f.run, kWall});
  if (p.bl) plan.lines.push_back({0, f.run, 0, f.run - *p.bl, kWall});
  if (p.br) plan.lines.push_back({rightWall, f.run, rightWall, f.run - *p.br, kWall});
  const double arm = p.sb ? *p.sb : kDefaultStepWidth;
  if (p.winl) {
    // With winl = 45 and the 850 default arm, the line runs from the left corner to about (601,
    // run − 601); winr's 180° + angle mirrors it leftward from the right wall.
    const double a = Radians(-*p.winl);
    plan.lines.push_back({0, f.run, arm * std::cos(a), f.run + arm * std::sin(a), kCentre});
  }
  if (p.winr) {
    const double a = Radians(180.0 + *p.winr);
    plan.lines.push_back({rightWall, f.run, rightWall + arm * std::cos(a), f.run + arm * std::sin(a), kCentre});
  }
}

StairView Elevation(const ProjectDimensions& p, const Flight& f) {
  StairView view{"Ansicht", "ansicht", {}, {}};
  // Zero risers means no storey height, so this return also keeps *p.gh from being read when it is
  // absent.
  if (f.risers == 0) return view;
  const double end = (f.risers - 1) * f.going;
  view.lines.push_back({-f.going, 0, end + f.going, 0, kOutline});
  view.lines.push_back({-f.going, *p.gh, end + f.going, *p.gh, kWall});
  for (int i = 0; i < f.risers; ++i) {
    const double x = i * f.going;
    view.lines.push_back({x, i * f.rise, x, (i + 1) * f.rise, kOutline});
    if (i + 1 < f.risers) view.lines.push_back({x, (i + 1) * f.rise, x + f.going, (i + 1) * f.rise, kOutline});
  }
  return view;
}

}  // namespace

int RiserCount(double storeyHeight) {
  // The negated test also sends NaN to 0. Below half an aimed rise the count rounds to 0 and is
  // raised to 1.
  if (!(storeyHeight > 0)) return 0;
  const double count = std::round(storeyHeight / kAimedRise);
  return static_cast<int>(std::clamp(count, 1.0, static_cast<double>(kMaxRisers)));
}

std::vector<StairView> BuildStairViews(const ProjectDimensions& project) {
  const Flight flight = FlightOf(project);
  StairView plan{"Grundriss", "grundriss", {}, {}};
  // A positive wall diameter alone selects the spiral plan over the straight flight.
  if (project.dWand && *project.dWand > 0) {
    SpiralPlan(project, flight, plan);
  } else {
    FlightPlan(project, flight, plan);
  }
  return {plan, Elevation(project, flight)};
}

}  // namespace gradivo_program
